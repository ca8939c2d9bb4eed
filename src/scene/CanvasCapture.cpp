// Reading the framebuffer into a bitmap file.
#include "scene/CanvasCapture.h"

#include "document/ByteNamedFile.h"

#include <GL/gl.h>
#include <QOpenGLContext>
#include <QByteArray>

#include <cstdlib>
#include <utility>

namespace {

// Rounds the 3 bytes per pixel up to a multiple of 4: 5 columns take 15 bytes and give a row of
// 16.
int32_t RowSize(int32_t columns) { return (3 * columns + 3) / 4 * 4; }

// Writes the low byte first whatever the machine's byte order, as the bitmap format needs.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

namespace CanvasCapture {

std::vector<uint8_t> BitmapFile(int32_t columns, int32_t rows, std::vector<uint8_t> paddedRgbRows) {
    const int32_t rowSize = RowSize(columns);
    // A negative row count serves as its absolute value here and in the loop, while the header
    // keeps the sign. The buffer must hold at least this many bytes.
    const auto imageSize = uint32_t(rowSize) * uint32_t(std::abs(rows));
    for (int32_t row = 0; row < std::abs(rows); ++row) {
        // Each row starts from its padded offset, so the padding bytes are never taken for pixels.
        uint8_t* pixel = paddedRgbRows.data() + size_t(row) * size_t(rowSize);
        for (int32_t column = 0; column < columns; ++column, pixel += 3) std::swap(pixel[0], pixel[2]);
    }
    std::vector<uint8_t> file;
    file.reserve(54 + imageSize);
    file.push_back('B');
    file.push_back('M');
    Put32(file, 54 + imageSize);
    Put16(file, 0);
    Put16(file, 0);
    // The pixels start after the 14 bytes of file header and the 40 of the info header.
    Put32(file, 54);
    Put32(file, 40);
    Put32(file, uint32_t(columns));
    Put32(file, uint32_t(rows));
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, 0);
    Put32(file, imageSize);
    for (int i = 0; i < 4; ++i) Put32(file, 0);
    file.insert(file.end(), paddedRgbRows.begin(), paddedRgbRows.begin() + imageSize);
    return file;
}

bool SaveGLBitmap(const std::string& fileName, int32_t w, int32_t h) {
    const int32_t columns = w + 1;
    if (!QOpenGLContext::currentContext() || columns < 1 || h < 1) return false;
    std::vector<uint8_t> rows(size_t(RowSize(columns)) * size_t(h));
    // Drops errors left by earlier calls, so that the check after the read sees only its own. The
    // bound keeps the loop finite if GL goes on reporting errors.
    for (int stale = 0; stale < 8 && glGetError() != GL_NO_ERROR; ++stale) {
    }
    // The four settings below make GL pack rows exactly as RowSize counts them; the pop gives the
    // caller's settings back.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, columns, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    glPopClientAttrib();
    if (glGetError() != GL_NO_ERROR) return false;
    const std::vector<uint8_t> file = BitmapFile(columns, h, std::move(rows));
    std::string reason;
    // The byte array only refers to the vector's memory, so file has to outlive it.
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    return ByteNamedFile::Replace(fileName, bytes, reason);
}

// 100 gives 98, 101 gives 99, and 102 and 103 stay.
int32_t CopiedWidth(int32_t width) { return width % 4 == 0 || width % 4 == 1 ? width - 2 : width; }

// Without a null character find returns npos, and substr then keeps the whole text.
std::string TrimNull(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace CanvasCapture
