// Writing a property dialog's fields back into the object the edit protocol names.
#pragma once

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

namespace EditedObject {

// Calls write on the edited object of document and on its copy in selection as one change, leaves
// the edit protocol and asks for a redraw; an object the document no longer holds is reported.
template <class Collection, class Write>
void WriteBack(Collection& document, Collection& selection, Write write) {
    DocumentContainer& doc = Doc();
    const auto object = DocumentQueries::ElementWithID(document, doc.gEditID);
    if (!object) {
        DialogFields::ReportObjectGone();
        return;
    }
    DialogFields::AsOneChange([&] {
        write(*object);
        if (const auto copy = DocumentQueries::ElementWithID(selection, object->ID); copy && copy != object)
            write(*copy);
        doc.gEditMode = 0;
    });
    doc.Ui().RequestRedraw();
}

}  // namespace EditedObject
