// The epitaxial/interpolated point dialog's Select buttons and OK.
#include "commands/DivisionPointDialog.h"

#include "commands/ConstructionFrame.h"
#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/FieldCursor.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"

namespace {

using namespace ConstructionFrame;
using DocumentQueries::ElementWithID;

std::string Trimmed(const std::string& text) { return std::string(FieldCursor::Trim(text)); }

// The first entry's ID into field, else the prompt and the field as it was.
template <class Selection>
void FirstInto(std::string& field, const Selection& selection, const char* prompt) {
    if (selection.count() > 0)
        field = selection.Item(1)->ID;
    else
        Refuse(prompt);
}

// The point at distance d from the end, away from the start (kind 1), or from the start towards
// the end (kind 2); d a factor of the length when the mode is 2. As a move of a parent places it.
Position Placed(const Position& s, const Position& e, bool epitaxial, bool absolute, float d) {
    const float length = Geometry::Distance(s, e);
    if (epitaxial) return *Geometry::PointAtDistance(s, e, absolute ? d : d * length);
    const float k = absolute ? d / length : d;
    Position p;
    p.SetCoordinates(s.x + k * (e.x - s.x), s.y + k * (e.y - s.y), s.z + k * (e.z - s.z));
    return p;
}

}  // namespace

void DivisionPointDialog::SelectStart() { FirstInto(startPoint, Doc().gSelPoints, "Please select a point first."); }

void DivisionPointDialog::SelectEnd() { FirstInto(endPoint, Doc().gSelPoints, "Please select a point first."); }

void DivisionPointDialog::SelectLine() { FirstInto(segmentLine, Doc().gSelLines, "Please select a line first."); }

bool DivisionPointDialog::Ok() {
    DocumentContainer& doc = Doc();
    float d = 0;
    if (!DialogFields::ReadNumber(absoluteDistance ? "Absolute Distance" : "Related Distance",
                                  absoluteDistance ? distance : lengthFactor, d))
        return false;
    std::shared_ptr<Position> s, e;
    std::string lkid, lkid2;
    if (fromTwoPoints) {
        s = ElementWithID(doc.gPoints, Trimmed(startPoint));
        e = ElementWithID(doc.gPoints, Trimmed(endPoint));
        lkid = Trimmed(startPoint);
        lkid2 = Trimmed(endPoint);
    } else if (const auto line = ElementWithID(doc.gLines, Trimmed(segmentLine))) {
        s = line->pBegin;
        e = line->pEnd;
        lkid = line->ID;
    }
    if (!s || !e) return RefuseObjectGone();
    if (!(Geometry::Distance(*s, *e) > 0))
        return DialogFields::RefuseIllegalData(fromTwoPoints ? "The two points coincide." : "The segment has no length.");
    const auto point =
        AddLabelledPoint(Placed(*s, *e, epitaxial, absoluteDistance, d), PointKind::Division, lkid, lkid2);
    point->Para1 = epitaxial ? 1 : 2;
    point->Para2 = absoluteDistance ? 1 : 2;
    point->Para3 = d;
    Done();
    return true;
}
