// The point property dialog's logic: the edited point's label, coordinates, visibility and marker,
// and on OK the edit carried into everything built on the point.
#pragma once

#include <cstdint>
#include <string>

class Position;

class PointPropertiesDialog {
public:
    // Controls.
    std::string Label;
    std::string XText = "0", YText = "0", ZText = "0";  // the coordinates
    bool CoordinatesEnabled = true;     // free and following points only
    bool HideLabel = false;
    bool Hide = false;                  // "Hide Point"
    int32_t SwatchColour = 255;         // &HBBGGRR
    int32_t SymbolIndex = 0;            // symbol list position; -1 for a symbol the list lacks
    std::string SizeText = "2";

    // Presets the fields, then shows the edited point when the edit protocol names one.
    void Form_Load();
    // Checks the fields and applies them (or makes a new free point when no point is edited). False
    // when the dialog stays open for a correction; true when it closes.
    bool Ok();

private:
    bool ReadCoordinates(float& x, float& y, float& z);
    void CreatePoint(float x, float y, float z, int16_t size);
    void Apply(Position& point, float x, float y, float z, int16_t size) const;
};
