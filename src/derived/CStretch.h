// The extruded surface or volume; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CStretch {
public:
    std::string ID;  // "SS" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    std::string NameS;
    std::string ObjID;       // the extruded object
    std::string DX, DY, DZ;  // expression texts of the extrusion vector
    int32_t StepU = 0, StepV = 0;
    int32_t FillStyle = 0;
    int32_t FirstColor = 0, SecondColor = 0;
    int32_t Material = 0;
    int32_t Show = 0;
    int32_t Smoothness = 0;
    float TransAlpha = 0;  // set by the style dialog

    // Draws nothing yet.
    void Draw() const;
    // Rebuilds the surface from the object it is built on; nothing to rebuild yet.
    void GetPoints() {}
};
