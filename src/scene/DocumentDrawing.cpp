// Drawing the document's figures in their fixed order.
#include "scene/DocumentDrawing.h"

#include "document/DocumentContainer.h"

namespace DocumentDrawing {
namespace {

template <class Collection>
void DrawEach(const Collection& collection) {
    const long count = collection.count();
    for (long i = 1; i <= count; ++i) collection.Item(i)->Draw();
}

}  // namespace

void DrawFigures() {
    const auto& doc = Doc();
    DrawEach(doc.gRegions);
    DrawEach(doc.gLines);
    DrawEach(doc.gCircles);
    DrawEach(doc.gArcs);
    DrawEach(doc.gPoints);
}

}  // namespace DocumentDrawing
