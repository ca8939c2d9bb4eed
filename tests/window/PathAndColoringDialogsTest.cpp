// The dynamic point and colouring animation dialogs: their openers, the Binds of the point and the
// path, the swatches and a cancelled colour dialog, OK on a new or an edited animation, and undo.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "graphs/CurveTestSupport.h"
#include "window/AnimationCommands.h"
#include "window/ColoringDialog.h"
#include "window/DynamicPointDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;

// Runs both dialogs against one small drawing that has an object of each kind the Binds must
// accept or pass over. A test selects objects, lets a Bind copy their ids into the dialog, calls
// Ok and then reads the animation from the player and its effect from the document. OkUndoRedo
// holds the part common to new and edited animations: one snapshot, and the same document text
// again after Undo and Redo. EditOn opens an existing animation through the document's edit mode
// and id, which Form_Load reads.
class PathAndColoringDialogs : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), C (0, 3), the segment AB (LN0004), the circle about C through A (CR0005),
    // the arc about A from B (AR0006), the triangle ABC (RG0007), the curve y = x (C20008) and a
    // player (AC0009); the player's snapshot is the base.
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 4, 0);
        AddPoint("PT0003", 0, 3);
        AddLine("LN0004", "PT0001", "PT0002");
        AddCircle("CR0005", "PT0003", "PT0001");
        AddArc("AR0006", "PT0001", "PT0002", "PT0003");
        AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
        // Sets the counter to the last id used above, so that the curve becomes C20008, the player
        // AC0009 and the first animation AN0010, the ids the tests name.
        Doc().gIDNum = 7;
        CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "1", 10));
        player = AnimationCommands::NewPlayer();
        DocumentIO::ResetUndo();
    }

    static std::shared_ptr<CPlayer> Player(const std::string& id) { return Doc().gPlayers.Item(id); }
    static std::shared_ptr<CAnimation> Animation(const std::string& id) { return DocumentQueries::AnimationWithID(id); }
    static void EditOn(AnimationDialog& dialog, const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        dialog.Form_Load();
    }
    // OK, as one change that Undo takes back and Redo brings again; checkOk runs right after OK.
    static void OkUndoRedo(AnimationDialog& dialog, const std::function<void()>& checkOk = [] {}) {
        // Taken before OK, as the text that Undo must bring back exactly.
        const std::string before = DocumentIO::GetUndoVar();
        const size_t snapshots = Snapshots();
        ASSERT_TRUE(dialog.Ok());
        // Runs before Undo because some effects are visible only now: a point moved by the
        // player's step stands at its start again once the document is read back.
        checkOk();
        EXPECT_EQ(Snapshots(), snapshots + 1);
        const std::string after = DocumentIO::GetUndoVar();
        // If OK had changed nothing, the comparisons after Undo and Redo would hold without
        // proving anything.
        ASSERT_NE(after, before);
        ASSERT_TRUE(DocumentIO::Undo());
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(DocumentIO::GetUndoVar(), after);
    }

    std::string player;
};

TEST_F(PathAndColoringDialogs, OpenersShowTheirDialogForANewAnimationWithoutASnapshot) {
    const struct {
        void (*open)();
        const char* form;
        AnimationKind kind;
    } rows[] = {
        {AnimationCommands::DynamicPoint, "DynamicPointDialog", AnimationKind::PointOnPath},
        {AnimationCommands::Coloring, "ColoringDialog", AnimationKind::Colouring},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        // Set again for each row, since each opener has to clear the edit mode by itself.
        Doc().gEditMode = 1;
        ui.dialogs.clear();
        row.open();
        ASSERT_EQ(ui.dialogs.size(), 1u);
        EXPECT_EQ(ui.dialogs[0].name, row.form);
        EXPECT_FALSE(ui.dialogs[0].modal);
        EXPECT_EQ(ui.dialogs[0].editMode, 0);
        EXPECT_EQ(Doc().gAniType, static_cast<int32_t>(row.kind));
    }
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(PathAndColoringDialogs, PointBindTakesTheLastSelectedPointAndPathBindALineBeforeACircleBeforeACurve) {
    const struct {
        std::vector<const char*> points;
        std::vector<std::string> lines, circles, curves;
        bool arcAndPolygon;
        const char* point;
        const char* path;
    } rows[] = {
        {{}, {}, {}, {}, false, "", ""},
        {{"PT0003", "PT0001", "PT0002"}, {}, {}, {}, false, " PT0002", ""},
        {{}, {"LN0004"}, {"CR0005"}, {"C20008"}, false, "", " LN0004"},
        {{}, {}, {"CR0005"}, {"C20008"}, false, "", " CR0005"},
        {{}, {}, {}, {"C20008"}, false, "", " C20008"},
        {{}, {}, {}, {}, true, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.point) + "|" + row.path);
        SelectNothing();
        // Selected one at a time to fix the order. PT0002 comes last but is neither the first nor
        // the highest id, so only the order of selection can explain the result.
        for (const char* id : row.points) SelectPoints({id});
        // Circles are selected before lines on purpose: the line must win by its kind, not by
        // having been selected first.
        for (const auto& id : row.circles) SelectCircle(id);
        for (const auto& id : row.lines) SelectLine(id);
        for (const auto& id : row.curves)
            DocumentQueries::Select(Doc().gSelFunCurves, *Doc().gFunCurves.Item(id));
        // Neither an arc nor a polygon serves as a path, so the box must end up empty.
        if (row.arcAndPolygon) {
            SelectArc("AR0006");
            SelectRegion("RG0007");
        }
        DynamicPointDialog dialog;
        // Ids that no row expects, so that a Bind with nothing suitable selected is seen to empty
        // the box instead of leaving it as it was.
        dialog.dynamicPoint = "PT0099";
        dialog.path = "LN0099";
        dialog.BindPoint();
        dialog.BindPath();
        EXPECT_EQ(dialog.dynamicPoint, row.point);
        EXPECT_EQ(dialog.path, row.path);
    }
}

TEST_F(PathAndColoringDialogs, DynamicPointOkMakesTheAnimationOnThePlayerAsOneChange) {
    DynamicPointDialog dialog;
    dialog.Form_Load();
    dialog.player = player;
    SelectPoints({"PT0003"});
    SelectLine("LN0004");
    dialog.BindPoint();
    dialog.BindPath();
    dialog.timeFrom = "0.5";
    Player(player)->Step = 30;  // inside the window 20..40: C goes onto AB at once
    // Held from before OK, to read the live point's move from (0, 3) onto AB.
    const auto c = Doc().gPoints.Item("PT0003");
    OkUndoRedo(dialog, [&] {
        // Step 30 is 10 steps past the window's start at 20, and the path is divided by 19, one
        // less than the window's 20 steps: 4 * 10 / 19 is about 2.105.
        EXPECT_NEAR(c->x, 40.0 / 19, 1e-6);
        EXPECT_EQ(c->y, 0.0f);
    });
    const auto a = Player(player)->anis(1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ID, "AN0010");
    EXPECT_EQ(a->Kind(), AnimationKind::PointOnPath);
    EXPECT_EQ(a->Para1, "PT0003");
    EXPECT_EQ(a->Para2, std::vector<std::string>{"LN0004"});
    EXPECT_EQ(a->Note, "PT0003 traces LN0004");
    EXPECT_EQ(a->TimeFrom, 0.5f);
    EXPECT_EQ(a->Steps, 40);
    EXPECT_EQ(a->PosY, 87);
    EXPECT_EQ(a->Start.InitY, 3.0f) << "C where it stood before OK";
    EXPECT_EQ(Doc().gPoints.Item("PT0003")->y, 3.0f) << "read back as written, at step 0";
    EXPECT_EQ(Doc().gEditMode, 0);
}

TEST_F(PathAndColoringDialogs, EmptyBoxesMakeAnAnimationWhoseStepDoesNothing) {
    DynamicPointDialog dialog;
    dialog.player = player;
    // The text up to the first "AC", where the player's id begins. The drawing is written before
    // it, so this part must stay the same even though the player gains an animation and steps on.
    const std::string points = DocumentIO::GetUndoVar().substr(0, DocumentIO::GetUndoVar().find("AC"));
    ASSERT_TRUE(dialog.Ok());
    const auto a = Player(player)->anis(1);
    EXPECT_EQ(a->Note, " traces ");
    EXPECT_EQ(a->Para2, std::vector<std::string>{""});
    for (int tick = 0; tick < 3; ++tick) Player(player)->Step1();
    EXPECT_EQ(DocumentIO::GetUndoVar().substr(0, points.size()), points);
}

TEST_F(PathAndColoringDialogs, EditingAPointOnAPathShowsItAndChangesOnlyItsOwnFields) {
    DynamicPointDialog made;
    made.player = player;
    // The Binds put a blank before an id; it must be gone from what the animation stores and from
    // what the edit shows below.
    made.dynamicPoint = " PT0003";
    made.path = " LN0004";
    made.timeTo = "0.75";
    ASSERT_TRUE(made.Ok());
    const auto a = Player(player)->anis(1);
    const float posY = a->PosY;

    DynamicPointDialog dialog;
    EditOn(dialog, a->ID);
    EXPECT_TRUE(dialog.Editing());
    EXPECT_EQ(dialog.dynamicPoint, "PT0003");
    EXPECT_EQ(dialog.path, "LN0004");
    EXPECT_EQ(dialog.timeTo, "0.75");
    EXPECT_EQ(dialog.player, player);
    // The list of objects belongs to other kinds of animation; a point on a path has its path in
    // Para2 and must not show it here as well.
    EXPECT_TRUE(dialog.objects.empty());
    dialog.dynamicPoint = "PT0002 ";
    SelectCircle("CR0005");
    dialog.BindPath();
    // The dialog has to remember from Form_Load that it is editing. If OK asked the document
    // again, it would make a second animation, and AniNum would be 2.
    Doc().gEditMode = 0;  // a click on the canvas meanwhile
    OkUndoRedo(dialog);
    EXPECT_EQ(a->Para1, "PT0002");
    EXPECT_EQ(a->Para2, std::vector<std::string>{"CR0005"});
    EXPECT_EQ(a->Note, "PT0002 traces CR0005");
    // The remembered start must move to the new point along with Para1, or the animation would go
    // on holding the start of PT0003.
    EXPECT_EQ(a->Start.ID, "PT0002");
    EXPECT_EQ(a->PosY, posY);
    EXPECT_EQ(a->ACID, player);
    EXPECT_EQ(Player(player)->AniNum, 1);
}

// The original's colour dialog leaves black behind when cancelled; the swatch must not take it.
class BlackWhenCancelled : public RecordingUserInterface {
public:
    // Writes to the caller's variable even when it returns false, so a caller that passes its
    // swatch directly, or ignores the result, ends up with 0.
    bool ChooseColor(int32_t& colour) override {
        const bool chosen = RecordingUserInterface::ChooseColor(colour);
        if (!chosen) colour = 0;
        return chosen;
    }
};

TEST_F(PathAndColoringDialogs, SwatchesTakeAChosenColourAndKeepTheirsWhenTheColourDialogIsCancelled) {
    // Answers the colour dialogs in place of the fixture's ui, as its own count of 3 at the end
    // confirms. With no colour queued, the first two calls count as cancelled.
    BlackWhenCancelled colours;
    ColoringDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.FromColour, 255);
    EXPECT_EQ(dialog.ToColour, 16711680);
    dialog.ChooseFromColour();
    dialog.ChooseToColour();
    EXPECT_EQ(dialog.FromColour, 255);
    EXPECT_EQ(dialog.ToColour, 16711680);
    colours.QueueColour(0x00FF00);
    dialog.ChooseToColour();
    EXPECT_EQ(dialog.ToColour, 0x00FF00);
    EXPECT_EQ(colours.colourDialogs, 3);
}

TEST_F(PathAndColoringDialogs, ColoringOkColoursTheObjectsAtThePlayersStepAsOneChange) {
    ColoringDialog dialog;
    dialog.Form_Load();
    // The blank before the id must be cut, or the player would not be found.
    dialog.player = " " + player;
    SelectPoints({"PT0001"});
    SelectRegion("RG0007");
    dialog.BindObjects();
    dialog.FromColour = 16777215;
    dialog.ToColour = 0;
    OkUndoRedo(dialog);
    const auto a = Player(player)->anis(1);
    EXPECT_EQ(a->Kind(), AnimationKind::Colouring);
    // Colours are kept as floats here. A float holds whole numbers exactly up to 16777216, so even
    // the largest 24-bit colour, 16777215, comes back unchanged.
    EXPECT_EQ(a->RangeFrom1, 16777215.0f);
    EXPECT_EQ(a->RangeTo1, 0.0f);
    EXPECT_EQ(a->Note, "PT0001 RG0007 color animation");
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->ForeColor, 16777215) << "the player stands at step 0";
    EXPECT_EQ(Doc().gRegions.Item("RG0007")->ForeColor, 16777215);
    // Not among the bound objects, so it keeps its colour.
    EXPECT_EQ(Doc().gPoints.Item("PT0002")->ForeColor, 255);

    ColoringDialog edit;
    EditOn(edit, a->ID);
    EXPECT_EQ(edit.FromColour, 16777215);
    EXPECT_EQ(edit.ToColour, 0);
    EXPECT_EQ(edit.objects, (std::vector<std::string>{"PT0001", "RG0007"}));
    edit.FromColour = 0x123456;
    // An edit may leave the animation with no objects at all; OK still accepts it.
    edit.objects.clear();
    OkUndoRedo(edit);
    EXPECT_EQ(a->RangeFrom1, static_cast<float>(0x123456)) << "an edit sets the start colour too";
    EXPECT_EQ(a->Note, "color animation") << "an edit without objects";
}

// The caption keeps the blank that would follow the last object's id, while an edit without
// objects gives it without the blank. The dialog is used without Form_Load, so the defaults it is
// constructed with must be enough for OK.
TEST_F(PathAndColoringDialogs, ANewColouringWithoutObjectsHasTheCaptionTextAlone) {
    ColoringDialog dialog;
    dialog.player = player;
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(Player(player)->anis(1)->Note, " color animation");
}

}  // namespace
