// Adding polygons to the keyed collection of polygons.
#include "figures/CRegions.h"

#include "common/VbError.h"

std::shared_ptr<CRegion> CRegions::Add(const std::string& ID, int32_t lngColor, float sngAlpha, int32_t PTNum,
                                       const std::vector<std::shared_ptr<Position>>& Points, const std::string& sKey) {
    // Entry 0 is unused, so three vertices need a list of at least four entries. A negative PTNum
    // passes here and fails in SetPTNum.
    if (PTNum >= 0 && Points.size() < static_cast<size_t>(PTNum) + 1) throw SubscriptError();
    for (int32_t i = 1; i <= PTNum; ++i)
        RequireObject(Points[static_cast<size_t>(i)], "vertex " + std::to_string(i) + " of region " + ID);
    auto region = std::make_shared<CRegion>();
    region->ID = ID;
    region->ForeColor = lngColor;
    region->Alpha = sngAlpha;
    // Must precede SetPoints, since it replaces the vertex list.
    region->SetPTNum(PTNum);
    for (int32_t i = 1; i <= PTNum; ++i) region->SetPoints(i, Points[static_cast<size_t>(i)]);
    // Comes last, so a refused key leaves the collection without the polygon.
    KeyedCollection<CRegion>::Add(region, sKey);
    return region;
}
