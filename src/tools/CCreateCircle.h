// The circle tool: a circle by its centre and a point on it, with two left presses. The first adds
// the circle with radius 0 at its centre, moves carry its point under the cursor, the second press
// fixes the point, names the circle after its centre and records an undo snapshot; a right press
// cancels the circle in progress.
#pragma once

#include "figures/CCircle.h"
#include "figures/CCircles.h"
#include "tools/CCommand.h"
#include "tools/FigureInProgress.h"
#include "tools/ToolSettings.h"

#include <cstdint>
#include <memory>
#include <string>

class CCreateCircle : public CCommand {
public:
    explicit CCreateCircle(ToolSettings& settings) : settings_(settings) {}

    void RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;
    void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                   const Position& pPos2) override;
    // An existing point is taken only within 0.01 of the cursor (of the last move's cursor at the
    // second press); the pick ray takes none.
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

    // Removes the circle in progress with its centre's link record, and the centre when the first
    // press made it; the tool is idle afterwards. A circle no longer in the document is only forgotten.
    void Cancel();

    int16_t ClickNum() const { return mCircle.clickNum; }
    const std::string& CircleID() const { return mCircle.id; }

private:
    void FirstPress(const Position& posP, const Position& pPos1, const Position& pPos2);
    void SecondPress(const Position& posP, const Position& pPos1, const Position& pPos2);

    ToolSettings& settings_;
    FigureInProgress<CCircle, CCircles> mCircle;  // fixedPt is the centre, movingPt PCircleR
};
