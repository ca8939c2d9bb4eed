// The keyed collection of polygons: all polygons of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "figures/CRegion.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRegions : public KeyedCollection<CRegion> {
public:
    // Makes a new polygon whose vertices 1 to PTNum are exactly the objects of Points (no copies),
    // adds it under sKey (no key when empty) and returns it. Points must hold the entries 1 to
    // PTNum, each a point; a missing one or a key already present fails; nothing is added then.
    std::shared_ptr<CRegion> Add(const std::string& ID, int32_t lngColor, float sngAlpha, int32_t PTNum,
                                 const std::vector<std::shared_ptr<Position>>& Points, const std::string& sKey);
};
