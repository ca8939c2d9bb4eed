// The vertices of point markers.
#include "figures/PointMarker.h"

#include "scene/SphereMesh.h"
#include "scene/VertexPieces.h"

#include <cmath>

namespace {

// Cosines and sines of the ring angles i * numerator / denominator, for i = 0 to count: the same
// doubles every marker computed for itself.
template <int count>
struct RingAngles {
    // One entry more than there are segments, so that segment i can read entry i + 1 without
    // wrapping round.
    std::array<double, count + 1> cosine, sine;
    RingAngles(double numerator, double denominator) {
        for (int i = 0; i <= count; ++i) {
            // Multiplying before dividing is part of the result: another order could round
            // differently. The last angle is 20 * 31416 / 100000 = 6.2832, or 40 * 31416 / 200000
            // = 6.2832, a full turn to within about 0.00002, so the ring closes without a visible
            // gap.
            const double angle = i * numerator / denominator;
            cosine[size_t(i)] = std::cos(angle);
            sine[size_t(i)] = std::sin(angle);
        }
    }
};

const RingAngles<20>& DiscAngles() {
    // Built on the first call and shared by every disc afterwards.
    static const RingAngles<20> angles(31416.0, 100000.0);
    return angles;
}

const RingAngles<40>& RingMarkAngles() {
    static const RingAngles<40> angles(31416.0, 200000.0);
    return angles;
}

float F(double value) { return static_cast<float>(value); }

}  // namespace

PointMarker::PointMarker(float x, float y, float z, int s, std::array<float, 3> rgb)
    : x_(x), y_(y), z_(z), s_(s), rgb_(rgb) {}

void PointMarker::SetColor(VertexPieces& out) const { out.Colour(rgb_[0], rgb_[1], rgb_[2]); }

void PointMarker::Emit2D(int32_t symbol, VertexPieces& out) const {
    switch (symbol) {
        case 1: Disc(out); break;
        case 2: Ring(out); break;
        case 3: Square(out); break;
        case 4: Triangle(out); break;
        case 5: Diamond(out); break;
        case 6: Plus(out); break;
        default: break;
    }
}

// The radius is computed in double and each vertex narrowed once. Size 2 gives a radius of 2 / 30,
// about 0.067.
void PointMarker::Emit3D(int slices, VertexPieces& out) const {
    out.Use(DrawState::ClosedSurface(DrawState::Primitive::TriangleStrip));
    SetColor(out);
    const double r = s_ / 30.0;
    for (const SphereMesh::Direction& d : SphereMesh::Strip(slices))
        out.Add(x_ + F(r * d[0]), y_ + F(r * d[1]), z_ + F(r * d[2]));
}

// 20 triangles fanning from the point to a ring of radius s/30.
void PointMarker::Disc(VertexPieces& out) const {
    const auto& angles = DiscAngles();
    // The ring is worked out in full first, because neighbouring triangles share its points.
    float ring[21][2];
    for (size_t i = 0; i <= 20; ++i) {
        ring[i][0] = F(x_ + s_ / 30.0 * angles.cosine[i]);
        ring[i][1] = F(y_ + s_ / 30.0 * angles.sine[i]);
    }
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles));
    SetColor(out);
    for (int i = 0; i < 20; ++i) {
        // Each triangle takes two neighbouring ring points and then the centre. The ring lies at z
        // = 0 and the centre at the point's own z.
        out.Add(ring[i][0], ring[i][1], 0);
        out.Add(ring[i + 1][0], ring[i + 1][1], 0);
        out.Add(x_, y_, z_);
    }
}

// A white disc of radius s/35 with an outline of width 2 in the colour, raised to z = 0.01.
void PointMarker::Ring(VertexPieces& out) const {
    const auto& angles = RingMarkAngles();
    float ring[41][2];
    for (size_t i = 0; i <= 40; ++i) {
        ring[i][0] = F(x_ + s_ / 35.0 * angles.cosine[i]);
        ring[i][1] = F(y_ + s_ / 35.0 * angles.sine[i]);
    }
    // The white faces go out before the outline. Both use the same ring points, so the outline
    // runs exactly along the edge of the fill.
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles));
    out.Colour(1, 1, 1);
    for (int i = 0; i < 40; ++i) {
        out.Add(ring[i][0], ring[i][1], 0.01f);
        out.Add(ring[i + 1][0], ring[i + 1][1], 0.01f);
        out.Add(x_, y_, z_);
    }
    out.Use(DrawState::Lines(2));
    // The colour has to be set again here, since the fill left white as the current one.
    SetColor(out);
    for (int i = 0; i < 40; ++i) {
        // Separate segments need both ends each time, so inner ring points are emitted twice.
        out.Add(ring[i][0], ring[i][1], 0.01f);
        out.Add(ring[i + 1][0], ring[i + 1][1], 0.01f);
    }
}

void PointMarker::Square(VertexPieces& out) const {
    const double h = s_ / 30.0;
    out.Use(DrawState::Faces(DrawState::Primitive::Quads));
    SetColor(out);
    // Corners run counter-clockwise from the top left. Size 3 gives h = 0.1 and a square 0.2 wide.
    out.Add(F(x_ - h), F(y_ + h), 0);
    out.Add(F(x_ - h), F(y_ - h), 0);
    out.Add(F(x_ + h), F(y_ - h), 0);
    out.Add(F(x_ + h), F(y_ + h), 0);
}

void PointMarker::Triangle(VertexPieces& out) const {
    const double d = s_ / 20.0;
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles));
    SetColor(out);
    // Counter-clockwise from the apex. The point sits halfway up the triangle: size 2 gives d =
    // 0.1, with the apex 0.1 above it and the base 0.1 below.
    out.Add(x_, F(y_ + d), 0);
    out.Add(F(x_ - d), F(y_ - d), 0);
    out.Add(F(x_ + d), F(y_ - d), 0);
}

void PointMarker::Diamond(VertexPieces& out) const {
    const double d = s_ / 20.0;
    out.Use(DrawState::Faces(DrawState::Primitive::Quads));
    SetColor(out);
    // Counter-clockwise from the top, each corner d away from the point along an axis.
    out.Add(x_, F(y_ + d), 0);
    out.Add(F(x_ - d), y_, 0);
    out.Add(x_, F(y_ - d), 0);
    out.Add(F(x_ + d), y_, 0);
}

// Two strokes of width s; a size of 0 or less keeps the width last set.
void PointMarker::Plus(VertexPieces& out) const {
    const double d = s_ / 20.0;
    // The size sets both the line width and the reach: size 3 draws strokes 3 wide reaching 0.15
    // each way.
    out.Use(DrawState::Lines(static_cast<float>(s_)));
    SetColor(out);
    out.Add(x_, F(y_ + d), 0);
    out.Add(x_, F(y_ - d), 0);
    out.Add(F(x_ - d), y_, 0);
    out.Add(F(x_ + d), y_, 0);
}
