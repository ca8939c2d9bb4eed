// The line tool's presses, rubber band and cancel.
#include "tools/CCreateLine.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "tools/HoverScan.h"
#include "tools/ToolSupport.h"

namespace {

constexpr int16_t kLineLink = 2;

}  // namespace

void CCreateLine::RButtonDown(Position&, Position&, float, float, const Position&, const Position&) { Cancel(); }

void CCreateLine::Cancel() { mLine.Cancel(Doc().gLines); }

void CCreateLine::MouseMove(Position&, Position& posP, float, float, const Position& pPos1, const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    mLine.ForgetIfGone(Doc().gLines);
    HoverScan::Settings hover;
    hover.skipLineID = mLine.id;
    hover.coordinatePoint = true;
    const HoverScan::Hit hit = HoverScan::Run(posP, pPos1, pPos2, hover);
    // Over an arc or a curve the free end stays where it was.
    if (mLine.clickNum == 1 && hit != HoverScan::Hit::Arc && hit != HoverScan::Hit::Curve) {
        mLine.movingPt->CopyCoordinatesFrom(posP);
        Doc().changed.Mark(mLine.figure);
    }
}

void CCreateLine::LButtonDown(Position&, Position& posP, float, float, const Position& pPos1,
                              const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    mLine.ForgetIfGone(Doc().gLines);
    if (mLine.clickNum == 0)
        FirstClick(posP, pPos1, pPos2);
    else
        SecondClick(posP, pPos1, pPos2);
}

void CCreateLine::FirstClick(const Position& posP, const Position& pPos1, const Position& pPos2) {
    DocumentContainer& doc = Doc();
    ClickPlacement start = ClickPlacement::Plan(ClickPlacement::Request(posP, pPos1, pPos2, posP));
    if (start.MakesPoint())
        ToolSupport::CheckNextIDs({"LN", "PT"});
    else
        ToolSupport::CheckNextIDs({"LN"});

    const std::string id = doc.TakeNextID("LN");
    auto begin = ToolSupport::CopyOf(posP);
    auto end = ToolSupport::CopyOf(posP);
    auto line = doc.gLines.Add(id, settings_.gLT, 2, 1, 0, begin, end, 0, "", "", id);
    line->DrawMode = 1;
    const auto startPoint = start.Commit();
    ToolSupport::Link(*startPoint, id, kLineLink, 1);
    ToolSupport::Mirror(*begin, *startPoint);
    ToolSupport::Mirror(*end, *startPoint);

    mLine.clickNum = 1;
    mLine.id = id;
    mLine.figure = std::move(line);
    mLine.fixedPt = std::move(begin);
    mLine.movingPt = std::move(end);
    mLine.startPoint = startPoint;
    mLine.start = std::move(start);
}

void CCreateLine::SecondClick(const Position& posP, const Position& pPos1, const Position& pPos2) {
    // A start point the first press made cannot end the line.
    ClickPlacement::Request request(posP, pPos1, pPos2, posP);
    if (mLine.start->MakesPoint()) request.excludedPointID = mLine.startPoint->ID;
    request.drawnFigureID = mLine.id;
    ClickPlacement endPlacement = ClickPlacement::Plan(request);
    if (endPlacement.MakesPoint()) ToolSupport::CheckNextIDs({"PT"});

    const auto endPoint = endPlacement.Commit();
    ToolSupport::Link(*endPoint, mLine.id, kLineLink, 2);
    ToolSupport::Mirror(*mLine.movingPt, *endPoint);
    mLine.figure->LLabel = mLine.fixedPt->PLabel + mLine.movingPt->PLabel;
    Doc().changed.Mark(mLine.figure);
    mLine.Forget();
    DocumentIO::PushUndo();
}
