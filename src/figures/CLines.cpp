// Adding lines to the keyed collection of lines.
#include "figures/CLines.h"

#include "common/VbError.h"

#include <utility>

// Builds a line around the two given point objects, which it shares rather than copies, and hands
// it to the keyed base collection only once every field is set, so a missing end or a failing
// width ends the call with the collection untouched.
std::shared_ptr<CLine> CLines::Add(const std::string& ID, int32_t ltLT, float GELineWidth, int32_t GELineStyle,
                                   int32_t GEColor, std::shared_ptr<Position> pBegin, std::shared_ptr<Position> pEnd,
                                   int32_t tpLType, const std::string& strLKID, const std::string& strLKID2,
                                   const std::string& sKey) {
    RequireObject(pBegin, "pBegin of line " + ID);
    RequireObject(pEnd, "pEnd of line " + ID);
    auto line = std::make_shared<CLine>();
    line->ID = ID;
    line->lt = ltLT;
    line->SetGELineWidth(GELineWidth);
    line->GELineStyle = GELineStyle;
    line->ForeColor = GEColor;
    line->LType = tpLType;
    line->LKID = strLKID;
    line->LKID2 = strLKID2;
    line->pBegin = std::move(pBegin);
    line->pEnd = std::move(pEnd);
    // Qualified because this class's own Add hides the one it inherits.
    KeyedCollection<CLine>::Add(line, sKey);
    return line;
}
