// The "Epitaxial/Interpolated Point" dialog's logic: a point of kind 6 on the line through a start
// and an end point (two points, or a line's ends), beyond the end or measured from the start, at an
// absolute distance or a factor of the length. The point keeps its parents and numbers in its own
// fields, from which a move of a parent places it again.
#pragma once

#include <string>

class DivisionPointDialog {
public:
    static constexpr const char* kCaption = "Epitaxial/Interpolated Point";

    bool epitaxial = true;             // "Epitaxial Point"
    bool interpolated = false;         // "Interpolated Point"
    bool absoluteDistance = true;      // "Absolute Distance"
    std::string distance = "1";        // the absolute distance
    bool relativeDistance = false;     // "Related Distance"
    std::string lengthFactor = "0.5";  // the factor of the line's length
    bool fromTwoPoints = true;         // "Select 2 Points"
    std::string startPoint;            // the start point's ID
    std::string endPoint;              // the end point's ID
    bool fromSegment = false;          // "Select a Segment"
    std::string segmentLine;           // the line's ID

    // "Start Point", "End Point": the first selected point, else the prompt and the field unchanged.
    void SelectStart();
    void SelectEnd();
    // "Select": the first selected line, else the prompt and the field unchanged.
    void SelectLine();
    // "OK": true when the dialog closes. A distance that is no number, or start and end at one place,
    // gets "Illegal data exist."; a field naming no point (or no line) "The selected object is not
    // exist."; then nothing changes and the dialog stays open. Otherwise the point is made with one
    // snapshot.
    bool Ok();
};
