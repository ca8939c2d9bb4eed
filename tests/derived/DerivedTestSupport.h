// Small documents for the derived-surface tests: bases of every kind a sector or ribbon takes, on
// points with their link records, and a vertical pick ray.
#pragma once

#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "tools/ToolTestSupport.h"

#include <cmath>
#include <string>

namespace DerivedTest {

using namespace ToolTest;

// A 2D function curve y = x/2 over -2..2.
inline std::shared_ptr<CFunCurve> AddCurve(const std::string& id) {
    auto c = CFunCurve::Init(0, "Untitled", 0, static_cast<int32_t>(CurveCoords::Cartesian), "x", "x/2", "", 40, 1,
                             "-2", "2", -6, 6, 0xFF0000, 2);
    c->FunForm = static_cast<int32_t>(CurveForm::Explicit);
    c->ID = id;
    auto stored = Doc().gFunCurves.Add(*c, id);
    stored->GetPoints();
    Bump(id);
    return stored;
}

// A space curve (u, u*u, 1 - u) over 0..2.
inline std::shared_ptr<CSurface> AddSpaceCurve(const std::string& id) {
    CSurface s = CSurface::Init({id, "", 1, 3, "u", "u*u", "1-u", 20, 1, "0", "2", "0", "1"});
    s.FunForm = 3;
    auto stored = Doc().gSurfaces.Add(s, id);
    stored->GetPoints();
    Bump(id);
    return stored;
}

// A surface z = x/4 + y/8 + shift over -1..1 in both directions, steps by steps.
inline std::shared_ptr<CSurface> AddPlaneSurface(const std::string& id, int32_t steps, const std::string& z) {
    CSurface s = CSurface::Init({id, "", 2, 3, "x", "y", z, steps, steps, "-1", "1", "-1", "1"});
    s.FunForm = 2;
    auto stored = Doc().gSurfaces.Add(s, id);
    stored->GetPoints();
    Bump(id);
    return stored;
}

inline bool Near(const Position& p, float x, float y, float z, float tolerance = 1e-4f) {
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance && std::fabs(p.z - z) <= tolerance;
}

// Whether the vertical ray through (x, y) picks the object.
template <class Object>
bool PicksAt(const Object& object, float x, float y) {
    const Cursor c(x, y);
    return object.Pick(c.posP, c.far, c.near);
}

}  // namespace DerivedTest
