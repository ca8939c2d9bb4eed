// The surface of rotation: its record and its rebuild.
#include "derived/CRotationSurface.h"

#include "derived/SweepExpressions.h"
#include "derived/SweepProfile.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/RecordFields.h"

#include <cmath>

// Writes the surface's record and builds its grid by turning a profile, in space about a line or
// in the plane about a point. GetPoints empties the grid first and fills it only when the angle,
// the axis or centre and the profile have all been obtained, so a failure leaves no old rows.
std::string CRotationSurface::Save() const {
    using RecordFields::Wrapped;
    return SaveHead() + Wrapped(RotCenterID) + ' ' + Wrapped(RotObjID) + ' ' + Wrapped(RotAngle) + ' ' + SaveTail();
}

namespace {

using Point = SurfaceSamples::Point;

// The turn of one row about the axis from begin to end, right-handed about its direction, made once
// and applied to every profile point: p' = R (p - begin) + begin.
class AxisTurn {
public:
    // Rodrigues' formula for the unit direction u, with v = 1 - cos. For an axis along +z and a
    // quarter turn, the offset (1, 0, 0) from begin becomes (0, 1, 0).
    AxisTurn(const Position& begin, const Position& end, float angle) : b_{begin.x, begin.y, begin.z} {
        const double dx = double(end.x) - begin.x, dy = double(end.y) - begin.y, dz = double(end.z) - begin.z;
        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Leaves r_ as the identity it starts with and avoids dividing by zero when the ends
        // coincide; each row then repeats the profile.
        if (length == 0 || !std::isfinite(length)) return;  // no axis turns nothing
        const double ux = float(dx / length), uy = float(dy / length), uz = float(dz / length);
        const double c = std::cos(angle), s = std::sin(angle), v = 1 - c;
        r_[0] = ux * ux * v + c, r_[1] = ux * uy * v - uz * s, r_[2] = ux * uz * v + uy * s;
        r_[3] = ux * uy * v + uz * s, r_[4] = uy * uy * v + c, r_[5] = uy * uz * v - ux * s;
        r_[6] = ux * uz * v - uy * s, r_[7] = uy * uz * v + ux * s, r_[8] = uz * uz * v + c;
    }
    Point operator()(const Point& p) const {
        const double x = p.x - b_[0], y = p.y - b_[1], z = p.z - b_[2];
        return {float(r_[0] * x + r_[1] * y + r_[2] * z + b_[0]), float(r_[3] * x + r_[4] * y + r_[5] * z + b_[1]),
                float(r_[6] * x + r_[7] * y + r_[8] * z + b_[2])};
    }

private:
    double r_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double b_[3];
};

}  // namespace

bool CRotationSurface::GetPoints() {
    ClearGrid();
    if (StepV < 1) return false;
    float angle = 0;
    if (!SweepExpressions::Evaluate({&RotAngle}, {&angle})) return false;
    const std::string tag = RotCenterID.substr(0, 2);
    const DocumentContainer& doc = Doc();
    // The first two letters of the ID choose the collection, so at most one of axis and centre is
    // set. An axis that passes the test below therefore has both its ends.
    const auto axis = tag == "LN" ? DocumentQueries::ElementWithID(doc.gLines, RotCenterID) : nullptr;
    const auto centre = tag == "PT" ? DocumentQueries::ElementWithID(doc.gPoints, RotCenterID) : nullptr;
    if ((!axis || !axis->pBegin || !axis->pEnd) && !centre) return false;
    if (centre && !SweepProfile::TurnsAboutCentre(RotObjID)) return false;
    const std::vector<Point> profile = SweepProfile::Of(RotObjID);
    if (profile.empty()) return false;

    const float step = angle / float(StepV);
    if (axis) {
        // One matrix per row, made before the fill, so sine and cosine are not worked out again
        // for each profile point.
        std::vector<AxisTurn> turns;
        turns.reserve(size_t(StepV) + 1);
        for (int32_t v = 0; v <= StepV; ++v) turns.emplace_back(*axis->pBegin, *axis->pEnd, float(v) * step);
        FillGrid(profile, StepV, [&](const Point& p, int32_t v) { return turns[size_t(v)](p); });
        return true;
    }
    const double cx = centre->x, cy = centre->y;
    FillGrid(profile, StepV, [&](const Point& p, int32_t v) {
        // Turns the point about (cx, cy) and sets z to 0. With centre (1, 0) and a quarter turn,
        // (3, 0) goes to (1, 2).
        const double a = float(v) * step;
        const double c = std::cos(a), s = std::sin(a);
        return Point{float(cx + (p.x - cx) * c - (p.y - cy) * s), float(cy + (p.x - cx) * s + (p.y - cy) * c), 0.0f};
    });
    return true;
}
