// The shared steps of the constructions.
#include "commands/ConstructionFrame.h"

#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/PointLabels.h"

namespace ConstructionFrame {

bool Refuse(const std::string& prompt) {
    Ui().MsgBox(prompt, UserInterface::OkOnly, AppTitle::kText);
    return false;
}

// Only the ID is handed on; the coordinates held by selected are not read here.
std::shared_ptr<Position> OwnCopy(const Position& selected) { return Position::FigurePoint(selected.ID); }

void Link(const std::string& pointID, LinkKind kind, const std::string& figureID, int16_t role, int32_t circleKind,
          int32_t arcKind) {
    const auto point = DocumentQueries::ElementWithID(Doc().gPoints, pointID);
    if (!point) return;
    // Each call makes a new record, and nothing here looks for an earlier one naming the same
    // figure, so callers link a point once per role.
    auto link = std::make_shared<CLinkObj>();
    link->ID = figureID;
    link->GEType = static_cast<int16_t>(kind);
    link->Pos = role;
    link->CType = circleKind;
    link->AType = arcKind;
    point->AddLinkObj(std::move(link));
    Doc().changed.Mark(point);
}

std::shared_ptr<Position> AddLabelledPoint(const Position& place, int32_t ptype, const std::string& lkid,
                                           const std::string& lkid2) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    auto point = doc.gPoints.Add(id, place.x, place.y, place.z, ptype, lkid, lkid2, 0, id);
    point->PLabel = DocumentQueries::NextLabel();
    // Stored after NextLabel has been asked, so that the next labelled point continues from this
    // one.
    doc.gLastLabel = point->PLabel;
    return point;
}

std::shared_ptr<Position> AddHiddenPoint(const Position& place) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    // Takes its ID from the same PT sequence as labelled points but leaves gLastLabel alone, so
    // hidden points cause no gap in the visible labels.
    auto point = doc.gPoints.Add(id, place.x, place.y, place.z, 2, "", "", 0, id);
    point->Hide = true;
    return point;
}

// Called last, once the new object is complete, so that the snapshot includes it; refused commands
// return without reaching it.
void Done() { DocumentIO::PushUndo(); }

}  // namespace ConstructionFrame
