// The colour-map presets, the lookup and the legend's ticks.
#include "graphs/SurfaceColourMap.h"

#include "expr/LatinCase.h"

#include <cmath>

namespace {

// Turns a value into a colour by its place in a value range, and finds round tick values for the
// same kind of range. Named copies the stops of a matching preset into a map, and Colour then
// blends the two stops around a value's percentage. Stops must stand in rising position, because
// the search takes the first pair that encloses the percentage. NiceTicks is independent of the
// map and works on the bare limits.
struct Preset {
    const char* name;
    std::vector<SurfaceColourMap::Stop> stops;
};

const std::array<Preset, 5>& Presets() {
    static const std::array<Preset, 5> presets{{
        {"RAINBOW",
         {{0, 153, 102, 255}, {20, 0, 0, 255}, {40, 0, 255, 0}, {60, 255, 255, 0}, {80, 255, 102, 0}, {100, 255, 0, 0}}},
        {"EARTH", {{0, 0, 0, 128}, {25, 0, 128, 0}, {50, 255, 255, 0}, {75, 0, 255, 255}, {100, 128, 64, 64}}},
        {"FIERY", {{0, 255, 255, 0}, {25, 255, 0, 255}, {50, 0, 255, 255}, {75, 255, 0, 0}, {100, 0, 0, 255}}},
        {"MARINE", {{0, 128, 128, 255}, {50, 0, 100, 100}, {100, 255, 255, 128}}},
        {"GREY", {{0, 200, 200, 200}, {100, 50, 50, 50}}},
    }};
    return presets;
}

}  // namespace

SurfaceColourMap SurfaceColourMap::Named(const std::string& name) {
    std::string key = LatinCase::UpperCase(name);
    if (!key.empty() && key[0] == '@') key.erase(0, 1);
    // Tested after the "@" is removed, so that a lone "@" also gives RAINBOW.
    if (key.empty()) key = "RAINBOW";
    SurfaceColourMap map;
    for (const Preset& preset : Presets())
        if (key == preset.name) map.stops_ = preset.stops;
    return map;
}

SurfaceColourMap::Rgb SurfaceColourMap::Colour(float value, float vmin, float range) const {
    if (stops_.empty()) return {};
    const float pct = float(double(value - vmin) / double(range) * 100);
    const Stop* low = &stops_.front();
    const Stop* high = low;
    float f = 0;
    if (pct > stops_.front().position) {
        // The last stop is set beforehand, so a percentage above every pair keeps its colour. In
        // RAINBOW 30 percent lies between 20 and 40, so f is 0.5 and blue and green are mixed
        // equally.
        low = high = &stops_.back();
        for (size_t i = 0; i + 1 < stops_.size(); ++i)
            if (stops_[i].position <= pct && pct <= stops_[i + 1].position) {
                low = &stops_[i];
                high = &stops_[i + 1];
                f = (pct - low->position) / (high->position - low->position);
                break;
            }
    }
    if (std::fabs(pct - stops_.back().position) < 0.0001f) low = high = &stops_.back(), f = 0;
    const auto channel = [&](int32_t a, int32_t b) { return float((double(a) + double(f) * (b - a)) / 255.0); };
    return {channel(low->red, high->red), channel(low->green, high->green), channel(low->blue, high->blue)};
}

bool SurfaceColourMap::NiceTicks(float lo, float hi, float& step, float& first, float& last, int16_t& count) {
    float range = hi - lo;
    // Equal limits are measured from zero instead; the next test then refuses them unless hi is
    // positive.
    if (range == 0) {
        lo = 0;
        range = hi;
    }
    if (!(range > 0) || !std::isfinite(range)) return false;
    const double e = std::floor(std::log(double(range)) / std::log(10.0));
    const double power = std::pow(10.0, e);
    const double f = range / power;
    // The quotient of logarithms can fall just below a whole number at an exact power of ten,
    // which makes f 10 instead of 1, so the last case includes 10.
    if (f >= 1 && f < 2)
        step = float(0.2 * power);
    else if (f >= 2 && f < 5)
        step = float(0.5 * power);
    else if (f >= 5 && f <= 10)
        step = float(power);
    else
        return false;
    const double q = double(lo) / step;
    const double whole = std::floor(q);
    first = float(step * (q - whole < 1e-7 ? q : whole + 1));
    last = float(step * std::floor(double(hi) / step));
    // The number of steps, one less than the number of ticks. For 2.3 to 7 the step is 0.5, the
    // ticks run from 2.5 to 7 and count is 9.
    count = int16_t(std::lrint((double(last) - first) / step));
    return true;
}
