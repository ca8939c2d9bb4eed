// Adding circles to the keyed collection of circles.
#include "figures/CCircles.h"

#include "common/VbError.h"

#include <utility>

// Builds a circle and registers it as the last step: both required points are checked first and
// every field is set before the base collection sees the circle, so a failure on the way leaves
// the collection unchanged.
std::shared_ptr<CCircle> CCircles::Add(const std::string& ID, bool Filled, float GELineWidth, int32_t GELineStyle,
                                       int32_t ForeColor, int32_t CType, std::shared_ptr<Position> PCircleR,
                                       std::shared_ptr<Position> centre, std::shared_ptr<Position> PCircleR3,
                                       float R, const std::string& sKey) {
    RequireObject(PCircleR, "PCircleR of circle " + ID);
    RequireObject(centre, "centre of circle " + ID);
    auto circle = std::make_shared<CCircle>();
    circle->ID = ID;
    circle->Filled = Filled;
    circle->SetGELineWidth(GELineWidth);
    circle->GELineStyle = GELineStyle;
    circle->ForeColor = ForeColor;
    circle->CType = CType;
    circle->PCircleR = std::move(PCircleR);
    // Copied here and moved into PCenter below; moving it first would leave PCircleR2 null.
    circle->PCircleR2 = centre;
    circle->SetPCircleR3(std::move(PCircleR3));
    circle->SetPCenter(std::move(centre));
    circle->SetR(R);
    KeyedCollection<CCircle>::Add(circle, sKey);
    return circle;
}
