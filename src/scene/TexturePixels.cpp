// Sizing and reordering texture pixels.
#include "scene/TexturePixels.h"

#include <algorithm>
#include <cmath>

namespace TexturePixels {

// Resizes a picture to power-of-two sides and writes it out as unpadded RGB with each row
// mirrored. FromImage rounds each side by itself through NearerPowerOfTwo, so the proportions may
// change. CeilPowerOfTwo is separate, for fitting sides to a limit.
int32_t NearerPowerOfTwo(int32_t side) {
    if (side < 1) return 1;
    int32_t p = 1;
    while (p <= side / 2) p *= 2;  // the largest power of two not above side
    // With side 5, p is 4 and 3 >= 1 keeps 4; with 6 the tie 2 >= 2 keeps 4; with 7, 1 >= 3 fails
    // and gives 8.
    return 2 * p - side >= side - p ? p : 2 * p;
}

int32_t CeilPowerOfTwo(int32_t side, int32_t limit) {
    const int32_t target = std::max(1, std::min(side, limit));
    int32_t p = 1;
    while (p < target) p *= 2;
    return p;
}

Pixels FromImage(const QImage& image) {
    Pixels pixels;
    pixels.width = NearerPowerOfTwo(image.width());
    pixels.height = NearerPowerOfTwo(image.height());
    const QImage stretched = image.scaled(pixels.width, pixels.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB888);
    pixels.data.resize(size_t(pixels.width) * size_t(pixels.height) * 3);
    uint8_t* out = pixels.data.data();
    for (int y = 0; y < pixels.height; ++y) {
        // QImage pads its rows to four bytes, so each is fetched by its own address while out runs
        // on without gaps.
        const uint8_t* row = stretched.constScanLine(y);
        for (int x = pixels.width - 1; x >= 0; --x, out += 3) std::copy_n(row + size_t(x) * 3, 3, out);
    }
    return pixels;
}

}  // namespace TexturePixels
