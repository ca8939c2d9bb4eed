// Locus and intersecting-line records: the fields the readers take (trace points, flags after the
// points, a quoted colour-map name, renumbering in a merge), the text written again after an open, an
// undo and a merge, and records the readers reject.
#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

using DocumentTest::Read;

struct LocusCase {
    const char* record;
    int32_t ptNum;
    std::vector<float> coordinates;  // slots 1 to n, three each
    int32_t drawMode;
    std::string colourName;
    bool selected, hidden, created;
};

TEST(LocusRecord, ReaderTakesTheFieldsAroundTheTrace) {
    const LocusCase cases[] = {
        {"LO0005 AC0002 255 @65280@ @3@ @@ 4 0 1 0 1 @PT0001@ @AC0002@", 0, {}, 4, "", true, false, true},
        {"LO0005 AC0002 16777215 @0@ @0@ @two words@ 1 3 1 2 3 4 5 6 -7 8.5 0.25 0 1 0 @PT0001@ @@", 3,
         {1, 2, 3, 4, 5, 6, -7, 8.5f, 0.25f}, 1, "two words", false, true, false},
    };
    for (const LocusCase& c : cases) {
        Doc().Reset();
        Read(RecordReaders::ReadLocus, c.record);
        ASSERT_EQ(Doc().gLoci.count(), 1) << c.record;
        const auto locus = Doc().gLoci.Item("LO0005");
        EXPECT_EQ(locus->ACID, "AC0002");
        EXPECT_EQ(locus->PTNum, c.ptNum);
        for (int32_t i = 1; i <= c.ptNum; ++i) {
            const Position p = locus->Slot(i);
            EXPECT_EQ(std::vector<float>({p.x, p.y, p.z}),
                      std::vector<float>(c.coordinates.begin() + 3 * (i - 1), c.coordinates.begin() + 3 * i))
                << c.record << " slot " << i;
        }
        EXPECT_FALSE(locus->Recorded(0)) << "slot 0 is not written";
        EXPECT_EQ(locus->DrawMode, c.drawMode);
        EXPECT_EQ(locus->ColorName, c.colourName);
        EXPECT_EQ(std::vector<bool>({locus->Selected, locus->Hide, locus->Created}),
                  std::vector<bool>({c.selected, c.hidden, c.created}));
        EXPECT_EQ(locus->LKID, "PT0001");
    }
    EXPECT_EQ(Doc().gLoci.Item(1)->ForeColor, 16777215);
}

// A slot written "0 0 0" was never recorded, as every record has it; a point recorded at the origin
// is written with negative zeros, read back as held and written so again.
TEST(LocusRecord, ASlotAtTheOriginHoldsAPointWhenWrittenWithANegativeZero) {
    struct Case {
        const char* trace;  // slots 1 to 3
        std::vector<bool> held;
        const char* written;
    };
    const Case cases[] = {
        {"1 0 0 0 0 0 2 0 0", {true, false, true}, "1 0 0 0 0 0 2 0 0"},
        {"1 0 0 -0 -0 -0 2 0 0", {true, true, true}, "1 0 0 -0 -0 -0 2 0 0"},
        {"-0 0 0 0 0 -0 0 0 0", {true, true, false}, "-0 -0 -0 -0 -0 -0 0 0 0"},
        {"0 0 0 0 0 0 0 0 0", {false, false, false}, "0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        Read(RecordReaders::ReadLocus, std::string("LO0005 AC0002 0 @0@ @0@ @@ 1 3 ") + c.trace + " 0 0 0 @PT0001@ @@");
        const auto locus = Doc().gLoci.Item("LO0005");
        EXPECT_EQ(std::vector<bool>({locus->Held(1), locus->Held(2), locus->Held(3)}), c.held) << c.trace;
        EXPECT_NE(locus->Save().find(std::string(" 1 3 ") + c.written + " 0 0 0 "), std::string::npos)
            << c.trace << ": " << locus->Save();
    }
    Doc().Reset();
}

TEST(LocusRecord, ReadersRejectABadRecordWhole) {
    const std::pair<RecordReaders::Reader, const char*> cases[] = {
        {RecordReaders::ReadLocus, "LO0005 AC0002 0 @0@ @0@ @@ 1 2 1 2 3 0 0 0 @PT0001@ @@"},  // too few points
        {RecordReaders::ReadLocus, "LO0005 AC0002 0 @0@ @0@ @@ 1 -1 0 0 0 @PT0001@ @@"},       // negative count
        {RecordReaders::ReadLocus, "LO0005 AC0002 0 @0@ @x@ @@ 1 0 0 0 0 @PT0001@ @@"},        // no number
        {RecordReaders::ReadLocus, "LO0005 AC0002 0 @0@ @0@ @@ 1 1 1 x 3 0 0 0 @PT0001@ @@"},  // no number
        {RecordReaders::ReadIntersectionLine, "IL0005 0 1 0 0 @RG0001@"},
        {RecordReaders::ReadIntersectionLine, "IL0005 red 1 0 0 @RG0001@ @RG0002@"},
    };
    for (const auto& [reader, record] : cases) {
        Doc().Reset();
        EXPECT_ANY_THROW(Read(reader, record)) << record;
        EXPECT_EQ(Doc().gLoci.count() + Doc().gIntersectionLines.count(), 0) << record;
    }
}

// A merge renumbers the locus, its player, its point and its second link, and both surfaces of an
// intersecting line, each keeping its tag.
TEST(LocusRecord, MergeRenumbersEveryReference) {
    Doc().Reset();
    const std::unordered_set<std::string> own{"AC0002", "PT0001", "RG0003", "SF0007", "IL0008", "LO0009"};
    ReadContext merge;
    merge.mode = ReadContext::Merge;
    merge.offset = 10;
    merge.own = &own;
    Read(RecordReaders::ReadIntersectionLine, "IL0008 255 1 0 0 @RG0003@ @SF0007@", merge);
    Read(RecordReaders::ReadLocus, "LO0009 AC0002 0 @0@ @0@ @@ 1 1 1 2 3 0 0 0 @PT0001@ @AC0002@", merge);
    const auto line = Doc().gIntersectionLines.Item("IL0018");
    EXPECT_EQ(line->LKID, "RG0013");
    EXPECT_EQ(line->LKID2, "SF0017");
    const auto locus = Doc().gLoci.Item("LO0019");
    EXPECT_EQ(locus->ACID, "AC0012");
    EXPECT_EQ(locus->LKID, "PT0011");
    EXPECT_EQ(locus->LKID2, "AC0012");
}

// A point, a player of 3 steps, a locus of the point on it with 3 recorded slots, a second locus
// frozen, and an intersecting line of two polygons.
class LocusDocument : public testing::Test {
protected:
    void SetUp() override {
        DocumentContainer& doc = Doc();
        doc.Reset();
        DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
        for (const char* id : {"PT0002", "PT0003", "PT0004"}) DocumentTest::AddPoint(id, 0, 0, 0, "");
        auto player = doc.gPlayers.Add("AC0005", PlayerStatus::Stopped, 5, 90, 1, 0, {}, "AC0005");
        player->Steps = 3;
        player->RunTimes = 300;
        auto locus = doc.gLoci.Add("LO0006", 16777215, 0, {}, "PT0001", "AC0005", 65280, 2, "@ fiery;;", "LO0006");
        locus->ACID = "AC0005";
        locus->Record(0, 9, 9, 9);
        locus->Record(1, 1.5f, -2, 0.25f);
        locus->Record(2, 3, 4, 5);
        locus->Record(3, 1e-7f, 0, -6);
        auto frozen = doc.gLoci.Add("LO0007", 0, 0, {}, "PT0001", "AC0005", 0, 0, "", "LO0007");
        frozen->ACID = "AC0005";
        frozen->Created = true;
        frozen->Hide = true;
        doc.gIntersectionLines.Add("IL0008", 255, "RG0010", "RG0011", "IL0008")->DrawMode = 1;
        doc.gIDNum = 8;
    }
    void TearDown() override { Doc().Reset(); }

    static std::vector<float> Trace(const CLocus& locus, int32_t n) {
        std::vector<float> values;
        for (int32_t k = 1; k <= n; ++k) {
            const Position p = locus.Slot(k);
            values.insert(values.end(), {p.x, p.y, p.z});
        }
        return values;
    }
};

TEST_F(LocusDocument, RecordsFollowThePlayersAfterEveryOtherRecord) {
    const std::string text = DocumentIO::GetUndoVar();
    const auto players = text.find("AC0005 "), line = text.find("IL0008 "), locus = text.find("LO0006 ");
    ASSERT_NE(locus, std::string::npos) << text;
    EXPECT_LT(players, line);
    EXPECT_LT(line, locus);
    EXPECT_NE(text.find("LO0006 AC0005 16777215 @65280@ @2@ "), std::string::npos) << text;
    EXPECT_NE(text.find(" 0 3 1.5 -2 0.25 3 4 5 1e-07 0 -6 0 0 0 @PT0001@ @AC0005@;;"), std::string::npos)
        << "N is the player's steps, slot 0 is not written: " << text;
    EXPECT_NE(text.find("IL0008 255 1 0 0 @RG0010@ @RG0011@;;"), std::string::npos) << text;
}

TEST_F(LocusDocument, OpenAndUndoGiveTheLociBack) {
    const std::string text = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    const auto locus = Doc().gLoci.Item("LO0006");
    EXPECT_EQ(locus->ForeColor, 16777215);
    EXPECT_EQ(locus->ColorName, "@ fiery;;");
    EXPECT_EQ(Trace(*locus, 3), (std::vector<float>{1.5f, -2, 0.25f, 3, 4, 5, 1e-7f, 0, -6}));
    EXPECT_TRUE(Doc().gLoci.Item("LO0007")->Created);
    EXPECT_EQ(Doc().gIntersectionLines.count(), 1);

    // Undo after a change: the loci of the snapshot come back with their traces.
    DocumentIO::ResetUndo();
    Doc().gLoci.Remove("LO0006");
    DocumentIO::PushUndo();
    DocumentIO::Undo();
    ASSERT_TRUE(Doc().gLoci.Contains("LO0006"));
    EXPECT_EQ(Trace(*Doc().gLoci.Item("LO0006"), 3), (std::vector<float>{1.5f, -2, 0.25f, 3, 4, 5, 1e-7f, 0, -6}));
    DocumentIO::Redo();
    EXPECT_FALSE(Doc().gLoci.Contains("LO0006"));
}

// The snapshot writer writes a locus whose trace or player changed since the last snapshot, unmarked.
TEST_F(LocusDocument, SnapshotsFollowTracesAndPlayers) {
    EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), DocumentIO::GetUndoVar());
    Doc().gLoci.Item("LO0006")->Record(2, 7, 7, 7);
    EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), DocumentIO::GetUndoVar());
    Doc().gPlayers.Item("AC0005")->Steps = 5;
    EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), DocumentIO::GetUndoVar());
}

TEST_F(LocusDocument, AMergeRenumbersTheLocusAndItsPlayer) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    const std::string model = dir.filePath("Model.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(model));
    Doc().Reset();
    Doc().gIDNum = 20;
    // The intersecting line names two regions the model does not hold: left out without a word.
    ASSERT_EQ(DocumentIO::OpenModel(model), DocumentIO::OpenResult::Opened);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_TRUE(Doc().gLoci.Contains("LO0026"));
    const auto locus = Doc().gLoci.Item("LO0026");
    EXPECT_EQ(locus->ACID, "AC0025");
    EXPECT_TRUE(Doc().gPlayers.Contains("AC0025"));
    EXPECT_EQ(locus->LKID, "PT0021");
    EXPECT_EQ(locus->ForeColor, 16777215);
    EXPECT_EQ(Trace(*locus, 3), (std::vector<float>{1.5f, -2, 0.25f, 3, 4, 5, 1e-7f, 0, -6}));
    EXPECT_EQ(Doc().gIntersectionLines.Item("IL0028")->LKID, "") << "a polygon the model does not hold is dropped";
}

}  // namespace
