// The line property dialog's logic: the edited line's label, visibility, kind, colour, style and
// width. OK changes no geometry.
#pragma once

#include <cstdint>
#include <string>

class LinePropertiesDialog {
public:
    std::string Label;
    bool HideLabel = false;
    bool Hide = false;             // "Hide Line"
    int32_t Kind = 1;              // the kind button on: 1 segment, 2 line, 3 ray, 4 vector
    int32_t SwatchColour = 0;      // &HBBGGRR
    int32_t StyleIndex = 0;        // style list position; -1 for a style the list lacks
    std::string WidthText = "2";

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Ok();
};
