// The line property dialog's logic: the edited line's label, visibility, kind, colour, style and
// width. OK changes no geometry.
#pragma once

#include <cstdint>
#include <string>

class LinePropertiesDialog {
public:
    std::string Text1;             // label
    bool Check1 = false;           // "Hide Label"
    bool Check2 = false;           // "Hide Line"
    int32_t Kind = 1;              // the kind button on: 1 segment, 2 line, 3 ray, 4 vector
    int32_t SwatchColour = 0;      // &HBBGGRR
    int32_t Combo1Index = 0;       // style list position; -1 for a style the list lacks
    std::string Combo2Text = "2";  // width

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Command1_Click();
};
