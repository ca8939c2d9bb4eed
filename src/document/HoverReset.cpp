// Resetting the hover draw mode.
#include "document/HoverReset.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"

namespace DocumentQueries {

namespace {

template <class Collection, class IsSelected>
void Reset(const Collection& collection, IsSelected&& isSelected) {
    for (const auto& element : collection)
        if (element->DrawMode == DrawMode::Hover)
            Doc().changed.Set(element, element->DrawMode, isSelected(*element) ? DrawMode::Selected : DrawMode::Own);
}

}  // namespace

void ClearHover() {
    DocumentContainer& d = Doc();
    for (const auto& point : d.gPoints) {
        if (point->DrawMode != DrawMode::Hover) continue;
        d.changed.Mark(point);
        if (IsSelPoint(*point))
            point->SetDrawMode(DrawMode::Selected);
        else
            point->SetDrawMode(PointKind::HasOwnLook(point->ptype) ? DrawMode::Own : DrawMode::Constructed);
    }
    Reset(d.gLines, IsSelLine);
    Reset(d.gCircles, IsSelCircle);
    Reset(d.gArcs, IsSelArc);
    ClearPolygonHover();
    Reset(d.gFunCurves, IsSelFunCurve);
    Reset(d.gSurfaces, IsSelSurface);
    Reset(d.gRotationSurfaces, IsSelRotationSurface);
    Reset(d.gExtrudedSurfaces, IsSelExtrudedSurface);
    Reset(d.gLoci, IsSelLocus);
    Reset(d.gSectorSurfaces, IsSelSectorSurface);
    Reset(d.gRibbonSurfaces, IsSelRibbonSurface);
    Reset(d.gIntersectionLines, IsSelIntersectionLine);
    Reset(d.gSpheres, IsSelSphere);
}

void ClearPolygonHover() { Reset(Doc().gRegions, IsSelRegion); }

}  // namespace DocumentQueries
