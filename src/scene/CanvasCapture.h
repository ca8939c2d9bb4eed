// Taking the picture of the canvas out of the program: the framebuffer of the current context as a
// 24-bit bottom-up bitmap file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CanvasCapture {

// The bitmap file of columns x rows pixels from rows of 3 x columns bytes padded to a multiple of
// 4, bottom row first, each pixel red, green, blue (exchanged to blue, green, red in the file).
std::vector<uint8_t> BitmapFile(int32_t columns, int32_t rows, std::vector<uint8_t> paddedRgbRows);

// Reads the lower-left (w + 1) x h pixels of the current context's framebuffer and writes them as a
// bitmap file of exactly that name (its bytes), replacing the file only once the new one is complete.
// False when there is no context, the size is empty or the file could not be written.
bool SaveGLBitmap(const std::string& fileName, int32_t w, int32_t h);

// The width of the picture Copy As BMP puts on the clipboard from a canvas of that width in pixels:
// two columns fewer when the width leaves 0 or 1 over 4, else the whole width.
int32_t CopiedWidth(int32_t width);

// The text up to its first character 0.
std::string TrimNull(const std::string& text);

}  // namespace CanvasCapture
