// Player records: what the reader takes from an AC record and its embedded animations, the order a
// load gives them, renumbering in a merge, records it rejects, and the text staying whole.
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "common/StepBounds.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/ReadingAccount.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "figures/LineKind.h"
#include "figures/LineShape.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds one small document around a player, sends it through the writer as undo text or a saved
// file, and checks what the undo, open and merge readers put back. Some tests skip the writer and
// hand the player reader a record by hand, so that a single field can hold a value out of range or
// be missing. All of them work on the one global document from Doc(), so each resets it before
// building or reading, and a reset between writing and opening makes sure that what is checked
// came from the text. BuildPlayer fixes the serials that the expected IDs rest on.
std::shared_ptr<CAnimation> MakeAnimation(int32_t serial, AnimationKind kind, const std::string& owner) {
    auto a = std::make_shared<CAnimation>();
    a->ID = DocumentContainer::FormatID("AN", serial);
    a->ACID = owner;
    a->AniType = static_cast<int32_t>(kind);
    a->TimeFrom = 0.3f;
    a->TimeTo = 0.7f;
    a->RangeFrom1 = 1;
    a->RangeTo1 = 2.5f;
    // 16777215 is 2^24 - 1, which a float holds exactly, so a load must give back the same number
    // and not one rounded on its way through the text.
    a->RangeTo2 = 16777215;
    a->Steps = 40;
    a->Step = 25;
    // Holds the quote mark, a double blank and the record separator, so the note comes back whole
    // only if the writer escapes them and the reader undoes it.
    a->Note = "caption @ two  words;;";
    if (kind == AnimationKind::Parameter) {
        a->Para1 = "a" + std::to_string(serial);
    } else {
        a->Para1 = "PT0002";
        a->Para2 = {"PT0001", "LN0003"};
        // Only one point is stored here, although the objects named lead to two. A load that
        // collects the points anew is told apart from one that copies this list by its size of 2.
        a->Points = {{"PT0001", 1.5f, -2, 0.25f, {}}};
    }
    return a;
}

// Two points, a line and a player whose animations are of the kinds given, in that order.
std::shared_ptr<CPlayer> BuildPlayer(const std::vector<AnimationKind>& kinds) {
    DocumentContainer& doc = Doc();
    DocumentTest::AddPoint("PT0001", 1.5f, -2, 0.25f, "A");
    DocumentTest::AddPoint("PT0002", 0, 0, 0, "B");
    doc.gLines.Add("LN0003", LineShape::Segment, 2, 1, 255, Position::FigurePoint("PT0001"),
                   Position::FigurePoint("PT0002"), LineKind::Drawn, "",
                   "", "LN0003");
    // Each end point gets its own link to the line, numbered 1 and 2 in the order in which the
    // line names its ends.
    DocumentTest::Link("PT0001", "LN0003", 2, 1);
    DocumentTest::Link("PT0002", "LN0003", 2, 2);
    auto player = doc.gPlayers.Add("AC0004", PlayerStatus::Playing, 5.5f, 80,
                                   static_cast<int32_t>(RunMode::ReverseRepeat), 0, {}, "AC0004");
    // Values a running player would have. Step 17 here and step 25 in each animation differ from
    // the 0 that is written, so the tests can tell the state in memory from the state in the text.
    player->Steps = 40;
    player->RunTimes = 40000;
    player->Step = 17;
    // The serials go on from AC0004: the first animation is AN0005, and four kinds end at AN0008.
    int32_t serial = 5;
    for (const AnimationKind kind : kinds) player->AppendAnimation(MakeAnimation(serial++, kind, "AC0004"));
    // The counter stands at the last serial given out, which is 4 when there are no animations,
    // since serial then still is 5.
    doc.gIDNum = serial - 1;
    return player;
}

std::vector<int32_t> KindsOf(const CPlayer& player) {
    std::vector<int32_t> kinds;
    // anis counts from 1, so the loop runs up to and including AniNum.
    for (int32_t i = 1; i <= player.AniNum; ++i) kinds.push_back(player.anis(i)->AniType);
    return kinds;
}

TEST(PlayerRecord, ALoadReadsEveryFieldParametersFirst) {
    Doc().Reset();
    using K = AnimationKind;
    // The kinds alternate so that the load has to reorder them: the serials 5, 6, 7, 8 come back
    // as 6, 8, 5, 7, the parameters first and each group in its written order.
    BuildPlayer({K::Translation, K::Parameter, K::Scaling, K::Parameter});
    Doc().gAniType = 3;
    const std::string text = DocumentIO::GetUndoVar();
    // Cleared after the text is taken, so the 3 expected below can only come from the text.
    Doc().gAniType = 0;
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));

    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item("AC0004");
    EXPECT_EQ(player->PosX, 5.5f);
    EXPECT_EQ(player->PosY, 80.0f);
    EXPECT_EQ(player->Status, PlayerStatus::Stopped) << "a player read shows its play button";
    EXPECT_EQ(player->Step, 0) << "a player read starts at step 0";
    EXPECT_EQ(player->Steps, 40);
    EXPECT_EQ(player->RunTimes, 40000);
    EXPECT_EQ(player->AniRunMode, 2);
    EXPECT_EQ(KindsOf(*player), (std::vector<int32_t>{20, 20, 1, 3}));
    EXPECT_EQ(player->anis(1)->ID, "AN0006");
    EXPECT_EQ(player->anis(2)->ID, "AN0008");

    const auto moving = player->anis(3);
    EXPECT_EQ(moving->ID, "AN0005");
    EXPECT_EQ(moving->ACID, "AC0004");
    EXPECT_EQ(moving->TimeFrom, 0.3f);
    EXPECT_EQ(moving->TimeTo, 0.7f);
    EXPECT_EQ(moving->RangeTo1, 2.5f);
    EXPECT_EQ(moving->RangeTo2, 16777215.0f);
    EXPECT_EQ(moving->Step, 0) << "the record carries step 0";
    EXPECT_EQ(moving->Note, "caption @ two  words;;");
    EXPECT_EQ(moving->Para1, "PT0002");
    EXPECT_EQ(moving->Para2, (std::vector<std::string>{"PT0001", "LN0003"}));
    // Para2 names PT0001 and LN0003, whose ends are PT0001 and PT0002. Two entries mean that the
    // point reached both ways is listed once.
    ASSERT_EQ(moving->Points.size(), 2u) << "collected again from the objects named";
    EXPECT_EQ(moving->Points[0].ID, "PT0001");
    EXPECT_EQ(moving->Points[0].InitY, -2.0f);
    EXPECT_EQ(moving->Points[1].ID, "PT0002");
    // MakeAnimation set 16777215 here and 1 as RangeFrom1. The value that comes back is that lower
    // end, unlike the translation above, which keeps its 16777215.
    EXPECT_EQ(player->anis(1)->RangeTo2, 1.0f) << "a parameter is written at its minimum";
    EXPECT_EQ(Doc().gAniType, 3) << "the dialog kind of the records read";
    // The highest serial outside the player's record is 4. A counter taken from the records' own
    // IDs alone would hand out 5 next and collide with AN0005.
    EXPECT_GE(Doc().gIDNum, 8) << "the counter covers the embedded animation IDs";
    DocumentTest::ExpectWhatWasReadIsWhole(DocumentIO::GetUndoVar());
}

TEST(PlayerRecord, ManyAnimationsAndNoneComeBack) {
    for (const size_t count : {size_t{0}, size_t{60}}) {
        Doc().Reset();
        BuildPlayer(std::vector<AnimationKind>(count, AnimationKind::Rotation));
        ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentIO::GetUndoVar())) << count;
        EXPECT_EQ(Doc().gPlayers.Item("AC0004")->AniNum, static_cast<int32_t>(count));
        // The text compared is the one written after a first load, so the test asks that a second
        // load and writing change nothing more.
        const std::string text = DocumentIO::GetUndoVar();
        ASSERT_TRUE(DocumentIO::OpenUnRe(text)) << count;
        EXPECT_TRUE(DocumentIO::GetUndoVar() == text) << count;
    }
}

TEST(PlayerRecord, WritingChangesNothingAndTheSnapshotIsTheSameText) {
    Doc().Reset();
    BuildPlayer({AnimationKind::Translation});
    const auto player = Doc().gPlayers.Item("AC0004");
    const std::string text = DocumentIO::GetUndoVar();
    EXPECT_EQ(player->Step, 17);
    EXPECT_EQ(player->anis(1)->Step, 25);
    // The fields after the ID are the position, the status, the step, the steps and the run time.
    // In memory the player is playing at step 17, yet the text has 1 and 0 in the status and step
    // fields.
    EXPECT_NE(text.find(";;AC0004 5.5 80 1 0 40 40000 "), std::string::npos) << "written stopped at step 0, as read";
    EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), text);
    player->PosX = 9;
    // PosX is set directly, so the player is marked as changed by hand before the next snapshot,
    // which must then equal a full writing.
    Doc().changed.Mark(player.get());
    EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), DocumentIO::GetUndoVar());
}

TEST(PlayerRecord, StepsBelowOneReadAsOne) {
    Doc().Reset();
    // The sixth field, the player's steps, is 0, and the embedded animation has -3 in the same
    // role. Both must be raised to 1, not refused.
    const std::string record = "AC0001 1 2 2 5 0 100 1 1 AN0002 AC0001 1 1 0 1 0 1 0 0 @@ 0 0 0 0 -3 0 0 @@ 0 @0@ @0@ 0 0 0 0 0";
    FieldCursor fields(record);
    ReadContext merge;
    merge.pass = 0;
    RecordReaders::ReadPlayer(fields, merge);
    const auto player = Doc().gPlayers.Item("AC0001");
    EXPECT_EQ(player->Steps, 1);
    EXPECT_EQ(player->anis(1)->Steps, 1);
}

TEST(PlayerRecord, StepsPastTheMostAPlayerTakesOpenWithThatManyAndAreTold) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    Doc().Reset();
    const auto written = BuildPlayer({AnimationKind::Translation});
    // 32767 is the largest number the field takes, so the record still reads and only the lower
    // bound on a player's steps applies. Both values are set after BuildPlayer, which gives 40.
    written->Steps = 32767;
    written->anis(1)->Steps = 32767;
    const std::string path = dir.filePath("Long.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    for (const bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "merge" : "open");
        Doc().Reset();
        ui.messages.clear();
        const auto result = merge ? DocumentIO::OpenModel(path) : DocumentIO::OpenFile(path);
        ASSERT_EQ(result, DocumentIO::OpenResult::Incomplete);
        ASSERT_EQ(Doc().gPlayers.count(), 1);
        // Taken by position, because a merge may give the player another ID than AC0004.
        const auto player = Doc().gPlayers.Item(1);
        EXPECT_EQ(player->Steps, StepBounds::kPlayerSteps);
        EXPECT_EQ(player->anis(1)->Steps, StepBounds::kPlayerSteps);
        ASSERT_EQ(ui.messages.size(), 1u);
        // The count is 2 because the player's steps and its animation's steps are lowered
        // separately, though one message tells both.
        EXPECT_NE(ui.messages[0].prompt.find(ReadingAccount::Line(ReadingAccount::Kind::CountLowered, 2)),
                  std::string::npos)
            << ui.messages[0].prompt;
        // Save asks for a name rather than write 1000 steps over the file.
        if (!merge) {
            EXPECT_EQ(Doc().files.path, "");
            EXPECT_TRUE(Doc().files.modified);
        }
    }
    // At the bound nothing is told.
    Doc().Reset();
    // Only the player is put at the bound; its animation keeps 40 steps. A bound checked with "at
    // least" in place of "more than" would be told here.
    BuildPlayer({AnimationKind::Translation})->Steps = StepBounds::kPlayerSteps;
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    Doc().Reset();
    ui.messages.clear();
    ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
    EXPECT_EQ(Doc().gPlayers.Item(1)->Steps, StepBounds::kPlayerSteps);
    EXPECT_TRUE(ui.messages.empty());
}

// Steps past the largest whole number the field takes fail the reading, naming the field and the
// largest it takes.
TEST(PlayerRecord, StepsPastTheFieldsRangeNameItsLargest) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    Doc().Reset();
    const std::string path = dir.filePath("Overflow.qzl").toStdString();
    std::string reason;
    // The ID counts as field 1, which makes 32768 field 6. It is one more than the 32767 of the
    // test above, so here the reading fails where there it was lowered.
    ASSERT_TRUE(DocumentFileFormat::WriteFile(path, "GL Ver3.00 1 1 0 0 0;;AC0001 1 2 1 0 32768 4000 1 0 0 0;;", reason));
    EXPECT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Unchanged);
    EXPECT_EQ(Doc().gPlayers.count(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("AC0001 (field 6) cannot be read: Overflow: \"32768\" is larger than 32767, "
                                         "the largest this field takes"),
              std::string::npos)
        << ui.messages[0].prompt;
}

TEST(PlayerRecord, RejectsABadRecordWhole) {
    // The last record fails inside its animation: it announces 5 entries where the record in
    // StepsBelowOneReadAsOne has 0, and only PT1 stands before the next quoted field.
    const char* records[] = {
        "AC0001 1 2 1 0 40 4000 1 1 0 0",                       // an animation announced, none there
        "AC0001 1 2 1 0 40 4000 1 -1 0 0",                      // a negative count
        "AC0001 x 2 1 0 40 4000 1 0 0 0",                       // no number
        "AC0001 1 2 1 0 40 4000 1 1 AN0002 AC0001 1 1 0 1 0 1 0 0 @@ 0 0 0 0 40 0 0 @@ 5 PT1 @0@ @0@ 0 0 0 0 0",
    };
    for (const char* record : records) {
        Doc().Reset();
        FieldCursor fields(record);
        ReadContext merge;
        merge.pass = 0;
        EXPECT_ANY_THROW(RecordReaders::ReadPlayer(fields, merge)) << record;
        // The failure may come after the player's own fields were read, as in the last record, and
        // still no half-read player may be left in the document.
        EXPECT_EQ(Doc().gPlayers.count(), 0) << record;
    }
}

TEST(PlayerRecord, TwoMergesGiveDistinctIDsAndOwnReferences) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    Doc().Reset();
    BuildPlayer({AnimationKind::Parameter, AnimationKind::Translation});
    const std::string model = dir.filePath("Model.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(model));
    Doc().Reset();
    // The document is empty but its counter is not at 0, so the model's serials 1 to 6 have to
    // move past 10 in the first merge and past the first copy in the second.
    Doc().gIDNum = 10;
    ASSERT_EQ(DocumentIO::OpenModel(model), DocumentIO::OpenResult::Opened);
    ASSERT_EQ(DocumentIO::OpenModel(model), DocumentIO::OpenResult::Opened);

    std::set<std::string> ids;
    for (const auto& player : Doc().gPlayers) {
        ids.insert(player->ID);
        EXPECT_EQ(KindsOf(*player), (std::vector<int32_t>{20, 1})) << "a merge keeps the record order";
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            ids.insert(player->anis(i)->ID);
            EXPECT_EQ(player->anis(i)->ACID, player->ID);
        }
        // The translation is the animation whose fields hold object IDs. The parameter before it
        // has a plain name in Para1, a5, which names no object.
        const auto moving = player->anis(2);
        for (const std::string& id : moving->Para2) EXPECT_TRUE(Doc().gPoints.Contains(id) || Doc().gLines.Contains(id));
        // The player was AC0004 in the model, so its new serial less 4 is the shift of its whole
        // copy. A player that became AC0014 was shifted by 10 and must name PT0011 and LN0013; IDs
        // of the other copy would exist in the document but fail here.
        EXPECT_EQ(moving->Para2, (std::vector<std::string>{DocumentContainer::FormatID("PT", 1 + std::stoi(player->ID.substr(2)) - 4),
                                                            DocumentContainer::FormatID("LN", 3 + std::stoi(player->ID.substr(2)) - 4)}));
        EXPECT_TRUE(Doc().gPoints.Contains(moving->Para1));
    }
    EXPECT_EQ(Doc().gPlayers.count(), 2);
    // Two players with two animations each make six IDs, and a repeated one would leave the set
    // smaller.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_GE(Doc().gIDNum, 10 + 6 + 6) << "the counter covers the merged animations";
}

}  // namespace
