// Resetting the hover draw mode.
#include "document/HoverReset.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

namespace DocumentQueries {

namespace {

constexpr int32_t kOwnMode = 1;
constexpr int32_t kSelectedMode = 2;
constexpr int32_t kHoverMode = 4;
constexpr int32_t kDerivedPointMode = 5;

// Free points, points on an object, following and flexible points show their own look.
bool HasOwnLook(const Position& point) {
    switch (point.ptype) {
        case 1:
        case 7:
        case 8:
        case 11:
            return true;
        default:
            return false;
    }
}

template <class Collection, class IsSelected>
void Reset(const Collection& collection, IsSelected&& isSelected) {
    for (const auto& element : collection)
        if (element->DrawMode == kHoverMode)
            Doc().changed.Set(element, element->DrawMode, isSelected(*element) ? kSelectedMode : kOwnMode);
}

}  // namespace

void ClearHover() {
    DocumentContainer& d = Doc();
    for (const auto& point : d.gPoints) {
        if (point->DrawMode != kHoverMode) continue;
        d.changed.Mark(point);
        if (IsSelPoint(*point))
            point->SetDrawMode(kSelectedMode);
        else
            point->SetDrawMode(HasOwnLook(*point) ? kOwnMode : kDerivedPointMode);
    }
    Reset(d.gLines, IsSelLine);
    Reset(d.gCircles, IsSelCircle);
    Reset(d.gArcs, IsSelArc);
    ClearPolygonHover();
    Reset(d.gFunCurves, IsSelFunCurve);
    Reset(d.gSurfaces, IsSelSurface);
    Reset(d.gSurRots, IsSelSurRot);
    Reset(d.gStretchs, IsSelStretch);
    Reset(d.gLocuses, IsSelLocus);
    Reset(d.gFans, IsSelFan);
    Reset(d.gRibbons, IsSelRibbon);
    Reset(d.gInterLines, IsSelInterLine);
    Reset(d.gSpheres, IsSelSphere);
}

void ClearPolygonHover() { Reset(Doc().gRegions, IsSelRegion); }

}  // namespace DocumentQueries
