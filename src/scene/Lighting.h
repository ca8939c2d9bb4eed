// The scene's light: one positional light and its mirror image through the origin, two-sided
// lighting and a global ambient switch, loaded into GL at the start of every frame.
#pragma once

#include <array>

class Lighting {
public:
    float TwoSides = 1;       // 1 on, 0 off
    float GlobalAmbient = 1;  // grey level of the light model's ambient colour
    std::array<float, 4> Position = {100, 100, 100, 1};
    std::array<float, 4> Diffuse = {1, 1, 1, 1};
    std::array<float, 4> Amission = {1, 1, 1, 1};  // ambient colour of the light
    std::array<float, 4> Specular = {1, 1, 1, 1};
    bool Enabled = true;

    // Loads the lights into the current context (positions under the current modelview matrix):
    // GL_LIGHT0 at Position, GL_LIGHT1 positional at -Position, both with the same colours, and the
    // light model; or switches lighting off.
    void SetLight() const;
};
