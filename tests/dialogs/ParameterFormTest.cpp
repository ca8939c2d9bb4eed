// The Parameter form driven through its widgets: its rows and defaults, Create naming a new player,
// refusals keeping the form open with their message and the fields as typed, OK making the
// parameter with one snapshot, and the form opened on a parameter to edit it.
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "support/RecordingUserInterface.h"
#include "window/ParameterDialog.h"
#include "window/ui/ParameterForm.h"

#include <QComboBox>
#include <QLineEdit>

using namespace FormTest;

namespace {

// Drives the form with real clicks and key strokes and then reads the outcome from three places:
// the recorded messages, the player's animations and the undo count. A parameter is stored as an
// animation of a player, so a player has to be created before OK can succeed. Snapshots are
// counted from the base that SetUp takes, which lets the tests tell the player's own snapshot from
// the parameter's. To edit, gEditMode and gEditID are set before the form is built; both OK and
// Cancel must bring gEditMode back to 0.
class ParameterFormTest : public testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        DocumentIO::ResetUndo();
        base_ = Doc().undo.gUndoNum();
    }
    size_t Pushed() const { return Doc().undo.gUndoNum() - base_; }

    // The click gives the box the focus and Ctrl+A selects its old text, so the first key typed
    // replaces it. An empty text sends no keys and leaves the old content standing, merely
    // selected.
    static void Type(QWidget& form, const char* name, const QString& text) {
        auto& box = Find<QLineEdit>(form, name);
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, text);
    }

    RecordingUserInterface ui_;
    size_t base_ = 0;
};

// One form lives through the whole test, so each step starts from the texts the step before left
// in the boxes.
TEST_F(ParameterFormTest, RefusalsKeepTheFormOpenThenOkMakesTheParameter) {
    ParameterForm form;
    Show(form);
    Screenshot(form, "parameter");
    EXPECT_EQ(form.windowTitle(), "Parameter");
    auto& decimals = Find<QComboBox>(form, "decimals");
    EXPECT_EQ(decimals.count(), 9);
    EXPECT_EQ(decimals.currentText(), "2");
    EXPECT_EQ(decimals.currentIndex(), 2);
    EXPECT_EQ(TextOf(form, "minimum"), "0");
    EXPECT_EQ(TextOf(form, "maximum"), "1");
    EXPECT_TRUE(Find<QLineEdit>(form, "player").isReadOnly());

    // Create stores the player at once, with a snapshot of its own, before any OK.
    Click(form, "createPlayer");  // Create
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    EXPECT_EQ(TextOf(form, "player").toStdString(), player->ID);
    EXPECT_EQ(Pushed(), 1u) << "the player's own snapshot";

    // Each row breaks one rule and keeps the other fields valid, so the message shows which check
    // refused. The empty name must come first, while the box is still untouched, because Type
    // cannot clear a box.
    const struct {
        const char *name, *min, *max, *message;
    } refused[] = {
        {"", "0", "1", ParameterDialog::kNoName},
        {"2x", "0", "1", ParameterDialog::kBadFirstCharacter},
        {"x y", "0", "1", ParameterDialog::kBadCharacter},
        {"x", "3", "1", ParameterDialog::kMinimumNotBelow},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        Type(form, "name", r.name);
        Type(form, "minimum", r.min);
        Type(form, "maximum", r.max);
        // Cleared on each pass, so that the count of 1 below belongs to this refusal.
        ui_.messages.clear();
        Click(form, "ok");
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, r.message);
        EXPECT_EQ(TextOf(form, "name"), r.name) << "the fields stay as typed";
        // A refusal may add neither an animation nor a snapshot; the 1 is still the player's.
        EXPECT_EQ(player->AniNum, 0);
        EXPECT_EQ(Pushed(), 1u);
    }

    ui_.messages.clear();
    // Blanks around the name are dropped and "x" is stored, whereas the blank inside "x y" was
    // refused above.
    Type(form, "name", " x ");
    // The maximum is not typed again: it still holds "1" from the last refused row, and -1 lies
    // below it.
    Type(form, "minimum", "-1");
    decimals.setFocus();
    // One step down the list goes from "2" to "3" decimals.
    QTest::keyClick(&decimals, Qt::Key_Down);
    EXPECT_EQ(decimals.currentText(), "3");
    Click(form, "ok");
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_EQ(player->AniNum, 1);
    const auto x = player->anis(1);
    EXPECT_EQ(x->Para1, "x");
    EXPECT_EQ(x->RangeFrom1, -1.0f);
    EXPECT_EQ(x->RangeTo1, 1.0f) << "as the last refusal left it";
    // The second range's start carries the number of decimals.
    EXPECT_EQ(x->RangeFrom2, 3.0f);
    EXPECT_EQ(x->Note, "x = -1.000") << "with its 3 decimals, as a step shows it";
    // One snapshot from Create and one from this OK; the four refusals added none.
    EXPECT_EQ(Pushed(), 2u);
}

TEST_F(ParameterFormTest, OpenedOnAParameterItShowsItAndOkChangesIt) {
    // The parameter is made through the dialog class without widgets, so this test depends on the
    // form only for the edit.
    ParameterDialog maker;
    maker.CreatePlayer();
    maker.name = "speed";
    maker.maximum = "8";
    maker.decimals = "12";
    ASSERT_TRUE(maker.Ok());
    const auto player = Doc().gPlayers.Item(1);
    // Held from before the edit: if OK replaced the animation instead of changing it, this pointer
    // would still show the old name.
    const auto speed = player->anis(1);
    Doc().gEditMode = 1;
    Doc().gEditID = speed->ID;
    ParameterForm form;
    Show(form);
    EXPECT_EQ(TextOf(form, "name"), "speed");
    EXPECT_EQ(Find<QComboBox>(form, "decimals").currentText(), "12");
    EXPECT_EQ(TextOf(form, "maximum"), "8");
    EXPECT_EQ(TextOf(form, "player").toStdString(), player->ID);
    Type(form, "name", "v");
    Click(form, "ok");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(player->AniNum, 1);
    EXPECT_EQ(speed->Para1, "v");
    // Twelve decimals, so the value 0 is written with twelve zeros, and the new name has reached
    // the note too.
    EXPECT_EQ(speed->Note, "v = 0.000000000000");
    EXPECT_EQ(Doc().gEditMode, 0);
}

TEST_F(ParameterFormTest, CancelEndsTheEditAndChangesNothing) {
    Doc().gEditMode = 1;
    // SetUp emptied the document, so this ID names nothing, and the form must open and cancel all
    // the same.
    Doc().gEditID = "AN0009";
    ParameterForm form;
    Show(form);
    Type(form, "name", "q");
    Click(form, "cancel");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Pushed(), 0u);
}

}  // namespace
