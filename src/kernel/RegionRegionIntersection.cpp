// Intersection segment of two triangles in space.
#include "kernel/RegionRegionIntersection.h"
#include "kernel/DoubleVector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Geometry {

namespace {

Vec At(const Position& p) { return {p.x, p.y, p.z}; }
Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double DotOf(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
struct Triangle {
    std::array<Vec, 3> v;
    Vec normal;  // (v1 - v0) x (v2 - v0)
};

Triangle TriangleOf(const RegionVertices& face) {
    Triangle t{{At(detail::PointAt(face, 1)), At(detail::PointAt(face, 2)), At(detail::PointAt(face, 3))}, {}};
    t.normal = CrossOf(Minus(t.v[1], t.v[0]), Minus(t.v[2], t.v[0]));
    return t;
}

bool BoxesApart(const Triangle& a, const Triangle& b) {
    for (int k = 0; k < 3; ++k) {
        const auto [aMin, aMax] = std::minmax({a.v[0][k], a.v[1][k], a.v[2][k]});
        const auto [bMin, bMax] = std::minmax({b.v[0][k], b.v[1][k], b.v[2][k]});
        if (aMax < bMin || bMax < aMin) return true;
    }
    return false;
}

// Where a triangle meets a plane that cuts it: the ends of the chord, as points and as parameters
// along the direction `along`.
struct Chord {
    Vec from, to;
    double tFrom = 0, tTo = 0;
};

// The chord of t cut by the plane through `point` with normal n. False when t lies on one side.
bool ChordOf(const Triangle& t, const Vec& point, const Vec& n, const Vec& along, Chord& chord) {
    std::array<double, 3> side;
    for (int i = 0; i < 3; ++i) side[i] = DotOf(n, Minus(t.v[i], point));
    std::array<Vec, 4> found;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (side[i] == 0) found[count++] = t.v[i];
        if ((side[i] < 0 && side[j] > 0) || (side[i] > 0 && side[j] < 0)) {
            const double s = side[i] / (side[i] - side[j]);
            found[count++] = {t.v[i][0] + s * (t.v[j][0] - t.v[i][0]), t.v[i][1] + s * (t.v[j][1] - t.v[i][1]),
                              t.v[i][2] + s * (t.v[j][2] - t.v[i][2])};
        }
    }
    if (count == 0) return false;
    chord.from = chord.to = found[0];
    chord.tFrom = chord.tTo = DotOf(along, found[0]);
    for (int i = 1; i < count; ++i) {
        const double t = DotOf(along, found[i]);
        if (t < chord.tFrom) {
            chord.tFrom = t;
            chord.from = found[i];
        }
        if (t > chord.tTo) {
            chord.tTo = t;
            chord.to = found[i];
        }
    }
    return true;
}

std::shared_ptr<Position> NewPoint(const Vec& v) { return detail::NewPosition(v[0], v[1], v[2]); }

}  // namespace

bool RegionRegionInter(const RegionVertices& faceA, const RegionVertices& faceB, std::shared_ptr<Position>& begin,
                       std::shared_ptr<Position>& end) {
    const Triangle a = TriangleOf(faceA), b = TriangleOf(faceB);
    if (BoxesApart(a, b)) return false;
    const Vec along = CrossOf(a.normal, b.normal);  // direction of the common line of the planes
    // Parallel planes, the same plane, or a face without a plane: no line to meet on.
    const double scale = std::sqrt(DotOf(a.normal, a.normal) * DotOf(b.normal, b.normal));
    if (!(std::sqrt(DotOf(along, along)) > 1e-9 * scale)) return false;

    Chord inA, inB;  // the chord of A cut by plane B, and that of B cut by plane A
    if (!ChordOf(a, b.v[0], b.normal, along, inA) || !ChordOf(b, a.v[0], a.normal, along, inB)) return false;
    // Both chords lie on the common line: the segment is their overlap.
    const Chord& low = inA.tFrom >= inB.tFrom ? inA : inB;
    const Chord& high = inA.tTo <= inB.tTo ? inA : inB;
    if (low.tFrom > high.tTo) return false;
    auto first = NewPoint(low.from);
    auto second = NewPoint(high.to);
    begin = std::move(first);
    end = std::move(second);
    return true;
}

}  // namespace Geometry
