// The surface or volume of rotation; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CSurRot {
public:
    std::string ID;  // "SR" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    std::string NameS;
    std::string RotCenterID;  // the axis
    std::string RotObjID;     // the rotated object
    std::string RotAngle;     // expression text, radians
    int32_t StepU = 0, StepV = 0;
    int32_t FillStyle = 0;
    int32_t FirstColor = 0, SecondColor = 0;
    int32_t Material = 0;
    int32_t Show = 0;
    int32_t Smoothness = 0;
    float TransAlpha = 0;  // set by the style dialog

    // Draws nothing yet.
    void Draw() const;
    // Rebuilds the surface from the objects it is built on; nothing to rebuild yet.
    void GetPoints() {}
};
