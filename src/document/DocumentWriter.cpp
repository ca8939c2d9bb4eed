// Writing the document text from the collections.
#include "document/DocumentWriter.h"

#include "animation/StepZeroWriting.h"
#include "document/DocumentContainer.h"
#include "document/HoverFreeRecord.h"
#include "figures/RecordFields.h"

namespace DocumentIO {

// The full text and the snapshot are both produced between creating a StepZeroWriting and calling
// its Restore; the former appends each record straight after the header, the latter leaves the
// work to the document's snapshotWriter.
std::string HeaderRecord() {
    using RecordFields::Flag;
    const ViewState& view = Doc().view;
    return std::string("GL Ver3.00 ") + (view.gDimType == 3 ? "2 " : "1 ") + Flag(view.gShowAxis) + ' ' +
           Flag(view.gShowGrid) + ' ' + Flag(view.gSnap) + ' ' + Flag(view.gShowCoord) + ";;";
}

std::string GetUndoVar() {
    StepZeroWriting stepZero;
    const DocumentContainer& doc = Doc();
    std::string text;
    // Only a first estimate: 10 points and 5 lines reserve 15 * 96 + 4096 = 5536 bytes, and the
    // string grows by itself for more.
    text.reserve(static_cast<size_t>(doc.gPoints.count() + doc.gLines.count()) * 96 + 4096);
    text += HeaderRecord();
    ForEachWrittenCollection(doc, [&](const auto& collection) {
        for (const auto& object : collection) text += HoverFreeRecord::Of(*object);
    });
    stepZero.Restore();
    return text;
}

SnapshotText GetUndoSnapshot() {
    StepZeroWriting stepZero;
    DocumentContainer& doc = Doc();
    SnapshotText snapshot = doc.snapshotWriter.Write(doc, doc.changed);
    stepZero.Restore();
    return snapshot;
}

}  // namespace DocumentIO
