// The polygon property dialog's logic: the edited polygon's label, visibility, fill colour and
// opacity. OK changes no vertex.
#pragma once

#include <cstdint>
#include <string>

class PolygonPropertiesDialog {
public:
    std::string Label;
    bool HideLabel = false;
    bool Hide = false;               // "Hide Polygon"
    int32_t SwatchColour = 0;        // &HBBGGRR
    std::string AlphaText = "0.3";   // opacity, 0 to 1

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Ok();
};
