// The keyed collection of arcs: all arcs of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "figures/CArc.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

class CArcs : public KeyedCollection<CArc> {
public:
    // Makes a new arc on exactly these points with these fields, adds it under sKey (no key when
    // empty) and returns it; pMid may be left out. A missing pBegin, PCenter or pEnd, a key already
    // present, or a width outside the Long range fails; nothing is added then.
    std::shared_ptr<CArc> Add(const std::string& ID, int32_t AT, float GELineWidth, int32_t GELineStyle,
                              int32_t GEColor, int32_t AType, std::shared_ptr<Position> pBegin,
                              std::shared_ptr<Position> PCenter, std::shared_ptr<Position> pEnd,
                              std::shared_ptr<Position> pMid, const std::string& sKey);
};
