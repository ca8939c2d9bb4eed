// The pairs of triangles of two surfaces whose boxes meet, the only pairs that can cross. A uniform
// grid over the second surface's triangles in x and y finds them without trying every pair, and
// hands them out in the order of the loop over all pairs (first surface's triangle outer).
#pragma once

#include "figures/CRegion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace TrianglePairs {

// Triangles 1 to size - 1 (entry 0 unused), as GetRegions hands them out.
using Triangles = std::vector<std::shared_ptr<CRegion>>;
using Visit = std::function<void(const CRegion& first, const CRegion& second)>;

// Every pair (i, k) in order, i outer.
void AllPairs(const Triangles& first, const Triangles& second, const Visit& visit);
// The pairs whose boxes meet (touching counts), in the same order.
void Overlapping(const Triangles& first, const Triangles& second, const Visit& visit);

}  // namespace TrianglePairs
