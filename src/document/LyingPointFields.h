// The lying points of a figure record: a count, then per point its ID and its parameters (a fraction
// of a line, an angle, or three box fractions of a polygon).
#pragma once

#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "figures/Position.h"

#include <array>
#include <memory>
#include <vector>

struct LyingPointEntry {
    std::shared_ptr<Position> point;
    std::array<float, 3> parameters{};
};

// A load keeps every written entry, a point the document lacks as a blank one whose parameters are
// not read. Paste and merge keep only the points that came with the text, under their new IDs.
std::vector<LyingPointEntry> ReadLyingPoints(FieldCursor& fields, const ReadContext& context, size_t parameterCount);
