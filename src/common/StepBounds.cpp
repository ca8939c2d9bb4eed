// The refusal of a count past its bound.
#include "common/StepBounds.h"

#include "common/VbError.h"

namespace StepBounds {

std::string Refusal(std::string_view field, int32_t largest) {
    return std::string(field) + " must not be larger than " + std::to_string(largest) + ".";
}

void Require(int32_t value, int32_t largest, std::string_view field) {
    if (value > largest) throw OverflowError(Refusal(field, largest));
}

}  // namespace StepBounds
