// The record of a sector or a ribbon.
#include "derived/BlendedSurfaceFields.h"

#include "common/NumberText.h"
#include "figures/RecordFields.h"

// Writes the fields in a fixed order as one line of text. No space is added between the flags and
// LKID here, unlike between the other fields.
std::string BlendedSurfaceFields::Save() const {
    using namespace RecordFields;
    return ID + ' ' + NumberText::FormatSingle(Alpha) + ' ' + std::to_string(ForeColor) + ' ' +
           Wrapped(std::to_string(ForeColor2)) + ' ' + Wrapped(std::to_string(FillStyle)) + ' ' + Wrapped(ColorName) +
           ' ' + std::to_string(DrawMode) + ' ' + Flags({Selected, Hide}) + Wrapped(LKID) + ' ' + Wrapped(LKID2) + ";;";
}
