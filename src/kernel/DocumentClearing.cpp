// Hiding, unselecting and deleting over every collection of the document.
#include "kernel/DocumentClearing.h"

#include "document/DocumentContainer.h"
#include "kernel/DocumentLookup.h"

namespace modInterDraw {

namespace {

// Hides the element of the document collection named by each element of the selection set.
template <class Collection>
void HideNamed(const Collection& selection, const Collection& document) {
    for (const auto& selected : selection)
        if (auto element = ElementWithID(document, selected->ID)) element->Hide = true;
}

}  // namespace

void HideSelected() {
    DocumentContainer& doc = Doc();
    HideNamed(doc.gSelPoints, doc.gPoints);
    HideNamed(doc.gSelLines, doc.gLines);
    HideNamed(doc.gSelRegions, doc.gRegions);
    HideNamed(doc.gSelCircles, doc.gCircles);
    HideNamed(doc.gSelArcs, doc.gArcs);
}

void ClearSelection() {
    DocumentContainer& doc = Doc();
    doc.gSelPoints.Clear();
    doc.gSelLines.Clear();
    doc.gSelRegions.Clear();
    doc.gSelCircles.Clear();
    doc.gSelArcs.Clear();
}

void DeleteAll() {
    ClearSelection();
    DocumentContainer& doc = Doc();
    doc.gPoints.Clear();
    doc.gLines.Clear();
    doc.gRegions.Clear();
    doc.gCircles.Clear();
    doc.gArcs.Clear();
}

}  // namespace modInterDraw
