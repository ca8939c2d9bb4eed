// The fields and the record a sector and a ribbon share: look, flags and the two objects they are
// built on. Both records have the same eleven fields; only the tag of the ID differs.
#pragma once

#include <cstdint>
#include <string>

class BlendedSurfaceFields {
public:
    std::string ID;
    float Alpha = 0;         // opacity of the fill, 0..1
    int32_t ForeColor = 0;   // &HBBGGRR
    int32_t ForeColor2 = 0;  // kept and written; nothing draws with it
    int32_t FillStyle = 0;   // kept and written; nothing draws with it
    std::string ColorName;   // kept and written; nothing draws with it
    int32_t DrawMode = 0;    // 1 own colour, 2 selected, 3 erase, 4 hover; anything else black
    bool Selected = false;
    bool Hide = false;
    std::string LKID, LKID2;  // the objects it is built on

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }

    // The record: ID, Alpha, ForeColor, ForeColor2, FillStyle and ColorName wrapped, DrawMode,
    // Selected, Hide, LKID and LKID2 wrapped, then ";;".
    std::string Save() const;
};
