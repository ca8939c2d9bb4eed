// What the four transformation dialogs share: the Objects list and its "Select", the choice between
// transforming the listed objects and generating images of them, and OK: the dialog's parameters
// checked, the objects transformed, one undo snapshot recorded and the canvas redrawn.
#pragma once

#include "transform/Transformation.h"

#include <string>
#include <vector>

class TransformDialog {
public:
    std::vector<std::string> objects;  // "Objects": one ID per line
    bool transformItself = true;       // "Transform Itself"
    bool generateNew = false;          // "Generate a new object"

    virtual ~TransformDialog() = default;

    // "Select": the IDs of the selected points, lines, circles, arcs and polygons, kind by kind.
    void SelectObjects();
    // "OK": true when the dialog closes. A parameter that is no number gets "Illegal data exist.", a
    // reference that names nothing usable "The selected object is not exist." (or the dialog's own
    // message); then nothing changes and the dialog stays open.
    bool Ok();

protected:
    explicit TransformDialog(bool generate) : transformItself(!generate), generateNew(generate) {}

    // The dialog's parameters; false after the message that refuses them.
    virtual bool ReadParameters(Transformation& transformation) = 0;

    // The text a centre, axis or mirror "Select" shows: a blank and the ID of the last selected
    // point, else of the last selected line, else (when polygons serve) of the last selected
    // polygon; empty without one.
    static std::string ElementFromSelection(bool polygons);
    // Shows the message with an OK button and returns false.
    static bool Refuse(const char* message);
    // The text without leading and trailing blanks.
    static std::string Trimmed(const std::string& text);
};
