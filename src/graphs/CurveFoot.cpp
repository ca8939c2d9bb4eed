// The nearest place of a curve's samples.
#include "graphs/CurveFoot.h"

#include "graphs/CFunCurve.h"
#include "graphs/CurveStep.h"
#include "kernel/NearestPoints.h"
#include "kernel/PlanarGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace CurveFoot {

namespace {

// The search computes in floats: a foot lands within a few units of the last place of the largest
// coordinate it reads, and a point nearer its foot than that stands on the curve.
constexpr float kRoundingUnits = 16;

float LargestCoordinate(const Position& p, int32_t last, const std::vector<std::shared_ptr<Position>>& points) {
    float largest = std::max({1.0f, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    for (int32_t i = 0; i <= last && i < static_cast<int32_t>(points.size()); ++i)
        if (const auto& s = points[size_t(i)]) largest = std::max({largest, std::abs(s->x), std::abs(s->y), std::abs(s->z)});
    return largest;
}

// Whether a sample has a value: one without holds the undefined marker, no place of the curve.
bool Valued(const std::shared_ptr<Position>& s) {
    return s && CurveStep::Finite(s->x) && CurveStep::Finite(s->y) && CurveStep::Finite(s->z);
}

// The nearest place of the polyline through the samples 0 to last, over the runs of samples with values only;
// the first of equal distances wins.
std::shared_ptr<Position> NearestValued(const Position& p, int32_t last, const std::vector<std::shared_ptr<Position>>& points) {
    std::shared_ptr<Position> nearest;
    for (int32_t from = 0; from <= last;) {
        int32_t to = from;
        while (to <= last && Valued(points[size_t(to)])) ++to;
        const std::vector<std::shared_ptr<Position>> run(points.begin() + from, points.begin() + to);
        auto foot = to - from == 1 ? std::make_shared<Position>(*run.front()) : Geometry::NearestOnPolyline(p, to - from - 1, run);
        if (foot && (!nearest || Geometry::Distance(p, *foot) < Geometry::Distance(p, *nearest))) nearest = std::move(foot);
        from = to + 1;
    }
    return nearest;
}

}  // namespace

std::shared_ptr<Position> Nearest(const CFunCurve& curve, const Position& p) {
    int32_t last = 0;
    std::vector<std::shared_ptr<Position>> points;
    curve.Points(last, points);
    return NearestValued(p, last, points);
}

std::shared_ptr<Position> Place(const CFunCurve& curve, const Position& p) {
    int32_t last = 0;
    std::vector<std::shared_ptr<Position>> points;
    curve.Points(last, points);
    auto foot = NearestValued(p, last, points);
    if (!foot) return nullptr;
    if (Geometry::Distance(p, *foot) > kRoundingUnits * FLT_EPSILON * LargestCoordinate(p, last, points)) return foot;
    auto kept = std::make_shared<Position>();
    kept->SetCoordinates(p.x, p.y, p.z);
    return kept;
}

}  // namespace CurveFoot
