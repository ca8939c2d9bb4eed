// The colour of a colouring animation at a step: the start colour blended into the end colour.
#pragma once

#include <cstdint>

namespace ColourBlend {

// Colours are &HBBGGRR. At or before start the start colour, at or after end the end colour; in
// between each component moves by (to - from) / (end - start) per step in fractions of 255, in
// single precision, and is rounded back to a byte half to even.
int32_t At(int32_t from, int32_t to, int16_t start, int16_t end, int16_t step);

// A colour an animation holds in a single: the nearest whole number, half to even; 0 when it is none.
int32_t FromSingle(float value);

}  // namespace ColourBlend
