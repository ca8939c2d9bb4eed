// The intersecting line on screen: its segments as lines of width 2.
#include "derived/CIntersectionLine.h"

#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "scene/VertexPieces.h"

// Works in two stages: DrawingNow copies what is to be seen into a plain Drawing value, and the
// static Emit turns such a value into vertex pieces. Draw runs one after the other and then draws
// the pieces. A hidden line gives a Drawing with shown false, which Emit skips.
CIntersectionLine::Drawing CIntersectionLine::DrawingNow() const {
    Drawing drawing;
    if (Hide) return drawing;
    drawing.shown = true;
    drawing.colour = ForeColor;
    drawing.drawMode = DrawMode;
    drawing.dimType = Doc().view.gDimType;
    drawing.segments.reserve(lines_.size());
    for (const auto& line : lines_) {
        const Position &b = *line->pBegin, &e = *line->pEnd;
        drawing.segments.push_back({b.x, b.y, b.z, e.x, e.y, e.z});
    }
    return drawing;
}

void CIntersectionLine::Emit(const Drawing& drawing, VertexPieces& out) {
    if (!drawing.shown || drawing.segments.empty()) return;
    // One scratch line serves all the segments: colour, width and mode are set once, and each turn
    // moves its two ends before its drawing is taken.
    const auto segment = CLine::Line1(std::make_shared<Position>(), std::make_shared<Position>());
    segment->ForeColor = drawing.colour;
    segment->SetGELineWidth(2);
    segment->DrawMode = drawing.drawMode;
    for (const auto& s : drawing.segments) {
        segment->pBegin->SetCoordinates(s[0], s[1], s[2]);
        segment->pEnd->SetCoordinates(s[3], s[4], s[5]);
        CLine::Emit(segment->DrawingNow(), out);
    }
}

void CIntersectionLine::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
