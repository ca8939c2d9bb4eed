// The dynamic point and colouring animation forms driven through their widgets: Bind, Create, the
// swatches with a chosen and a cancelled colour, OK, and an edited animation shown again.
#include "commands/CommandTestSupport.h"
#include "dialogs/DialogFormTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "common/ui/ColourSwatch.h"
#include "document/DocumentHistory.h"
#include "window/ui/ColoringForm.h"
#include "window/ui/DynamicPointForm.h"

#include <QListWidget>
#include <QPointer>

using namespace CommandTest;
using namespace FormTest;

namespace {

// Plays both forms against a small construction: objects are selected in the document, a Bind
// button copies their IDs into the form, Create makes a player, and OK adds the animation to the
// player named in the form. The results are read from that player's animations and from the
// snapshot count. Colour dialogs are answered from a queue in the recording user interface, so
// answers must be queued before the click that asks for them. The forms are made with new and held
// by a QPointer, because they delete themselves once closed.
class PathAndColoringForms : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), the segment AB, P (1, 3); the base snapshot.
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 4, 0);
        AddLine("LN0003", "PT0001", "PT0002");
        AddPoint("PT0004", 1, 3);
        // The points and the line were added with fixed IDs, so the counter is set by hand. The
        // next object takes number 5, which is why the first player is "AC0005" in the tests.
        Doc().gIDNum = 4;
        DocumentIO::ResetUndo();
    }

    // Presses OK; true when the form closed and went.
    static bool Ok(QPointer<QDialog>& form) {
        Click(*form, "ok");
        // A deferred delete waits for the event loop, which does not run here, so it is delivered
        // by hand. Without this the QPointer would still be set after a successful OK.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A refused OK leaves the form alive, so the pointer stays set and the result is false.
        return form.isNull();
    }
};

TEST_F(PathAndColoringForms, DynamicPointFormBindsPointAndPathMakesAPlayerAndTheAnimation) {
    QPointer<QDialog> form = new DynamicPointForm;
    Show(*form);
    Screenshot(*form, "dynamic-point-animation");
    EXPECT_EQ(form->windowTitle(), "Dynamic Point Animation");
    EXPECT_TRUE(Find<QLineEdit>(*form, "path").isReadOnly());
    EXPECT_FALSE(form->findChild<QListWidget*>("objects")) << "no object list";
    // Bind reads the document's selection, so both objects must be selected before the clicks.
    SelectPoints({"PT0004"});
    SelectLine("LN0003");
    Click(*form, "bindPoint");
    Click(*form, "bindPath");
    // Bind writes a blank before each ID, and the animation made by OK must hold the IDs without
    // it.
    EXPECT_EQ(TextOf(*form, "dynamicPoint"), " PT0004");
    EXPECT_EQ(TextOf(*form, "path"), " LN0003");
    Click(*form, "createPlayer");
    EXPECT_EQ(TextOf(*form, "player"), "AC0005");
    SetText(*form, "timeTo", "0.5");
    ASSERT_TRUE(Ok(form));
    const auto player = Doc().gPlayers.Item("AC0005");
    ASSERT_EQ(player->AniNum, 1);
    const auto a = player->anis(1);
    EXPECT_EQ(a->Kind(), AnimationKind::PointOnPath);
    EXPECT_EQ(a->Para1, "PT0004");
    EXPECT_EQ(a->Para2, std::vector<std::string>{"LN0003"});
    EXPECT_EQ(a->TimeTo, 0.5f);
    EXPECT_EQ(a->Note, "PT0004 traces LN0003");
    EXPECT_EQ(Snapshots(), 2u) << "one for the player, one for the animation";
}

TEST_F(PathAndColoringForms, ColoringFormSwatchesKeepTheirColourWhenTheColourDialogIsCancelled) {
    QPointer<QDialog> form = new ColoringForm;
    Show(*form);
    Screenshot(*form, "coloring-animation");
    EXPECT_EQ(form->windowTitle(), "Coloring Animation");
    auto& from = Find<ColourSwatch>(*form, "fromColour");
    auto& to = Find<ColourSwatch>(*form, "toColour");
    // The swatches' starting colours; 16711680 is 0xFF0000.
    EXPECT_EQ(from.Colour(), 255);
    EXPECT_EQ(to.Colour(), 16711680);
    // One answer for two clicks: the first takes it, and the second finds the queue empty and must
    // keep its colour.
    ui.QueueColour(0x00FF00);
    Click(*form, "fromColour");
    Click(*form, "toColour");  // nothing queued: the colour dialog is cancelled
    EXPECT_EQ(ui.colourDialogs, 2) << "one colour dialog per click";
    EXPECT_EQ(from.Colour(), 0x00FF00);
    EXPECT_EQ(to.Colour(), 16711680);
    SelectPoints({"PT0004"});
    SelectLine("LN0003");
    Click(*form, "bindObjects");
    EXPECT_EQ(Find<QListWidget>(*form, "objects").count(), 2);
    Click(*form, "createPlayer");
    ASSERT_TRUE(Ok(form));
    const auto a = Doc().gPlayers.Item("AC0005")->anis(1);
    EXPECT_EQ(a->Kind(), AnimationKind::Colouring);
    // The range fields are floats, which hold whole numbers up to 2^24 exactly, so a 24-bit colour
    // such as 65280 here comes back unchanged.
    EXPECT_EQ(a->RangeFrom1, static_cast<float>(0x00FF00));
    EXPECT_EQ(a->RangeTo1, 16711680.0f);
    EXPECT_EQ(a->Note, "PT0004 LN0003 color animation");
    EXPECT_EQ(Doc().gLines.Item("LN0003")->ForeColor, 0x00FF00) << "the player stands at step 0";
}

// Two animations are made through the forms, then each is opened again for editing, so the values
// travel from widget to document and back.
TEST_F(PathAndColoringForms, EditedAnimationsShowTheirFieldsInTheWidgets) {
    QPointer<QDialog> path = new DynamicPointForm;
    Show(*path);
    SetText(*path, "dynamicPoint", "PT0004");
    SetText(*path, "path", "LN0003");
    Click(*path, "createPlayer");
    ASSERT_TRUE(Ok(path));
    QPointer<QDialog> colours = new ColoringForm;
    Show(*colours);
    // Typing the existing player's ID instead of pressing Create puts the second animation into
    // the same player, hence the count of 2.
    Find<QLineEdit>(*colours, "player").setText("AC0005");
    // Answers are taken in the order queued: 16777215 for the first swatch, 0 for the second. Zero
    // is a chosen colour and must not be taken for a cancelled dialog.
    ui.QueueColour(16777215);
    ui.QueueColour(0);
    Click(*colours, "fromColour");
    Click(*colours, "toColour");
    ASSERT_TRUE(Ok(colours));
    const auto player = Doc().gPlayers.Item("AC0005");
    ASSERT_EQ(player->AniNum, 2);

    // Both must be set before the form is built and shown, or it would open for a new animation.
    Doc().gEditMode = 1;
    Doc().gEditID = player->anis(1)->ID;
    QPointer<QDialog> editPath = new DynamicPointForm;
    Show(*editPath);
    EXPECT_EQ(TextOf(*editPath, "dynamicPoint"), "PT0004");
    EXPECT_EQ(TextOf(*editPath, "path"), "LN0003");
    EXPECT_EQ(TextOf(*editPath, "player"), "AC0005");
    Click(*editPath, "cancel");
    // Set anew for the second form, whose Cancel has to bring it back to 0 for the last check.
    Doc().gEditMode = 1;
    Doc().gEditID = player->anis(2)->ID;
    QPointer<QDialog> editColours = new ColoringForm;
    Show(*editColours);
    EXPECT_EQ(Find<ColourSwatch>(*editColours, "fromColour").Colour(), 16777215);
    EXPECT_EQ(Find<ColourSwatch>(*editColours, "toColour").Colour(), 0);
    Click(*editColours, "cancel");
    // One call delivers the pending deletes of both cancelled forms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editPath.isNull() && editColours.isNull()) << "Cancel closes the forms";
    EXPECT_EQ(Doc().gEditMode, 0);
}

}  // namespace
