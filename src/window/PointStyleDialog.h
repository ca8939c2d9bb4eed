// The style dialog for the selected points: one colour, symbol and size for every selected point.
#pragma once

#include <cstdint>

class PointStyleDialog {
public:
    int32_t SwatchColour = 0;  // black: a real colour from the start
    int32_t SymbolIndex = 0;   // "Solid Circle"
    int32_t SizeIndex = 1;     // "2"

    // Writes the style into every selected point the document still holds.
    void Ok() const;
};
