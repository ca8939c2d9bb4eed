// The line tool: a segment, straight line, ray or vector by two left presses. The first adds the
// line with both ends at its point, moves carry the free end under the cursor, the second press fixes
// the end, names the line and records an undo snapshot; a right press cancels the line in progress.
#pragma once

#include "figures/CLine.h"
#include "figures/CLines.h"
#include "tools/CCommand.h"
#include "tools/FigureInProgress.h"
#include "tools/ToolSettings.h"

#include <cstdint>
#include <memory>
#include <string>

class CCreateLine : public CCommand {
public:
    explicit CCreateLine(ToolSettings& settings) : settings_(settings) {}

    // Cancels the line in progress, if any: see Cancel.
    void RButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;
    void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                   const Position& pPos2) override;
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

    // Removes the line in progress with its start point's link record, and the start point when the
    // first press made it; the tool is idle afterwards. A line no longer in the document (after an
    // undo or a document change) is only forgotten.
    void Cancel();

    int16_t ClickNum() const { return mLine.clickNum; }
    // The ID of the line in progress; empty when idle.
    const std::string& LineID() const { return mLine.id; }

private:
    void FirstClick(const Position& posP, const Position& pPos1, const Position& pPos2);
    void SecondClick(const Position& posP, const Position& pPos1, const Position& pPos2);

    ToolSettings& settings_;
    FigureInProgress<CLine, CLines> mLine;  // fixedPt is pBegin, movingPt pEnd
};
