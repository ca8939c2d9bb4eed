// The thirteen fixed surface materials, applied to both faces.
#pragma once

#include <array>
#include <cstdint>

class Material {
public:
    using Rgba = std::array<float, 4>;

    static constexpr int32_t kPresets = 13;

    Rgba Ambient = {0, 0, 0, 0};
    Rgba Diffuse = {0, 0, 0, 0};
    Rgba Specular = {0, 0, 0, 0};
    Rgba Emission = {0, 0, 0, 0};
    float Shininess = 0;
    int32_t MatType = 0;  // kept for the owner; SetMaterial does not read it

    // Name of a preset, 1 to 13; empty for any other number.
    static const char* Name(int32_t materType);

    // Takes the preset of a number 1..13 (any other number keeps the fields), then hands the
    // fields to GL for both faces: diffuse, specular, shininess, emission, ambient.
    void SetMaterial(int32_t materType);
};
