// The stored codes of a 3D function graph: its kind, coordinate system, form, colouring, display
// model and shading. The fields keep the numbers a record holds; these name them.
#pragma once

#include <cstdint>

namespace SurfaceCodes {

enum GraphKind : int32_t { SpaceCurve = 1, Surface = 2 };
enum Coordinates : int32_t { Cartesian = 3, Cylindrical = 4, Spherical = 5 };
enum Form : int32_t { Implicit = 1, Explicit = 2, Parametric = 3 };
enum Fill : int32_t { AlongX = 1, AlongZ = 2, AlongY = 3, SingleColour = 4, ColourMap = 5 };
enum Model : int32_t { Points = 1, Grid = 2, Filled = 3 };
enum Shading : int32_t { Flat = 1, Smooth = 2, Smoothest = 3 };
enum Look : int32_t { OwnLook = 1, SelectedLook = 2, EraseLook = 3, HoverLook = 4 };
enum TextureMode : int32_t { Overlap = 1, Blend = 2 };

}  // namespace SurfaceCodes
