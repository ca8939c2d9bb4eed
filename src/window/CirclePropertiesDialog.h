// The circle property dialog's logic: the edited circle's label, visibility, fill, colour, style
// and width. OK changes no geometry.
#pragma once

#include <cstdint>
#include <string>

class CirclePropertiesDialog {
public:
    std::string Text1;             // label
    bool Check1 = false;           // "Hide Label"
    bool Check2 = false;           // "Hide Circle"
    bool Check3 = false;           // "Filled"
    int32_t SwatchColour = 0;      // &HBBGGRR
    int32_t Combo1Index = 0;       // style list position; -1 for a style the list lacks
    std::string Combo2Text = "2";  // width

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Command1_Click();
};
