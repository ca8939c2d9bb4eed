// The keyed collection of circles: all circles of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "figures/CCircle.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

class CCircles : public KeyedCollection<CCircle> {
public:
    // Makes a new circle with these fields, adds it under sKey (no key when empty) and returns it.
    // The centre is held as both PCenter and PCircleR2, one object; PCircleR3 may be left out. A
    // missing PCircleR or centre, a key already present, or a width outside the Long range fails;
    // nothing is added then.
    std::shared_ptr<CCircle> Add(const std::string& ID, bool Filled, float GELineWidth, int32_t GELineStyle,
                                 int32_t ForeColor, int32_t CType, std::shared_ptr<Position> PCircleR,
                                 std::shared_ptr<Position> centre, std::shared_ptr<Position> PCircleR3, float R,
                                 const std::string& sKey);
};
