// The circle tool's figure: a circle about the first press through the second.
#include "tools/CCreateCircle.h"

#include "figures/CircleKind.h"
#include "figures/DrawMode.h"

namespace {

// Gives the two-click tool its circle parts: the constructor passes the settings that describe a
// circle, AddFigure creates it and Name labels it.
constexpr int16_t kCircleLink = 3;
constexpr int16_t kOnCircle = 1, kCentre = 2;

}  // namespace

CCreateCircle::CCreateCircle(ToolSettings&)
    : TwoClickTool({"CR", &DocumentContainer::gCircles, &HoverScan::Settings::skipCircleID, kCircleLink, kCentre,
                    kOnCircle, CircleKind::CentreAndPoint, true}) {}

std::shared_ptr<CCircle> CCreateCircle::AddFigure(const std::string& id, std::shared_ptr<Position> centre,
                                                  std::shared_ptr<Position> onCircle) {
    // Add takes the point on the circle before the centre, the reverse of this method's own
    // parameters. Both have the same type, so the compiler would not notice a swap.
    auto circle = Doc().gCircles.Add(id, false, 2, 1, 0, CircleKind::CentreAndPoint, std::move(onCircle),
                                     std::move(centre), nullptr, 0, id);
    circle->DrawMode = DrawMode::Own;
    return circle;
}

// A centre labelled "A" gives a circle labelled "A".
void CCreateCircle::Name(CCircle& circle, const Position& centre, const Position&) const {
    circle.CLabel = centre.PLabel;
}
