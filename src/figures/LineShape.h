// What part of its straight line a line draws, as CLine::lt stores it (the stored numbers).
#pragma once

#include <cstdint>

namespace LineShape {

enum Code : int32_t {
    Segment = 1,
    StraightLine = 2,
    Ray = 3,
    Vector = 4,  // a segment with an arrow head at its end
};

}  // namespace LineShape
