// The canvas's mouse events turned into document points, view drags and tool calls. Each event
// unprojects the cursor with the matrices of the last frame (Doc().canvas) and the depth under it
// (in a 2D document the point under the cursor is its ray met with z = 0),
// applies the armed view drag (a move with the left button alone), hands the event to the tool the
// mode chooses and redraws; a move redraws only when it changed what the canvas shows (CanvasLook)
// or turned the view. Every step runs under its own catch, so a failing step is abandoned and the
// scene is still redrawn. Positions are logical canvas pixels, y down.
#pragma once

#include "figures/Position.h"
#include "tools/CanvasTools.h"

#include <cstdint>
#include <functional>

class CanvasInput {
public:
    enum Button : int { Left = 1, Right = 2, Middle = 4 };

    // The depth buffer's value (0 near .. 1 far) at a device pixel (row counted from the bottom).
    using DepthReader = std::function<float(int32_t column, int32_t row)>;

    explicit CanvasInput(CanvasTools& tools) : tools_(tools) {}

    void SetDepthReader(DepthReader reader) { depth_ = std::move(reader); }
    // Rebuilds and shows the scene; without one the user interface is asked for a redraw.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // Shows the canvas pop-up menu at a canvas position and runs the chosen command before returning.
    void SetPopupMenu(std::function<void(float x, float y)> popup) { popup_ = std::move(popup); }
    // Whether the selection tool's last press hit an object (the release then records an undo
    // snapshot and selects nothing by the band); without one, no press hits.
    void SetPressHit(std::function<bool()> pressHit) { pressHit_ = std::move(pressHit); }
    // How far, in logical pixels, the cursor must leave a selection press before the press becomes a
    // drag (the platform's drag distance): a click whose release lies nearer selects and moves
    // nothing, so records no undo step. 0, the default, drags at the first move.
    void SetClickSlop(float pixels) { clickSlop_ = pixels; }
    float ClickSlop() const { return clickSlop_; }  // a press moved less than this is a click

    void Press(int button, float x, float y);
    // buttons: the set of buttons held.
    void Move(int buttons, float x, float y);
    void Release(int button, float x, float y);

    // The cursor at the last press: the document point and the far and near ends of its ray.
    Position gPressPoint, gPressRayA, gPressRayB;
    float mLastX = 0, mLastY = 0;

private:
    // The event's four points: under the cursor without and with the scene rotation, and the ray.
    struct Points {
        Position posP0, posP, pPos1, pPos2;
    };

    Points Unproject(float x, float y) const;
    // True when a view drag was armed and applied.
    bool ApplyViewDrag(float x, float y);
    void BoxPass(float x, float y, const Position& rayFar, const Position& rayNear);
    void Redraw();

    CanvasTools& tools_;
    DepthReader depth_;
    std::function<void()> redraw_;
    std::function<void(float, float)> popup_;
    std::function<bool()> pressHit_;
    bool selectionPress_ = false;  // a left press in selection mode awaits its release
    float clickSlop_ = 0;
    float pressX_ = 0, pressY_ = 0;  // where the left button went down
    bool dragging_ = false;          // the selection press's cursor has left the click slop
};
