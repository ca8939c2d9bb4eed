// The outline a sector fans to, or a ribbon edge runs along, taken from the object its ID names: 51
// samples of a circle, arc, 2D function curve or space curve (and, for a ribbon, a line), or the
// vertices of a polygon closed by its first vertex again.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EdgeSamples {

// Which kinds an outline may be taken from besides circles, arcs, curves and polygons.
enum class Lines : uint8_t { Refused, Taken };

// Fills points 0 to last (the list grows to hold them; a polygon's vertices are copied into the
// points already there) and returns true; false, with no points left, when the ID names no object
// of a kind taken or the object gives too few samples: an outline whose base is gone or cannot be
// taken holds nothing, as it reads back.
bool Take(const std::string& id, Lines lines, std::vector<std::shared_ptr<Position>>& points, int32_t& last);

}  // namespace EdgeSamples
