// The canvas tool interface: a tool takes the canvas's right presses, mouse moves and left presses.
#pragma once

#include "figures/Position.h"

// Every operation takes the event's points: posP0 the document point under the cursor before the
// view's scene rotation, posP the same point with it (where creation tools place their objects),
// x and y the cursor on the canvas in logical pixels with y downwards, and pPos1 and pPos2 the far
// and near ends of the pick ray through the cursor. A tool may change posP0 and posP; it keeps no
// reference to any of them. The plain interface does nothing.
class CCommand {
public:
    virtual ~CCommand() = default;

    // A right press; for the selection tool also the left release that ends its press.
    virtual void RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                             const Position& pPos2);
    virtual void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                           const Position& pPos2);
    virtual void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                             const Position& pPos2);
};
