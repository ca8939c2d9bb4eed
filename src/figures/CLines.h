// The keyed collection of lines: all lines of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "figures/CLine.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

class CLines : public KeyedCollection<CLine> {
public:
    // Makes a new line on exactly these two points, adds it under sKey (no key when empty) and
    // returns it. A missing point, a key already present, or a width outside the Long range fails;
    // nothing is added then.
    std::shared_ptr<CLine> Add(const std::string& ID, int32_t ltLT, float GELineWidth, int32_t GELineStyle,
                               int32_t GEColor, std::shared_ptr<Position> pBegin, std::shared_ptr<Position> pEnd,
                               int32_t tpLType, const std::string& strLKID, const std::string& strLKID2,
                               const std::string& sKey);
};
