// Where a 2D function curve meets a line, a circle or an arc, through the curve's polyline of 50
// steps. A step whose sample holds the undefined marker takes no part: the curve is crossed run by
// run of defined samples, in the curve's order. The Intersection Point command and the rebuild of
// intersection points both call these, so a drag keeps each point on its solution.
#pragma once

#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "graphs/CFunCurve.h"

#include <cstdint>
#include <memory>

namespace CurveCrossings {

// The first crossing of the line's segment with the curve; false, q untouched, for none.
bool WithLine(const CFunCurve& curve, const CLine& line, std::shared_ptr<Position>& q);
// The first two crossings: 0, 1 or 2; q1 and q2 refer to new points up to the count.
int16_t WithCircle(const CFunCurve& curve, const CCircle& circle, std::shared_ptr<Position>& q1,
                   std::shared_ptr<Position>& q2);
int16_t WithArc(const CFunCurve& curve, const CArc& arc, std::shared_ptr<Position>& q1,
                std::shared_ptr<Position>& q2);

}  // namespace CurveCrossings
