// The keyed collection of points: all points of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

class CPoints : public KeyedCollection<Position> {
public:
    // Makes a new point with these fields and the creation defaults for every other one, adds it
    // under sKey (no key when empty) and returns it. A key already present fails; nothing is added.
    std::shared_ptr<Position> Add(const std::string& ID, float x, float y, float z, int32_t ptype,
                                  const std::string& strLKID, const std::string& strLKID2, int16_t intPos,
                                  const std::string& sKey);
};
