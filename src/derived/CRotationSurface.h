// The surface or volume of rotation ("SR"): a parent's profile turned in StepV equal steps through
// an angle expression about an axis line or, in the plane, about a centre point.
#pragma once

#include "derived/SweptSurface.h"

#include <string>

class CRotationSurface : public SweptSurface {
public:
    std::string RotCenterID;  // the axis line ("LN") or the centre point ("PT")
    std::string RotObjID;     // the rotated object
    std::string RotAngle;     // expression text of the whole angle, radians

    // The "SR" record: 24 fields.
    std::string Save() const override;
    // Turns the parent's profile about the axis or the centre: row v by v/StepV of the angle. False
    // with an empty grid for a missing parent, axis or centre, a StepV below 1, an angle that does not
    // give a number, or a centre sweep of a kind other than a point, line or 2D curve.
    bool GetPoints() override;
    const std::string& ParentID() const override { return RotObjID; }
};
