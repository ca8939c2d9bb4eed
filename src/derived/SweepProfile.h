// The profile a surface of rotation or an extruded surface sweeps: the ordered points of its parent
// object, found by ID and read by the parent's kind tag.
#pragma once

#include "graphs/SurfaceSamples.h"

#include <string>
#include <string_view>
#include <vector>

class SweepProfile {
public:
    using Point = SurfaceSamples::Point;
    // A source of profiles: the points of the object with this ID, empty when there is none.
    using Source = std::vector<Point> (*)(const std::string& parentID);

    // The parent's profile in order: a point's one point, a line's two ends, 31 samples of a circle,
    // arc, 2D curve or space curve, a polygon's vertices closed by the first again. Empty when the ID
    // names no object of a kind with a profile.
    static std::vector<Point> Of(const std::string& parentID);
    // The source of a kind tag ("PT", "LN", ...), or null for a kind without a profile.
    static Source SourceOf(std::string_view tag);
    // Whether a turn about a centre point in the plane sweeps a parent of this ID's kind: points,
    // lines and 2D curves.
    static bool TurnsAboutCentre(const std::string& parentID);
};
