// The style dialog for the selected surface-like objects: one colour and opacity for the selected
// polygons, sectors, ribbons and spheres, the opacity alone for surfaces and derived surfaces.
#pragma once

#include <cstdint>

class SurfaceStyleDialog {
public:
    int32_t SwatchColour = 0;  // black: a real colour from the start
    int32_t AlphaIndex = 3;    // "0.3"

    // Writes the style into every selected object it serves that the document still holds.
    void Ok() const;
};
