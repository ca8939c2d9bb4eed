// The style dialog for the selected line-like objects: one colour, line style and width for the
// selected lines, circles, arcs, function curves, space curves, intersecting lines and loci.
#pragma once

#include <cstdint>

class LineStyleDialog {
public:
    int32_t SwatchColour = 0;  // black: a real colour from the start
    int32_t StyleIndex = 0;    // "Solid"
    int32_t WidthIndex = 1;    // "2"

    // Writes the style into every selected object it serves that the document still holds.
    void Ok() const;
};
