// Adding points to the keyed collection of points.
#include "figures/CPoints.h"

// Fills a fresh point completely before handing it to the keyed base collection; fields that are
// not passed in keep the defaults of Position, and the caller gets the new point back.
std::shared_ptr<Position> CPoints::Add(const std::string& ID, float x, float y, float z, int32_t ptype,
                                       const std::string& strLKID, const std::string& strLKID2, int16_t intPos,
                                       const std::string& sKey) {
    auto point = std::make_shared<Position>();
    point->ID = ID;
    point->x = x;
    point->y = y;
    point->z = z;
    point->LKID = strLKID;
    point->LKID2 = strLKID2;
    point->Pos = intPos;
    point->ptype = ptype;
    KeyedCollection<Position>::Add(point, sKey);
    return point;
}
