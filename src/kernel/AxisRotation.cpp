// Rotation about an axis in space.
#include "kernel/AxisRotation.h"

#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"

#include <cmath>

namespace Geometry {

// Applies the rotation matrix for the unit axis (ux, uy, uz), then a shift (tx, ty, tz) that puts
// the axis back in place, since the matrix alone turns about the origin. With the axis through
// (1,0,0) along z and a quarter turn, the shift is (1,-1,0), and (2,0,0) goes to (0,2,0) and then
// to (1,1,0).
std::shared_ptr<Position> RotateAboutAxis(const Position& p, const Position& axisBegin, const Position& axisEnd,
                                          float angle) {
    const double dx = double(axisEnd.x) - axisBegin.x, dy = double(axisEnd.y) - axisBegin.y,
                 dz = double(axisEnd.z) - axisBegin.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Leaves before the divisions by length; an axis whose length is not finite also gives a copy.
    if (length == 0 || !std::isfinite(length)) return detail::CopyOf(p);
    const auto F = PerpFoot(p, axisBegin, axisEnd);
    const double ux = detail::ToSingle(dx / length), uy = detail::ToSingle(dy / length),
                 uz = detail::ToSingle(dz / length);
    const double c = std::cos(angle), s = std::sin(angle), v = 1 - c;
    const double fx = F->x, fy = F->y, fz = F->z;

    // The shift is f minus the rotated f, where f is the foot on the axis; it cancels the movement
    // the matrix gives to points of the axis.
    const double tx = ((uy * uy + uz * uz) * fx - ux * (uy * fy + uz * fz)) * v + (uz * fy - uy * fz) * s;
    const double ty = ((ux * ux + uz * uz) * fy - uy * (ux * fx + uz * fz)) * v + (ux * fz - uz * fx) * s;
    const double tz = ((ux * ux + uy * uy) * fz - uz * (ux * fx + uy * fy)) * v + (uy * fx - ux * fy) * s;

    const double x = (ux * ux + (uy * uy + uz * uz) * c) * p.x + (ux * uy * v - uz * s) * p.y +
                     (ux * uz * v + uy * s) * p.z + tx;
    const double y = (ux * uy * v + uz * s) * p.x + (uy * uy + (ux * ux + uz * uz) * c) * p.y +
                     (uy * uz * v - ux * s) * p.z + ty;
    const double z = (ux * uz * v - uy * s) * p.x + (uy * uz * v + ux * s) * p.y +
                     (uz * uz + (ux * ux + uy * uy) * c) * p.z + tz;
    return detail::NewPosition(x, y, z);
}

}  // namespace Geometry
