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

    MoveType type = MoveType::Cartesian;  // "Cartesian", "Polar" or "Vector"
    // The captions and texts of the first two rows: dx and dy, angle and distance, or the start
    // and end point.
    std::string firstCaption = "dx", secondCaption = "dy";
    std::string firstValue = "0", secondValue = "3", dz = "0";
    bool dzShown = true;                 // the "dz" row
    bool transformItselfEnabled = true;  // "Transform Itself"
    bool selectEnabled = false;          // the "Select" beside the start and the end point

    TranslateDialog() : TransformDialog(true) {}

    // A type option chosen: captions, texts and controls as the type wants them.
    void ChooseType(MoveType chosen);
    // "Select" beside the start point and the end point: the first selected point, or a message
    // without one.
    void SelectStart() { TakeFirstPoint(firstValue); }
    void SelectEnd() { TakeFirstPoint(secondValue); }

protected:
    bool ReadParameters(Transformation& transformation) override;

private:
    static void TakeFirstPoint(std::string& text);
};
