// The point tool: a left press places a free point, a point on the figure under the cursor, or a
// point following the leader the Draw menu chose; a move keeps the snap marker and the hover
// highlight up to date.
#pragma once

#include "tools/CCommand.h"
#include "tools/ToolSettings.h"

class CCreatePoint : public CCommand {
public:
    explicit CCreatePoint(ToolSettings& settings) : settings_(settings) {}

    // Changes nothing (the canvas restores its pointer itself).
    void RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;
    void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                   const Position& pPos2) override;
    // Points are placed in the plane z = 0, in 2D and 3D documents alike; posP takes z = 0, and the
    // coordinates of an existing point under the cursor, which the new point copies.
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

private:
    // The new point of kind 1 or 8 at posP; false when a following point has no leader.
    bool AddFreeOrFollowing(const Position& posP, bool snap);

    ToolSettings& settings_;
};
