// How a line was constructed, as CLine::LType stores it (the stored numbers).
#pragma once

#include <cstdint>

namespace LineKind {

enum Code : int32_t {
    Drawn = 0,          // drawn with the line tool, or a connecting line
    Perpendicular = 1,
    Parallel = 2,
    Tangent = 3,
    AngleBisector = 4,
    Image = 10,         // image of a transformation
};

}  // namespace LineKind
