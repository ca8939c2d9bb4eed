// A parameter's step: its value swept from the minimum to the maximum and its caption.
#include "animation/CAnimation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// More decimals than a float holds would only show noise.
constexpr double kMostDecimals = 30;

// The number of decimals a parameter shows: RangeFrom2 rounded, halves to the even one, at least 0.
int DecimalsOf(float decimals) {
    const double n = std::nearbyint(static_cast<double>(decimals));
    if (!(n > 0)) return 0;
    return static_cast<int>(std::min(n, kMostDecimals));
}

}  // namespace

float CAnimation::ParameterValue() const {
    const int16_t start = StartStep(), end = EndStep();
    if (Step <= start) return RangeFrom1;
    if (Step >= end) return RangeTo1;
    const float inc = (RangeTo1 - RangeFrom1) / static_cast<float>(end - start);
    return RangeFrom1 + static_cast<float>(Step - start) * inc;
}

std::string CAnimation::ParameterCaption(float value) const { return ParameterCaption(Para1, RangeFrom2, value); }

std::string CAnimation::ParameterCaption(const std::string& name, float decimals, float value) {
    const int n = DecimalsOf(decimals);
    // Halves away from zero, as a number pattern rounds; a float times a power of ten up to 10^8 is
    // exact in a double, so the halves are found exactly. Adding 0 turns -0 into 0.
    const double scale = std::pow(10.0, n);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale + 0.0;
    std::array<char, 400> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), rounded, std::chars_format::fixed, n);
    std::string shown(text.data(), written.ptr);
    if (n == 0) shown += '.';
    return name + " = " + shown;
}

void CAnimation::UpdateParameter() {
    RangeTo2 = ParameterValue();
    Note = ParameterCaption(RangeTo2);
}
