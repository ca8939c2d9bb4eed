// Curves for the graph tests: an explicit curve as the dialog makes one, and reading a document text.
#pragma once

#include "document/DocumentContainer.h"
#include "graphs/CFunCurve.h"

#include <memory>
#include <string>

namespace CurveTest {

// A curve of the form and coordinates over min..max in steps, drawn in blue, 2 wide, solid.
inline std::shared_ptr<CFunCurve> Make(CurveForm form, const std::string& x, const std::string& y,
                                       const std::string& min, const std::string& max, int32_t steps,
                                       CurveCoords coords = CurveCoords::Cartesian) {
    auto c = CFunCurve::Init(0, "Untitled", 0, static_cast<int32_t>(coords), x, y, "", steps, 1, min, max, -6, 6,
                             0xFF0000, 2);
    c->FunForm = static_cast<int32_t>(form);
    c->LineStyle = 1;
    c->DrawMode = 1;
    c->Show2DCurve = true;
    return c;
}

// The curve added to the document under a new ID and sampled.
inline std::shared_ptr<CFunCurve> AddToDocument(const CFunCurve& curve) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("C2");
    CFunCurve named = curve;
    named.ID = id;
    auto stored = doc.gFunCurves.Add(named, id);
    stored->GetPoints();
    return stored;
}

}  // namespace CurveTest
