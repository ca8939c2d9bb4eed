// Writes undo snapshots: keeps the records of the last snapshot and writes again only the header and
// the records of the objects added, moved in their collection or marked changed since.
#pragma once

#include "document/ChangedObjects.h"
#include "document/RecordBlocks.h"
#include "document/SnapshotText.h"

#include <array>

class DocumentContainer;

class SnapshotWriter {
public:
    // The document text as a snapshot, the same text DocumentIO::GetUndoVar writes. Clears the marks.
    SnapshotText Write(const DocumentContainer& doc, ChangedObjects& changed);
    // After the document's objects were replaced (an undo, a redo, an opened document): the next
    // snapshot writes every record, sharing the blocks that come out as they were.
    void ForgetObjects();

private:
    static constexpr size_t kCollections = 18;

    SnapshotText::Page header_;  // the header record alone
    std::array<RecordBlocks, kCollections> collections_;
};
