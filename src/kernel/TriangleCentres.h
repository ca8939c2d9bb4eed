// Centres of the triangle a, b, c in the xy-plane: circumcentre, incentre, orthocentre, centroid and
// Fermat point, each a new point.
#pragma once

#include "figures/Position.h"

#include <memory>

namespace Geometry {

// These two cross two constructed lines through LineInter3D; when those do not cross (the corners
// are collinear, or lie in no common plane with the lines) the result is the origin.
std::shared_ptr<Position> Circumcenter(const Position& a, const Position& b, const Position& c);
std::shared_ptr<Position> Orthocenter(const Position& a, const Position& b, const Position& c);

// The mean of the corners' x and y, also for collinear corners.
std::shared_ptr<Position> Barycenter(const Position& a, const Position& b, const Position& c);

// The corners' x and y weighted by the lengths of the sides across from them; collinear corners
// give the middle one (of two corners at one place, that place).
std::shared_ptr<Position> Incenter(const Position& a, const Position& b, const Position& c);

// The point of the plane z = 0 with the smallest sum of distances to the corners' places in that
// plane (their x and y): a corner whose angle is 120 degrees or more (the middle one of collinear
// corners, a corner taken twice), else the point that sees each side under 120 degrees.
std::shared_ptr<Position> FermatPoint(const Position& a, const Position& b, const Position& c);

}  // namespace Geometry
