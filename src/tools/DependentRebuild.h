// Re-deriving, after the dragged points moved, everything whose place follows from other objects, in
// a fixed order of passes: the points lying on the figures taking part in the drag, perpendicular,
// image and parallel lines, constructed points, transformed circles, arcs and polygons and arcs on
// circles, angle bisectors, intersection and tangent points, then every intersecting line. Every pass walks its collection in
// order and hands each move on through the moved point's propagation. A construction whose parent,
// host or solution is missing leaves its point where it is.
#pragma once

#include "figures/Position.h"

#include <functional>
#include <string>

class CLine;
class CCircle;
class CArc;
class CRegion;

class DependentRebuild {
public:
    // Runs every pass once, in order.
    static void Run();
    // The passes after the lying points, in order: perpendicular, image and parallel lines,
    // constructed points, transformed circles, arcs and polygons, bisectors, intersection and
    // tangent points.
    static void Constructions(bool showReturned = true);

    static void LyingPoints();
    // Re-places the lying points of every line, circle, arc and polygon whose own ID or one of whose
    // defining points' IDs passes `moved`, whatever is selected.
    static void LyingPointsOf(const std::function<bool(const std::string&)>& moved);
    // Gives every line, circle, arc and polygon's own points the places of the document points they
    // stand for.
    static void FigurePoints();
    // Puts every point lying on a function curve at its nearest place of the curve's samples.
    static void CurveLyingPoints();
    static void PerpendicularAndImageLines();
    static void ParallelLines();
    static void ConstructedPoints();
    static void TransformedCircles();
    static void Arcs();
    static void TransformedRegions();
    static void BisectorLines();
    // With showReturned false a point whose solution exists again stays hidden: a point the user
    // hid is hidden still.
    static void IntersectionPoints(bool showReturned = true);
    static void TangentPoints();
    // Rebuilds the segments of every intersecting line, whether its surfaces moved or not.
    static void IntersectingLines();

    // Sets the document point to (x, y, z) and carries the difference on to what is built on it.
    static void Carry(Position& p, float x, float y, float z);

private:
    static void PerpendicularLine(const CLine& line);
    static void ImageLine(CLine& line);
    static void ConstructedPoint(Position& p);
    static void TransformedCircle(CCircle& copy);
    static void RotatedCircle(CCircle& copy);
    static void ArcOnCircle(CArc& arc);
    static void TransformedArc(CArc& copy);
    static void TransformedRegion(CRegion& copy);
    static void IntersectionPoint(Position& p, bool showReturned);
};
