// The nearest place of a curve's samples.
#include "graphs/CurveFoot.h"

#include "graphs/CFunCurve.h"
#include "kernel/NearestPoints.h"

#include <vector>

namespace CurveFoot {

std::shared_ptr<Position> Nearest(const CFunCurve& curve, const Position& p) {
    int32_t last = 0;
    std::vector<std::shared_ptr<Position>> points;
    curve.Points(last, points);
    return Geometry::NearestOnPolyline(p, last, points);
}

}  // namespace CurveFoot
