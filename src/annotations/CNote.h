// The note showing a measured or computed value; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CNote {
public:
    std::string ID;  // "NT" and four digits
    bool Hide = false;
    bool Selected = false;  // the note's own selected flag
    float PosX = 0, PosY = 0;
    int16_t Decim = 0;
    std::string VarName;  // the name expressions know its value by
    // 0 computed expression, 1 distance, 2 length, 3 slope, 4 angle, 5 radius, 6 circumference,
    // 7 arc angle, 8 area, 10 arc length, 11 coordinates, 12 to 14 the x, y and z coordinate
    int32_t NoteType = 0;
    std::string Para1, Para2, Para3;
    float Value = 0;  // computed by the last drawing

    // Draws nothing yet.
    void Draw() const;
};
