// The extrusion dialog: opening, Select, OK and Cancel.
#include "window/ExtrusionSurfaceDialog.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "window/SweptSurfaceChecks.h"
#include "window/SweptSurfaceCommit.h"

// Carries an extruded surface's vector and object between the dialog's texts and the document.
// Loading binds the dialog to the surface the edit protocol names by storing its ID, and that
// stored ID later decides whether OK changes a surface or makes one. OK checks the texts, builds
// the surface on a scratch object and hands it to the commit step once sampling succeeds.
void ExtrusionSurfaceDialog::Form_Load() {
    DocumentContainer& doc = Doc();
    if (doc.gEditMode == 0 || doc.gEditID.rfind("SS", 0) != 0) return;
    const auto s = DocumentQueries::ElementWithID(doc.gExtrudedSurfaces, doc.gEditID);
    if (!s) return;
    editedID_ = s->ID;
    Dx = s->DX;
    Dy = s->DY;
    Dz = s->DZ;
    Object = s->ObjID;
}

void ExtrusionSurfaceDialog::SelectObject() {
    const DocumentContainer& doc = Doc();
    bool taken = false;
    // Generic because the collections differ in type. The first collection with a member sets
    // taken and the later calls do nothing, so the call order is the priority: with a point and a
    // circle selected, the point is used.
    const auto take = [&](const auto& selection) {
        if (taken || selection.count() == 0) return;
        Object = selection.Item(1)->ID;
        taken = true;
    };
    take(doc.gSelPoints);
    take(doc.gSelLines);
    take(doc.gSelFunCurves);
    take(doc.gSelArcs);
    take(doc.gSelCircles);
    take(doc.gSelRegions);
    take(doc.gSelSectorSurfaces);
    take(doc.gSelRibbonSurfaces);
    if (taken) return;
    for (const auto& graph : doc.gSelSurfaces)
        if (graph->ID.rfind("C3", 0) == 0) {
            Object = graph->ID;
            return;
        }
}

bool ExtrusionSurfaceDialog::Ok() {
    DocumentContainer& doc = Doc();
    const auto Trimmed = SweptSurfaceChecks::Trimmed;
    const std::string dx = Trimmed(Dx), dy = Trimmed(Dy), dz = Trimmed(Dz), object = Trimmed(Object);
    const auto edited = editedID_.empty() ? nullptr : DocumentQueries::ElementWithID(doc.gExtrudedSurfaces, editedID_);
    // A null edited means either a new surface or one deleted meanwhile; the stored ID tells the
    // two apart.
    if (SweptSurfaceChecks::EditedGone(editedID_, edited != nullptr)) return false;
    // A new surface takes its number first: a refused OK leaves it used.
    const std::string id = edited ? edited->ID : doc.TakeNextID("SS");
    if (!SweptSurfaceChecks::Names(object)) {
        SweptSurfaceChecks::ReportMissing();
        doc.gEditMode = 0;
        return false;
    }
    for (const auto& [caption, text] : {std::pair{"Dx", &dx}, {"Dy", &dy}, {"Dz", &dz}})
        if (!SweptSurfaceChecks::Converts(caption, *text)) return false;
    // The surface is sampled on a scratch copy: the document changes only when it can be built.
    auto made = std::make_shared<CExtrudedSurface>();
    // Starting from a copy keeps the edited surface's look, since the dialog's own fields are just
    // the vector and the object.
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
        made->ColorName = "Rainbow";
    }
    made->ObjID = object;
    made->DX = dx;
    made->DY = dy;
    made->DZ = dz;
    made->ID = id;
    if (!made->GetPoints()) {
        SweptSurfaceChecks::ReportNotMade({{"Dx", &dx}, {"Dy", &dy}, {"Dz", &dz}}, object, false);
        return false;
    }
    SweptSurfaceCommit::Commit(made, edited, editedID_, doc.gExtrudedSurfaces, doc.gSelExtrudedSurfaces);
    return true;
}

void ExtrusionSurfaceDialog::Cancel() { Doc().gEditMode = 0; }
