// Crossings of function curves with lines, circles and arcs.
#include "graphs/CurveCrossings.h"

#include "expr/PostfixProgram.h"
#include "kernel/PolylineIntersections.h"

#include <vector>

namespace CurveCrossings {

namespace {

using Geometry::Polyline;

bool Defined(const Position& p) {
    constexpr float kMarker = PostfixProgram::kUndefinedMarker;
    return p.x != kMarker && p.y != kMarker && p.z != kMarker;
}

// The curve's samples cut at every undefined one into runs of two or more defined samples.
std::vector<Polyline> Runs(const CFunCurve& curve) {
    int32_t count = 0;
    Polyline points;
    curve.Points(count, points);
    std::vector<Polyline> runs(1);
    for (int32_t i = 0; i <= count && size_t(i) < points.size(); ++i) {
        const auto& p = points[size_t(i)];
        if (p && Defined(*p)) {
            runs.back().push_back(p);
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
    }
    std::erase_if(runs, [](const Polyline& run) { return run.size() < 2; });
    return runs;
}

bool Same(const Position& a, const Position& b) { return a.x == b.x && a.y == b.y; }

// Crossings run by run, each run's in its own order, the first two distinct kept.
template <class Cross>
int16_t FirstTwo(const CFunCurve& curve, Cross cross, std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2) {
    int16_t found = 0;
    for (const Polyline& run : Runs(curve)) {
        std::shared_ptr<Position> a, b;
        const int16_t n = cross(run, a, b);
        const std::shared_ptr<Position> crossings[] = {a, b};
        for (int16_t k = 0; k < n && k < 2 && found < 2; ++k) {
            const auto& p = crossings[k];
            if (!p || (found == 1 && Same(*q1, *p))) continue;
            (found == 0 ? q1 : q2) = p;
            ++found;
        }
        if (found == 2) break;
    }
    return found;
}

}  // namespace

bool WithLine(const CFunCurve& curve, const CLine& line, std::shared_ptr<Position>& q) {
    return curve.LineInter(line, q);
}

int16_t WithCircle(const CFunCurve& curve, const CCircle& circle, std::shared_ptr<Position>& q1,
                   std::shared_ptr<Position>& q2) {
    return FirstTwo(
        curve, [&](const Polyline& run, auto& a, auto& b) { return Geometry::CircleCurveInter(circle, run, a, b); }, q1,
        q2);
}

int16_t WithArc(const CFunCurve& curve, const CArc& arc, std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2) {
    return FirstTwo(
        curve, [&](const Polyline& run, auto& a, auto& b) { return Geometry::ArcCurveInter(arc, run, a, b); }, q1, q2);
}

}  // namespace CurveCrossings
