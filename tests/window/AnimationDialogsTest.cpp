// The Animation menu's new player and openers, and the translation, rotation and scaling animation
// dialogs: Bind, Create, OK on a new or an edited animation, what OK refuses, Cancel, and undo.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "document/DialogFields.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "window/AnimationCommands.h"
#include "window/PlayerSettingsDialog.h"
#include "window/RotationAnimationDialog.h"
#include "window/ScalingAnimationDialog.h"
#include "window/TranslationAnimationDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;

// Base of the animation tests: six objects on a canvas, an undo history that starts empty, and
// helpers that look records up by ID. The six objects take the numbers 1 to 6 of one shared
// counter, which is why the first player made is AC0007 and the first animation after it AN0008.
class AnimationDialogs : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), C (0, 3), the segment AB (LN0004), the circle about C through A (CR0005),
    // the arc about A from B (AR0006); no snapshot yet.
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 4, 0);
        AddPoint("PT0003", 0, 3);
        AddLine("LN0004", "PT0001", "PT0002");
        AddCircle("CR0005", "PT0003", "PT0001");
        AddArc("AR0006", "PT0001", "PT0002", "PT0003");
        // Clears the history after the objects are added, so Snapshots() counts from zero what the
        // commands under test push.
        DocumentIO::ResetUndo();
    }

    static std::shared_ptr<CPlayer> Player(const std::string& id) { return Doc().gPlayers.Item(id); }
    static std::shared_ptr<CAnimation> Animation(const std::string& id) {
        return DocumentQueries::AnimationWithID(id);
    }
    // Opens the dialog on an animation, as a double click on its caption row does.
    static void EditOn(AnimationDialog& dialog, const std::string& id) {
        // Form_Load reads the mode and the ID from the document, so both have to be set before it
        // runs.
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        dialog.Form_Load();
    }
};

TEST_F(AnimationDialogs, NewPlayersStandAtTheNoteCursorFivePercentApartWithOneSnapshotEach) {
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const std::string id = AnimationCommands::NewPlayer();
        EXPECT_EQ(id, k == 0 ? "AC0007" : "AC0008");
        const auto player = Player(id);
        EXPECT_EQ(player->PosX, 5);
        // The cursor moves down by 5 with each player: 90, then 85, and it stands at 80 when the
        // loop ends.
        EXPECT_EQ(player->PosY, 90 - 5 * k);
        EXPECT_EQ(player->Status, PlayerStatus::Stopped);
        EXPECT_EQ(player->AniRunMode, static_cast<int32_t>(RunMode::ReverseRepeat));
        EXPECT_EQ(player->Steps, 40);
        EXPECT_EQ(player->RunTimes, 4000);
        // The interval is the running time divided by the steps: 4000 / 40 = 100.
        EXPECT_EQ(player->Interval(), 100);
        EXPECT_EQ(Snapshots(), static_cast<size_t>(k + 1));
    }
    EXPECT_EQ(Doc().gNotePosY, 80);
}

TEST_F(AnimationDialogs, OpenersShowTheirDialogForANewAnimationWithoutASnapshot) {
    const struct {
        void (*open)();
        const char* form;
        AnimationKind kind;
    } rows[] = {
        {AnimationCommands::Translation, "TranslationAnimationDialog", AnimationKind::Translation},
        {AnimationCommands::Rotation, "RotationAnimationDialog", AnimationKind::Rotation},
        {AnimationCommands::Scaling, "ScalingAnimationDialog", AnimationKind::Scaling},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        // The document is left as if an edit were under way. The opener has to end that before it
        // shows its dialog, or the dialog would load an old animation, and the recorded edit mode
        // of 0 proves the order.
        Doc().gEditMode = 1;
        ui.dialogs.clear();
        row.open();
        ASSERT_EQ(ui.dialogs.size(), 1u);
        EXPECT_EQ(ui.dialogs[0].name, row.form);
        EXPECT_FALSE(ui.dialogs[0].modal);
        EXPECT_EQ(ui.dialogs[0].editMode, 0);
        EXPECT_EQ(Doc().gAniType, static_cast<int32_t>(row.kind));
    }
    // Opening alone changes nothing in the document, so there is nothing to undo.
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(AnimationDialogs, BindListsPointsLinesCirclesAndPolygonsButNoArcs) {
    AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
    // The selection is made in the reverse of the expected order. The result goes by kind (points,
    // lines, circles, polygons) and keeps the order of selection among the points.
    SelectArc("AR0006");
    SelectRegion("RG0007");
    SelectCircle("CR0005");
    SelectLine("LN0004");
    SelectPoints({"PT0003", "PT0001"});
    TranslationAnimationDialog dialog;
    // An entry from an earlier binding is replaced, not added to.
    dialog.objects = {"PT0002"};
    dialog.BindObjects();
    EXPECT_EQ(dialog.objects, (std::vector<std::string>{"PT0003", "PT0001", "LN0004", "CR0005", "RG0007"}));
}

TEST_F(AnimationDialogs, TranslationOkMakesTheAnimationOnThePlayerAsOneChange) {
    TranslationAnimationDialog dialog;
    dialog.Form_Load();
    // Makes a player at once, as its own change with its own snapshot, and enters its ID in the
    // dialog. Undoing the animation later therefore leaves the player in place.
    dialog.CreatePlayer();
    EXPECT_EQ(dialog.player, "AC0007");
    SelectPoints({"PT0001"});
    SelectLine("LN0004");
    dialog.BindObjects();
    // The spaces are trimmed, and the note below keeps the text as typed, "1.50", while the stored
    // value is 1.5. The y field is not touched and keeps its default of 3.
    dialog.dx = " 1.50 ";
    // Taken after the player exists, so one Undo must come back to a document with an empty
    // player.
    const std::string before = DocumentIO::GetUndoVar();
    ASSERT_TRUE(dialog.Ok());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Snapshots(), 2u) << "one for the player, one for the animation";
    const auto player = Player("AC0007");
    ASSERT_EQ(player->AniNum, 1);
    const auto a = player->anis(1);
    EXPECT_EQ(a->ID, "AN0008");
    EXPECT_EQ(a->AniType, static_cast<int32_t>(AnimationKind::Translation));
    EXPECT_EQ(a->ACID, "AC0007");
    EXPECT_EQ(a->RangeTo1, 1.5f);
    EXPECT_EQ(a->RangeTo2, 3.0f);
    EXPECT_EQ(a->RangeTo3, 0.0f);
    EXPECT_EQ(a->RangeFrom1, 0.0f);
    EXPECT_EQ(a->TimeFrom, 0.0f);
    EXPECT_EQ(a->TimeTo, 1.0f);
    EXPECT_EQ(a->Para2, (std::vector<std::string>{"PT0001", "LN0004"}));
    EXPECT_EQ(a->Note, "PT0001 LN0004 move x: 1.50 y: 3 z: 0");
    EXPECT_EQ(a->PosX, 5);
    // The first caption row stands 3 below the player at 90.
    EXPECT_EQ(a->PosY, 87);
    // The number of steps is the player's.
    EXPECT_EQ(a->Steps, 40);
    // The line brings its end points A and B, and A is also selected itself, so three mentions
    // make two points.
    ASSERT_EQ(a->Points.size(), 2u) << "A once, though named twice";
    EXPECT_EQ(Doc().gEditMode, 0);
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    // The whole document is compared as text, which also catches a leftover ID or counter that
    // checks of single fields would miss.
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
}

// A new player stands at the placement cursor, lowered past the panels and caption rows of the
// players already there, as in a reopened document whose cursor starts at the top again.
TEST_F(AnimationDialogs, ANewPlayerLandsAtTheCursorClearOfThePlayersThere) {
    Doc().gNotePosX = 5;
    Doc().gNotePosY = 90;
    EXPECT_EQ(Player(AnimationCommands::NewPlayer())->PosY, 90);
    EXPECT_EQ(Player(AnimationCommands::NewPlayer())->PosY, 85) << "the cursor's own step";

    Doc().gNotePosY = 90;  // reopened: the cursor at the top again
    const auto rows = Doc().gPlayers.Add("AC0901", PlayerStatus::Stopped, 10, 80, 2, 0, {}, "AC0901");
    // Row k stands at 80 - 3 * k, so the two rows end at 74 and block the step at 75 as well as
    // the one at 80.
    for (int k = 1; k <= 2; ++k) rows->AppendAnimation(std::make_shared<CAnimation>());  // rows down to 74
    Doc().gPlayers.Add("AC0902", PlayerStatus::Stopped, 60, 70, 2, 0, {}, "AC0902");  // beside: no obstacle
    const auto placed = Player(AnimationCommands::NewPlayer());
    EXPECT_EQ(placed->PosX, 5);
    // The player at x 60 stands at this same height. If the search ignored x, the new player would
    // have gone lower.
    EXPECT_EQ(placed->PosY, 70) << "past 90 and 85, the panel at 80 and its rows";
    // The cursor continues from where the player landed, 70 - 5, not from where the search began.
    EXPECT_EQ(Doc().gNotePosY, 65);
}

TEST_F(AnimationDialogs, CaptionRowsStandThreePercentApartUnderThePlayer) {
    const std::string id = AnimationCommands::NewPlayer();
    for (int k = 1; k <= 3; ++k) {
        ScalingAnimationDialog dialog;
        // The ID carries a leading space, as the dialogs' lists write it, and OK has to accept
        // that form.
        dialog.player = " " + id;
        ASSERT_TRUE(dialog.Ok());
        // Rows are placed by their number on the player: 87, 84, 81.
        EXPECT_EQ(Player(id)->anis(k)->PosY, 90 - 3 * k);
        EXPECT_EQ(Player(id)->anis(k)->Note, " zoom in(out) 2") << "no objects: the caption text alone";
    }
}

// Each row goes through OK on a fresh dialog and must produce one message and leave the document
// text, the ID counter and the history alone. A time window is accepted when 0 <= from < to <= 1,
// so 0.5 to 0.5 fails for being empty and 0 to 1.5 for leaving the range.
TEST_F(AnimationDialogs, OkRefusesBadFieldsAndAMissingPlayerAndChangesNothing) {
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    const std::string kWindow = kIllegal + AnimationDialog::kBadTimeWindow;
    // This is the AC0007 that the rows name, so those rows can fail only by their fields. The last
    // two name no player and one that does not exist.
    const std::string player = AnimationCommands::NewPlayer();
    const struct {
        const char* from;
        const char* to;
        const char* dx;
        const char* player;
        std::string message;
    } rows[] = {
        // "Illegal data exist." names the field on a second line.
        {"0.5", "0.5", "0", "AC0007", kWindow},  // an empty window
        {"0.6", "0.5", "0", "AC0007", kWindow},
        {"-0.1", "1", "0", "AC0007", kWindow},
        {"0", "1.5", "0", "AC0007", kWindow},
        {"a", "1", "0", "AC0007", kIllegal + "\"Time Control: From\" is not a number."},
        {"0", "x", "0", "AC0007", kIllegal + "\"To\" is not a number."},
        {"0", "1", "2a", "AC0007", kIllegal + "\"Dx\" is not a number."},
        {" ", "1", "0", "AC0007", kIllegal + "\"Time Control: From\" is empty."},
        {"0", "1", "", "AC0007", kIllegal + "\"Dx\" is empty."},
        {"0", "1", "0", AnimationDialog::kNoPlayer, DialogFields::kObjectGone},
        {"0", "1", "0", "AC0099", DialogFields::kObjectGone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " " + row.to + " " + row.dx + " " + row.player);
        const std::string before = DocumentIO::GetUndoVar();
        // A refused OK must not use up an ID either, or the next object would get a different
        // number than without the attempt.
        const int32_t ids = Doc().gIDNum;
        const size_t snapshots = Snapshots();
        ui.messages.clear();
        TranslationAnimationDialog dialog;
        dialog.objects = {"PT0001"};
        dialog.timeFrom = row.from;
        dialog.timeTo = row.to;
        dialog.dx = row.dx;
        dialog.player = row.player;
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, row.message);
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
        EXPECT_EQ(Doc().gIDNum, ids);
        EXPECT_EQ(Snapshots(), snapshots);
    }
    EXPECT_EQ(Player(player)->AniNum, 0);
}

TEST_F(AnimationDialogs, ARotationWithoutACentreOrObjectsIsRefused) {
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    const std::string player = AnimationCommands::NewPlayer();
    // The angle has a default, so rows that are about the centre or the objects can leave it out.
    // With both centre and objects missing, the first row expects the message about the centre,
    // which is therefore checked first.
    const struct {
        const char* centre;
        std::vector<std::string> objects;
        std::string message;  // empty: accepted
        const char* angle = "360";
    } rows[] = {
        {"", {}, kIllegal + RotationAnimationDialog::kNoCentre},
        {"", {"PT0002"}, kIllegal + RotationAnimationDialog::kNoCentre},
        {" PT0099", {"PT0002"}, kIllegal + RotationAnimationDialog::kNoCentre},
        {" LN0099", {"PT0002"}, kIllegal + RotationAnimationDialog::kNoCentre},
        {" CR0005", {"PT0002"}, kIllegal + RotationAnimationDialog::kNoCentre},
        {" PT0001", {}, kIllegal + RotationAnimationDialog::kNoObjects},
        {" PT0001", {"PT0002"}, kIllegal + "\"Angle\" is empty.", ""},
        {" PT0001", {"PT0002"}, kIllegal + "\"Angle\" is not a number.", "abc"},
        {" PT0001", {"PT0002"}, ""},
        {" LN0004", {"PT0003"}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("centre '") + row.centre + "' objects " + std::to_string(row.objects.size()));
        // Taken anew for each row, because the accepted rows at the end do change the document.
        const std::string before = DocumentIO::GetUndoVar();
        ui.messages.clear();
        RotationAnimationDialog dialog;
        dialog.player = player;
        dialog.centre = row.centre;
        dialog.objects = row.objects;
        dialog.angle = row.angle;
        EXPECT_EQ(dialog.Ok(), row.message.empty());
        // An accepted centre is an existing point or line, with or without being among the
        // objects. A circle is refused like an ID that does not exist.
        if (row.message.empty()) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_NE(DocumentIO::GetUndoVar(), before);
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, row.message);
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    }
    // Two rows are accepted, and the refused ones added nothing to the player.
    EXPECT_EQ(Player(player)->AniNum, 2);
}

// An animation of each kind made on one player, then opened for editing.
class EditedAnimations : public AnimationDialogs {
protected:
    // The order matters: the base makes the objects, then come the player and three OKs, which
    // gives AN0008 to the translation, AN0009 to the rotation and AN0010 to the scaling. The tests
    // below use these IDs directly.
    void SetUp() override {
        AnimationDialogs::SetUp();
        player = AnimationCommands::NewPlayer();
        SelectPoints({"PT0002"});
        TranslationAnimationDialog translation;
        translation.BindObjects();
        translation.player = player;
        translation.dx = "2.5";
        translation.timeFrom = "0.25";
        ASSERT_TRUE(translation.Ok());
        RotationAnimationDialog rotation;
        rotation.BindObjects();
        rotation.player = player;
        rotation.angle = "30.4";
        rotation.centre = " PT0001";
        // Seven digits, to see later whether the text survives being stored as a float and shown
        // again.
        rotation.timeTo = "0.3333333";
        ASSERT_TRUE(rotation.Ok());
        ScalingAnimationDialog scaling;
        scaling.BindObjects();
        scaling.player = player;
        scaling.scale = "0.25";
        ASSERT_TRUE(scaling.Ok());
        // The tests start without a selection, so what a dialog shows as its objects must come
        // from the stored animation.
        SelectNothing();
    }
    std::string player;
};

TEST_F(EditedAnimations, EditingShowsTheStoredValuesAndOkWithoutChangesStoresThemAgain) {
    const auto translation = Animation("AN0008");
    const auto rotation = Animation("AN0009");
    const auto scaling = Animation("AN0010");
    // Angles are typed in degrees and stored as float radians, with 3.1416 for pi: 30.4 becomes
    // about 0.5306. The expression has to be worked out as a double and then narrowed, as here,
    // for the exact comparison to hold.
    EXPECT_EQ(rotation->RangeTo1, static_cast<float>(30.4 / 360 * 2 * 3.1416));
    EXPECT_EQ(rotation->Para1, "PT0001");
    EXPECT_EQ(rotation->Note, "PT0002 rotate about PT0001");
    EXPECT_EQ(scaling->RangeFrom1, 1.0f);
    const std::string before = DocumentIO::GetUndoVar();
    const size_t snapshots = Snapshots();

    TranslationAnimationDialog t;
    EditOn(t, "AN0008");
    EXPECT_TRUE(t.Editing());
    EXPECT_EQ(t.dx, "2.5");
    EXPECT_EQ(t.dy, "3");
    EXPECT_EQ(t.timeFrom, "0.25");
    EXPECT_EQ(t.player, player);
    EXPECT_EQ(t.objects, std::vector<std::string>{"PT0002"});
    ASSERT_TRUE(t.Ok());
    RotationAnimationDialog r;
    EditOn(r, "AN0009");
    // Converting the stored radians back gives the typed 30.4 and no digits of rounding. Otherwise
    // opening and confirming would change the value a little each time.
    EXPECT_EQ(r.angle, "30.4");
    // The stored ID is shown without the leading space that BindCentre puts in front.
    EXPECT_EQ(r.centre, "PT0001");
    EXPECT_EQ(r.timeTo, "0.3333333");
    ASSERT_TRUE(r.Ok());
    ScalingAnimationDialog s;
    EditOn(s, "AN0010");
    EXPECT_EQ(s.scale, "0.25");
    ASSERT_TRUE(s.Ok());

    EXPECT_EQ(translation->RangeTo1, 2.5f);
    EXPECT_EQ(rotation->RangeTo1, static_cast<float>(30.4 / 360 * 2 * 3.1416));
    EXPECT_EQ(scaling->RangeTo1, 0.25f);
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    // OK compares the outcome with the document as it was: three confirmations that change nothing
    // must not fill the history with steps that undo nothing.
    EXPECT_EQ(Snapshots(), snapshots) << "nothing changed, nothing pushed";
}

TEST_F(EditedAnimations, EditingKeepsPlayerPlaceAndStartValuesAndUndoesAsOneChange) {
    const auto rotation = Animation("AN0009");
    const float posY = rotation->PosY;
    const std::string before = DocumentIO::GetUndoVar();
    RotationAnimationDialog dialog;
    EditOn(dialog, "AN0009");
    dialog.angle = "-90";
    SelectLine("LN0004");
    dialog.BindCentre();
    EXPECT_EQ(dialog.centre, " LN0004");
    // The line stays selected, so this adds the points to it. PT0002 is selected last and becomes
    // the centre.
    SelectPoints({"PT0003", "PT0002"});
    dialog.BindCentre();
    EXPECT_EQ(dialog.centre, " PT0002") << "the last selected point wins over lines";
    dialog.BindObjects();
    // A click on the canvas while the dialog is open may end the edit protocol: OK still edits.
    Doc().gEditMode = 0;
    ASSERT_TRUE(dialog.Ok());
    // -90 / 360 * 2 * 3.1416 = -1.5708, so a negative angle keeps its sign.
    EXPECT_EQ(rotation->RangeTo1, -1.5708f);
    EXPECT_EQ(rotation->Para1, "PT0002");
    // The objects are those selected now, and the centre may be one of them.
    EXPECT_EQ(rotation->Note, "PT0003 PT0002 LN0004 rotate about PT0002");
    EXPECT_EQ(rotation->ACID, player);
    EXPECT_EQ(rotation->PosY, posY);
    EXPECT_EQ(rotation->RangeFrom1, 0.0f);
    // The edited animation is changed where it stands, so its row position stays and no fourth one
    // is added.
    EXPECT_EQ(Player(player)->AniNum, 3);
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_NE(after, before);
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
}

TEST_F(EditedAnimations, PlayerSettingsUndoAsOneChange) {
    const std::string before = DocumentIO::GetUndoVar();
    Doc().gEditMode = 1;
    Doc().gEditID = player;
    PlayerSettingsDialog dialog;
    dialog.Form_Load();
    // The player's steps are copied to its animations, so this one field changes several records.
    // A single Undo has to take them all back.
    dialog.RunSteps = "10";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(Animation("AN0009")->Steps, 10);
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
}

// The play button and the ticks push nothing; a push after them (here a new animation's OK) holds
// every record as the document writes it, so Undo brings back the document before the OK at step 0
// and stopped, and Redo the one after it.
TEST_F(EditedAnimations, UndoAfterPlayingAndAnOkRestoresTheDocumentBeforeTheOk) {
    // With a canvas of 100 x 100 the percent positions equal coordinates. Pointer heights count
    // from the top, so a player at 90 has its foot at 10, and 8.5 falls inside the button.
    Doc().canvas.logicalWidth = 100;
    Doc().canvas.logicalHeight = 100;
    const auto played = Player(player);
    const std::string before = DocumentIO::GetUndoVar();
    const size_t snapshots = Snapshots();
    // The player stands at (5, 90): its button from x 5.5 to 6.6, 7 to 10 from the top.
    Press(6, 8.5f);
    Release(6, 8.5f);
    ASSERT_EQ(played->Status, PlayerStatus::Playing);
    // Drives the player by hand for 15 of its 40 steps, so the test does not depend on a timer.
    for (int i = 0; i < 15; ++i) played->Step1();
    const auto b = PointWithID("PT0002");
    ASSERT_NE(b->x, 4.0f) << "the ticks moved B";
    EXPECT_EQ(Snapshots(), snapshots);
    SelectPoints({"PT0003"});
    TranslationAnimationDialog dialog;
    dialog.BindObjects();
    dialog.player = player;
    dialog.dx = "1";
    ASSERT_TRUE(dialog.Ok());
    // The one new snapshot belongs to the OK; playing before it added none.
    EXPECT_EQ(Snapshots(), snapshots + 1);
    // The player is stopped before the text is taken, so the state compared after Redo is that of
    // a player at rest.
    Press(6, 8.5f);  // pause
    Release(6, 8.5f);
    ASSERT_EQ(played->Status, PlayerStatus::Stopped);
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    // Looked up again by ID, because the pointer taken before Undo need not be the document's
    // player any more.
    EXPECT_EQ(Player(player)->AniNum, 3);
    EXPECT_EQ(Player(player)->Status, PlayerStatus::Stopped);
    EXPECT_FALSE(Player(player)->Running());
    EXPECT_EQ(PointWithID("PT0002")->x, 4.0f) << "B at its start";
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
    EXPECT_EQ(Player(player)->AniNum, 4);
}

TEST_F(EditedAnimations, CancelEndsTheEditSoTheMenuMakesANewAnimation) {
    ScalingAnimationDialog dialog;
    EditOn(dialog, "AN0010");
    dialog.Cancel();
    EXPECT_EQ(Doc().gEditMode, 0);
    ScalingAnimationDialog next;
    // With the edit mode back at 0, the load ignores the ID of the earlier edit. The scale is the
    // default 2 and not the stored 0.25, and no player is chosen.
    next.Form_Load();
    EXPECT_FALSE(next.Editing());
    EXPECT_EQ(next.scale, "2");
    EXPECT_EQ(next.player, AnimationDialog::kNoPlayer);
}

TEST_F(EditedAnimations, ADialogOfAnotherKindDoesNotTakeTheAnimation) {
    TranslationAnimationDialog dialog;
    // AN0010 is a scaling animation. The dialog treats the ID as not its own and shows the
    // defaults of a new translation, instead of reading the scale as a distance.
    EditOn(dialog, "AN0010");
    EXPECT_FALSE(dialog.Editing());
    EXPECT_EQ(dialog.dx, "0");
}

TEST_F(EditedAnimations, OkOnAnAnimationDeletedMeanwhileChangesNothing) {
    TranslationAnimationDialog dialog;
    EditOn(dialog, "AN0008");
    // The translation was the first one made, so it sits at number 1. It is removed behind the
    // open dialog's back.
    Player(player)->SetAnis(1, nullptr);
    // Taken after the removal, so the comparison measures OK alone.
    const std::string before = DocumentIO::GetUndoVar();
    // OK returns true although it stores nothing and reports the missing object. For a missing
    // player on a new animation the same message comes with false.
    EXPECT_TRUE(dialog.Ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, DialogFields::kObjectGone);
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
}

}  // namespace
