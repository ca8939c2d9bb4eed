// The arc property dialog's logic: the edited arc's label, visibility, fill type (arc, sector or
// bow face), colour, style and width. OK changes no geometry.
#pragma once

#include <cstdint>
#include <string>

class ArcPropertiesDialog {
public:
    std::string Label;
    bool HideLabel = false;
    bool Hide = false;             // "Hide Arc"
    int32_t Kind = 1;              // the type button on: 1 arc, 2 sector, 3 bow face
    int32_t SwatchColour = 0;      // &HBBGGRR
    int32_t StyleIndex = 0;        // style list position; -1 for a style the list lacks
    std::string WidthText = "2";

    void Form_Load();
    // False when the dialog stays open for a correction; true when it closes.
    bool Ok();
};
