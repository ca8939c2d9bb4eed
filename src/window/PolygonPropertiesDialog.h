// The polygon property dialog's logic: the edited polygon's label, visibility, fill colour and
// opacity. OK changes no vertex.
#pragma once

#include <cstdint>
#include <string>

class PolygonPropertiesDialog {
public:
    std::string Text1;               // label
    bool Check1 = false;             // "Hide Label"
    bool Check2 = false;             // "Hide Polygon"
    int32_t SwatchColour = 0;        // &HBBGGRR
    std::string Combo1Text = "0.3";  // opacity, 0 to 1

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Command1_Click();
};
