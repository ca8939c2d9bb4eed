// The selection tool: a press picks the object under the cursor and adds it to the selection (or
// clears the selection on empty canvas), the moves highlight what a press would take, stretch the
// rubber band or drag the selection, and the release ends the gesture. A new tool is made for every
// event; what lasts from the press to the release is the SelectState it is given. Hidden objects are
// never highlighted, picked, pressed or dragged. A canvas button is selected and dragged by its
// handle and pushed by its body.
#pragma once

#include "tools/CCommand.h"
#include "tools/SelectState.h"

class CSelect : public CCommand {
public:
    explicit CSelect(SelectState& state) : state_(state) {}

    // The release of a left press (the main window then stores an undo snapshot when gMoved and
    // runs the box selection when state.WantsBoxSelection()): every canvas button comes up, and one
    // this press pushed down is clicked when the cursor is still on its body.
    void RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;
    void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                   const Position& pPos2) override;
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

private:
    // Texts, notes and players under the cursor (canvas percent, y from the top) are marked Selected.
    void MarkOverlay(float px, float py);
    // Picks the first kind with an object under the cursor; true when something was hit.
    bool Pick(const Position& posP, const Position& pPos1, const Position& pPos2, float px, float py);
    void GrabPoint(const Position& p);
    void Hover(const Position& posP, const Position& pPos1, const Position& pPos2);
    void Drag(float x, float y, const Position& pPos1, const Position& pPos2);
    // The cursor's displacement from the drag's start on the drag's horizontal plane (z = 0 in 2D);
    // false when the cursor ray runs along that plane.
    bool Displacement(const Position& pPos1, const Position& pPos2, float& dx, float& dy) const;
    void DragOverlay(float x, float y);
    void SeekKnob(float x);
    void ReleaseButtons(float px, float py);

    SelectState& state_;
};
