// The Locus dialog: its opener, Bind, Create, OK making one locus per point and freezing older loci of
// the same points, what OK refuses, Cancel, and undo and redo of the loci made.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "window/AnimationCommands.h"
#include "window/LocusDialog.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using namespace CommandTest;

class LocusDialogTest : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), C (0, 3), the segment AB (LN0004) and the player AC0005; no snapshot yet.
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 4, 0);
        AddPoint("PT0003", 0, 3);
        AddLine("LN0004", "PT0001", "PT0002");
        auto player = Doc().gPlayers.Add("AC0005", PlayerStatus::Stopped, 5, 90, 1, 0, {}, "AC0005");
        player->Steps = 4;
        player->RunTimes = 400;
        Doc().gIDNum = 5;
        DocumentIO::ResetUndo();
    }

    static std::vector<std::string> IDs() {
        std::vector<std::string> ids;
        for (const auto& locus : Doc().gLoci) ids.push_back(locus->ID);
        return ids;
    }
};

TEST_F(LocusDialogTest, TheOpenerShowsTheDialogWithoutASnapshotAndKeepsAnEdit) {
    Doc().gEditMode = 1;
    ui.dialogs.clear();
    AnimationCommands::Locus();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].name, "LocusDialog");
    EXPECT_FALSE(ui.dialogs[0].modal);
    EXPECT_EQ(Doc().gAniType, 21);
    EXPECT_EQ(Doc().gEditMode, 1);
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(LocusDialogTest, BindListsTheSelectedPointsOnlyAndReplacesTheList) {
    SelectLine("LN0004");
    SelectPoints({"PT0003", "PT0001"});
    LocusDialog dialog;
    dialog.objects = {"PT0002"};
    dialog.BindObjects();
    EXPECT_EQ(dialog.objects, (std::vector<std::string>{"PT0003", "PT0001"}));
    Doc().gSelPoints.Clear();
    dialog.BindObjects();
    EXPECT_TRUE(dialog.objects.empty());
}

TEST_F(LocusDialogTest, OkMakesOneLocusPerPointOnThePlayerWithOneSnapshot) {
    LocusDialog dialog;
    dialog.player = " AC0005 ";
    dialog.objects = {"PT0001", " PT0003"};
    dialog.timeFrom = "x";  // the time boxes are shown only
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(IDs(), (std::vector<std::string>{"LO0006", "LO0007"}));
    const struct {
        const char* id;
        const char* point;
    } rows[] = {{"LO0006", "PT0001"}, {"LO0007", "PT0003"}};
    for (const auto& row : rows) {
        const auto locus = Doc().gLoci.Item(row.id);
        EXPECT_EQ(locus->LKID, row.point);
        EXPECT_EQ(locus->ACID, "AC0005");
        EXPECT_EQ(locus->LKID2, "AC0005");
        EXPECT_EQ(locus->ForeColor, 0);
        EXPECT_EQ(locus->DrawMode, 0);
        EXPECT_EQ(locus->PTNum, 0);
        EXPECT_FALSE(locus->Created);
    }
    EXPECT_EQ(Snapshots(), 1u);
}

TEST_F(LocusDialogTest, ASecondLocusOfAPointFreezesTheFirstOnly) {
    LocusDialog first;
    first.player = "AC0005";
    first.objects = {"PT0001", "PT0002"};
    ASSERT_TRUE(first.Ok());
    Doc().gLoci.Item("LO0006")->Record(1, 5, 5, 0);
    LocusDialog second;
    second.player = "AC0005";
    second.objects = {"PT0001"};
    ASSERT_TRUE(second.Ok());
    EXPECT_TRUE(Doc().gLoci.Item("LO0006")->Created);
    EXPECT_TRUE(Doc().gLoci.Item("LO0006")->Recorded(1)) << "a frozen locus keeps its trace";
    EXPECT_FALSE(Doc().gLoci.Item("LO0007")->Created) << "another point's locus";
    EXPECT_FALSE(Doc().gLoci.Item("LO0008")->Created);
}

// C (0, 3) is moved over the 4 steps of AC0005, traced by a locus; after some ticks a second locus
// of C freezes the first, which then draws what its reading draws (no slot 0, which no record holds):
// after Undo and Redo, and after Save and Open. A translation from step 2 on leaves C where it was at
// step 1, where the frozen trace drew a segment of no length from slot 0 that its reading dropped.
TEST_F(LocusDialogTest, AFrozenLocusDrawsWhatItsReadingDraws) {
    const struct {
        const char* name;
        AnimationKind kind;
        float from;
        const char* path;
    } rows[] = {
        {"translation", AnimationKind::Translation, 0, ""},
        {"translation from step 2", AnimationKind::Translation, 0.5f, ""},
        {"around a circle", AnimationKind::PointOnPath, 0, "CR0008"},
        {"along a segment", AnimationKind::PointOnPath, 0, "LN0004"},
    };
    for (const auto& row : rows)
        for (const int ticks : {1, 3, 5}) {
            SCOPED_TRACE(std::string(row.name) + ", ticks: " + std::to_string(ticks));
            Doc().Reset();
            SetUp();
            AddPoint("PT0006", 1, 1);
            AddPoint("PT0007", 2, 1);
            AddCircle("CR0008", "PT0006", "PT0007");
            const auto player = Doc().gPlayers.Item("AC0005");
            auto a = std::make_shared<CAnimation>();
            a->ID = "AN0009";
            a->ACID = "AC0005";
            a->AniType = static_cast<int32_t>(row.kind);
            a->TimeFrom = row.from;
            a->TimeTo = 1;
            a->RangeTo1 = 4;
            a->Steps = player->Steps;
            if (row.kind == AnimationKind::Translation) {
                a->Para2 = {"PT0003"};
            } else {
                a->Para1 = "PT0003";
                a->Para2 = {row.path};
            }
            player->AppendAnimation(a);
            a->Init();
            Doc().gIDNum = 9;
            DocumentIO::ResetUndo();
            const auto trace = [] { return Doc().gLoci.Item("LO0010")->DrawingNow().segments; };
            for (int locus = 0; locus < 2; ++locus) {
                LocusDialog dialog;
                dialog.player = "AC0005";
                dialog.objects = {"PT0003"};
                ASSERT_TRUE(dialog.Ok());
                if (locus == 0)
                    for (int i = 0; i < ticks; ++i) player->Step1();
            }
            ASSERT_TRUE(Doc().gLoci.Item("LO0010")->Created);
            const auto drawn = trace();
            ASSERT_TRUE(DocumentIO::Undo());
            ASSERT_TRUE(DocumentIO::Redo());
            EXPECT_EQ(trace(), drawn) << "undone and redone";
            QTemporaryDir dir;
            const std::string path = dir.filePath("loci.qzl").toStdString();
            ASSERT_TRUE(DocumentIO::SaveFile(path));
            ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
            EXPECT_EQ(trace(), drawn) << "opened";
        }
}

// A locus needs a player: without one the dialog says so, stays open and makes nothing.
TEST_F(LocusDialogTest, OkRefusesAPlayerBoxNamingNoPlayer) {
    const struct {
        const char *box, *message;
    } cases[] = {
        {LocusDialog::kNoPlayer, "Please select a player first."},
        {"", "Please select a player first."},
        {" AC0099 ", "The player AC0099 does not exist."},
    };
    for (const auto& [box, message] : cases) {
        SCOPED_TRACE(box);
        LocusDialog dialog;
        dialog.player = box;
        dialog.objects = {"PT0001"};
        ui.messages.clear();
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, message);
        EXPECT_EQ(Doc().gLoci.count(), 0);
        EXPECT_EQ(Doc().gIDNum, 5);
    }
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(LocusDialogTest, AnEmptyListClosesWithoutALocusOrASnapshot) {
    LocusDialog dialog;
    dialog.player = "AC0005";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Doc().gLoci.count(), 0);
    EXPECT_EQ(Doc().gIDNum, 5);
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(LocusDialogTest, CreateNamesANewPlayer) {
    LocusDialog dialog;
    dialog.CreatePlayer();
    EXPECT_EQ(dialog.player, "AC0006");
    EXPECT_TRUE(Doc().gPlayers.Contains("AC0006"));
    EXPECT_EQ(Snapshots(), 1u);
}

// Opened while an animation is edited: its window, player and objects, the objects after the rows
// the list had.
TEST_F(LocusDialogTest, FormLoadTakesTheEditedAnimation) {
    auto a = std::make_shared<CAnimation>();
    a->ID = "AN0009";
    a->ACID = "AC0005";
    a->AniType = 1;
    a->TimeFrom = 0.25f;
    a->TimeTo = 0.5f;
    a->Para2 = {"PT0002", "LN0004"};
    Doc().gPlayers.Item("AC0005")->AppendAnimation(a);
    LocusDialog dialog;
    dialog.objects = {"PT0001"};
    Doc().gEditID = "AN0009";
    dialog.Form_Load();
    EXPECT_EQ(dialog.player, LocusDialog::kNoPlayer) << "no edit under way";
    EXPECT_EQ(dialog.objects, (std::vector<std::string>{"PT0001"}));
    Doc().gEditMode = 1;
    dialog.Form_Load();
    EXPECT_EQ(dialog.timeFrom, "0.25");
    EXPECT_EQ(dialog.timeTo, "0.5");
    EXPECT_EQ(dialog.player, "AC0005");
    EXPECT_EQ(dialog.objects, (std::vector<std::string>{"PT0001", "PT0002", "LN0004"}));
    dialog.Cancel();
    EXPECT_EQ(Doc().gEditMode, 0);
}

// Undo takes the loci OK made away, Redo brings them back; a run recorded since comes back too.
TEST_F(LocusDialogTest, UndoAndRedoOfTheLociMade) {
    DocumentIO::PushUndo();
    const std::string before = DocumentIO::GetUndoVar();
    LocusDialog dialog;
    dialog.player = "AC0005";
    dialog.objects = {"PT0002"};
    ASSERT_TRUE(dialog.Ok());
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_NE(after.find("LO0006"), std::string::npos);
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gLoci.count(), 0);
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    ASSERT_TRUE(DocumentIO::Redo());
    ASSERT_EQ(Doc().gLoci.count(), 1);
    EXPECT_EQ(Doc().gLoci.Item(1)->ACID, "AC0005");
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
}

}  // namespace
