// The surface-of-rotation dialog: opening, the Select buttons and OK.
#include "window/RotationSurfaceDialog.h"

#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "window/SweptSurfaceChecks.h"
#include "window/SweptSurfaceCommit.h"

// Collects an angle, a centre or axis and an object, and makes a surface of rotation from them.
// Form_Load binds the dialog to an existing surface through editedID_; while that is empty, Ok
// makes a new one. The Select buttons copy IDs from the selection, the centre first, because the
// kinds SelectObject accepts depend on it. Ok builds the surface on a separate object and commits
// it only when GetPoints succeeds.
void RotationSurfaceDialog::Form_Load() {
    DocumentContainer& doc = Doc();
    // An ID of another kind, such as one starting with "LN", leaves the default texts in place and
    // editedID_ empty.
    if (doc.gEditMode == 0 || doc.gEditID.rfind("SR", 0) != 0) return;
    const auto s = DocumentQueries::ElementWithID(doc.gRotationSurfaces, doc.gEditID);
    if (!s) return;
    // Only the ID is kept, so Ok looks the surface up again and notices when it has gone in the
    // meantime.
    editedID_ = s->ID;
    Angle = s->RotAngle;
    CentreOrAxis = s->RotCenterID;
    Object = s->RotObjID;
}

void RotationSurfaceDialog::SelectCentreOrAxis() {
    const DocumentContainer& doc = Doc();
    CentreOrAxis.clear();
    // The last item is taken here, but SelectObject takes the first: with PT1 and then PT2
    // selected, PT2 becomes the centre and PT1 the object.
    if (doc.gSelPoints.count() > 0)
        CentreOrAxis = " " + doc.gSelPoints.Item(doc.gSelPoints.count())->ID;
    else if (doc.gSelLines.count() > 0)
        CentreOrAxis = " " + doc.gSelLines.Item(doc.gSelLines.count())->ID;
}

namespace {

// Copies the ID of the selection's first item into text. An empty selection returns false and
// leaves text alone, so calls can be chained with || and the first filled selection wins.
template <class Collection>
bool TakeFirst(const Collection& selection, std::string& text) {
    if (selection.count() == 0) return false;
    text = selection.Item(1)->ID;
    return true;
}

// One object as both the axis (or centre) and what turns about it sweeps nothing.
void RefuseTurningAboutItself(const std::string& id) {
    // Only the prefix chooses the wording: an ID that does not start with "PT" is called the axis.
    const bool point = id.rfind("PT", 0) == 0;
    Ui().MsgBox("\"" + id + "\" is both the " + (point ? "center point" : "rotating axis") +
                    " and the rotated object: turned about itself, it makes no surface.",
                UserInterface::OkOnly, AppTitle::kText);
}

}  // namespace

// Points, lines and 2D curves can turn about a centre or an axis and are tried first; the other
// kinds are tried only about a line. When nothing selected fits, Object keeps its text.
void RotationSurfaceDialog::SelectObject() {
    const DocumentContainer& doc = Doc();
    // SelectCentreOrAxis puts a blank before the ID; left in, it would make the test for "LN"
    // below fail.
    const std::string centre = SweptSurfaceChecks::Trimmed(CentreOrAxis);
    if (centre.empty()) {
        Ui().MsgBox("Please select a rotating axis or center point first.", UserInterface::OkOnly, AppTitle::kText);
        return;
    }
    if (TakeFirst(doc.gSelPoints, Object) || TakeFirst(doc.gSelLines, Object) || TakeFirst(doc.gSelFunCurves, Object))
        return;
    if (centre.rfind("LN", 0) != 0) return;
    if (TakeFirst(doc.gSelCircles, Object) || TakeFirst(doc.gSelArcs, Object) || TakeFirst(doc.gSelRegions, Object) ||
        TakeFirst(doc.gSelSectorSurfaces, Object) || TakeFirst(doc.gSelRibbonSurfaces, Object))
        return;
    // The selected surfaces can include other graphs, so the walk looks for the first ID starting
    // with "C3" instead of taking item 1.
    for (const auto& graph : doc.gSelSurfaces)
        if (graph->ID.rfind("C3", 0) == 0) {
            Object = graph->ID;
            return;
        }
}

// Each refusal returns before Commit, so the surfaces in the document stay as they were. The texts
// are trimmed once at the top, and the trimmed forms are what gets checked and stored.
bool RotationSurfaceDialog::Ok() {
    DocumentContainer& doc = Doc();
    const std::string angle = SweptSurfaceChecks::Trimmed(Angle), centre = SweptSurfaceChecks::Trimmed(CentreOrAxis),
                      object = SweptSurfaceChecks::Trimmed(Object);
    const auto edited = editedID_.empty() ? nullptr : DocumentQueries::ElementWithID(doc.gRotationSurfaces, editedID_);
    // A null edited can mean a new surface or one that has gone; EditedGone tells the two apart by
    // editedID_.
    if (SweptSurfaceChecks::EditedGone(editedID_, edited != nullptr)) return false;
    // A new surface takes its number first: a refused OK leaves it used.
    const std::string id = edited ? edited->ID : doc.TakeNextID("SR");
    if (!SweptSurfaceChecks::Names(centre) || !SweptSurfaceChecks::Names(object)) {
        SweptSurfaceChecks::ReportMissing();
        doc.gEditMode = 0;
        return false;
    }
    // Compared after trimming, so " PT1" and "PT1" count as the same object.
    if (centre == object) {
        RefuseTurningAboutItself(object);
        return false;
    }
    if (!SweptSurfaceChecks::Converts("Angle", angle)) return false;
    // The surface is sampled on a scratch copy: the document changes only when it can be built.
    auto made = std::make_shared<CRotationSurface>();
    // An edited surface is copied whole, so its name and look survive and only the three texts
    // change. A new one starts from the defaults below.
    if (edited) {
        *made = *edited;
    } else {
        made->NameS = "Untitled";
        made->StepU = 30;
        made->StepV = 30;
        made->FillStyle = SweptSurface::ColourMap;
        made->FirstColor = 255;
        made->Material = 3;
        made->Show = SweptSurface::ShowFaces;
        made->Smoothness = SweptSurface::Smoothest;
        made->DrawMode = SweptSurface::OwnLook;
    }
    made->RotCenterID = centre;
    made->RotObjID = object;
    made->RotAngle = angle;
    made->ID = id;
    // Samples the surface from the fields set above, so it has to follow them. On failure the
    // scratch copy is dropped and the user is told why.
    if (!made->GetPoints()) {
        SweptSurfaceChecks::ReportNotMade({{"The angle", &angle}}, object, centre.rfind("PT", 0) == 0);
        return false;
    }
    SweptSurfaceCommit::Commit(made, edited, editedID_, doc.gRotationSurfaces, doc.gSelRotationSurfaces);
    return true;
}
