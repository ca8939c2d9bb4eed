// The intersecting line's record.
#include "derived/CIntersectionLine.h"

#include "figures/RecordFields.h"

// Joins the fields in a fixed order; a reader depends on that order and on the closing ";;".
std::string CIntersectionLine::Save() const {
    using namespace RecordFields;
    return ID + ' ' + std::to_string(ForeColor) + ' ' + std::to_string(DrawMode) + ' ' + Flags({Selected, Hide}) +
           Wrapped(LKID) + ' ' + Wrapped(LKID2) + ";;";
}
