// The document text: a header record, then every object's record in the order of the collections.
#pragma once

#include "document/SnapshotText.h"

#include <string>

namespace DocumentIO {

// The whole document as one text, the form of files, undo snapshots and (without the header) the
// clipboard, with every animation at step 0 (animation/StepZeroWriting) and nothing hovered
// (HoverFreeWriting). Changes nothing.
std::string GetUndoVar();
// The same text as an undo snapshot. Only the records of objects added, moved in their collection or
// marked in Doc().changed since the last snapshot are written again; the marks are cleared.
SnapshotText GetUndoSnapshot();

// The header record: "GL", the version, the scene mode (1 for 2D, 2 for 3D) and the axes, grid,
// snap and coordinate-line flags.
std::string HeaderRecord();

// Calls visit(collection) for each collection the text holds, in the order of the text.
template <class Document, class Visit>
void ForEachWrittenCollection(Document& doc, Visit&& visit) {
    visit(doc.gPoints);
    visit(doc.gLines);
    visit(doc.gCircles);
    visit(doc.gArcs);
    visit(doc.gRegions);
    visit(doc.gFunCurves);
    visit(doc.gSurfaces);
    visit(doc.gRotationSurfaces);
    visit(doc.gExtrudedSurfaces);
    visit(doc.gSectorSurfaces);
    visit(doc.gRibbonSurfaces);
    visit(doc.gSpheres);
    visit(doc.gTexts);
    visit(doc.gNotes);
    visit(doc.gButtons);
    visit(doc.gPlayers);
    visit(doc.gIntersectionLines);
    visit(doc.gLoci);
}

}  // namespace DocumentIO
