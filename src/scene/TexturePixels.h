// Turning a picture into the pixels of a texture: power-of-two sides of at most a limit, rows from
// the picture's top edge, each row from its right edge, three bytes red, green, blue per pixel.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace TexturePixels {

// The power of two nearer to the side (halfway goes down); 1 for a side below 1.
int32_t NearerPowerOfTwo(int32_t side);
// The smallest power of two not below min(side, limit).
int32_t CeilPowerOfTwo(int32_t side, int32_t limit);

struct Pixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> data;  // width x height x 3
};

// The picture stretched to the nearer power of two of each side and reordered for upload.
Pixels FromImage(const QImage& image);

}  // namespace TexturePixels
