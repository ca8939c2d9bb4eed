// The extruded surface or volume ("SS"): a parent's profile and its copy moved along a vector of
// three expressions.
#pragma once

#include "derived/SweptSurface.h"

#include <string>

class CExtrudedSurface : public SweptSurface {
public:
    std::string ObjID;       // the extruded object
    std::string DX, DY, DZ;  // expression texts of the vector

    // The "SS" record: 25 fields.
    std::string Save() const override;
    // Row 0 the parent's profile, row 1 the profile moved by the vector; StepV becomes 1. False with
    // an empty grid for a missing parent or a component that does not give a number.
    bool GetPoints() override;
    const std::string& ParentID() const override { return ObjID; }
};
