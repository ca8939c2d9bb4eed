// The surface of rotation: its record and its rebuild.
#include "derived/CSurRot.h"

#include "common/NumberText.h"
#include "derived/SweepExpressions.h"
#include "derived/SweepProfile.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/RecordFields.h"
#include "kernel/AxisRotation.h"

#include <cmath>

// Writes the surface's record as one line of text and rebuilds its grid by turning a profile. The
// rebuild evaluates the angle, finds a line or a point to turn about, takes the profile from
// SweepProfile and fills one grid row per step. Each check that fails returns before the fill, so
// the grid stays empty.
std::string CSurRot::Save() const {
    using RecordFields::Flag;
    using RecordFields::Wrapped;
    const auto n = [](int32_t value) { return std::to_string(value) + ' '; };
    std::string r;
    r.reserve(160);
    r += ID + ' ' + Wrapped(NameS) + ' ';
    r += n(FillStyle) + n(FirstColor) + n(SecondColor) + n(LineColor) + n(LineWidth) + n(Material) + n(Show) +
         n(Smoothness) + n(DrawMode);
    r += Wrapped(ColorName) + ' ' + n(StepU) + n(StepV);
    r += Wrapped(RotCenterID) + ' ' + Wrapped(RotObjID) + ' ' + Wrapped(RotAngle) + ' ';
    r += Flag(ShowTex) + ' ' + n(TexMode) + Flag(ShowTrans) + ' ' + NumberText::FormatSingle(TransAlpha) + ' ';
    r += Wrapped(TexName) + ' ' + Flag(Selected) + ' ' + Flag(Hide) + ";;";
    return r;
}

namespace {

using Point = SurfaceSamples::Point;

Point At(const Position& p) { return {p.x, p.y, p.z}; }

Position PositionAt(const Point& p) {
    Position position;
    position.SetCoordinates(p.x, p.y, p.z);
    return position;
}

}  // namespace

bool CSurRot::GetPoints() {
    // Clearing comes first so that every early return below leaves no grid from an earlier
    // rebuild.
    ClearGrid();
    // StepV divides the angle below, so it must be at least 1.
    if (StepV < 1) return false;
    float angle = 0;
    if (!SweepExpressions::Evaluate({&RotAngle}, {&angle})) return false;
    const std::string tag = RotCenterID.substr(0, 2);
    const DocumentContainer& doc = Doc();
    const auto axis = tag == "LN" ? DocumentQueries::ElementWithID(doc.gLines, RotCenterID) : nullptr;
    const auto centre = tag == "PT" ? DocumentQueries::ElementWithID(doc.gPoints, RotCenterID) : nullptr;
    // An ID with any other tag leaves both pointers null and ends here, as does a line lacking an
    // end.
    if ((!axis || !axis->pBegin || !axis->pEnd) && !centre) return false;
    if (centre && !SweepProfile::TurnsAboutCentre(RotObjID)) return false;
    const std::vector<Point> profile = SweepProfile::Of(RotObjID);
    if (profile.empty()) return false;

    // StepV steps give StepV + 1 rows: an angle of 6 with StepV 3 steps by 2, and rows 0 to 3
    // stand at 0, 2, 4 and 6.
    const float step = angle / float(StepV);
    if (axis) {
        const Position begin = *axis->pBegin, end = *axis->pEnd;
        FillGrid(profile, StepV, [&](const Point& p, int32_t v) {
            return At(*Geometry::RotateAboutAxis(PositionAt(p), begin, end, float(v) * step));
        });
        return true;
    }
    const double cx = centre->x, cy = centre->y;
    FillGrid(profile, StepV, [&](const Point& p, int32_t v) {
        const double a = float(v) * step;
        const double c = std::cos(a), s = std::sin(a);
        // A plane rotation about the centre, with z set to 0. With the centre at (1, 0), the point
        // (3, 0) after a quarter turn lands on (1, 2).
        return Point{float(cx + (p.x - cx) * c - (p.y - cy) * s), float(cy + (p.x - cx) * s + (p.y - cy) * c), 0.0f};
    });
    return true;
}
