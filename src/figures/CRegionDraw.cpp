// The polygon on screen: its translucent face, bounding box, hit test against the pick ray and
// rubber-band test.
#include "figures/CRegion.h"

#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/DrawMode.h"
#include "kernel/SpaceVectors.h"
#include "scene/ColorHelpers.h"
#include "scene/FaceTessellation.h"
#include "scene/VertexPieces.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Where the segment l0-l1 (ends included) meets the plane through p0 with normal n: 1 with the
// crossing in q, 2 when the segment lies in the plane, 0 otherwise. |d . n| below 0.01 counts as
// parallel.
int SegPlaneCross(const Position& l0, const Position& l1, const Position& p0, const double n[3], double q[3]) {
    const double d[3] = {double(l1.x) - l0.x, double(l1.y) - l0.y, double(l1.z) - l0.z};
    const double w[3] = {double(l0.x) - p0.x, double(l0.y) - p0.y, double(l0.z) - p0.z};
    // With a unit normal, dn is how far the segment travels along the normal and wn how far its
    // start must travel to reach the plane. A segment from z = 4 to z = -4 against the plane z = 0
    // with n = (0, 0, 1) gives dn = -8, wn = -4 and t = 0.5, its middle.
    const double dn = d[0] * n[0] + d[1] * n[1] + d[2] * n[2];
    const double wn = -(w[0] * n[0] + w[1] * n[1] + w[2] * n[2]);
    // Written as a negated comparison so that a NaN also ends here and yields 0. A zero normal
    // makes dn and wn both 0 and yields 2.
    if (!(std::fabs(dn) >= 0.01)) return wn == 0 ? 2 : 0;
    const double t = wn / dn;
    if (!(t >= 0 && t <= 1)) return 0;
    q[0] = l0.x + t * d[0];
    q[1] = l0.y + t * d[1];
    q[2] = l0.z + t * d[2];
    return 1;
}

// Distance from (px, py) to the segment (ax, ay)-(bx, by).
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // An edge of two coinciding ends has no direction; t = 0 then measures to that point and
    // avoids dividing by zero.
    double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
    // Clamping keeps the foot of the perpendicular on the segment, so beyond an end the distance
    // is to that end.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

void CRegion::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}

void CRegion::Draw2() const { DrawFace(); }

// Only the polygon's own mode reads ForeColor and Alpha; the other visible modes are half opaque
// whatever Alpha holds, and an unlisted mode gives opacity 0.
void CRegion::ChooseLook(int32_t& colour, double& opacity) const {
    switch (DrawMode) {
        case DrawMode::Own: colour = ForeColor; opacity = Alpha; break;
        case DrawMode::Selected: colour = 0xFF0000; opacity = 0.5; break;  // blue
        case DrawMode::Erased: colour = Doc().canvas.gBackColor; opacity = 0.5; break;
        case DrawMode::Hover: colour = 0x00FF00; opacity = 0.5; break;  // green
        default: colour = 0; opacity = 0; break;
    }
}

CRegion::Drawing CRegion::DrawingNow() const {
    Drawing drawing;
    // Returns before any vertex is read, so a hidden polygon with a missing vertex does not fail
    // here.
    if (Hide) return drawing;
    drawing.vertices.reserve(static_cast<size_t>(std::max(ptNum_, 0)));
    for (int32_t i = 1; i <= ptNum_; ++i) {
        const Position& p = Vertex(i);
        // Coordinates are copied, not the vertex objects, so a later move of a vertex makes a new
        // Drawing compare unequal to this one.
        drawing.vertices.push_back({p.x, p.y, p.z});
    }
    drawing.shown = true;
    ChooseLook(drawing.colour, drawing.opacity);
    return drawing;
}

void CRegion::Emit(const Drawing& drawing, VertexPieces& out) {
    // Fewer than three vertices enclose no area, so nothing is added to the pieces.
    if (!drawing.shown || drawing.vertices.size() < 3) return;
    std::vector<FaceTessellation::Contour> outline(1);
    outline[0].reserve(drawing.vertices.size());
    for (const auto& p : drawing.vertices) outline[0].push_back({p[0], p[1], p[2]});
    std::vector<FaceTessellation::Vertex> triangles;
    FaceTessellation::Triangulate(outline, FaceTessellation::Winding::Odd, triangles);
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(drawing.colour, red, green, blue);
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles, false));
    out.Colour(red, green, blue, static_cast<float>(drawing.opacity));
    for (const auto& v : triangles) out.Add(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

void CRegion::DrawFace() const {
    if (Hide) return;
    for (int32_t i = 1; i <= ptNum_; ++i) Vertex(i);  // a missing vertex fails before any GL state changes
    int32_t colour = 0;
    double opacity = 0;
    ChooseLook(colour, opacity);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    glColor4d(red, green, blue, opacity);
    EmitFace();
    // Blending is left off and lighting on, whatever they were before the call; callers must not
    // count on their earlier settings coming back.
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

// The outline filled by the even-odd rule, so that concave outlines keep their notches.
void CRegion::EmitFace() const {
    if (ptNum_ < 3) return;
    std::vector<FaceTessellation::Contour> outline(1);
    outline[0].reserve(static_cast<size_t>(ptNum_));
    for (int32_t i = 1; i <= ptNum_; ++i) {
        const Position& p = Vertex(i);
        outline[0].push_back({p.x, p.y, p.z});
    }
    FaceTessellation::Fill(outline, FaceTessellation::Winding::Odd);
}

BoundingBox CRegion::GetBox() const {
    const Position& first = Vertex(1);
    // Starting from the first vertex instead of zeros keeps the origin out of the box: x values 2
    // and 5 give 2 to 5, not 0 to 5. At least one vertex is therefore needed.
    BoundingBox box = BoundingBox::At(first.x, first.y, first.z);
    for (int32_t i = 2; i <= ptNum_; ++i) {
        const Position& p = Vertex(i);
        box.Widen(p.x, p.y, p.z);
    }
    return box;
}

void CRegion::PlaneNormal(double& nx, double& ny, double& nz) const {
    const Vector3<double> n = Geometry::NewellNormal(points_, ptNum_);
    const double length = Length(n);
    // A zero or non-finite length cannot be divided by; the normal becomes zero, which Pick then
    // treats as no hit. A sum of (0, 0, 8) has length 8 and gives (0, 0, 1).
    const bool plane = length > 0 && std::isfinite(length);
    nx = plane ? n.x / length : 0;
    ny = plane ? n.y / length : 0;
    nz = plane ? n.z / length : 0;
}

bool CRegion::Pick(const Position& /*posP*/, const Position& posB, const Position& posE) const {
    // Reading every vertex, and at least numbers 1 to 3, makes a missing one fail before any
    // geometry is computed.
    for (int32_t i = 1; i <= std::max(ptNum_, 3); ++i) Vertex(i);
    double n[3];
    PlaneNormal(n[0], n[1], n[2]);
    double q[3];
    // Only a single crossing point counts. A segment lying in the plane (2) is no hit, and neither
    // is a polygon without a plane, whose zero normal never gives 1.
    if (SegPlaneCross(posB, posE, Vertex(1), n, q) != 1) return false;
    return Contains(q, n);
}

// Works in the coordinate plane onto which the polygon's plane projects largest.
bool CRegion::Contains(const double q[3], const double n[3]) const {
    const double an[3] = {std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])};
    // Dropping the axis with the largest normal component keeps the projected outline from
    // collapsing to a line. For n = (0, 0, 1), drop is 2 and the test runs in x and y.
    const int drop = an[0] >= an[1] && an[0] >= an[2] ? 0 : (an[1] >= an[2] ? 1 : 2);
    const int u = drop == 0 ? 1 : 0;
    const int v = drop == 2 ? 1 : 2;
    const auto coord = [](const Position& p, int axis) { return double(axis == 0 ? p.x : axis == 1 ? p.y : p.z); };

    double minU = coord(Vertex(1), u), maxU = minU, minV = coord(Vertex(1), v), maxV = minV;
    for (int32_t i = 2; i <= ptNum_; ++i) {
        minU = std::min(minU, coord(Vertex(i), u));
        maxU = std::max(maxU, coord(Vertex(i), u));
        minV = std::min(minV, coord(Vertex(i), v));
        maxV = std::max(maxV, coord(Vertex(i), v));
    }
    // The tolerance grows with the outline: an extent of 200 by 50 gives 0.0002.
    const double tolerance = 1e-6 * std::max(maxU - minU, maxV - minV);

    bool inside = false;
    for (int32_t i = 1; i <= ptNum_; ++i) {
        const Position& a = Vertex(i);
        const Position& b = Vertex(i == ptNum_ ? 1 : i + 1);
        const double au = coord(a, u), av = coord(a, v), bu = coord(b, u), bv = coord(b, v);
        // Tested before the parity has a say, because on the outline itself rounding could tip the
        // crossing test either way.
        if (SegmentDistance(q[u], q[v], au, av, bu, bv) <= tolerance) return true;
        // Counts edges crossed by a ray from q towards larger u. The unequal comparisons count a
        // vertex shared by two edges consistently and rule out bv == av before the division. In a
        // square from 0 to 4, the point (1, 2) crosses only the edge at u = 4, so it is inside.
        if ((av > q[v]) != (bv > q[v]) && q[u] < au + (q[v] - av) * (bu - au) / (bv - av)) inside = !inside;
    }
    return inside;
}

bool CRegion::BoxSel(float x1, float y1, float x2, float y2) const {
    // One scratch line serves all edges; coordinates are written into its own two points, so the
    // polygon's vertices stay untouched.
    const auto edge = CLine::Line1(std::make_shared<Position>(), std::make_shared<Position>());
    const auto caught = [&](const Position& from, const Position& to) {
        edge->pBegin->x = from.x;
        edge->pBegin->y = from.y;
        edge->pBegin->z = from.z;
        edge->pEnd->x = to.x;
        edge->pEnd->y = to.y;
        edge->pEnd->z = to.z;
        return edge->BoxSel(x1, y1, x2, y2);
    };
    for (int32_t i = 1; i <= ptNum_ - 1; ++i)
        if (caught(Vertex(i), Vertex(i + 1))) return true;
    // The closing edge runs from the last vertex to the first. Without vertices the result is
    // false before any is read.
    return ptNum_ >= 1 && caught(Vertex(ptNum_), Vertex(1));
}
