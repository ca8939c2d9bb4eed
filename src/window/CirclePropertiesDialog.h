// The circle property dialog's logic: the edited circle's label, visibility, fill, colour, style
// and width. OK changes no geometry.
#pragma once

#include <cstdint>
#include <string>

class CirclePropertiesDialog {
public:
    std::string Label;
    bool HideLabel = false;
    bool Hide = false;             // "Hide Circle"
    bool Filled = false;
    int32_t SwatchColour = 0;      // &HBBGGRR
    int32_t StyleIndex = 0;        // style list position; -1 for a style the list lacks
    std::string WidthText = "2";

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Ok();
};
