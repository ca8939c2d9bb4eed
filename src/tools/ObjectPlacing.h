// Placing one object from its parents, kind by kind: the functions the document's dependency order
// calls (document/DerivationOrder) for each object built on a changed one, parents first. A point
// lying on a figure or curve, a constructed, intersection or tangent point, a figure's own points
// and lying points, a construction's end or image points, notes computed, curves and graphs sampled
// again, and the surfaces and lines built on other objects. A construction whose parent, host or solution is
// missing leaves its points where they are. Each function marks in Doc().changed what it moves.
#pragma once

#include "figures/Position.h"

class CLine;
class CCircle;
class CArc;
class CRegion;
class RederiveRun;

class ObjectPlacing {
public:
    // Gives the dependency order every kind's placing function, for every document container the
    // process makes. Every program calls it once at start, before the first change of a document:
    // a re-derivation meeting a kind without one stops with a message.
    static void Register();

    static void PlacePoint(void* point, const RederiveRun& run);
    static void PlaceLine(void* line, const RederiveRun& run);
    static void PlaceCircle(void* circle, const RederiveRun& run);
    static void PlaceArc(void* arc, const RederiveRun& run);
    static void PlaceRegion(void* region, const RederiveRun& run);
    // The points a constructed line, circle, arc or polygon places: a perpendicular's, parallel's or
    // bisector's end, an image's points.
    static void PlaceLineConstruction(void* line, const RederiveRun& run);
    static void PlaceCircleConstruction(void* circle, const RederiveRun& run);
    static void PlaceArcConstruction(void* arc, const RederiveRun& run);
    static void PlaceRegionConstruction(void* region, const RederiveRun& run);

    // Sets the document point to (x, y, z), marking it when that moves it; nothing is carried on.
    static void SetPlace(Position& p, float x, float y, float z);

private:
    static void PointOnHost(Position& p, const RederiveRun& run);
    static void ConstructedPoint(Position& p);
    static void IntersectionPoint(Position& p, bool showReturned);
    static void TangentPoint(Position& p);
    static void PerpendicularLine(const CLine& line);
    static void ParallelLine(const CLine& line);
    static void BisectorLine(const CLine& line);
    static void ImageLine(CLine& line);
    static void TransformedCircle(CCircle& copy);
    static void RotatedCircle(CCircle& copy);
    static void ArcOnCircle(CArc& arc);
    static void CentreOfArcOnCircle(const CArc& arc);
    static void TransformedArc(CArc& copy);
    static void TransformedRegion(CRegion& copy);
};
