// Capture of the canvas into a bitmap file: the header and row padding for several widths, the
// pixels read under the current context, replacing an older file, and the failures reported.
#include "scene/CanvasCapture.h"
#include "support/ByteNamedEntries.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Assembles the bytes in little-endian order whatever the host's own order. Each byte is widened
// to unsigned before the shift, since shifting a high byte by 24 as a signed int could overflow.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Gives an empty vector when the file cannot be opened, so a missing file appears as a wrong size
// in the callers.
std::vector<uint8_t> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

struct Width {
    // A row takes three bytes per column, rounded up to a multiple of 4: 5 columns need 15 bytes
    // and occupy 16.
    int32_t columns;
    int32_t rowSize;
};

class BitmapRows : public testing::TestWithParam<Width> {};

TEST_P(BitmapRows, HeaderAndEveryPixelOfEveryPaddedRowAreWritten) {
    const auto [columns, rowSize] = GetParam();
    const int32_t rows = 2;
    // The marker lets the test see that padding bytes are carried over from the input as they are.
    std::vector<uint8_t> rgb(size_t(rowSize) * rows, 0xEE);  // padding bytes marked
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            uint8_t* p = &rgb[size_t(r * rowSize + c * 3)];
            p[0] = uint8_t(10 + c);  // red
            p[1] = uint8_t(100 + r);
            p[2] = uint8_t(200 + c);  // blue
        }
    const auto file = CanvasCapture::BitmapFile(columns, rows, rgb);
    // The pixels follow a 14-byte file header and a 40-byte info header, hence the offset of 54
    // used below. For 4 columns and 2 rows the file has 54 + 24 = 78 bytes.
    ASSERT_EQ(file.size(), size_t(54 + rowSize * rows));
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Read32(file, 2), uint32_t(file.size()));
    EXPECT_EQ(Read32(file, 10), 54u);
    EXPECT_EQ(Read32(file, 14), 40u);
    EXPECT_EQ(Read32(file, 18), uint32_t(columns));
    // A positive height in a bitmap header means that the bottom row comes first, which matches
    // the row order of glReadPixels.
    EXPECT_EQ(Read32(file, 22), uint32_t(rows));
    EXPECT_EQ(file[26] | file[27] << 8, 1);
    EXPECT_EQ(file[28] | file[29] << 8, 24);
    EXPECT_EQ(Read32(file, 34), uint32_t(rowSize * rows));
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const size_t at = 54 + size_t(r * rowSize + c * 3);
            EXPECT_EQ(file[at], 200 + c) << "blue first";
            EXPECT_EQ(file[at + 1], 100 + r);
            EXPECT_EQ(file[at + 2], 10 + c);
        }
        for (int32_t pad = columns * 3; pad < rowSize; ++pad) EXPECT_EQ(file[54 + size_t(r * rowSize + pad)], 0xEE);
    }
}

// The widths leave 0, 3, 1 and 1 padding bytes per row.
INSTANTIATE_TEST_SUITE_P(Widths, BitmapRows, testing::Values(Width{4, 12}, Width{3, 12}, Width{5, 16}, Width{1, 4}));

TEST(CanvasCapture, SavesTheFramebufferOfTheCurrentContextAndReplacesAnOlderFile) {
    // The directory is declared outside the inner block so that it outlives the context and can
    // serve the last check, made when no context is current.
    QTemporaryDir dir;
    const QString path = dir.filePath("canvas.bmp");
    {
        GlTestContext gl(10, 6);
        ASSERT_TRUE(gl.IsValid());
        gl.Clear(0, 0, 1);
        // glClear respects the scissor box, so the second clear changes one pixel and leaves the
        // rest blue.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        gl.Clear(1, 0, 0);  // the bottom left pixel red
        glDisable(GL_SCISSOR_TEST);
        ASSERT_TRUE(CanvasCapture::SaveGLBitmap(path.toStdString(), 9, 6));  // 10 columns
        const auto file = ReadFile(path);
        // The argument 9 captures 10 columns, and 10 * 3 = 30 bytes are padded to 32 per row.
        ASSERT_EQ(file.size(), 54u + 32 * 6);
        // The file starts with the bottom left pixel and stores blue, green, red. Red is therefore
        // 0, 0, 255 and its blue neighbour 255, 0, 0.
        EXPECT_EQ((std::vector<uint8_t>{file[54], file[55], file[56]}), (std::vector<uint8_t>{0, 0, 255}));
        EXPECT_EQ((std::vector<uint8_t>{file[57], file[58], file[59]}), (std::vector<uint8_t>{255, 0, 0}));
        // The second capture is smaller than the first, 78 bytes against 246, so leftovers of the
        // older file would show in the size.
        ASSERT_TRUE(CanvasCapture::SaveGLBitmap(path.toStdString(), 2, 2));
        EXPECT_EQ(ReadFile(path).size(), 54u + 12 * 2);

        EXPECT_FALSE(CanvasCapture::SaveGLBitmap(dir.filePath("missing/canvas.bmp").toStdString(), 2, 2));
        EXPECT_FALSE(QFile::exists(dir.filePath("missing/canvas.bmp")));
        EXPECT_FALSE(CanvasCapture::SaveGLBitmap(path.toStdString(), -1, 2));
        EXPECT_EQ(ReadFile(path).size(), 54u + 12 * 2) << "a refused capture leaves the file";
    }
    EXPECT_FALSE(CanvasCapture::SaveGLBitmap(path.toStdString(), 2, 2)) << "no current context";
}

// A name is written as given: one that is not UTF-8 (Latin-1 "café.bmp"), one of the longest the file
// system takes. No other file is made, and one named with the replacement character stays as it was.
TEST(CanvasCapture, ANameIsWrittenAsItsOwnBytes) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    // Decoding the Latin-1 name as UTF-8 and encoding it again would produce exactly this name. A
    // save taking that route would overwrite this file.
    const std::string replacement = "caf\xEF\xBF\xBD.bmp";
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the captures start.
    std::ofstream(folder + "/" + replacement) << "another file";
    GlTestContext gl(4, 2);
    ASSERT_TRUE(gl.IsValid());
    gl.Clear(0, 1, 0);
    // The second name is 251 + 4 = 255 bytes long, which leaves no room for a suffix on a
    // temporary file beside it.
    for (const std::string& name : {std::string("caf\xE9.bmp"), std::string(251, 'c') + ".bmp"}) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        ASSERT_TRUE(CanvasCapture::SaveGLBitmap(folder + "/" + name, 3, 2));
        std::vector<std::string> expected = {name, replacement};
        // The order depends on the name: byte E9 sorts before EF, but the long name of c's sorts
        // after "caf".
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ByteNamedEntries::Under(folder), expected);
        const std::string file = ByteNamedEntries::Bytes(folder + "/" + name);
        ASSERT_EQ(file.size(), 54u + 12 * 2);
        // The length is passed explicitly because the expected bytes begin with a zero, which
        // would end a plain C string.
        EXPECT_EQ(file.substr(54, 3), std::string("\0\xFF\0", 3)) << "green";
        EXPECT_EQ(ByteNamedEntries::Bytes(folder + "/" + replacement), "another file");
        std::filesystem::remove(folder + "/" + name);  // Qt cannot name the first to remove it
    }
}

// Copy As BMP drops two columns from a width that leaves 0 or 1 over 4 and keeps the others.
TEST(CanvasCapture, CopiedWidthDropsTwoColumnsOnlyFromWidthsLeavingZeroOrOneOverFour) {
    const std::pair<int32_t, int32_t> widths[] = {{800, 798}, {801, 799}, {802, 802}, {803, 803}, {4, 2}, {2, 2}};
    for (const auto& [canvas, copied] : widths) EXPECT_EQ(CanvasCapture::CopiedWidth(canvas), copied) << canvas;
}

TEST(CanvasCapture, TrimNullEndsAtTheFirstZero) {
    EXPECT_EQ(CanvasCapture::TrimNull("abc"), "abc");
    // Without the length 5, the string would already end at the zero and TrimNull would have
    // nothing to cut.
    EXPECT_EQ(CanvasCapture::TrimNull(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(CanvasCapture::TrimNull(std::string("\0x", 2)), "");
}

}  // namespace
