// Bitmap files: the sizes the accessors give for 8- and 24-bit files, the files refused (not a
// bitmap, cut short, headers that claim more than the file holds), packed bitmaps, and writing
// that replaces a file whole or leaves it alone.
#include "support/ByteNamedEntries.h"
#include "support/RecordingUserInterface.h"
#include "video/BitmapFile.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Stores the low 16 bits with the low byte first, the byte order of bitmap headers: 0x1234 becomes
// 34 12. The casts drop the higher bits. operator[] does not check, so at + 1 must lie inside the
// vector.
void Put16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
}

// Splits the value into two halves with the low half first, so 0x12345678 is stored as 78 56 34
// 12. It needs four bytes from at onwards.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A bitmap file of width x height pixels of bitCount bits with colours palette entries; the pixel
// bytes numbered 0, 1, 2, ... so that where they were read from shows.
std::vector<uint8_t> Bmp(int32_t width, int32_t height, int bitCount, int colours = 0) {
    // Rows are padded to a multiple of four bytes, by rounding the bits up to whole 32-bit words.
    // Five pixels of 24 bits are 120 bits: (120 + 31) / 32 = 4 words, 16 bytes.
    const uint32_t rowBytes = uint32_t((width * bitCount + 31) / 32 * 4);
    const uint32_t imageSize = rowBytes * uint32_t(height);
    // The pixels follow 14 bytes of file header, 40 of info header and four bytes per palette
    // entry: 54 without a palette, 54 + 1024 = 1078 with 256 colours.
    const uint32_t offset = 54 + 4 * uint32_t(colours);
    // Everything starts as zero, so header fields not set below, the compression field among them,
    // stay 0, which means uncompressed.
    std::vector<uint8_t> bytes(offset + imageSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, uint32_t(bytes.size()));
    Put32(bytes, 10, offset);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, uint32_t(width));
    Put32(bytes, 22, uint32_t(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, uint32_t(bitCount));
    Put32(bytes, 34, imageSize);
    Put32(bytes, 46, uint32_t(colours));
    // The numbers wrap after 255. The palette stays zero, so a pixel pointer that starts too early
    // shows zeros or header bytes instead of 0, 1, 2.
    for (size_t i = offset; i < bytes.size(); ++i) bytes[i] = uint8_t(i - offset);
    return bytes;
}

// Gives each test a folder of its own, deleted with the fixture, and a user interface that records
// messages. No test hands ui_ to a BitmapFile, yet what the bitmap tells the user is looked up
// there.
class BitmapFileTest : public testing::Test {
protected:
    // Opening with WriteOnly empties an existing file, so repeated calls with the default name
    // leave nothing of the longer file before. The QFile closes on return, and the bytes are on
    // disk before the caller loads the path.
    std::string Write(const std::vector<uint8_t>& bytes, const char* name = "frame.bmp") {
        const QString path = folder_.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path.toStdString();
    }
    // A file that cannot be opened reads as empty, so a missing file fails a comparison of size or
    // content instead of stopping the test.
    static std::vector<uint8_t> Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray data = file.readAll();
        return {data.begin(), data.end()};
    }

    QTemporaryDir folder_;
    RecordingUserInterface ui_;
};

TEST_F(BitmapFileTest, AccessorsOfEightAndTwentyFourBitFiles) {
    struct Case {
        int bitCount;
        int colours;
        int32_t infoSize;
        int32_t offset;
    };
    // The info size counts the 40-byte header and the palette: 40 + 4 * 256 = 1064 for 8 bits. The
    // offset adds the 14 bytes of the file header, which gives 1078.
    for (const Case& c : {Case{24, 0, 40, 54}, Case{8, 256, 1064, 1078}}) {
        SCOPED_TRACE(c.bitCount);
        BitmapFile bitmap;
        ASSERT_TRUE(bitmap.CreateFromFile(Write(Bmp(5, 3, c.bitCount, c.colours))));
        EXPECT_EQ(bitmap.FileType(), BitmapFile::kTypeBM);
        EXPECT_EQ(bitmap.BitCount(), c.bitCount);
        EXPECT_EQ(bitmap.Width(), 5);
        EXPECT_EQ(bitmap.Height(), 3);
        EXPECT_EQ(bitmap.BitOffset(), c.offset);
        EXPECT_EQ(bitmap.SizeBitmapInfo(), c.infoSize);
        EXPECT_EQ(bitmap.ClrUsed(), c.colours);
        // Five pixels take 15 bytes at 24 bits and 5 bytes at 8 bits, padded to 16 and 8.
        const int32_t rowBytes = c.bitCount == 24 ? 16 : 8;
        EXPECT_EQ(bitmap.SizeImage(), rowBytes * 3);
        // This must be an ASSERT, because the next check indexes the span and a shorter one would
        // be read past its end.
        ASSERT_EQ(bitmap.PointerToBits().size(), size_t(rowBytes * 3));
        EXPECT_EQ(bitmap.PointerToBits()[7], 7);  // read from the offset of the pixel data
    }
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(BitmapFileTest, FilesThatDoNotHoldWhatTheirHeadersSayAreRefusedAndThePreviousBitmapStays) {
    // The intact file has two rows of 12 bytes behind 54 bytes of headers, 78 bytes in all. Each
    // case below changes one thing in it, so a refusal can have no other cause.
    const std::vector<uint8_t> good = Bmp(4, 2, 24);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    // Works on a copy of the good file and passes it by reference, so a change may alter a field
    // or shorten the file without touching the next case.
    auto changed = [&](const char* what, auto change) {
        std::vector<uint8_t> bytes = good;
        change(bytes);
        cases.push_back({what, bytes});
    };
    changed("not BM", [](auto& b) { b[1] = 'X'; });
    changed("cut in the headers", [](auto& b) { b.resize(40); });
    changed("cut in the pixels", [](auto& b) { b.resize(b.size() - 1); });
    changed("image size beyond the file", [](auto& b) { Put32(b, 34, 1u << 30); });
    // The rows need 24 bytes. A size of 8 is refused, while a size of 0 is accepted in the test
    // after this one.
    changed("image size smaller than the rows", [](auto& b) { Put32(b, 34, 8); });
    changed("offset inside the headers", [](auto& b) { Put32(b, 10, 20); });
    // The offset lies so near the top of 32 bits that adding the image size would wrap: 0xFFFFFFF0
    // + 24 gives 8. A check done with 32-bit sums would take that for a place inside the file.
    changed("offset beyond the file", [](auto& b) { Put32(b, 10, 0xFFFFFFF0u); });
    changed("no width", [](auto& b) { Put32(b, 18, 0); });
    // The image size field still says 24 here, so the refusal has to come from the height: 100000
    // rows of 12 bytes are 1200000 bytes.
    changed("height beyond the file", [](auto& b) { Put32(b, 22, 100000); });

    BitmapFile bitmap;
    // It has its own name because the cases write to the default one. Its width of 3 differs from
    // the 4 of the cases, so a header taken over from a refused file would show.
    ASSERT_TRUE(bitmap.CreateFromFile(Write(Bmp(3, 3, 24), "previous.bmp")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by all the cases, and the count of one message below holds for a
        // single load only if the list is emptied first.
        ui_.messages.clear();
        const std::string path = Write(c.bytes);
        EXPECT_FALSE(bitmap.CreateFromFile(path));
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, "File is not a supported bitmap format:\n" + path);
        EXPECT_EQ(bitmap.Width(), 3);
        // Three rows of 9 bytes padded to 12 make 36, the pixels of the earlier bitmap.
        EXPECT_EQ(bitmap.PointerToBits().size(), 36u);
    }
}

TEST_F(BitmapFileTest, AnImageSizeOfZeroStandsForTheRows) {
    std::vector<uint8_t> bytes = Bmp(5, 2, 24);
    // The format lets an uncompressed bitmap leave this field 0. The size then comes from the
    // rows: two of 16 bytes, so both accessors give 32 and not the stored 0.
    Put32(bytes, 34, 0);
    BitmapFile bitmap;
    ASSERT_TRUE(bitmap.CreateFromFile(Write(bytes)));
    EXPECT_EQ(bitmap.SizeImage(), 32);
    EXPECT_EQ(bitmap.PointerToBits().size(), 32u);
}

TEST_F(BitmapFileTest, AMissingFileIsTold) {
    BitmapFile bitmap;
    // Nothing is written under this name, so the load fails before any header is read and gets a
    // message of its own, not the one for an unsupported format.
    const std::string path = folder_.filePath("none.bmp").toStdString();
    EXPECT_FALSE(bitmap.CreateFromFile(path));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "File does not exist:\n" + path);
    EXPECT_EQ(ui_.messages[0].style, UserInterface::Critical);
}

TEST_F(BitmapFileTest, PackedBitmaps) {
    std::vector<uint8_t> packed = Bmp(2, 2, 24);
    // A packed bitmap is the file without its 14-byte file header. What remains is 40 bytes of
    // info header and two rows of 8 bytes.
    packed.erase(packed.begin(), packed.begin() + 14);
    BitmapFile bitmap;
    ASSERT_TRUE(bitmap.CreateFromPackedDIBPointer(packed));
    // Despite the name, this is the size of the whole file that would be written, 70 bytes, not
    // the 14 of the header alone. The file header missing from the packed form has been made up
    // for it.
    EXPECT_EQ(bitmap.SizeFileHeader(), 54 + 16);
    EXPECT_EQ(bitmap.BitOffset(), 54);
    const std::string path = folder_.filePath("packed.bmp").toStdString();
    ASSERT_TRUE(bitmap.WriteToFile(path));
    EXPECT_EQ(Read(path).size(), 54u + 16u);

    // An 8-bit bitmap that states 0 colours stands for a full palette of 256 by the format's
    // convention. The 48 bytes left after the erase have no room for its 1024 bytes.
    std::vector<uint8_t> eightBit = Bmp(2, 2, 8, 0);
    eightBit.erase(eightBit.begin(), eightBit.begin() + 14);
    EXPECT_FALSE(bitmap.CreateFromPackedDIBPointer(eightBit));
    packed.pop_back();  // a pixel byte short of its image size
    EXPECT_FALSE(bitmap.CreateFromPackedDIBPointer(packed));
    EXPECT_EQ(bitmap.Width(), 2);
    // One byte less than the 40-byte info header, so not even the header fields can be read.
    EXPECT_FALSE(bitmap.CreateFromPackedDIBPointer(std::span(packed).first(39)));
}

TEST_F(BitmapFileTest, WritingReplacesALongerFileWholeAndKeepsThePixelOffset) {
    const std::vector<uint8_t> eightBit = Bmp(3, 2, 8, 256);
    BitmapFile bitmap;
    ASSERT_TRUE(bitmap.CreateFromFile(Write(eightBit, "source.bmp")));
    // The target starts at 5000 bytes and the bitmap needs 1086: 1078 before the pixels and two
    // rows of 4. Writing over the start without cutting the rest would leave a tail of 0xAB.
    const std::string target = Write(std::vector<uint8_t>(5000, 0xAB), "target.bmp");
    ASSERT_TRUE(bitmap.WriteToFile(target));
    // Comparing all the bytes covers the palette and the stored pixel offset as well as the
    // length.
    EXPECT_EQ(Read(target), eightBit);
}

TEST_F(BitmapFileTest, AFailedWriteIsReportedAndLeavesNoFile) {
    // No bitmap was loaded, so there is nothing to write, and not even an empty file may appear
    // under the name.
    BitmapFile empty;
    EXPECT_FALSE(empty.WriteToFile(folder_.filePath("empty.bmp").toStdString()));
    EXPECT_FALSE(QFile::exists(folder_.filePath("empty.bmp")));
    BitmapFile bitmap;
    ASSERT_TRUE(bitmap.CreateFromFile(Write(Bmp(2, 2, 24))));
    // The folder in the path does not exist. The write must fail and not create it.
    EXPECT_FALSE(bitmap.WriteToFile(folder_.filePath("no folder/frame.bmp").toStdString()));
}

// A name is written as given: one that is not UTF-8 (Latin-1 "café.bmp"), one of the longest the file
// system takes. No other file is made, and one named with the replacement character stays as it was.
TEST_F(BitmapFileTest, ANameIsWrittenAsItsOwnBytes) {
    const std::string folder = QFile::encodeName(folder_.path()).toStdString();
    // EF BF BD is the UTF-8 form of the replacement character, which a lossy decoding puts in
    // place of the byte E9. Code that passed the name through a QString would then write over this
    // file.
    const std::string replacement = "caf\xEF\xBF\xBD.bmp";
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before the bitmap is written.
    std::ofstream(folder + "/" + replacement) << "another file";
    const std::vector<uint8_t> bytes = Bmp(3, 2, 24);
    BitmapFile bitmap;
    ASSERT_TRUE(bitmap.CreateFromFile(Write(bytes, "source.bmp")));
    // The second name is 251 + 4 = 255 bytes long. A temporary file named by adding a suffix to it
    // would exceed the limit and fail.
    for (const std::string& name : {std::string("caf\xE9.bmp"), std::string(251, 'b') + ".bmp"}) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        ASSERT_TRUE(bitmap.WriteToFile(folder + "/" + name));
        std::vector<std::string> expected = {name, replacement, "source.bmp"};
        // Lists are compared in order, and the place of the name under test depends on its bytes,
        // so the expected list is sorted in each round.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ByteNamedEntries::Under(folder), expected);
        EXPECT_EQ(ByteNamedEntries::Bytes(folder + "/" + name), std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(ByteNamedEntries::Bytes(folder + "/" + replacement), "another file");
        // The removal also keeps this file out of the listing of the next round.
        std::filesystem::remove(folder + "/" + name);  // Qt cannot name the first to remove it
    }
}

TEST(BitmapFileImage, AnImageBecomesBottomUpBlueGreenRedRows) {
    // The constructor leaves the pixels uninitialised, so the checks below look at just the two
    // that are set. Three pixels take 9 bytes and are padded to 12 a row, 24 for the image.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 30));  // top left
    image.setPixel(2, 1, qRgb(40, 50, 60));  // bottom right
    BitmapFile bitmap;
    ASSERT_TRUE(bitmap.CreateFromPackedDIBPointer(BitmapFile::PackedFromImage(image)));
    EXPECT_EQ(bitmap.BitCount(), 24);
    EXPECT_EQ(bitmap.SizeImage(), 24);
    const auto bits = bitmap.PointerToBits();
    // The bottom row comes first, and its third pixel starts at byte 2 * 3 = 6, stored as blue,
    // green, red.
    EXPECT_EQ((std::vector<int>{bits[6], bits[7], bits[8]}), (std::vector<int>{60, 50, 40}));
    // Byte 12 begins the second stored row, which is the top row of the image.
    EXPECT_EQ((std::vector<int>{bits[12], bits[13], bits[14]}), (std::vector<int>{30, 20, 10}));
}

// Every format a canvas may give comes out as Qt's own conversion to 24 bits gives it, a
// premultiplied one unpremultiplied, without that conversion (which starts Qt's thread pool).
TEST(BitmapFileImage, EveryFormatBecomesTheColoursQtConvertsItTo) {
    // A width of 37 gives rows of 111 bytes padded to 112, so confusing the two lengths shifts
    // every row but the first. The colours stay within a byte without wrapping, as 7 * 36 = 252.
    // Row 0 is opaque and the others vary in alpha.
    QImage straight(37, 5, QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x)
            straight.setPixel(x, y, qRgba(7 * x, 255 - 50 * y, (x * y * 13) % 256, y == 0 ? 255 : (x * 41 + y) % 256));
    const QImage::Format formats[] = {QImage::Format_RGB32,    QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
                                      QImage::Format_RGBA8888_Premultiplied, QImage::Format_RGB16,
                                      QImage::Format_Grayscale8, QImage::Format_Indexed8};
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(int(format));
        const QImage image = straight.convertToFormat(format);
        // Both sides start from the image already in the tested format. What RGB16, grey or
        // indexed storage loses is therefore lost on both and does not count as a difference.
        const QImage expected = image.convertToFormat(QImage::Format_RGB888);
        BitmapFile bitmap;
        ASSERT_TRUE(bitmap.CreateFromPackedDIBPointer(BitmapFile::PackedFromImage(image)));
        const auto bits = bitmap.PointerToBits();
        const auto rowBytes = size_t(BitmapFile::RowBytes(image.width(), 24));
        // Differing pixels are collected into one text, so a failure lists them all at once
        // instead of reporting up to 185 pixels one by one.
        std::string differences;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const uchar* want = expected.constScanLine(y) + 3 * x;
                // The stored rows run upwards: image row 0 is the last of five and starts at 112 *
                // 4 = 448.
                const uint8_t* got = bits.data() + rowBytes * size_t(image.height() - 1 - y) + 3 * size_t(x);
                if (got[2] != want[0] || got[1] != want[1] || got[0] != want[2])
                    differences += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
            }
        EXPECT_EQ(differences, "");
    }
}

}  // namespace
