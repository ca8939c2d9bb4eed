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
#include "window/ProgramFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <cmath>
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

// Whether a box shows its whole text: its first character at its left end, its last one before its
// right end.
bool ShowsWhole(QLineEdit& box) {
    box.repaint();  // the box scrolls its text as it paints
    const int middle = box.height() / 2;
    return box.cursorPositionAt(QPoint(1, middle)) == 0 &&
           box.cursorPositionAt(QPoint(box.width() - 2, middle)) == box.text().size();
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
        auto& link = FormTest::Find<QLineEdit>(form, "path");
        EXPECT_EQ(link.text(), "https://www.example.org/");
        EXPECT_TRUE(ShowsWhole(link)) << "the default link shows whole";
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

// A sample button naming the tutorial by its whole path opens it tied to its file and unchanged: no
// mark in the title, nothing to save or undo.
void SampleButtonOpensItsDocumentUnchanged(ScenarioWindow& user) {
    const QString tutorial = QString::fromStdString(ProgramFolder::TutorialPath());
    user.AnswerDialog("Button Properties", [tutorial](QDialog& form) {
        FormInput::Click(form, "absolutePath");
        FormInput::Type(form, "path", tutorial);
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Control Button", "Sample Button"});
    const auto sample = LastButton();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->PathType, kAbsolutePath);
    SelectTool(user);
    user.AnswerMessage("Save changes to file?", QMessageBox::No);
    user.Click(OnButton(user, *sample));
    user.Frame();
    EXPECT_EQ(Doc().gButtons.count(), 0) << "the tutorial replaced the document";
    EXPECT_EQ(QFileInfo(QString::fromStdString(Doc().files.path)).fileName(), "T000.qzl");
    EXPECT_FALSE(Doc().files.modified);
    EXPECT_FALSE(user.Window().windowTitle().endsWith('*')) << user.Window().windowTitle().toStdString();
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

// The canvas rectangle a note's caption is drawn in: its box's width, from just below the base line
// to the top of the box or of the glyphs, whichever is higher.
QRect CaptionArea(ScenarioWindow& user, const CNote& note) {
    const QPoint baseLine = Overlay(user, note.PosX, note.PosY);
    const QPoint right = Overlay(user, note.PosX + 15, note.PosY + 3);
    const int glyphs = int(std::ceil(16 / user.Window().Canvas()->devicePixelRatioF()));
    return QRect(QPoint(baseLine.x(), std::min(right.y(), baseLine.y() - glyphs)), QPoint(right.x(), baseLine.y() + 1));
}

// Two points measured, the selection dropped, then a sample button and a show/hide button made: each
// stands below the note's caption as it is drawn, whatever the screen's scale.
void NewButtonsClearOfANote(ScenarioWindow& user) {
    user.NewDocument();
    DrawPoint(user, user.At(-2, 0));
    DrawPoint(user, user.At(2.4f, 0));
    SelectTool(user);
    user.Menu({"Edit", "Classification Selection", "Select All Points"});
    user.Menu({"Measurement", "Distance"});
    ASSERT_EQ(Doc().gNotes.count(), 1);
    const auto note = Doc().gNotes.Item(1);
    user.Click(EmptyPlace(user));
    user.Frame();
    EXPECT_EQ(note->Caption, "dis AB = 4.40");
    const QRect caption = CaptionArea(user, *note);
    const int ink = user.Frame().InkIn(caption);
    EXPECT_GT(ink, 20) << "the caption is drawn";

    user.AnswerDialog("Button Properties", [](QDialog& form) { FormInput::Click(form, "ok"); });
    user.Menu({"Draw", "Control Button", "Sample Button"});
    EXPECT_EQ(user.Frame().InkIn(caption), ink) << "the sample button covers the caption";
    user.Menu({"Edit", "Classification Selection", "Select All Points"});
    user.AnswerDialog("Button Properties", [](QDialog& form) { FormInput::Click(form, "ok"); });
    user.Menu({"Draw", "Control Button", "Show/Hide Button"});
    ASSERT_EQ(Doc().gButtons.count(), 2);
    EXPECT_EQ(user.Frame().InkIn(caption), ink) << "a button covers the caption";
    for (const auto& button : Doc().gButtons) {
        const QRect body(Overlay(user, button->PosX, button->PosY + CButton::kHeight),
                         Overlay(user, button->PosX + button->Width(), button->PosY));
        EXPECT_FALSE(body.intersects(caption)) << button->ID << " at " << button->PosY;
    }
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
        {"SampleButtonOpensItsDocumentUnchanged", {"mnuDrawSampleBtn"}, SampleButtonOpensItsDocumentUnchanged,
         ShapesDocument},
        {"ScrollAndCommandButtons", {"mnuDrawScrollBtn", "mnuDrawCmdBtn"}, ScrollAndCommandButtons, ShapesDocument},
        {"VisibilityCommands", {"mnuDisShowPoints", "mnuDisShowLabels"}, VisibilityCommands, ShapesDocument},
        {"NewButtonsClearOfANote", {"mnuMDistance", "mnuDrawSampleBtn", "mnuDrawShowBtn"}, NewButtonsClearOfANote},
        {"NewObjectsClearOfTheTutorial", {"mnuSelPoints", "mnuMDistance", "mnuSelLines", "mnuDrawShowBtn", "mnuAMPlayer"},
         NewObjectsClearOfTheTutorial},
    };
}
