// One device-independent bitmap held as its BMP file stores it: the file header, the information
// block (information header and colour table) and the pixel bytes, checked against the file's size.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QImage;

class BitmapFile {
public:
    // Loads a .bmp file. On failure the user is told why and the bitmap held before stays.
    bool CreateFromFile(const std::string& FileName);
    // Takes a packed bitmap: a 40-byte information header followed by SizeImage pixel bytes. False,
    // keeping what was held, for fewer than 16 bits a pixel, no pixels or bytes missing.
    bool CreateFromPackedDIBPointer(std::span<const uint8_t> pDIB);
    // Writes the held bitmap under exactly that name (its bytes), replacing an old file only once the
    // new one is complete. False when nothing is held or the file could not be written.
    bool WriteToFile(const std::string& FileName) const;

    int32_t BitCount() const { return Field16(kInfo + 14); }
    int32_t Height() const { return Field32(kInfo + 8); }
    int32_t Width() const { return Field32(kInfo + 4); }
    int32_t Compression() const { return Field32(kInfo + 16); }
    int32_t SizeInfoHeader() const { return Field32(kInfo); }
    int32_t SizeImage() const { return Field32(kInfo + 20); }
    int32_t Planes() const { return Field16(kInfo + 12); }
    int32_t ClrImportant() const { return Field32(kInfo + 36); }
    int32_t ClrUsed() const { return Field32(kInfo + 32); }
    int32_t XPPM() const { return Field32(kInfo + 24); }
    int32_t YPPM() const { return Field32(kInfo + 28); }
    int32_t FileType() const { return Field16(0); }
    int32_t SizeFileHeader() const { return Field32(2); }
    int32_t BitOffset() const { return Field32(10); }
    std::span<const uint8_t> PointerToBits() const { return bits_; }
    std::span<const uint8_t> PointerToBitmapInfo() const { return info_; }
    int32_t SizeBitmapInfo() const { return int32_t(info_.size()); }

    // The packed bitmap of an image: a 24-bit information header and the rows bottom-up, each
    // blue, green, red per pixel and padded to 4 bytes.
    static std::vector<uint8_t> PackedFromImage(const QImage& image);
    // Bytes of one row of pixels of that width and bit count, padded to 4.
    static int64_t RowBytes(int64_t width, int64_t bitCount);

    static constexpr int32_t kFileHeaderSize = 14;
    static constexpr int32_t kInfoHeaderSize = 40;
    static constexpr int32_t kTypeBM = 19778;

private:
    static constexpr int kInfo = kFileHeaderSize;  // where the information header starts in headers_

    int32_t Field16(int at) const;
    int32_t Field32(int at) const;

    // The file header and the information header as the file stores them (54 bytes).
    std::vector<uint8_t> headers_ = std::vector<uint8_t>(kFileHeaderSize + kInfoHeaderSize, 0);
    std::vector<uint8_t> info_;
    std::vector<uint8_t> bits_;
};
