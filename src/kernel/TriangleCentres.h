// Centres of the triangle a, b, c in the xy-plane: circumcentre, incentre, orthocentre, centroid and
// Fermat point, each a new point; and the four-quadrant arctangent the incentre uses.
#pragma once

#include "figures/Position.h"

#include <memory>

namespace Geometry {

// Angle of (x, y), -3.1416 to 3.1416; 0 for (0, 0).
float Atan2(float y, float x);

// The first four cross two constructed lines through LineInter3D; when those do not cross (the
// corners are collinear, or lie in no common plane with the lines) the result is the origin.
std::shared_ptr<Position> Circumcenter(const Position& a, const Position& b, const Position& c);
std::shared_ptr<Position> Incenter(const Position& a, const Position& b, const Position& c);
std::shared_ptr<Position> Orthocenter(const Position& a, const Position& b, const Position& c);
std::shared_ptr<Position> Barycenter(const Position& a, const Position& b, const Position& c);

// The point of the plane z = 0 with the smallest sum of distances to the corners' places in that
// plane (their x and y), found by a pattern search from the centroid down to a step below 0.001.
std::shared_ptr<Position> FermatPoint(const Position& a, const Position& b, const Position& c);

}  // namespace Geometry
