// Undo snapshots written from kept records: each is the whole document text, a push after a small
// change shares every chunk it did not touch with the snapshot before (whole blocks, and the pieces
// of the records after the last whole block), and objects added, removed, replaced or restored by an
// undo are written as they now are.
#include "document/DocumentHistory.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/RecordBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::PushUndo;

std::string PointID(int i) { return DocumentContainer::FormatID("PT", i); }

// n points in a row, labelled, with the base snapshot taken.
void Points(int n) {
    for (int i = 1; i <= n; ++i) DocumentTest::AddPoint(PointID(i), float(i), 0, 0, "P" + std::to_string(i));
    Doc().gIDNum = n;
    DocumentIO::ResetUndo();
}

const SnapshotText& Current() { return Doc().undo.Current(); }

// The chunks two snapshots hold apart.
size_t ChunksApart(const SnapshotText& a, const SnapshotText& b) {
    size_t apart = a.Chunks().size() > b.Chunks().size() ? a.Chunks().size() - b.Chunks().size()
                                                         : b.Chunks().size() - a.Chunks().size();
    for (size_t i = 0; i < std::min(a.Chunks().size(), b.Chunks().size()); ++i)
        apart += a.Chunks()[i] != b.Chunks()[i] ? 1 : 0;
    return apart;
}

TEST(SnapshotWriter, AChangedObjectWritesItsBlockAgainAndSharesTheOthers) {
    Points(5 * int(RecordBlocks::kBlock));
    const SnapshotText before = Current();
    const auto point = Doc().gPoints.Item(PointID(100));
    point->x = -7;
    Doc().changed.Mark(point);
    PushUndo();
    EXPECT_EQ(Current().Text(), GetUndoVar());
    EXPECT_EQ(ChunksApart(before, Current()), 1u);

    const SnapshotText after = Current();
    PushUndo();  // nothing changed: the very same chunks
    EXPECT_EQ(ChunksApart(after, Current()), 0u);
}

// The records in the chunks of after that before does not hold: those the push wrote again.
size_t RecordsWritten(const SnapshotText& before, const SnapshotText& after) {
    const auto held = before.Chunks();
    const std::set<SnapshotText::Chunk> kept(held.begin(), held.end());
    size_t records = 0;
    for (const auto& chunk : after.Chunks()) {
        if (kept.count(chunk)) continue;
        for (size_t at = chunk->find(";;"); at != std::string::npos; at = chunk->find(";;", at + 2)) ++records;
    }
    return records;
}

// The pages two snapshots hold apart.
size_t PagesApart(const SnapshotText& a, const SnapshotText& b) {
    size_t apart = a.Pages().size() > b.Pages().size() ? a.Pages().size() - b.Pages().size()
                                                       : b.Pages().size() - a.Pages().size();
    for (size_t i = 0; i < std::min(a.Pages().size(), b.Pages().size()); ++i)
        apart += a.Pages()[i] != b.Pages()[i] ? 1 : 0;
    return apart;
}

// A snapshot holds its blocks in shared pages: objects appended to a large collection, or a mark on
// its first object, give a snapshot that holds every other page of the one before.
TEST(SnapshotWriter, APushMakesAgainOnlyThePagesOfTheBlocksItRewrote) {
    const int n = int(RecordBlocks::kBlock * RecordBlocks::kPage) + 3;
    Points(n);
    const SnapshotText base = Current();
    DocumentTest::AddPoint("PT9001", 1, 2, 3, "new");
    PushUndo();
    EXPECT_EQ(Current().Text(), GetUndoVar());
    EXPECT_EQ(PagesApart(base, Current()), 1u) << "the last page";
    EXPECT_EQ(ChunksApart(base, Current()), 1u) << "the last block";

    const SnapshotText appended = Current();
    const auto first = Doc().gPoints.Item(1);
    first->x = -7;
    Doc().changed.Mark(first);
    PushUndo();
    EXPECT_EQ(Current().Text(), GetUndoVar());
    EXPECT_EQ(PagesApart(appended, Current()), 1u) << "the first page";
}

// Structural changes need no marks: the records are found by their objects wherever they moved.
TEST(SnapshotWriter, AddedRemovedAndReplacedObjectsAreWrittenAsTheyAre) {
    struct Case {
        const char* name;
        std::function<void()> change;
        size_t recordsWritten;
    };
    constexpr size_t kBlock = RecordBlocks::kBlock;
    const int n = 3 * int(kBlock);
    const Case cases[] = {
        {"appended", [] { DocumentTest::AddPoint("PT9001", 1, 2, 3, "new"); }, 1},
        // the rest of the last block, now after the last whole block
        {"last removed", [n] { Doc().gPoints.Remove(PointID(n)); }, kBlock - 1},
        {"first removed", [] { Doc().gPoints.Remove(PointID(1)); }, 3 * kBlock - 1},
        {"removed and added under its ID",
         [] {
             Doc().gPoints.Remove(PointID(70));
             DocumentTest::AddPoint(PointID(70), 4, 4, 4, "again");
         },
         2 * kBlock},
        {"every other removed",
         [n] {
             for (int i = 2; i <= n; i += 2) Doc().gPoints.Remove(PointID(i));
         },
         3 * kBlock / 2},
        {"all removed", [] { Doc().gPoints.Clear(); }, 0},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        Points(n);
        const SnapshotText before = Current();
        c.change();
        PushUndo();
        EXPECT_EQ(Current().Text(), GetUndoVar()) << c.name;
        EXPECT_EQ(RecordsWritten(before, Current()), c.recordsWritten) << c.name;
    }
}

// The records after the last whole block lie in pieces: an append writes again the last piece, not
// the block, until the pieces make a whole block and are joined into one. A mark there writes again
// its piece. Every snapshot is the document's text, and so is the next after a mark in a chunk just
// joined (its records found where the join put them).
TEST(SnapshotWriter, ObjectsAfterTheLastWholeBlockAreWrittenInPieces) {
    struct Case {
        const char* name;
        size_t points;  // the document's points, all as the base holds them
        std::function<void()> change;
        size_t recordsWritten;
    };
    constexpr size_t kBlock = RecordBlocks::kBlock, kPiece = RecordBlocks::kPiece;
    const auto append = [](int k) {
        return [k] {
            for (int i = 0; i < k; ++i) DocumentTest::AddPoint("PT" + std::to_string(9001 + i), 1, 2, 3, "new");
        };
    };
    const auto mark = [](size_t position) {
        return [position] {
            const auto point = Doc().gPoints.Item(static_cast<long>(position));
            point->x = -7;
            Doc().changed.Mark(point);
        };
    };
    const Case cases[] = {
        {"one appended to a full piece", 2 * kBlock + 2 * kPiece, append(1), 1},
        {"one appended to a piece of four", 2 * kBlock + 2 * kPiece + 4, append(1), 5},
        {"a piece's worth appended to a piece of five", 2 * kBlock + 5, append(int(kPiece)), kPiece + 5},
        {"the last record of a block appended", 3 * kBlock - 1, append(1), kBlock},
        {"a block filled and one more appended", 3 * kBlock - 2, append(3), kBlock + 1},
        {"marked in a full piece", 2 * kBlock + 20, mark(2 * kBlock + 11), kPiece},
        {"marked in the last piece", 2 * kBlock + 20, mark(2 * kBlock + 19), 4},
        {"marked in a whole block before pieces", 2 * kBlock + 20, mark(kBlock + 1), kBlock},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        Points(int(c.points));
        const SnapshotText before = Current();
        c.change();
        PushUndo();
        EXPECT_EQ(Current().Text(), GetUndoVar()) << c.name;
        EXPECT_EQ(RecordsWritten(before, Current()), c.recordsWritten) << c.name;

        const SnapshotText after = Current();
        mark(2 * kBlock + 1)();  // the first record after the second block
        PushUndo();
        EXPECT_EQ(Current().Text(), GetUndoVar()) << c.name << ", then a mark after the second block";
        EXPECT_LE(RecordsWritten(after, Current()), kBlock) << c.name << ", then a mark after the second block";
    }
}

// After an undo every object is new; the next push writes them all and shares the unchanged blocks.
TEST(SnapshotWriter, TheFirstPushAfterAnUndoWritesTheRestoredDocument) {
    Points(2 * int(RecordBlocks::kBlock));
    const SnapshotText base = Current();
    DocumentTest::AddPoint("PT9001", 1, 2, 3, "new");
    Doc().gLines.Add("LN9002", 1, 2, 1, 0, Position::FigurePoint(PointID(1)), Position::FigurePoint(PointID(2)), 0,
                     "", "", "LN9002");
    PushUndo();
    ASSERT_TRUE(DocumentIO::Undo());
    PushUndo();
    EXPECT_EQ(Current().Text(), GetUndoVar());
    EXPECT_EQ(Current().Text().find("LN9002"), std::string::npos);  // no line is left in the snapshot
    EXPECT_EQ(ChunksApart(base, Current()), 0u);
}

}  // namespace
