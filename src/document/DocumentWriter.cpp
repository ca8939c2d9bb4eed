// Writing the document text from the collections.
#include "document/DocumentWriter.h"

#include "document/DocumentContainer.h"
#include "figures/RecordFields.h"

namespace DocumentIO {

namespace {

template <class Text, class Collection>
void AppendRecords(Text& text, const Collection& collection) {
    for (const auto& object : collection) text += object->Save();
}

template <class Text>
Text WriteDocument() {
    const DocumentContainer& doc = Doc();
    Text text;
    text.reserve(static_cast<size_t>(doc.gPoints.count() + doc.gLines.count()) * 96 + 4096);
    text += HeaderRecord();
    AppendRecords(text, doc.gPoints);
    AppendRecords(text, doc.gLines);
    AppendRecords(text, doc.gCircles);
    AppendRecords(text, doc.gArcs);
    AppendRecords(text, doc.gRegions);
    AppendRecords(text, doc.gTexts);
    return text;
}

}  // namespace

std::string HeaderRecord() {
    using RecordFields::Flag;
    const ViewState& view = Doc().view;
    return std::string("GL Ver3.00 ") + (view.gDimType == 3 ? "2 " : "1 ") + Flag(view.gShowAxis) + ' ' +
           Flag(view.gShowGrid) + ' ' + Flag(view.gSnap) + ' ' + Flag(view.gShowCoord) + ";;";
}

std::string GetUndoVar() { return WriteDocument<std::string>(); }

SnapshotText GetUndoSnapshot() { return WriteDocument<SnapshotText>(); }

}  // namespace DocumentIO
