// The logic of "Dynamic Point Animation": runs one point along a line, once around a circle or along
// a function curve over its part of the run.
#pragma once

#include "window/AnimationDialog.h"

class DynamicPointDialog : public AnimationDialog {
public:
    std::string dynamicPoint;  // "Dynamic Point": the moving point's ID, typed or bound
    std::string path;          // "Path": the line's, circle's or curve's ID

    DynamicPointDialog() : AnimationDialog(AnimationKind::PointOnPath) {}

    // The point's "Bind": a blank and the ID of the last selected point; empty without one.
    void BindPoint();
    // The path's "Bind": a blank and the ID of the last selected line, else circle, else function
    // curve; empty without any.
    void BindPath();

protected:
    // The path and the point; the dialog has no object list.
    void ShowOwn(const CAnimation& animation) override;
    bool ReadOwn() override { return true; }
    // The point and the path, trimmed; the path is the one object.
    void WriteOwn(CAnimation& animation, bool made) const override;
    // "<point> traces <path>".
    std::string Caption() const override;
};
