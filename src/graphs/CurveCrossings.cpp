// Crossings of function curves with lines, circles and arcs.
#include "graphs/CurveCrossings.h"

#include "graphs/CurvePointAt.h"
#include "graphs/CurveSampler.h"
#include "graphs/CurveStep.h"
#include "kernel/PolylineIntersections.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace CurveCrossings {

namespace {

using Geometry::Polyline;

constexpr int32_t kSteps = 50;

bool Defined(const CurveSample& p) {
    return p.x != kUndefinedMarker && p.y != kUndefinedMarker && p.z != kUndefinedMarker;
}

// Samples first, first + 1, ... of the row, joined in order.
struct Run {
    size_t first = 0;
    Polyline points;
};

// The samples cut at every undefined one and at every step marked in cut (cut[i]: the step from
// sample i to i + 1) into runs of two or more samples.
std::vector<Run> Runs(const std::vector<CurveSample>& row, const std::vector<char>& cut) {
    std::vector<Run> runs(1);
    for (size_t i = 0; i < row.size(); ++i) {
        const CurveSample& s = row[i];
        if (!Defined(s)) {
            if (!runs.back().points.empty()) runs.emplace_back();
            continue;
        }
        if (runs.back().points.empty()) runs.back().first = i;
        auto p = std::make_shared<Position>();
        p->SetCoordinates(s.x, s.y, s.z);
        runs.back().points.push_back(std::move(p));
        if (cut[i]) runs.emplace_back();
    }
    std::erase_if(runs, [](const Run& run) { return run.points.size() < 2; });
    return runs;
}

// The step of the run whose segment lies nearest to (x, y).
size_t NearestStep(const Run& run, float x, float y) {
    size_t best = run.first;
    double bestDistance = INFINITY;
    for (size_t k = 0; k + 1 < run.points.size(); ++k) {
        const Position& a = *run.points[k];
        const Position& b = *run.points[k + 1];
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, px = double(x) - a.x, py = double(y) - a.y;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? std::fmin(1.0, std::fmax(0.0, (px * dx + py * dy) / length)) : 0.0;
        const double distance = std::hypot(px - t * dx, py - t * dy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = run.first + k;
        }
    }
    return best;
}

bool Same(const Position& a, const Position& b) { return a.x == b.x && a.y == b.y; }

// Crossings run by run, each run's in its own order, the first two distinct kept. A crossing found
// on a step the curve does not join (the polyline jumping across a pole) is none: that step is cut
// out and the runs are crossed again.
template <class Cross>
int16_t FirstTwo(const CFunCurve& curve, Cross cross, std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2) {
    CurveSamples samples;
    std::string problem;
    CurveSampler::Sample(curve, kSteps, {}, samples, problem);
    const std::vector<CurveSample>& row = samples.curve;
    std::vector<char> cut(row.size(), 0), checked(row.size(), 0);
    std::optional<CurvePointAt> between;
    const auto joined = [&](const Run& run, const Position& p) {
        const size_t step = NearestStep(run, p.x, p.y);
        if (CurveStep::AtSample(p.x, p.y, row[step]) || CurveStep::AtSample(p.x, p.y, row[step + 1])) return true;
        if (!checked[step]) {
            checked[step] = 1;
            if (!between) between.emplace(curve);
            cut[step] = between->Joins(samples, kSteps, step) ? 0 : 1;
        }
        return !cut[step];
    };
    for (;;) {
        std::shared_ptr<Position> r1, r2;
        int16_t found = 0;
        bool again = false;
        for (const Run& run : Runs(row, cut)) {
            std::shared_ptr<Position> a, b;
            const int16_t n = cross(run.points, a, b);

            const std::shared_ptr<Position> crossings[] = {a, b};
            for (int16_t k = 0; k < n && k < 2 && found < 2 && !again; ++k) {
                const auto& p = crossings[k];
                if (!p || (found == 1 && Same(*r1, *p))) continue;
                if (!joined(run, *p)) {
                    again = true;
                    break;
                }
                (found == 0 ? r1 : r2) = p;
                ++found;
            }
            if (found == 2 || again) break;
        }
        if (again) continue;
        if (found >= 1) q1 = r1;
        if (found == 2) q2 = r2;
        return found;
    }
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
