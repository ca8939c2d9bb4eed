// The spatial circle dialog's Select buttons and OK.
#include "commands/SpaceCircleDialog.h"

#include "commands/ConstructionFrame.h"
#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/FieldCursor.h"
#include "figures/CircleKind.h"
#include "kernel/PlanarGeometry.h"

namespace {

using namespace ConstructionFrame;
using DocumentQueries::ElementWithID;

// Fills the dialog's fields from the selection and turns them into a spatial circle on OK. The
// Select methods store IDs as text, and Ok looks those IDs up again, so typed IDs work equally
// well and an object that has gone since is noticed. Ok makes all its checks before it takes an ID
// or adds anything.
std::string Trimmed(const std::string& text) { return std::string(FieldCursor::Trim(text)); }

// The last entry's ID, else the prompt and an empty text.
template <class Selection>
std::string LastOf(const Selection& selection, const char* prompt) {
    // Items count from 1, so the last one sits at count().
    if (selection.count() > 0) return selection.Item(selection.count())->ID;
    Refuse(prompt);
    return {};
}

}  // namespace

void SpaceCircleDialog::SelectCentre() {
    // Emptied first, so the field is already blank while the prompt is given.
    centrePoint.clear();
    centrePoint = LastOf(Doc().gSelPoints, "Please select a point.");
}

void SpaceCircleDialog::SelectNormalLine() {
    normalLine.clear();
    normalLine = LastOf(Doc().gSelLines, "Please select a normal line.");
}

bool SpaceCircleDialog::Ok() {
    DocumentContainer& doc = Doc();
    float r = 0;
    if (!DialogFields::ReadNumber("Radius", radius, r)) return false;
    const auto line = ElementWithID(doc.gLines, Trimmed(normalLine));
    const auto centre = ElementWithID(doc.gPoints, Trimmed(centrePoint));
    if (!line || !line->pBegin || !line->pEnd || !centre) return RefuseObjectGone();
    // Written as a negated comparison so that a NaN distance is refused along with zero.
    if (!(Geometry::Distance(*line->pBegin, *line->pEnd) > 0))
        return DialogFields::RefuseIllegalData("The \"Normal Line\" has no length.");
    const std::string id = doc.TakeNextID("CR");
    doc.gCircles.Add(id, false, 2, 1, 0, CircleKind::Spatial, OwnCopy(*line->pBegin), OwnCopy(*line->pEnd),
                     OwnCopy(*centre), r, id);
    // The numbers 1, 2 and 3 tell the parents' roles apart: line begin, line end, centre.
    Link(line->pBegin->ID, LinkKind::Circle, id, 1, CircleKind::Spatial);
    Link(line->pEnd->ID, LinkKind::Circle, id, 2, CircleKind::Spatial);
    Link(centre->ID, LinkKind::Circle, id, 3, CircleKind::Spatial);
    Done();
    Ui().RequestRedraw();
    return true;
}
