// Drawing every object of the 3D scene, and asking the curve-like objects whether the cursor hits
// them. The walks are templates over what is done with each object, so they can run without GL.
#pragma once

#include "document/CollectionWalk.h"
#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "figures/DrawMode.h"
#include "figures/Position.h"

namespace DocumentQueries {

// Calls visitRun on every collection of the scene in drawing order: regions, lines, circles, arcs,
// function curves, surfaces, surfaces of rotation, extruded surfaces, loci, sectors, ribbons,
// intersecting lines, spheres and points last; then, while the point, line or circle tool is
// active and snapping is on, visitSnap on the snap marker in its draw mode 6. Texts, notes,
// buttons and players belong to the overlay and are not visited.
template <class VisitRun, class VisitSnap>
void WalkSceneRuns(VisitRun&& visitRun, VisitSnap&& visitSnap) {
    DocumentContainer& d = Doc();
    ForEachCollection(visitRun, d.gRegions, d.gLines, d.gCircles, d.gArcs, d.gFunCurves, d.gSurfaces, d.gRotationSurfaces,
                      d.gExtrudedSurfaces, d.gLoci, d.gSectorSurfaces, d.gRibbonSurfaces, d.gIntersectionLines, d.gSpheres, d.gPoints);
    if (ToolMode::MakesPoints(d.gCommandType) && d.view.gSnap) {
        d.gSnapPoint->DrawMode = DrawMode::SnapMarker;
        visitSnap(*d.gSnapPoint);
    }
}

// Calls visit on every object of the scene, and on the snap marker, in the order above.
template <class Visit>
void WalkScene(Visit&& visit) {
    WalkSceneRuns(
        [&](auto& collection) {
            for (const auto& element : collection) visit(*element);
        },
        visit);
}

// Asks hit on the lines, circles, arcs, regions and function curves in this order, up to the first
// that answers true; whether one did.
template <class Hit>
bool FirstHit(Hit&& hit) {
    DocumentContainer& d = Doc();
    return AnyCollection(
        [&](auto& collection) {
            for (const auto& element : collection)
                if (hit(*element)) return true;
            return false;
        },
        d.gLines, d.gCircles, d.gArcs, d.gRegions, d.gFunCurves);
}


// Whether the pick ray hits a line, circle, arc, region or function curve.
bool PickAnyCurve(const Position& cursor, const Position& rayBegin, const Position& rayEnd);

}  // namespace DocumentQueries
