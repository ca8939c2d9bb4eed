// Reading and writing BMP files with their sizes checked.
#include "video/BitmapFile.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "document/ByteNamedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Room after the pixel bytes: libswscale reads rows in whole blocks, a little past their end.
constexpr size_t kSlack = 64;

// Puts the bytes together lowest first, whatever the machine's own byte order and the alignment of
// the address: 28 00 00 00 (hex) gives 40. Each byte is widened before its shift, so a top byte of
// 80 or more cannot run into the sign of an int.
uint32_t Read32(const uint8_t* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24; }

void Write16(uint8_t* at, uint32_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

void Write32(uint8_t* at, uint32_t value) {
    Write16(at, value & 0xFFFF);
    Write16(at + 2, value >> 16);
}

void Tell(const char* what, const std::string& fileName, int icon) {
    Ui().MsgBox(std::string(what) + "\n" + fileName, icon, AppTitle::kText);
}

// The pixels of a row as 32-bit words, for the formats that store them so; null for any other,
// read through QImage::pixel (premultiplied as the 32-bit words of a premultiplied format are). Never QImage's conversions: they start Qt's global thread pool, whose
// making cannot fail cleanly when memory runs out.
const QRgb* RowWords(const QImage& image, int32_t row) {
    const QImage::Format format = image.format();
    const bool words = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied;
    return words ? reinterpret_cast<const QRgb*>(image.constScanLine(row)) : nullptr;
}

}  // namespace

// The result lies in 0 to 65535 and is never negative. A file beginning with the letters BM has 42
// 4D (hex) there, which gives 4D42, the 19778 of kTypeBM.
int32_t BitmapFile::Field16(int at) const { return int32_t(uint32_t(headers_[at]) | uint32_t(headers_[at + 1]) << 8); }

// The 32 bits come back signed, as a height may be negative. Sizes and offsets therefore have to
// be cast back to uint32_t where a set top bit should count as a large value.
int32_t BitmapFile::Field32(int at) const { return int32_t(Read32(headers_.data() + at)); }

// Rounds the bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is 4
// words, so 16 bytes for 15 bytes of colour.
int64_t BitmapFile::RowBytes(int64_t width, int64_t bitCount) { return (width * bitCount + 31) / 32 * 4; }

bool BitmapFile::CreateFromFile(const std::string& FileName) {
    const QString name = QString::fromStdString(FileName);
    if (!QFileInfo(name).isFile()) {
        Tell("File does not exist:", FileName, UserInterface::Critical);
        return false;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError)
            Tell("File is locked - cannot access:", FileName, UserInterface::Critical);
        else
            Ui().MsgBox(file.errorString().toStdString(), UserInterface::Information, AppTitle::kText);
        return false;
    }
    // The checks below measure against the bytes really read; the size stated in the file header
    // is not consulted.
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int64_t length = bytes.size();
    // Everything is built in this local object and moved over the held bitmap at the very end, so
    // each early return leaves the old one whole.
    BitmapFile read;
    // A shorter file leaves the headers zero, so the getters below can still be called; the length
    // test in fits then refuses it.
    if (length >= kFileHeaderSize + kInfoHeaderSize)
        std::copy(data, data + kFileHeaderSize + kInfoHeaderSize, read.headers_.begin());
    // Every size the headers give must fit the file: the information block, the rows the width,
    // height and bit count need (an image size of 0 stands for them) and the pixel bytes.
    const int64_t offset = uint32_t(read.BitOffset());
    // A negative height marks rows stored top-down and needs as many bytes. Widening comes first
    // because the lowest 32-bit value has no positive counterpart in 32 bits.
    const int64_t rows = std::abs(int64_t(read.Height()));
    // For 3 x -2 pixels at 24 bits, a row takes 12 bytes and the two rows 24.
    const int64_t needed = read.Width() > 0 && read.BitCount() > 0 ? RowBytes(read.Width(), read.BitCount()) * rows : 0;
    int64_t imageSize = uint32_t(read.SizeImage());
    // Only uncompressed pixels have a size that follows from the dimensions. A compressed bitmap
    // that states 0 is refused below.
    if (imageSize == 0 && read.Compression() == 0) imageSize = needed;
    // Compressed pixels may take fewer bytes than needed, so they are only held to the file's end.
    // An offset of at least 54 also guarantees that info_ holds a whole information header.
    const bool fits = length >= kFileHeaderSize + kInfoHeaderSize && read.FileType() == kTypeBM &&
                      offset >= kFileHeaderSize + kInfoHeaderSize && needed > 0 && imageSize > 0 &&
                      (read.Compression() != 0 || imageSize >= needed) && offset + imageSize <= length;
    if (!fits) {
        Tell("File is not a supported bitmap format:", FileName, UserInterface::Information);
        return false;
    }
    // Makes SizeImage() agree with bits_ even where the file stored 0. Only headers_ changes;
    // info_ keeps the file's own bytes.
    Write32(read.headers_.data() + kInfo + 20, uint32_t(imageSize));
    // Takes all bytes up to the pixels, colour table and any gap included, so BitOffset() still
    // holds when WriteToFile puts the parts one after another.
    read.info_.assign(data + kFileHeaderSize, data + offset);
    // Reserving first makes the assign stay within the larger block. The slack is allocated but
    // not counted in size(), so it is never written to a file.
    read.bits_.reserve(size_t(imageSize) + kSlack);
    read.bits_.assign(data + offset, data + offset + imageSize);
    *this = std::move(read);
    return true;
}

// Supplies the file header a packed bitmap lacks, so the result can be read and written like a
// loaded one. The pixels are taken from byte 40 on, with no room for a colour table.
bool BitmapFile::CreateFromPackedDIBPointer(std::span<const uint8_t> pDIB) {
    if (pDIB.size() < size_t(kInfoHeaderSize)) return false;
    BitmapFile packed;
    std::copy(pDIB.begin(), pDIB.begin() + kInfoHeaderSize, packed.headers_.begin() + kInfo);
    // Read as signed here: a size with the top bit set turns negative and fails the test for less
    // than 1.
    const int64_t imageSize = packed.SizeImage();
    if (packed.BitCount() < 16 || imageSize < 1 || int64_t(pDIB.size()) - kInfoHeaderSize < imageSize) return false;
    packed.bits_.reserve(size_t(imageSize) + kSlack);
    packed.bits_.assign(pDIB.begin() + kInfoHeaderSize, pDIB.begin() + kInfoHeaderSize + imageSize);
    packed.info_.assign(pDIB.begin(), pDIB.begin() + kInfoHeaderSize);
    uint8_t* header = packed.headers_.data();
    Write16(header, kTypeBM);
    // The whole file's length: 24 pixel bytes give 14 + 40 + 24 = 78.
    Write32(header + 2, uint32_t(kFileHeaderSize + kInfoHeaderSize + imageSize));
    Write32(header + 6, 0);
    Write32(header + 10, kFileHeaderSize + kInfoHeaderSize);
    *this = std::move(packed);
    return true;
}

bool BitmapFile::WriteToFile(const std::string& FileName) const {
    // A bitmap that was never loaded has zero headers and no pixels, so it stops here.
    if (FileType() != kTypeBM || bits_.empty()) return false;
    QByteArray file;
    file.reserve(qsizetype(kFileHeaderSize + info_.size() + bits_.size()));
    // Only the first 14 bytes of headers_ go out, because info_ already begins with the
    // information header.
    for (const std::span<const uint8_t> part : {std::span<const uint8_t>(headers_).first(kFileHeaderSize),
                                                std::span<const uint8_t>(info_), std::span<const uint8_t>(bits_)})
        file.append(reinterpret_cast<const char*>(part.data()), qsizetype(part.size()));
    std::string reason;
    return ByteNamedFile::Replace(FileName, file, reason);
}

// The result has the layout CreateFromPackedDIBPointer takes. An image without pixels gives a bare
// header with an image size of 0, which that method refuses.
std::vector<uint8_t> BitmapFile::PackedFromImage(const QImage& image) {
    const int32_t width = image.width();
    const int32_t height = image.height();
    const bool premultiplied = image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    const auto rowBytes = size_t(RowBytes(width, 24));
    // The zero fill matters: the header fields not set below, compression among them, and the
    // padding at the row ends keep it.
    std::vector<uint8_t> packed(size_t(kInfoHeaderSize) + rowBytes * size_t(height), 0);
    uint8_t* header = packed.data();
    Write32(header, kInfoHeaderSize);
    Write32(header + 4, uint32_t(width));
    Write32(header + 8, uint32_t(height));
    Write16(header + 12, 1);
    Write16(header + 14, 24);
    Write32(header + 20, uint32_t(rowBytes * size_t(height)));
    for (int32_t row = 0; row < height; ++row) {
        const int32_t y = height - 1 - row;
        const QRgb* words = RowWords(image, y);
        // Starting each row from its index skips the padding: 5 pixels write 15 bytes, yet the
        // next row begins at 16.
        uint8_t* to = header + kInfoHeaderSize + rowBytes * size_t(row);
        for (int32_t column = 0; column < width; ++column, to += 3) {
            const QRgb word = words ? words[column] : image.pixel(column, y);
            // The alpha is dropped afterwards, so the colour must be restored first: a red of 128
            // under an alpha of 128 becomes 255 rather than a darkened 128.
            const QRgb pixel = premultiplied ? qUnpremultiply(word) : word;
            to[0] = uint8_t(qBlue(pixel));
            to[1] = uint8_t(qGreen(pixel));
            to[2] = uint8_t(qRed(pixel));
        }
    }
    return packed;
}
