// The colour maps of the 3D graphs: the five presets matched without case and with or without a
// leading "@", the colour of a value in a map, and the tick values of a legend.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class SurfaceColourMap {
public:
    struct Stop {
        float position;  // percent of the value range
        int32_t red, green, blue;
    };
    struct Rgb {
        float red = 0, green = 0, blue = 0;  // fractions 0 to 1
    };

    // The preset the name stands for ("RAINBOW" or "@RAINBOW", ...; the empty name is RAINBOW); a
    // map without stops for any other name.
    static SurfaceColourMap Named(const std::string& name);
    const std::vector<Stop>& Stops() const { return stops_; }

    // The colour of value in the map over vmin .. vmin + range: between the two stops around it, the
    // last stop's within 0.0001 percent of it; below the first stop the first colour, above the last
    // the last, and black for a map without stops.
    Rgb Colour(float value, float vmin, float range) const;

    // Legend ticks between lo and hi: a step of 0.2, 0.5 or 1 times a power of ten, the first tick at or
    // above lo, the last at or below hi. False for a range that is not positive (no ticks).
    static bool NiceTicks(float lo, float hi, float& step, float& first, float& last, int16_t& count);

private:
    std::vector<Stop> stops_;
};
