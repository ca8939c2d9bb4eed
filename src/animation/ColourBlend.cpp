// Blending two colours component by component.
#include "animation/ColourBlend.h"

#include <array>
#include <cmath>

namespace {

// Mixes two packed colours by step, one byte at a time, each scaled to 0..1 and back, and rounds a
// float to an integer.
float Component(int32_t colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; }

}  // namespace

namespace ColourBlend {

int32_t At(int32_t from, int32_t to, int16_t start, int16_t end, int16_t step) {
    // Past these two returns start < step < end holds, so span is at least 2 and never divides by
    // zero.
    if (step <= start) return from;
    if (step >= end) return to;
    const auto span = static_cast<float>(end - start);
    const auto k = static_cast<float>(step - start);
    int32_t colour = 0;
    for (const int shift : std::array{0, 8, 16}) {
        const float a = Component(from, shift), b = Component(to, shift);
        // A byte going from 0 to 255 over steps 0 to 5 is 51 at step 1.
        const float value = (a + k * ((b - a) / span)) * 255.0f;
        colour |= static_cast<int32_t>(std::lrint(value)) << shift;
    }
    return colour;
}

int32_t FromSingle(float value) {
    // The negated test also sends NaN to 0, since comparing NaN is false.
    if (!(std::fabs(value) < 2147483520.0f)) return 0;
    return static_cast<int32_t>(std::lrint(value));
}

}  // namespace ColourBlend
