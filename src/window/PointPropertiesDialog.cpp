// The point property dialog's logic.
#include "window/PointPropertiesDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/PointLabels.h"
#include "expr/ExpressionText.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "scene/SceneView.h"
#include "tools/DependantPlacement.h"

namespace {

// The point the edit protocol names; null when there is none.
std::shared_ptr<Position> EditedPoint() {
    return DocumentQueries::ElementWithID(Doc().gPoints, Doc().gEditID);
}

// One coordinate box: cleaned, written back and read as one number.
bool ReadBox(const char* caption, std::string& box, float& value) {
    return DialogFields::ReadCleaned(caption, ExpressionText::CleanExpressionText, box, value);
}

// The flexible and vertical-extension points built on this one, placed again after it moved, as a
// drag places them.
void PlaceDependent(const Position& point) {
    // One flag serves the whole loop, so a later Place call sees what an earlier one set.
    bool reported = false;
    for (const auto& d : DependantPlacement::DependantsOf(point.ID)) {
        // The old place is kept because Place moves the point, and UpdateLinked needs the shift.
        const float oldX = d->x, oldY = d->y, oldZ = d->z;
        // A point that could not be placed is neither marked nor passed on to its linked objects.
        if (!DependantPlacement::Place(*d, reported)) continue;
        Doc().changed.Mark(d);
        if (const auto helper = DocumentQueries::ElementWithID(Doc().gPoints, d->LKID3)) Doc().changed.Mark(helper);
        d->UpdateLinked(d->x - oldX, d->y - oldY, d->z - oldZ, 0);
    }
}

// The points following this one move by the same change.
void MoveFollowers(const Position& point, float dx, float dy, float dz) {
    for (int32_t i = 1; i <= point.ChildNum; ++i) {
        const auto child = DocumentQueries::ElementWithID(Doc().gPoints, point.Child(i));
        // Children that are not points are not found in gPoints and come back null. Points of
        // other kinds are left alone here.
        if (!child || child->ptype != PointKind::Following) continue;
        // If the point went from x = 1 to x = 4, dx is 3 and a follower at x = 5 moves to 8.
        child->SetCoordinates(child->x + dx, child->y + dy, child->z + dz);
        // UpdateLinked1 is given the new position, whereas UpdateLinked takes the shift.
        child->UpdateLinked1(child->x, child->y, child->z, 0);
    }
}

}  // namespace

void PointPropertiesDialog::Form_Load() {
    // These defaults come before the early returns, so they also hold for a new point and for one
    // that is no longer found.
    SymbolIndex = 0;
    SizeText = "2";
    CoordinatesEnabled = true;
    if (!DialogFields::EditsExisting("PT")) return;
    const auto point = EditedPoint();
    if (!point) return;
    // Only free and following points can be moved by typing. Ok reads this flag again to decide
    // whether the coordinate boxes count.
    CoordinatesEnabled = point->ptype == PointKind::Free || point->ptype == PointKind::Following;
    Label = point->PLabel;
    HideLabel = point->HideLabel;
    Hide = point->Hide;
    XText = ShownNumber::Format(point->x);
    YText = ShownNumber::Format(point->y);
    ZText = ShownNumber::Format(point->z);
    SwatchColour = point->ForeColor;
    // PositionOf may give -1 for a symbol the list lacks; Apply then leaves the symbol alone.
    SymbolIndex = DialogFields::PositionOf(point->Symbol, DialogFields::Symbols());
    SizeText = std::to_string(point->Size);
}

bool PointPropertiesDialog::ReadCoordinates(float& x, float& y, float& z) {
    // The boxes are read in the order Y, X, Z, and the first failure ends the reading, so the
    // boxes after it are not cleaned.
    return ReadBox("Y", YText, y) && ReadBox("X", XText, x) && ReadBox("Z", ZText, z);
}

bool PointPropertiesDialog::Ok() {
    DocumentContainer& doc = Doc();
    const bool editing = DialogFields::EditsKind("PT");
    const auto point = editing ? EditedPoint() : nullptr;
    // Starting from the point's own coordinates makes the shift below zero when the boxes are not
    // read.
    float x = point ? point->x : 0, y = point ? point->y : 0, z = point ? point->z : 0;
    // Disabled boxes of a constructed point are not read: the point keeps its exact place.
    if ((CoordinatesEnabled || !point) && !ReadCoordinates(x, y, z)) return false;
    int16_t size = 0;
    if (!DialogFields::ReadWidth("Size", SizeText, size)) return false;
    // The edited point has gone, so the dialog reports it and closes. Without this test the code
    // below would take the null point for a request to create one.
    if (editing && !point) {
        DialogFields::ReportObjectGone();
        return true;
    }
    DialogFields::AsOneChange([&] {
        if (doc.sceneView->gShowPointCoord && doc.view.gDimType == 3) doc.sceneView->gCoordPoint->SetCoordinates(x, y, z);
        if (!point) {
            CreatePoint(x, y, z, size);
            return;
        }
        // The shift must be taken before Apply overwrites the coordinates; afterwards it would be
        // zero.
        const float dx = x - point->x, dy = y - point->y, dz = z - point->z;
        Apply(*point, x, y, z, size);
        // The selection can hold a separate object with the same ID, which needs the same values.
        // When both are one object, the second Apply is skipped.
        if (const auto copy = DocumentQueries::ElementWithID(doc.gSelPoints, point->ID); copy && copy != point)
            Apply(*copy, x, y, z, size);
        // Linked objects, dependent points and followers come after Apply, since they are placed
        // by the point's new position or its shift.
        point->UpdateLinked(dx, dy, dz, 0);
        PlaceDependent(*point);
        MoveFollowers(*point, dx, dy, dz);
        doc.gEditMode = 0;
    });
    doc.Ui().RequestRedraw();
    return true;
}

void PointPropertiesDialog::Apply(Position& point, float x, float y, float z, int16_t size) const {
    point.PLabel = Label;
    point.HideLabel = HideLabel;
    point.Hide = Hide;
    point.SetCoordinates(x, y, z);
    point.ForeColor = SwatchColour;
    point.Size = size;
    // Position 0 is stored as symbol 1, and a negative position keeps the point's present symbol.
    if (SymbolIndex >= 0) point.Symbol = SymbolIndex + 1;
}

void PointPropertiesDialog::CreatePoint(float x, float y, float z, int16_t size) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    const auto point = doc.gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id);
    doc.gLastLabel = DocumentQueries::NextLabel();
    point->SetDrawMode(DrawMode::Own);
    point->ptype = PointKind::Free;
    // A new point has no earlier symbol to keep, so a missing choice becomes the first in the
    // list.
    if (SymbolIndex < 0) SymbolIndex = 0;
    // Apply runs last so that the dialog's label, colour, size and symbol replace whatever the new
    // point started with.
    Apply(*point, x, y, z, size);
}
