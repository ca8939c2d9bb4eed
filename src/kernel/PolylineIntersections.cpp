// Intersections through sampled polylines.
#include "kernel/PolylineIntersections.h"

#include "kernel/KernelSupport.h"
#include "kernel/PlaneIntersections.h"

namespace Geometry {

namespace {

// Collects the first two distinct crossings.
class Hits {
public:
    // Holds references to the caller's pointers, so a crossing reaches the caller as soon as it is
    // added, and a pointer without a crossing keeps its old value.
    Hits(std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2) : q1_(q1), q2_(q2) {}

    // True when the search is over.
    bool Add(float x, float y) {
        // A segment from q1 to itself holds only that point, give or take the rounding slack,
        // which makes this an equality test with tolerance. Comparing with q1 is enough, because
        // the search ends once q2 is set.
        if (count_ == 1 && detail::NearSegmentXY(*q1_, *q1_, x, y)) return false;  // the same crossing
        // A fresh object is made instead of writing into the one referred to, so other holders of
        // the old point see no change.
        auto hit = std::make_shared<Position>();
        hit->x = x;
        hit->y = y;
        (count_ == 0 ? q1_ : q2_) = std::move(hit);
        // False after the first crossing keeps the loops going, true after the second stops them.
        return ++count_ == 2;
    }

    int16_t Count() const { return count_; }

private:
    std::shared_ptr<Position>& q1_;
    std::shared_ptr<Position>& q2_;
    int16_t count_ = 0;
};

// The crossing of two segments, ends included.
bool SegmentCrossing(const Position& b1, const Position& e1, const Position& b2, const Position& e2, float& x,
                     float& y) {
    // The order matters: x and y are set by the line crossing before the two segment tests read
    // them. Parallel edges have no crossing, so edges that overlap along a stretch add nothing
    // here.
    return detail::LineCrossingXY(b1, e1, b2, e2, x, y) && detail::NearSegmentXY(b1, e1, x, y) &&
           detail::NearSegmentXY(b2, e2, x, y);
}

// Every entry of the list must exist before the search starts.
void CheckPoints(const Polyline& points, int32_t count) {
    // Only the lookup itself is wanted, its result is dropped. The search loops dereference the
    // entries directly and rely on this pass having come first.
    for (int32_t i = 0; i < count; ++i) detail::PointAt(points, i);
}

// Entry 0 counts as a point here, unlike in the vertex lists of regions.
int32_t CountOf(const Polyline& points) { return static_cast<int32_t>(points.size()); }

}  // namespace

int16_t LinePolylineInter(const Polyline& points, int32_t count, const Position& begin, const Position& end,
                          std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2) {
    CheckPoints(points, count);
    Hits hits(q1, q2);
    float x, y;
    // Edge i needs point i + 1, so a count of 0 or 1 has no edges and the result is 0. For the
    // points (0, 0), (2, 2), (4, 0), the segment (0, 1)-(4, 1) gives (1, 1) and (3, 1), while (0,
    // 2)-(4, 2) meets both edges at (2, 2) and counts 1.
    for (int32_t i = 0; i + 1 < count; ++i) {
        const Position& a = *points[i];
        const Position& b = *points[i + 1];
        if (SegmentCrossing(a, b, begin, end, x, y) && hits.Add(x, y)) break;
    }
    return hits.Count();
}

// Tests edge pairs until two crossings are found, so without them the work grows with the product
// of the counts. When one edge of the first polyline holds both crossings, the second polyline's
// order decides which becomes q1.
int16_t PolylinePolylineInter(const Polyline& first, int32_t firstCount, const Polyline& second,
                              int32_t secondCount, std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2) {
    CheckPoints(first, firstCount);
    CheckPoints(second, secondCount);
    Hits hits(q1, q2);
    float x, y;
    for (int32_t i = 0; i + 1 < firstCount; ++i) {
        const Position& a = *first[i];
        const Position& b = *first[i + 1];
        for (int32_t j = 0; j + 1 < secondCount; ++j) {
            // Returning here leaves both loops at once; a break would only end the inner one.
            if (SegmentCrossing(a, b, *second[j], *second[j + 1], x, y) && hits.Add(x, y)) return hits.Count();
        }
    }
    return hits.Count();
}

// Works on the sampled points of the arc, so a crossing lies on a chord between samples and is as
// exact as the sampling.
int16_t LineArcInter(const CArc& arc, const Position& begin, const Position& end, std::shared_ptr<Position>& q1,
                     std::shared_ptr<Position>& q2) {
    Polyline points;
    int32_t count = 0;
    arc.Points(count, points);
    return LinePolylineInter(points, count, begin, end, q1, q2);
}

// The arc is passed first, so its direction, not the circle's, decides which crossing becomes q1.
int16_t CircleArcInter(const CArc& arc, const CCircle& circle, std::shared_ptr<Position>& q1,
                       std::shared_ptr<Position>& q2) {
    Polyline arcPoints, circlePoints;
    int32_t arcCount = 0, circleCount = 0;
    arc.Points(arcCount, arcPoints);
    circle.Points(circleCount, circlePoints);
    return PolylinePolylineInter(arcPoints, arcCount, circlePoints, circleCount, q1, q2);
}

// Swapping the arcs can swap q1 and q2, since the edges of arc1 are walked in the outer loop.
int16_t ArcArcInter(const CArc& arc1, const CArc& arc2, std::shared_ptr<Position>& q1,
                    std::shared_ptr<Position>& q2) {
    Polyline points1, points2;
    int32_t count1 = 0, count2 = 0;
    arc1.Points(count1, points1);
    arc2.Points(count2, points2);
    return PolylinePolylineInter(points1, count1, points2, count2, q1, q2);
}

// The circle's samples lead the search, so q1 and q2 follow the circle and not the course of the
// curve.
int16_t CircleCurveInter(const CCircle& circle, const Polyline& curve, std::shared_ptr<Position>& q1,
                         std::shared_ptr<Position>& q2) {
    Polyline points;
    int32_t count = 0;
    circle.Points(count, points);
    return PolylinePolylineInter(points, count, curve, CountOf(curve), q1, q2);
}

// Here the arc leads, and the curve's edges are tried in turn against each arc edge.
int16_t ArcCurveInter(const CArc& arc, const Polyline& curve, std::shared_ptr<Position>& q1,
                      std::shared_ptr<Position>& q2) {
    Polyline points;
    int32_t count = 0;
    arc.Points(count, points);
    return PolylinePolylineInter(points, count, curve, CountOf(curve), q1, q2);
}

}  // namespace Geometry
