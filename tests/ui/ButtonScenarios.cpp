// Scenarios of the canvas buttons and the visibility commands: each Draw menu button command through
// its window, the buttons clicked on the canvas (objects shown and hidden, seen in the pixels), a
// link handed to the desktop, a sample document opened, a command list run, and a double click that
// edits a button.
#include "annotations/ButtonKind.h"
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"
#include "ui/UrlCatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QListWidget>
#include <array>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

// Where a button's body or handle is on the canvas, in logical pixels.
QPoint OnButton(ScenarioWindow& user, const CButton& button, bool handle = false) {
    const QWidget* canvas = user.Window().Canvas();
    const double x = button.PosX + (handle ? 0.4 : 3.0), y = 100 - button.PosY - 2.5;
    return QPoint(int(canvas->width() * x / 100), int(canvas->height() * y / 100));
}

std::shared_ptr<CButton> LastButton() {
    return Doc().gButtons.count() > 0 ? Doc().gButtons.Item(Doc().gButtons.count()) : nullptr;
}

// A click on a list's row, scrolled into view first.
void ClickRow(QWidget& form, const QString& list, int row) {
    auto& widget = FormTest::Find<QListWidget>(form, list);
    QListWidgetItem* item = widget.item(row);
    ASSERT_NE(item, nullptr);
    widget.scrollToItem(item);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(item).center());
}

// A show/hide button over the segment: made through its window, clicked twice on the canvas, then
// renamed by a double click on its handle.
void ShowHideButton(ScenarioWindow& user) {
    user.Menu({"Edit", "Classification Selection", "Select All Lines"});
    user.AnswerDialog("Button Properties", [](QDialog& form) {
        FormInput::Type(form, "caption", "  Segment ");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Control Button", "Show/Hide Button"});
    const auto button = LastButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label, "Segment");
    EXPECT_EQ(button->ObjIDs, (std::vector<std::string>{"LN0007"}));
    EXPECT_FLOAT_EQ(Doc().gNotePosY, 90 - 7);
    SelectTool(user);
    DocumentQueries::ClearSelection();
    const QPoint segment = user.At(3, -4);
    EXPECT_TRUE(user.Frame().Ink(segment));
    EXPECT_GT(user.Frame().InkIn(QRect(OnButton(user, *button) - QPoint(20, 10), QSize(40, 20))), 10);

    user.Click(OnButton(user, *button));
    EXPECT_TRUE(Doc().gLines.Item("LN0007")->Hide);
    EXPECT_FALSE(user.Frame().Ink(segment));
    user.Click(OnButton(user, *button));
    EXPECT_FALSE(Doc().gLines.Item("LN0007")->Hide);
    EXPECT_TRUE(user.Frame().Ink(segment));
    user.Keys(QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(Doc().gLines.Item("LN0007")->Hide) << "each click is one step of undo";

    user.AnswerDialog("Button Properties", [](QDialog& form) {
        EXPECT_EQ(FormTest::TextOf(form, "caption"), "Segment");
        FormInput::Type(form, "caption", "Edge");
        FormInput::Click(form, "ok");
    });
    user.DoubleClick(OnButton(user, *Doc().gButtons.Item(button->ID), true));
    EXPECT_EQ(Doc().gButtons.Item(button->ID)->Label, "Edge");
}

// A link button hands its web address to the desktop; a sample button, whose window opens on the
// tutorial and refuses an empty path, opens the tutorial of the data folder after the question
// about the unsaved button.
void LinkAndSampleButtons(ScenarioWindow& user) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    user.AnswerDialog("Button Properties", [](QDialog& form) {
        EXPECT_EQ(FormTest::TextOf(form, "caption"), "LINK");
        FormInput::Type(form, "path", "https://example.org/lesson");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Control Button", "Link Button"});
    const auto link = LastButton();
    ASSERT_NE(link, nullptr);
    SelectTool(user);
    user.Click(OnButton(user, *link));
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0].toString(), "https://example.org/lesson");

    // The window opens on the shipped tutorial; an empty absolute path is refused and the window stays.
    user.AnswerDialog("Button Properties", [](QDialog& form) {
        EXPECT_TRUE(FormTest::Find<QAbstractButton>(form, "relativePath").isChecked());
        EXPECT_EQ(FormTest::TextOf(form, "setupPath"), "Tutorials/T000.qzl");
        FormInput::Click(form, "absolutePath");
        EXPECT_EQ(FormTest::TextOf(form, "path"), "");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Illegal data exist.\n\"File Path\" is empty.", QMessageBox::Ok);
    user.AnswerDialog("Button Properties", [](QDialog& form) {
        FormInput::Click(form, "relativePath");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Control Button", "Sample Button"});
    const auto sample = LastButton();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->PathType, kRelativePath);
    user.AnswerMessage("Save changes to file?", QMessageBox::No);
    user.Click(OnButton(user, *sample));
    EXPECT_EQ(Doc().gButtons.count(), 0) << "the tutorial replaced the document";
    EXPECT_NE(Doc().gTexts.count(), 0);
    EXPECT_FALSE(user.Window().Action("mnuFUndo")->isEnabled());
}

// A scroll button picked in its modeless window, and a command button that hides every point.
void ScrollAndCommandButtons(ScenarioWindow& user) {
    user.Menu({"Draw", "Control Button", "Scroll Button..."});
    QDialog* scroll = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Scroll Button") scroll = qobject_cast<QDialog*>(w);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(user.Window().Action("mnuFUndo")->isEnabled()) << "opening records nothing";
    SelectTool(user);
    user.Click(user.At(1, -4));
    FormInput::Click(*scroll, "select");
    user.Click(EmptyPlace(user));
    user.Click(user.At(5, -4));
    FormInput::Click(*scroll, "select");
    FormInput::Click(*scroll, "ok");
    QApplication::processEvents();
    const auto button = LastButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->BTType, kScrollButton);
    EXPECT_EQ(button->ObjIDs, (std::vector<std::string>{"PT0005", "PT0006"}));
    DocumentQueries::ClearSelection();
    user.Click(OnButton(user, *button));
    EXPECT_TRUE(Doc().gPoints.Item("PT0005")->Hide);
    EXPECT_TRUE(Doc().gPoints.Item("PT0006")->Hide);
    user.Click(OnButton(user, *button));
    EXPECT_FALSE(Doc().gPoints.Item("PT0005")->Hide);
    EXPECT_TRUE(Doc().gPoints.Item("PT0006")->Hide);

    user.AnswerDialog("Command Button", [](QDialog& form) {
        const auto& all = FormTest::Find<QListWidget>(form, "allCommands");
        const int row = all.row(all.findItems("View-Show/Hide All Points", Qt::MatchExactly).value(0));
        ClickRow(form, "allCommands", row);
        FormInput::Click(form, "move");
        EXPECT_EQ(FormTest::Find<QAbstractButton>(form, "move").text(), "<<");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Control Button", "Command Button"});
    const auto command = LastButton();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->ObjIDs, (std::vector<std::string>{"View-Show/Hide All Points"}));
    const QPoint centre = user.At(3, 1.5);
    EXPECT_TRUE(user.Frame().Ink(centre));
    user.Click(OnButton(user, *command));
    EXPECT_TRUE(Doc().gPoints.Item("PT0008")->Hide);
    EXPECT_FALSE(user.Frame().Ink(centre, 1));
}

// Whether two overlay boxes (left, bottom, width, height in percent) overlap.
bool Overlap(std::array<float, 4> a, std::array<float, 4> b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

// At start-up the placement cursor stands on the tutorial's text: a note, a button and a player made
// then land clear of the texts and of each other, and the button is as wide as its caption.
void NewObjectsClearOfTheTutorial(ScenarioWindow& user) {
    ASSERT_GT(Doc().gTexts.count(), 0);
    user.Frame();  // the texts' boxes are what their drawing covered
    user.Menu({"Edit", "Classification Selection", "Select All Points"});
    user.Menu({"Measurement", "Distance"});
    user.Menu({"Edit", "Classification Selection", "Select All Lines"});
    user.AnswerDialog("Button Properties", [](QDialog& form) { FormInput::Click(form, "ok"); });
    user.Menu({"Draw", "Control Button", "Show/Hide Button"});
    user.Menu({"Animation", "Animation Player"});
    ASSERT_EQ(Doc().gNotes.count(), 1);
    ASSERT_EQ(Doc().gButtons.count(), 1);
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto& note = *Doc().gNotes.Item(1);
    const auto& button = *Doc().gButtons.Item(1);
    const auto& player = *Doc().gPlayers.Item(1);
    user.Frame();
    const std::array<float, 4> made[] = {{note.PosX, note.PosY, 15, 3},
                                         {button.PosX, button.PosY, button.Width(), CButton::kHeight},
                                         {player.PosX, player.PosY, 15, 3}};
    for (const auto& text : Doc().gTexts) {
        const auto box = text->Box();
        for (const auto& m : made)
            EXPECT_FALSE(Overlap(m, {text->PosX, text->PosY, box.width, box.height}))
                << text->Content << " under the box at " << m[1];
    }
    EXPECT_FALSE(Overlap(made[0], made[1])) << "the button on the note";
    EXPECT_FALSE(Overlap(made[1], made[2])) << "the player on the button";
    EXPECT_FALSE(Overlap(made[0], made[2])) << "the player on the note";
    // The caption ends inside the yellow body: white just right of it.
    const float captionRow = button.PosY + 2.5f;
    EXPECT_TRUE(user.Frame().Has(Overlay(user, button.PosX + button.Width() - 0.6, captionRow), QColor(255, 255, 0), 1));
    EXPECT_FALSE(user.Frame().Ink(Overlay(user, button.PosX + button.Width() + 1, captionRow), 1));
}

// Show/Hide All Labels and Points turn each point over; Undo takes back one command.
void VisibilityCommands(ScenarioWindow& user) {
    const QPoint centre = user.At(3, 1.5);
    EXPECT_TRUE(user.Frame().Ink(centre));
    user.Menu({"View", "Show/Hide All Points"});
    EXPECT_FALSE(user.Frame().Ink(centre, 1));
    user.Menu({"View", "Show/Hide All Labels"});
    EXPECT_TRUE(Doc().gPoints.Item("PT0008")->HideLabel);
    user.Keys(QKeySequence("Ctrl+Z"));
    EXPECT_FALSE(Doc().gPoints.Item("PT0008")->HideLabel);
    EXPECT_TRUE(Doc().gPoints.Item("PT0008")->Hide);
    user.Menu({"View", "Show/Hide All Points"});
    EXPECT_TRUE(user.Frame().Ink(centre));
}

}  // namespace

std::vector<Scenario> ButtonScenarios() {
    return {
        {"ShowHideButton", {"mnuDrawShowBtn", "mnuSelLines"}, ShowHideButton, ShapesDocument},
        {"LinkAndSampleButtons", {"mnuDrawLinkBtn", "mnuDrawSampleBtn"}, LinkAndSampleButtons, ShapesDocument},
        {"ScrollAndCommandButtons", {"mnuDrawScrollBtn", "mnuDrawCmdBtn"}, ScrollAndCommandButtons, ShapesDocument},
        {"VisibilityCommands", {"mnuDisShowPoints", "mnuDisShowLabels"}, VisibilityCommands, ShapesDocument},
        {"NewObjectsClearOfTheTutorial", {"mnuSelPoints", "mnuMDistance", "mnuSelLines", "mnuDrawShowBtn", "mnuAMPlayer"},
         NewObjectsClearOfTheTutorial},
    };
}
