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

// A link button hands its web address to the desktop; a sample button opens the tutorial of the
// data folder after the question about the unsaved button.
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

    user.AnswerDialog("Button Properties", [](QDialog& form) {
        FormInput::Click(form, "relativePath");
        FormInput::Type(form, "setupPath", "\\Tutorials\\T000.qzl");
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
    };
}
