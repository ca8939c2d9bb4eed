// Numbers in the "0.00" / "0." patterns of notes: fixed decimals, halves away from zero, never "-0.00".
#pragma once

#include <string>

namespace PatternText {

// The value with this many decimals ("0." followed by that many "0"): 2 gives "5.00", 0 gives "5."
// (the point is kept). The float is taken as its shortest decimal text, so 0.125 gives "0.13"; a
// result that rounds to zero has no sign. A value that is not finite gives an empty text.
std::string Format(float value, int decimals);

}  // namespace PatternText
