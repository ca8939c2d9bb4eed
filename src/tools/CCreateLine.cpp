// The line tool's figure: a line of the chosen shape from the first press to the second.
#include "tools/CCreateLine.h"

#include "figures/DrawMode.h"
#include "figures/LineKind.h"

namespace {

// Gives the two-click tool its line parts: the constructor passes the settings that describe a
// line, AddFigure creates it and Name labels it.
constexpr int16_t kLineLink = 2;
constexpr int16_t kBegin = 1, kEnd = 2;

}  // namespace

CCreateLine::CCreateLine(ToolSettings& settings)
    : TwoClickTool({"LN", &DocumentContainer::gLines, &HoverScan::Settings::skipLineID, kLineLink, kBegin, kEnd, 0,
                    false}),
      settings_(settings) {}

std::shared_ptr<CLine> CCreateLine::AddFigure(const std::string& id, std::shared_ptr<Position> begin,
                                              std::shared_ptr<Position> end) {
    // The shape is read from the shared settings when the line is added, not when the tool is
    // constructed.
    auto line = Doc().gLines.Add(id, settings_.gLT, 2, 1, 0, std::move(begin), std::move(end), LineKind::Drawn, "",
                                 "", id);
    line->DrawMode = DrawMode::Own;
    return line;
}

// Press order decides the label: from "A" to "B" gives "AB", the other way "BA".
void CCreateLine::Name(CLine& line, const Position& begin, const Position& end) const {
    line.LLabel = begin.PLabel + end.PLabel;
}
