// Adding arcs to the keyed collection of arcs.
#include "figures/CArcs.h"

#include "common/VbError.h"

#include <utility>

// Refuses a missing begin, centre or end point before anything is built, then fills a new arc that
// shares the caller's point objects instead of copying them, and enters it in the collection last,
// so that a failed width conversion or a refused key leaves no half-made arc behind.
std::shared_ptr<CArc> CArcs::Add(const std::string& ID, int32_t AT, float GELineWidth, int32_t GELineStyle,
                                 int32_t GEColor, int32_t AType, std::shared_ptr<Position> pBegin,
                                 std::shared_ptr<Position> PCenter, std::shared_ptr<Position> pEnd,
                                 std::shared_ptr<Position> pMid, const std::string& sKey) {
    RequireObject(pBegin, "pBegin of arc " + ID);
    RequireObject(PCenter, "PCenter of arc " + ID);
    RequireObject(pEnd, "pEnd of arc " + ID);
    auto arc = std::make_shared<CArc>();
    arc->ID = ID;
    arc->AT = AT;
    arc->SetGELineWidth(GELineWidth);
    arc->GELineStyle = GELineStyle;
    arc->GEColor = GEColor;
    arc->AType = AType;
    arc->pBegin = std::move(pBegin);
    arc->SetPCenter(std::move(PCenter));
    arc->pEnd = std::move(pEnd);
    arc->SetPMid(std::move(pMid));
    KeyedCollection<CArc>::Add(arc, sKey);
    return arc;
}
