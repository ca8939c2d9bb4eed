// Sector, ribbon and sphere records: what is read writes itself again, what is read is rebuilt from
// the objects it names, a merge renumbers every ID, and a bad record stops the reading.
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::OpenUnRe;

// Runs sector, ribbon and sphere records through the document's reader and writer, on top of the
// same three points and circle. Except for the merge, which goes through a file, a test appends
// record strings to the saved text of those parents and hands the whole to OpenUnRe. It then
// checks either the text GetUndoVar gives back or the objects in the containers. All of this works
// on the one document Doc() returns, so the fixture resets it before and after each test.
class DerivedRecordTest : public testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        DocumentTest::AddPoint("PT0001", 0, 0, 4, "");
        DocumentTest::AddPoint("PT0003", 0, 0, 0, "");
        DocumentTest::AddPoint("PT0004", 3, 4, 0, "");
        Doc().gCircles.Add("CR0002", false, 1, 1, 0, 1, Position::FigurePoint("PT0004"),
                           Position::FigurePoint("PT0003"), nullptr, 0, "CR0002");
        // The text is added only to obtain its record and is removed before points_ is taken, so
        // it appears in a document only where a test appends it.
        text_ = Doc().gTexts.Add("TT0020", 5, 5, 0, 1, "after", 12, 0, "TT0020")->Save();
        Doc().gTexts.Remove("TT0020");
        // 4 is the highest number among the IDs added above.
        Doc().gIDNum = 4;
        points_ = GetUndoVar();
    }
    void TearDown() override { Doc().Reset(); }

    // Goes in front of the tested records, so the parents they name by ID are in the same text.
    std::string points_;
    std::string text_;  // a record to read after the one tested
};

TEST_F(DerivedRecordTest, WhatIsReadWritesItselfAgain) {
    // The sphere records give radius 5 because that is the distance from PT0003 (0, 0, 0) to
    // PT0004 (3, 4, 0). The radius is recomputed on reading, so another value would not be written
    // back.
    const std::string records[] = {
        "FA0007 0.3 0 @0@ @0@ @@ 0 0 0 @PT0001@ @CR0002@;;",
        "FA0007 0.25 255 @65280@ @2@ @two words@ 2 1 1 @PT0001@ @CR0002@;;",
        "RB0008 0.5 16711680 @0@ @0@ @Rainbow@ 3 0 1 @CR0002@ @CR0002@;;",
        "SP0009 0.3 0 @0@ @0@ @@ 1 5 PT0003 0 6.2832 0 3.1416 0 0 @PT0003@ @PT0004@;;",
        "SP0009 0.75 255 @1@ @3@ @a b c@ 3 5 PT0003 -1.5 1.25 0.5 2 1 1 @PT0003@ @PT0004@;;",
    };
    for (const std::string& record : records) {
        ASSERT_TRUE(OpenUnRe(points_ + record)) << record;
        const std::string written = GetUndoVar();
        // The search is for the exact characters, so a number written in another form, such as
        // 0.30 for 0.3, fails too.
        EXPECT_NE(written.find(record), std::string::npos) << record << "\nwritten: " << written;
        DocumentTest::ExpectWhatWasReadIsWhole(written);
    }
}

TEST_F(DerivedRecordTest, ReadObjectsAreRebuiltFromWhatTheyName) {
    // Both spheres carry radius 17, which differs from the parents' distance of 5, so the result
    // shows which source was used. CR0099 and PT0099 do not exist.
    ASSERT_TRUE(OpenUnRe(points_ + "FA0007 0.3 0 @0@ @0@ @@ 0 0 0 @PT0001@ @CR0002@;;"
                                   "RB0008 0.3 0 @0@ @0@ @@ 0 0 0 @CR0002@ @CR0099@;;"
                                   "SP0009 0.3 0 @0@ @0@ @@ 0 17 PT0003 0 6.2832 0 3.1416 0 0 @PT0003@ @PT0004@;;"
                                   "SP0010 0.3 0 @0@ @0@ @@ 0 17 PT0003 0 6.2832 0 3.1416 0 0 @PT0003@ @PT0099@;;"));
    const DocumentContainer& doc = Doc();
    EXPECT_EQ(doc.gSectorSurfaces.Item("FA0007")->PointsNum(), 50);
    EXPECT_EQ(doc.gSectorSurfaces.Item("FA0007")->GetRGNum(), 50);
    EXPECT_EQ(doc.gRibbonSurfaces.Item("RB0008")->GetRGNum(), 0) << "an edge that names nothing";
    EXPECT_FLOAT_EQ(doc.gSpheres.Item("SP0009")->R, 5) << "the distance, not the record's radius";
    EXPECT_FLOAT_EQ(doc.gSpheres.Item("SP0010")->R, 17) << "points missing: the record's radius";
}

TEST_F(DerivedRecordTest, ReadDrawnSelectedJoinsTheSelection) {
    // The 2 after the empty label is the state that means drawn selected; the other tests use 0, 1
    // or 3 there.
    ASSERT_TRUE(OpenUnRe(points_ + "FA0007 0.3 0 @0@ @0@ @@ 2 0 0 @PT0001@ @CR0002@;;"
                                   "SP0009 0.3 0 @0@ @0@ @@ 2 5 PT0003 0 6.2832 0 3.1416 0 0 @PT0003@ @PT0004@;;"));
    EXPECT_TRUE(Doc().gSelSectorSurfaces.Contains("FA0007"));
    EXPECT_TRUE(Doc().gSelSpheres.Contains("SP0009"));
}

TEST_F(DerivedRecordTest, ABadRecordFailsTheReadingAndKeepsTheDocument) {
    // In order: a word where a number belongs, a state too large for 16 bits, a ribbon and a
    // sphere without their second parent, and a word inside a delimited number.
    const std::string bad[] = {
        "FA0007 x 0 @0@ @0@ @@ 0 0 0 @PT0001@ @CR0002@;;",
        "FA0007 0.3 0 @0@ @0@ @@ 70000 0 0 @PT0001@ @CR0002@;;",
        "RB0008 0.3 0 @0@ @0@ @@ 0 0 0 @CR0002@;;",
        "SP0009 0.3 0 @0@ @0@ @@ 0 5 PT0003 0 6.2832 0 3.1416 0 0 @PT0003@;;",
        "SP0009 0.3 0 @x@ @0@ @@ 0 5 PT0003 0 6.2832 0 3.1416 0 0 @PT0003@ @PT0004@;;",
    };
    // Reading a good record with the same text after it shows that the failures below come from
    // the bad record. It also leaves a fan and a text in the document, so a reading that emptied
    // or partly replaced it would show.
    ASSERT_TRUE(OpenUnRe(points_ + "FA0007 0.3 0 @0@ @0@ @@ 0 0 0 @PT0001@ @CR0002@;;" + text_));
    ASSERT_EQ(Doc().gTexts.count(), 1) << "what follows a good record is read";
    const std::string before = DocumentIO::GetUndoVar();
    for (const std::string& record : bad) {
        EXPECT_FALSE(OpenUnRe(points_ + record + text_)) << record;
        EXPECT_EQ(DocumentIO::GetUndoVar(), before) << record;
    }
}

TEST_F(DerivedRecordTest, AMergeRenumbersEveryID) {
    Doc().gSectorSurfaces.Add("FA0007", 0, 0.3f, "PT0001", "CR0002", "FA0007")->InitPos();
    Doc().gRibbonSurfaces.Add("RB0008", 0, 0.3f, "CR0002", "CR0002", "RB0008")->InitPos();
    CSphere s;
    s.ID = "SP0009";
    // Center and LKID name the same point in separate fields, and the merge has to renumber both.
    s.Center = "PT0003";
    s.AngleATo = 6.2832f;
    s.LKID = "PT0003";
    s.LKID2 = "PT0004";
    Doc().gSpheres.Add(s, s.ID)->InitPos();
    QTemporaryDir dir;
    const std::string path = dir.filePath("Model.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    // The document is emptied so that what is found below can only come from the file. The counter
    // is set after the reset and shifts each merged number by 12: FA0007 becomes FA0019 and PT0001
    // becomes PT0013.
    Doc().Reset();
    Doc().gIDNum = 12;
    ASSERT_EQ(DocumentIO::OpenModel(path), DocumentIO::OpenResult::Opened);
    const DocumentContainer& doc = Doc();
    const auto fan = doc.gSectorSurfaces.Item("FA0019");
    EXPECT_EQ(fan->LKID, "PT0013");
    EXPECT_EQ(fan->LKID2, "CR0014");
    EXPECT_EQ(fan->PointsNum(), 50) << "rebuilt on the merged circle";
    EXPECT_EQ(doc.gRibbonSurfaces.Item("RB0020")->LKID2, "CR0014");
    const auto sphere = doc.gSpheres.Item("SP0021");
    EXPECT_EQ(sphere->Center, "PT0015");
    EXPECT_EQ(sphere->LKID, "PT0015");
    EXPECT_EQ(sphere->LKID2, "PT0016");
    // No radius was set on the sphere above; 5 is again the distance between its two points, now
    // PT0015 and PT0016.
    EXPECT_FLOAT_EQ(sphere->R, 5);
}

}  // namespace
