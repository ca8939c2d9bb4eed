// The circle tool: a circle by its centre and a point on it, with two left presses (see
// TwoClickTool): the first press fixes the centre, the second the point on the circle, and the circle
// is named after its centre. An existing point is taken only within 0.01 of the cursor (of the last
// move's cursor at the second press); the pick ray takes none.
#pragma once

#include "figures/CCircle.h"
#include "figures/CCircles.h"
#include "tools/ToolSettings.h"
#include "tools/TwoClickTool.h"

#include <memory>
#include <string>

class CCreateCircle : public TwoClickTool<CCircle, CCircles> {
public:
    explicit CCreateCircle(ToolSettings& settings);

    const std::string& CircleID() const { return FigureID(); }

private:
    std::shared_ptr<CCircle> AddFigure(const std::string& id, std::shared_ptr<Position> centre,
                                       std::shared_ptr<Position> onCircle) override;
    void Name(CCircle& circle, const Position& centre, const Position& onCircle) const override;
};
