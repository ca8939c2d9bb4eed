// The extruded surface: its record and its rebuild.
#include "derived/CExtrudedSurface.h"

#include "derived/SweepExpressions.h"
#include "derived/SweepProfile.h"
#include "figures/RecordFields.h"

// Saves the surface as text and rebuilds its grid from the parent's profile. Save puts the parent
// and the three expressions between the shared head and tail; GetPoints evaluates those
// expressions afresh each time.
std::string CExtrudedSurface::Save() const {
    using RecordFields::Wrapped;
    return SaveHead() + Wrapped(ObjID) + ' ' + Wrapped(DX) + ' ' + Wrapped(DY) + ' ' + Wrapped(DZ) + ' ' + SaveTail();
}

bool CExtrudedSurface::GetPoints() {
    // Cleared before either check, so a failed rebuild leaves no old points.
    ClearGrid();
    float d[3] = {};
    if (!SweepExpressions::Evaluate({&DX, &DY, &DZ}, {&d[0], &d[1], &d[2]})) return false;
    const std::vector<SurfaceSamples::Point> profile = SweepProfile::Of(ObjID);
    if (profile.empty()) return false;
    // With p.x = 2 and d[0] = 3, v = 0 gives 2 and v = 1 gives 5.
    FillGrid(profile, 1, [&](const SurfaceSamples::Point& p, int32_t v) {
        return SurfaceSamples::Point{p.x + float(v) * d[0], p.y + float(v) * d[1], p.z + float(v) * d[2]};
    });
    return true;
}
