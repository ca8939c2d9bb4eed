// Undo snapshots written from kept records: each is the whole document text, a push after a small
// change shares every block it did not touch with the snapshot before, and objects added, removed,
// replaced or restored by an undo are written as they now are.
#include "document/DocumentHistory.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/RecordBlocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
        size_t piecesApartAtMost;
    };
    const int n = 3 * int(RecordBlocks::kBlock);
    const Case cases[] = {
        {"appended", [] { DocumentTest::AddPoint("PT9001", 1, 2, 3, "new"); }, 1},
        {"last removed", [n] { Doc().gPoints.Remove(PointID(n)); }, 1},
        {"first removed", [] { Doc().gPoints.Remove(PointID(1)); }, 3},
        {"removed and added under its ID",
         [] {
             Doc().gPoints.Remove(PointID(70));
             DocumentTest::AddPoint(PointID(70), 4, 4, 4, "again");
         },
         3},
        {"every other removed",
         [n] {
             for (int i = 2; i <= n; i += 2) Doc().gPoints.Remove(PointID(i));
         },
         3},
        {"all removed", [] { Doc().gPoints.Clear(); }, 3},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        Points(n);
        const SnapshotText before = Current();
        c.change();
        PushUndo();
        EXPECT_EQ(Current().Text(), GetUndoVar()) << c.name;
        EXPECT_LE(ChunksApart(before, Current()), c.piecesApartAtMost) << c.name;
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
