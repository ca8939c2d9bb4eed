// A tool that makes a figure by two left presses (the line and circle tools). The first press places
// the start point and adds the figure with both its own points there, moves carry the free point under
// the cursor, the second press places the end point, names the figure and records an undo snapshot;
// a right press cancels the figure in progress. The derived tool says what its figure is.
#pragma once

#include "animation/AnimationSweep.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "tools/CCommand.h"
#include "tools/ClickPlacement.h"
#include "tools/FigureInProgress.h"
#include "tools/HoverScan.h"
#include "tools/ToolSupport.h"

#include <cstdint>
#include <memory>
#include <string>

template <class Figure, class Collection>
class TwoClickTool : public CCommand {
public:
    // Cancels the figure in progress, if any: see Cancel.
    void RButtonDown(Position&, Position&, float, float, const Position&, const Position&) override { Cancel(); }
    void MouseMove(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                   const Position& pPos2) override;
    void LButtonDown(Position& posP0, Position& posP, float x, float y, const Position& pPos1,
                     const Position& pPos2) override;

    // Removes the figure in progress with its start point's link records, and the start point when the
    // first press made it; the tool is idle afterwards. A figure no longer in the document (after an
    // undo or a document change) is only forgotten.
    void Cancel() {
        const bool madePoint = progress_.Active(Figures()) && progress_.start->MakesPoint();
        progress_.Cancel(Figures());
        if (madePoint) AnimationSweep::CollectAsRead();
    }

    int16_t ClickNum() const { return progress_.clickNum; }

protected:
    // What tells the figures apart.
    struct Kind {
        const char* tag;                                  // of the figure's ID
        Collection DocumentContainer::*collection;        // the document's figures of the kind
        std::string HoverScan::Settings::*hoverSkip;      // the hover pass's field for the figure in progress
        int16_t geType;                                   // of the points' link records
        int16_t startRole, endRole;                       // the link records' Pos
        int32_t linkKind;                                 // the figure kind the link records keep
        bool endAtFreePoint;  // the second press places the end where the last move left the free point
    };

    explicit TwoClickTool(const Kind& kind) : kind_(kind) {}

    // Adds the figure with its two own points, both at the first press.
    virtual std::shared_ptr<Figure> AddFigure(const std::string& id, std::shared_ptr<Position> fixed,
                                              std::shared_ptr<Position> moving) = 0;
    // Labels the finished figure from its points.
    virtual void Name(Figure& figure, const Position& fixed, const Position& moving) const = 0;

    // The ID of the figure in progress; empty when idle.
    const std::string& FigureID() const { return progress_.id; }

private:
    Collection& Figures() const { return Doc().*kind_.collection; }
    void FirstPress(const Position& posP, const Position& pPos1, const Position& pPos2);
    void SecondPress(const Position& posP, const Position& pPos1, const Position& pPos2);

    Kind kind_;
    FigureInProgress<Figure, Collection> progress_;  // fixedPt is the start, movingPt the free point
};

template <class Figure, class Collection>
void TwoClickTool<Figure, Collection>::MouseMove(Position&, Position& posP, float, float, const Position& pPos1,
                                                 const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    progress_.ForgetIfGone(Figures());
    HoverScan::Settings hover;
    hover.*kind_.hoverSkip = progress_.id;
    hover.coordinatePoint = true;
    const HoverScan::Hit hit = HoverScan::Run(posP, pPos1, pPos2, hover);
    // Over an arc or a curve the free point stays where it was.
    if (progress_.clickNum == 1 && hit != HoverScan::Hit::Arc && hit != HoverScan::Hit::Curve) {
        progress_.movingPt->CopyCoordinatesFrom(posP);
        Doc().changed.Mark(progress_.figure);
    }
}

template <class Figure, class Collection>
void TwoClickTool<Figure, Collection>::LButtonDown(Position&, Position& posP, float, float, const Position& pPos1,
                                                   const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    progress_.ForgetIfGone(Figures());
    if (progress_.clickNum == 0)
        FirstPress(posP, pPos1, pPos2);
    else
        SecondPress(posP, pPos1, pPos2);
}

template <class Figure, class Collection>
void TwoClickTool<Figure, Collection>::FirstPress(const Position& posP, const Position& pPos1,
                                                  const Position& pPos2) {
    DocumentContainer& doc = Doc();
    ClickPlacement::Request request(posP, pPos1, pPos2, posP);
    ClickPlacement start = ClickPlacement::Plan(request);
    if (start.MakesPoint())
        ToolSupport::CheckNextIDs({kind_.tag, "PT"});
    else
        ToolSupport::CheckNextIDs({kind_.tag});

    const std::string id = doc.TakeNextID(kind_.tag);
    auto fixed = ToolSupport::CopyOf(posP);
    auto moving = ToolSupport::CopyOf(posP);
    auto figure = AddFigure(id, fixed, moving);
    const auto startPoint = start.Commit();
    ToolSupport::Link(*startPoint, id, kind_.geType, kind_.startRole, kind_.linkKind);
    // Until the second press the free point stands for the start point too, so that a snapshot
    // taken between the presses holds a figure linked at both ends.
    ToolSupport::Link(*startPoint, id, kind_.geType, kind_.endRole, kind_.linkKind);
    ToolSupport::Mirror(*fixed, *startPoint);
    ToolSupport::Mirror(*moving, *startPoint);

    progress_.clickNum = 1;
    progress_.id = id;
    progress_.figure = std::move(figure);
    progress_.fixedPt = std::move(fixed);
    progress_.movingPt = std::move(moving);
    progress_.startPoint = startPoint;
    progress_.start = std::move(start);
    // A point made on a host stands where the order places it, as a reading of the text places it,
    // and one made on a figure an animation moves (a circle's lying point) is collected as the push
    // collects it, so that the text written between the presses reads back as it stands.
    if (progress_.start->MakesPoint()) {
        DerivationOrder::OfDocument().RederiveIDs({startPoint->ID}, false);
        AnimationSweep::CollectAsRead();
    }
}

template <class Figure, class Collection>
void TwoClickTool<Figure, Collection>::SecondPress(const Position& posP, const Position& pPos1,
                                                   const Position& pPos2) {
    // Hosts are found at the press. A start point the first press made cannot be the end point.
    const Position at = kind_.endAtFreePoint ? *progress_.movingPt : posP;
    ClickPlacement::Request request(posP, pPos1, pPos2, at);
    if (progress_.start->MakesPoint()) request.excludedPointID = progress_.startPoint->ID;
    request.drawnFigureID = progress_.id;
    ClickPlacement end = ClickPlacement::Plan(request);
    if (end.MakesPoint()) ToolSupport::CheckNextIDs({"PT"});

    const auto endPoint = end.Commit();
    ToolSupport::Unlink(*progress_.startPoint, progress_.id);
    ToolSupport::Link(*endPoint, progress_.id, kind_.geType, kind_.endRole, kind_.linkKind);
    ToolSupport::Mirror(*progress_.movingPt, *endPoint);
    Name(*progress_.figure, *progress_.fixedPt, *progress_.movingPt);
    Doc().changed.Mark(progress_.figure);
    progress_.Forget();
    DocumentIO::PushUndo();
}
