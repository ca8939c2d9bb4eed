// The "Epitaxial/Interpolated Point" dialog's logic: a point of kind 6 on the line through a start
// and an end point (two points, or a line's ends), beyond the end or measured from the start, at an
// absolute distance or a factor of the length. The point keeps its parents and numbers in its own
// fields, from which a move of a parent places it again.
#pragma once

#include <string>

class DivisionPointDialog {
public:
    static constexpr const char* kCaption = "Epitaxial/Interpolated Point";

    bool Option5 = true;       // "Epitaxial Point"
    bool Option6 = false;      // "Interpolated Point"
    bool Option1 = true;       // "Absolute Distance"
    std::string Text1 = "1";   // the absolute distance
    bool Option2 = false;      // "Related Distance"
    std::string Text2 = "0.5"; // the factor of the line's length
    bool Option3 = true;       // "Select 2 Points"
    std::string Text3;         // the start point's ID
    std::string Text4;         // the end point's ID
    bool Option4 = false;      // "Select a Segment"
    std::string Text5;         // the line's ID

    // "Start Point", "End Point": the first selected point, else the prompt and the field unchanged.
    void Command1_Click();
    void Command2_Click();
    // "Select": the first selected line, else the prompt and the field unchanged.
    void Command3_Click();
    // "OK": true when the dialog closes. A distance that is no number, or start and end at one place,
    // gets "Illegal data exist."; a field naming no point (or no line) "The selected object is not
    // exist."; then nothing changes and the dialog stays open. Otherwise the point is made with one
    // snapshot.
    bool Command4_Click();
};
