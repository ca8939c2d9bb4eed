// What OK of the swept-surface dialogs does once the scratch surface sampled: the edited surface and
// its selection copy take it, or it joins the document as a new one under the ID it was given; one
// snapshot when it changed.
#pragma once

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"

#include <memory>
#include <string>

namespace SweptSurfaceCommit {

template <class Surface, class Collection>
void Commit(const std::shared_ptr<Surface>& made, const std::shared_ptr<Surface>& edited, const std::string& editedID,
            Collection& all, const Collection& selection) {
    DocumentContainer& doc = Doc();
    bool changed = true;
    if (edited) {
        changed = made->Save() != edited->Save();
        *edited = *made;
        doc.changed.Mark(edited);
        if (const auto copy = DocumentQueries::ElementWithID(selection, editedID); copy && copy != edited) *copy = *made;
    } else {
        static_cast<KeyedCollection<Surface>&>(all).Add(made, made->ID);
    }
    doc.gEditMode = 0;
    if (changed) DocumentIO::PushUndo();
    doc.Ui().RequestRedraw();
}

}  // namespace SweptSurfaceCommit
