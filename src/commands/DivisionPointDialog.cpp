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

void DivisionPointDialog::Command1_Click() { FirstInto(Text3, Doc().gSelPoints, "Please select a point first."); }

void DivisionPointDialog::Command2_Click() { FirstInto(Text4, Doc().gSelPoints, "Please select a point first."); }

void DivisionPointDialog::Command3_Click() { FirstInto(Text5, Doc().gSelLines, "Please select a line first."); }

bool DivisionPointDialog::Command4_Click() {
    DocumentContainer& doc = Doc();
    float d = 0;
    if (!ShownNumber::ReadSingle(Option1 ? Text1 : Text2, d)) return DialogFields::RefuseIllegalData();
    std::shared_ptr<Position> s, e;
    std::string lkid, lkid2;
    if (Option3) {
        s = ElementWithID(doc.gPoints, Trimmed(Text3));
        e = ElementWithID(doc.gPoints, Trimmed(Text4));
        lkid = Trimmed(Text3);
        lkid2 = Trimmed(Text4);
    } else if (const auto line = ElementWithID(doc.gLines, Trimmed(Text5))) {
        s = line->pBegin;
        e = line->pEnd;
        lkid = line->ID;
    }
    if (!s || !e) return RefuseObjectGone();
    if (!(Geometry::Distance(*s, *e) > 0)) return DialogFields::RefuseIllegalData();
    const auto point = AddLabelledPoint(Placed(*s, *e, Option5, Option1, d), PointKind::Division, lkid, lkid2);
    point->Para1 = Option5 ? 1 : 2;
    point->Para2 = Option1 ? 1 : 2;
    point->Para3 = d;
    Done();
    return true;
}
