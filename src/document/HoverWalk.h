// Walks over the objects drawn hovered, with the looks each can take back.
#pragma once

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/HoverFreeRecord.h"
#include "figures/DrawMode.h"

namespace DocumentQueries {

// Calls visit(object, selected, resting) for each object of the collection in the hover draw mode:
// selected says whether isSelected holds it, resting is the look it has unhovered and unselected
// (HoverFreeRecord::RestingLook).
template <class Collection, class IsSelected, class Visit>
void ForEachHoveredIn(const Collection& collection, IsSelected&& isSelected, Visit&& visit) {
    for (const auto& object : collection)
        if (object->DrawMode == DrawMode::Hover) visit(object, isSelected(*object), HoverFreeRecord::RestingLook(*object));
}

// The same for every point, line, circle, arc, polygon, function curve, surface, surface of rotation,
// extruded surface, locus, sector, ribbon, intersecting line and sphere.
template <class Visit>
void ForEachHovered(Visit&& visit) {
    const DocumentContainer& d = Doc();
    ForEachHoveredIn(d.gPoints, [](const Position& point) { return IsSelPoint(point); }, visit);
    ForEachHoveredIn(d.gLines, IsSelLine, visit);
    ForEachHoveredIn(d.gCircles, IsSelCircle, visit);
    ForEachHoveredIn(d.gArcs, IsSelArc, visit);
    ForEachHoveredIn(d.gRegions, IsSelRegion, visit);
    ForEachHoveredIn(d.gFunCurves, IsSelFunCurve, visit);
    ForEachHoveredIn(d.gSurfaces, IsSelSurface, visit);
    ForEachHoveredIn(d.gRotationSurfaces, IsSelRotationSurface, visit);
    ForEachHoveredIn(d.gExtrudedSurfaces, IsSelExtrudedSurface, visit);
    ForEachHoveredIn(d.gLoci, IsSelLocus, visit);
    ForEachHoveredIn(d.gSectorSurfaces, IsSelSectorSurface, visit);
    ForEachHoveredIn(d.gRibbonSurfaces, IsSelRibbonSurface, visit);
    ForEachHoveredIn(d.gIntersectionLines, IsSelIntersectionLine, visit);
    ForEachHoveredIn(d.gSpheres, IsSelSphere, visit);
}

}  // namespace DocumentQueries
