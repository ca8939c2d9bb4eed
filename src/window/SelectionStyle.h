// Walking a selection set into the document objects it names, for the style dialogs.
#pragma once

#include "document/DocumentLookup.h"

namespace SelectionStyle {

// Calls write on the document object of every copy in the selection set that passes keep; copies
// whose ID the document no longer holds are passed over.
template <class Collection, class Keep, class Write>
void ForSelected(const Collection& selection, const Collection& document, Keep keep, Write write) {
    for (long i = 1; i <= selection.count(); ++i) {
        const auto copy = selection.Item(i);
        if (!keep(*copy)) continue;
        if (const auto object = DocumentQueries::ElementWithID(document, copy->ID)) write(*object);
    }
}

template <class Collection, class Write>
void ForSelected(const Collection& selection, const Collection& document, Write write) {
    ForSelected(selection, document, [](const auto&) { return true; }, write);
}

}  // namespace SelectionStyle
