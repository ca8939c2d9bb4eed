// The line tool: a segment, straight line, ray or vector by two left presses (see TwoClickTool): the
// first press fixes its begin point, the second its end point, and the line is named after both.
#pragma once

#include "figures/CLine.h"
#include "figures/CLines.h"
#include "tools/ToolSettings.h"
#include "tools/TwoClickTool.h"

#include <memory>
#include <string>

class CCreateLine : public TwoClickTool<CLine, CLines> {
public:
    explicit CCreateLine(ToolSettings& settings);

    // The ID of the line in progress; empty when idle.
    const std::string& LineID() const { return FigureID(); }

private:
    std::shared_ptr<CLine> AddFigure(const std::string& id, std::shared_ptr<Position> begin,
                                     std::shared_ptr<Position> end) override;
    void Name(CLine& line, const Position& begin, const Position& end) const override;

    ToolSettings& settings_;
};
