// Making and changing canvas buttons from their dialogs.
#include "annotations/NewButton.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/OverlayPlacement.h"

namespace NewButton {

// Makes, finds and changes the document's canvas buttons for a dialog. The dialog gets its button
// from Edited, checks it with StillThere before writing, then writes through Change. With no
// button to edit it calls Add instead.
std::shared_ptr<CButton> Add(int16_t kind, const std::string& label, std::vector<std::string> list,
                             int16_t pathType, const std::string& para1) {
    DocumentContainer& d = Doc();
    const std::string id = d.TakeNextID("BT");
    CButton sized;
    sized.Label = label;
    // Must run before gNotePosX and gNotePosY are read below; the temporary button only supplies
    // the width its label needs.
    OverlayPlacement::LowerCursor(OverlayPlacement::ButtonExtent(sized.Width()), kCursorStep);
    auto button = d.gButtons.Add(id, kind, d.gNotePosX, d.gNotePosY, false, std::move(list), label, pathType, para1, id);
    d.gNotePosY -= kCursorStep;
    d.gEditMode = 0;
    DocumentIO::PushUndo();
    d.Ui().RequestRedraw();
    return button;
}

std::shared_ptr<CButton> Edited() {
    DocumentContainer& d = Doc();
    // rfind from position 0 tests the prefix alone: "BT7" passes, "PT7" falls through to the
    // reset.
    if (d.gEditMode != 0 && d.gEditID.rfind("BT", 0) == 0)
        if (auto button = DocumentQueries::ElementWithID(d.gButtons, d.gEditID)) return button;
    d.gEditMode = 0;
    return nullptr;
}

bool StillThere(const std::shared_ptr<CButton>& button) {
    // Compares the object itself, so another button now holding the same ID does not count.
    if (DocumentQueries::ElementWithID(Doc().gButtons, button->ID) == button) return true;
    DialogFields::ReportObjectGone();
    return false;
}

void Change(const std::shared_ptr<CButton>& button, const std::function<void(CButton&)>& change) {
    DocumentContainer& d = Doc();
    DialogFields::AsOneChange([&] {
        change(*button);
        d.changed.Mark(button);
        // A separate selected copy gets the same change, so the callback may run twice and must
        // not move its captured data away.
        if (const auto copy = DocumentQueries::ElementWithID(d.gSelButtons, button->ID); copy && copy != button)
            change(*copy);
    });
    d.gEditMode = 0;
    d.Ui().RequestRedraw();
}

}  // namespace NewButton
