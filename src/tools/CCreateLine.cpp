// The line tool's presses, rubber band and cancel.
#include "tools/CCreateLine.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "tools/HoverScan.h"
#include "tools/ToolSupport.h"

namespace {

constexpr int16_t kLineLink = 2;

}  // namespace

bool CCreateLine::InProgress() const {
    const CLines& lines = Doc().gLines;
    return mClickNum == 1 && lines.Contains(mLineID) && lines.Item(mLineID) == mLine;
}

void CCreateLine::RButtonDown(Position&, Position&, float, float, const Position&, const Position&) { Cancel(); }

void CCreateLine::Cancel() {
    if (InProgress()) {
        Doc().gLines.Remove(mLineID);
        ToolSupport::Unlink(*mStartPoint, mLineID);
        mStart->Revert();
    }
    Forget();
}

void CCreateLine::Forget() {
    mClickNum = 0;
    mLineID.clear();
    mLine.reset();
    mBeginPt.reset();
    mEndPt.reset();
    mStartPoint.reset();
    mStart.reset();
}

void CCreateLine::MouseMove(Position&, Position& posP, float, float, const Position& pPos1, const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    if (mClickNum != 0 && !InProgress()) Forget();
    HoverScan::Settings hover;
    hover.skipLineID = mLineID;
    hover.coordinatePoint = true;
    const HoverScan::Hit hit = HoverScan::Run(posP, pPos1, pPos2, hover, settings_);
    // Over an arc or a curve the free end stays where it was.
    if (mClickNum == 1 && hit != HoverScan::Hit::Arc && hit != HoverScan::Hit::Curve)
        mEndPt->CopyCoordinatesFrom(posP);
}

void CCreateLine::LButtonDown(Position&, Position& posP, float, float, const Position& pPos1,
                              const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    if (mClickNum != 0 && !InProgress()) Forget();
    if (mClickNum == 0)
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

    mClickNum = 1;
    mLineID = id;
    mLine = std::move(line);
    mBeginPt = std::move(begin);
    mEndPt = std::move(end);
    mStartPoint = startPoint;
    mStart = std::move(start);
}

void CCreateLine::SecondClick(const Position& posP, const Position& pPos1, const Position& pPos2) {
    // A start point the first press made cannot end the line.
    ClickPlacement::Request request(posP, pPos1, pPos2, posP);
    if (mStart->MakesPoint()) request.excludedPointID = mStartPoint->ID;
    request.drawnFigureID = mLineID;
    ClickPlacement endPlacement = ClickPlacement::Plan(request);
    if (endPlacement.MakesPoint()) ToolSupport::CheckNextIDs({"PT"});

    const auto endPoint = endPlacement.Commit();
    ToolSupport::Link(*endPoint, mLineID, kLineLink, 2);
    ToolSupport::Mirror(*mEndPt, *endPoint);
    mLine->LLabel = mBeginPt->PLabel + mEndPt->PLabel;
    Forget();
    DocumentIO::PushUndo();
}
