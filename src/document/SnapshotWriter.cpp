// Writing a snapshot from the kept records and the changed objects.
#include "document/SnapshotWriter.h"

#include "document/DocumentContainer.h"
#include "document/DocumentWriter.h"

#include <utility>

SnapshotText SnapshotWriter::Write(const DocumentContainer& doc, ChangedObjects& changed) {
    std::string header = DocumentIO::HeaderRecord();
    if (!header_ || *header_->front() != header)
        header_ = std::make_shared<const std::vector<SnapshotText::Chunk>>(
            1, std::make_shared<const std::string>(std::move(header)));
    std::vector<SnapshotText::Page> pages{header_};
    // Players are few and their records hold their animations': they are written every time.
    for (const auto& player : doc.gPlayers) changed.Mark(player);
    // A locus's record follows its player's steps and its trace, an intersecting line's its look:
    // both are few and written every time.
    for (const auto& locus : doc.gLoci) changed.Mark(locus);
    for (const auto& line : doc.gIntersectionLines) changed.Mark(line);
    size_t index = 0;
    DocumentIO::ForEachWrittenCollection(doc, [&](const auto& collection) {
        RecordBlocks& blocks = collections_.at(index++);
        blocks.Update(collection, changed);
        pages.insert(pages.end(), blocks.Pages().begin(), blocks.Pages().end());
    });
    changed.Clear();
    return SnapshotText(std::move(pages));
}

void SnapshotWriter::ForgetObjects() {
    for (RecordBlocks& blocks : collections_) blocks.ForgetObjects();
}
