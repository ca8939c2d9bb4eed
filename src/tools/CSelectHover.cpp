// The selection tool's hover highlighting: with the button up, the first visible object under the
// cursor takes the hover look and every object passed before it its selected or own look.
#include "tools/CSelect.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/HoverReset.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "tools/ToolSupport.h"

namespace {

int32_t RestingMode(const Position& p) {
    if (DocumentQueries::IsSelPoint(p)) return DrawMode::Selected;
    return PointKind::HasOwnLook(p.ptype) ? DrawMode::Own : DrawMode::Constructed;
}

template <class Element>
int32_t RestingMode(const Element& e) {
    return ToolSupport::IsSelected(e.ID) ? DrawMode::Selected : DrawMode::Own;
}

// True when an object of the collection took the hover look.
template <class Collection>
bool Scan(const Collection& all, const Position& posP, const Position& pPos1, const Position& pPos2) {
    for (const auto& object : all) {
        if (!object->Hide && object->Pick(posP, pPos1, pPos2)) {
            DocumentQueries::ClearHover(object.get());
            Doc().changed.Set(object, object->DrawMode, DrawMode::Hover);
            return true;
        }
        Doc().changed.Set(object, object->DrawMode, RestingMode(*object));
    }
    return false;
}

}  // namespace

void CSelect::Hover(const Position& posP, const Position& pPos1, const Position& pPos2) {
    const DocumentContainer& d = Doc();
    if (Scan(d.gPoints, posP, pPos1, pPos2)) return;
    if (Scan(d.gLines, posP, pPos1, pPos2)) return;
    if (Scan(d.gArcs, posP, pPos1, pPos2)) return;
    if (Scan(d.gCircles, posP, pPos1, pPos2)) return;
    if (Scan(d.gFunCurves, posP, pPos1, pPos2)) return;
    if (Scan(d.gIntersectionLines, posP, pPos1, pPos2)) return;
    if (Scan(d.gLoci, posP, pPos1, pPos2)) return;
    if (Scan(d.gRegions, posP, pPos1, pPos2)) return;
    if (Scan(d.gSurfaces, posP, pPos1, pPos2)) return;
    if (Scan(d.gSectorSurfaces, posP, pPos1, pPos2)) return;
    if (Scan(d.gRibbonSurfaces, posP, pPos1, pPos2)) return;
    if (Scan(d.gSpheres, posP, pPos1, pPos2)) return;
    if (Scan(d.gRotationSurfaces, posP, pPos1, pPos2)) return;
    Scan(d.gExtrudedSurfaces, posP, pPos1, pPos2);
}
