// The "Translation Transformation" dialog's logic: Cartesian (dx, dy, dz), polar (angle, distance)
// or vector (start and end point) translation of the listed objects.
#pragma once

#include "transform/TransformCodes.h"
#include "transform/TransformDialog.h"

#include <string>

class TranslateDialog : public TransformDialog {
public:
    static constexpr const char* kCaption = "Translation Transformation";
    static constexpr const char* kVectorHint = "Select a point from the canvas";
    static constexpr const char* kNoPoint = "Please select a point first from the canvas.";

    MoveType type = MoveType::Cartesian;  // Option3 "Cartesian", Option4 "Polar", Option5 "Vector"
    std::string Label1 = "dx", Label2 = "dy";
    std::string Text1 = "0", Text2 = "3", Text3 = "0";
    bool dzShown = true;           // Label3 "dz" and Text3
    bool option1Enabled = true;    // "Transform Itself"
    bool selectEnabled = false;    // Command1 and Command5, beside the start and end point

    TranslateDialog() : TransformDialog(true) {}

    // A type option chosen: captions, texts and controls as the type wants them.
    void ChooseType(MoveType chosen);
    // "Select" beside the start point (Command1) and the end point (Command5): the first selected
    // point, or a message without one.
    void Command1_Click() { TakeFirstPoint(Text1); }
    void Command5_Click() { TakeFirstPoint(Text2); }

protected:
    bool ReadParameters(Transformation& transformation) override;

private:
    static void TakeFirstPoint(std::string& text);
};
