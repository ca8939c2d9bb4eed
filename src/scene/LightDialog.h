// The Light Properties dialog's logic: lighting, two-sided lighting, the global ambient switch and
// the light's position and colours.
#pragma once

#include <array>
#include <string>

class LightDialog {
public:
    bool Enabled = true;        // " Lighting"
    bool TwoSides = true;       // " Two sides"
    bool GlobalAmbient = true;  // "Global ambient light"
    // Position x, y, z, w; then diffuse, ambient and specular colour, each r, g, b, a.
    std::array<std::string, 16> Values;

    void Form_Load();
    // Checks every box first and applies nothing when one is not a number ("Illegal data exist."):
    // false, the dialog stays open. True when the values were applied.
    bool Ok();
};
