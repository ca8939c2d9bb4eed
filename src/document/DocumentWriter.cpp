// Writing the document text from the collections.
#include "document/DocumentWriter.h"

#include "document/DocumentContainer.h"
#include "figures/RecordFields.h"

namespace DocumentIO {

namespace {

template <class Collection>
void AppendRecords(std::string& text, const Collection& collection) {
    for (const auto& object : collection) text += object->Save();
}

}  // namespace

std::string HeaderRecord() {
    using RecordFields::Flag;
    const ViewState& view = Doc().view;
    return std::string("GL Ver3.00 ") + (view.gDimType == 3 ? "2 " : "1 ") + Flag(view.gShowAxis) + ' ' +
           Flag(view.gShowGrid) + ' ' + Flag(view.gSnap) + ' ' + Flag(view.gShowCoord) + ";;";
}

std::string GetUndoVar() {
    const DocumentContainer& doc = Doc();
    std::string text = HeaderRecord();
    text.reserve(static_cast<size_t>(doc.gPoints.count() + doc.gLines.count()) * 96 + 4096);
    AppendRecords(text, doc.gPoints);
    AppendRecords(text, doc.gLines);
    AppendRecords(text, doc.gCircles);
    AppendRecords(text, doc.gArcs);
    AppendRecords(text, doc.gRegions);
    return text;
}

}  // namespace DocumentIO
