// Scenarios of the Measurement menu: each command on its selection, the notes drawn where the overlay
// cursor put them, the Compute window making a note over them, and computed notes without a value
// (made, left without the note they use, opened from a file, named by a curve's range) answered in
// real message boxes.
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace Steps;

namespace {

// The canvas rectangle in logical pixels where a note at this overlay place writes its caption.
QRect NoteArea(ScenarioWindow& user, float x, float y) {
    const QWidget* canvas = user.Window().Canvas();
    const int left = int(x / 100 * canvas->width()), base = int((100 - y) / 100 * canvas->height());
    return {left, base - 14, 90, 14};
}

void SelectAll(ScenarioWindow& user, const char* item) { user.Menu({"Edit", "Classification Selection", item}); }

// Each measurement command makes one note on the selection, 5 below the one before.
void MeasurementCommands(ScenarioWindow& user) {
    const struct {
        const char* select;
        QStringList menu;
        const char* caption;
    } steps[] = {
        {"Select All Points", {"Measurement", "Distance"}, "dis AB = 4.00"},
        {"Select All Points", {"Measurement", "Angle"}, "angle ABC = 56.31"},
        {"Select All Points", {"Measurement", "Coordinate"}, "Coord A: x= -6.00  y= -4.00  z= 0.00"},
        {"Select All Points", {"Measurement", "Coordinate", "X"}, "CoordX A: x= -6.00"},
        {"Select All Points", {"Measurement", "Coordinate", "Y"}, "CoordY A: y= -4.00"},
        {"Select All Points", {"Measurement", "Coordinate", "Z"}, "CoordZ A: z= 0.00"},
        {"Select All Lines", {"Measurement", "Length"}, "len  = 4.00"},
        {"Select All Lines", {"Measurement", "Slope"}, "slope  = 0.00"},
        {"Select All Circles", {"Measurement", "Radius"}, "r  = 1.50"},
        {"Select All Circles", {"Measurement", "Circum"}, "circum  = 9.42"},
        {"Select All Circles", {"Measurement", "Area"}, "area  = 7.07"},
        {"Select All Arcs", {"Measurement", "Radius Angle"}, "radius angle  = 90.00"},
        {"Select All Arcs", {"Measurement", "Arc Length"}, "arc length  = 2.36"},
    };
    long count = Doc().gNotes.count();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.caption);
        DocumentQueries::ClearSelection();
        SelectAll(user, step.select);
        const float y = Doc().gNotePosY;
        user.Menu(step.menu);
        ASSERT_EQ(Doc().gNotes.count(), ++count);
        const auto note = Doc().gNotes.Item(count);
        EXPECT_FLOAT_EQ(note->PosY, y);
        user.Frame();
        EXPECT_EQ(note->Caption, step.caption);
    }
    EXPECT_GT(user.Frame().InkIn(NoteArea(user, 5, 90)), 10) << "the first note's caption";
    EXPECT_GT(user.Frame().InkIn(NoteArea(user, 5, 90 - 5 * 12)), 10) << "the thirteenth note's caption";
}

// The distance from E to the triangle ABC, which has no name: the caption names it by its vertices.
void DistanceToAPolygonWithoutAName(ScenarioWindow& user) {
    ASSERT_TRUE(Doc().gRegions.Item("RG0004")->Label.empty());
    SelectTool(user);
    user.Click(EmptyPlace(user));
    user.Click(user.At(5, -4));  // E
    SelectAll(user, "Select All Polygons");
    ASSERT_EQ(Doc().gSelPoints.count(), 1);
    user.Menu({"Measurement", "Distance"});
    ASSERT_EQ(Doc().gNotes.count(), 1);
    user.Frame();
    EXPECT_EQ(Doc().gNotes.Item(1)->Caption, "dis E(ABC) = 0.00");
}

// A computed note from the Compute window uses the first note's variable through Select, and the
// measurement after it takes the next number but one.
void ComputeWindow(ScenarioWindow& user) {
    SelectAll(user, "Select All Points");
    user.Menu({"Measurement", "Distance"});
    const auto distance = Doc().gNotes.Item(Doc().gNotes.count());
    DocumentQueries::ClearSelection();
    user.Button("barAnimStop");
    user.Menu({"Measurement", "Compute..."});  // the same window, raised
    QDialog* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Compute") form = qobject_cast<QDialog*>(w);
    ASSERT_NE(form, nullptr);
    form->findChild<QLineEdit*>("variableName")->setText("");
    user.AnswerMessage("Illegal data exist.\n\"Parameter Name\" is empty.", QMessageBox::Ok);
    form->findChild<QPushButton*>("ok")->click();
    EXPECT_TRUE(form->isVisible()) << "an empty name leaves the window open";
    form->findChild<QLineEdit*>("variableName")->setText("1a");
    user.AnswerMessage("The name is invalid, the first letter must be written in capitals. ", QMessageBox::Ok);
    form->findChild<QPushButton*>("ok")->click();
    EXPECT_TRUE(form->isVisible()) << "a refused name leaves the window open";
    Doc().gSelNotes.Add(distance->ID, 0, 0, 2, distance->VarName, 1, "", "", "", distance->ID);
    form->findChild<QPushButton*>("select")->click();
    EXPECT_EQ(form->findChild<QLineEdit*>("expression")->text().toStdString(), distance->VarName);
    form->findChild<QLineEdit*>("expression")->insert(" * 2");
    form->findChild<QLineEdit*>("variableName")->setText("twice");
    form->findChild<QLineEdit*>("description")->setText("Twice");
    const float y = Doc().gNotePosY;
    form->findChild<QPushButton*>("ok")->click();
    QApplication::processEvents();
    const auto computed = Doc().gNotes.Item(Doc().gNotes.count());
    EXPECT_EQ(computed->VarName, "twice");
    user.Frame();
    EXPECT_EQ(computed->Caption, "Twice = 8.00");
    EXPECT_GT(user.Frame().InkIn(NoteArea(user, 5, y)), 10);
    EXPECT_TRUE(Doc().undo.CanUndo());

    // The computed note counted as a measurement: the next distance takes the number after it.
    SelectAll(user, "Select All Points");
    user.Menu({"Measurement", "Distance"});
    ASSERT_EQ(Doc().gNotes.count(), 3);
    char next[16];
    std::snprintf(next, sizeof next, "VAR%02d", std::stoi(distance->VarName.substr(3)) + 2);
    EXPECT_EQ(Doc().gNotes.Item(2)->VarName, next) << "the measurement, before the computed note";
}

// The next message box is answered with OK, whatever it says; its text goes to shown.
void AnswerOk(ScenarioWindow& user, QStringList& shown) {
    user.Answers().Next("a message box", [&shown](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        ASSERT_NE(box, nullptr) << "not a message box: " << widget.windowTitle().toStdString();
        shown.push_back(box->text());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// Measurement > Compute..., the fields typed and OK pressed; the one box it raises, when a message is
// given, says that.
void Compute(ScenarioWindow& user, const QString& name, const QString& expression, const QString& caption,
             const QString& message = {}) {
    user.Menu({"Measurement", "Compute..."});
    QDialog* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Compute") form = qobject_cast<QDialog*>(w);
    ASSERT_NE(form, nullptr);
    form->findChild<QLineEdit*>("variableName")->setText(name);
    form->findChild<QLineEdit*>("description")->setText(caption);
    form->findChild<QLineEdit*>("expression")->setText(expression);
    QStringList shown;
    if (!message.isEmpty()) AnswerOk(user, shown);
    form->findChild<QPushButton*>("ok")->click();
    user.Answers().ExpectAllUsed();
    if (!message.isEmpty()) {
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.back(), message);
    }
}

std::shared_ptr<CNote> LastNote() { return Doc().gNotes.Item(Doc().gNotes.count()); }

// Where a click picks a note: the middle of its box.
QPoint NoteHandle(ScenarioWindow& user, const CNote& note) {
    const QWidget* canvas = user.Window().Canvas();
    return {int((note.PosX + 7.5f) / 100 * canvas->width()), int((100 - note.PosY - 1.5f) / 100 * canvas->height())};
}

// The note is seen saying that it has no value.
void ExpectUndefined(ScenarioWindow& user, const CNote& note, const std::string& caption) {
    user.Frame();
    EXPECT_EQ(note.Caption, caption + " = undefined");
    EXPECT_GT(user.Frame().InkIn(NoteArea(user, note.PosX, note.PosY)), 10) << "the note stays seen";
}

// A click with the selection tool selects the note (and records no step).
void Pick(ScenarioWindow& user, const CNote& note) {
    DocumentQueries::ClearSelection();
    SelectTool(user);
    user.Click(NoteHandle(user, note));
    EXPECT_TRUE(Doc().gSelNotes.Contains(note.ID)) << "a click selects it";
}

// A computed note whose expression gives no value tells so, stays on the canvas saying "undefined",
// and is picked and deleted; the redraw after the messages draws in the canvas's own context.
void ComputedNoteWithoutValue(ScenarioWindow& user) {
    const struct {
        const char* expression;
        const char* message;  // one box, naming why
    } cases[] = {{"foo+1", "Bad: The expression is invalid: character 1, Undefined symbol : 'foo'."},
                 {"1/0", "Bad: The expression is invalid: division by zero."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        Compute(user, "bad", c.expression, "Bad", c.message);
        const auto note = LastNote();
        ASSERT_EQ(note->Para1, c.expression);
        ExpectUndefined(user, *note, "Bad");
        Pick(user, *note);
        user.Menu({"Edit", "Delete"});
        EXPECT_FALSE(Doc().gNotes.Contains(note->ID));
        EXPECT_TRUE(user.Window().isVisible());
    }
}

// Deleting the note a computed note uses leaves the computed one without a value; Undo mends it.
void DeletingTheNoteAComputedNoteUses(ScenarioWindow& user) {
    SelectAll(user, "Select All Points");
    user.Menu({"Measurement", "Distance"});
    const auto distance = LastNote();
    DocumentQueries::ClearSelection();
    Compute(user, "twice", QString::fromStdString(distance->VarName) + " * 2", "Twice");
    const auto twice = LastNote();
    user.Frame();
    EXPECT_EQ(twice->Caption, "Twice = 8.00");

    Pick(user, *distance);
    QStringList shown;
    AnswerOk(user, shown);
    user.Menu({"Edit", "Delete"});
    user.Answers().ExpectAllUsed();
    ASSERT_FALSE(Doc().gNotes.Contains(distance->ID));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.back(), QString::fromStdString("Twice: The expression is invalid: character 1, Undefined symbol : '" +
                                                   distance->VarName + "'."));
    ExpectUndefined(user, *twice, "Twice");

    user.Menu({"Edit", "Undo"});
    user.Frame();
    EXPECT_EQ(Doc().gNotes.Item(twice->ID)->Caption, "Twice = 8.00");
}

// What the two failing notes of the next scenario tell, each time the document is opened.
QString FailingNotesMessage() {
    return "Bad: The expression is invalid: character 1, Undefined symbol : 'foo'.\n"
           "Zero: The expression is invalid: division by zero.";
}

// Failing notes tell once: Undo and Redo raise no box, and a saved document holding them opens
// with one box naming them all.
void OpeningNotesWithoutValue(ScenarioWindow& user) {
    const QString bad = "Bad: The expression is invalid: character 1, Undefined symbol : 'foo'.";
    const QString zero = "Zero: The expression is invalid: division by zero.";
    Compute(user, "bad", "foo+1", "Bad", bad);
    Compute(user, "zero", "1/0", "Zero", zero);
    DrawPoint(user, EmptyPlace(user));
    for (const char* step : {"Undo", "Redo", "Undo"}) {
        SCOPED_TRACE(step);
        user.Menu({"Edit", step});
        user.Frame();  // a box raised by the redraw fails the scenario here
        EXPECT_EQ(Doc().gNotes.count(), 2);
    }
    user.AnswerFile(user.Path("undefined.qzl"));
    user.Menu({"File", "SaveAs..."});
    user.NewDocument();
    ASSERT_EQ(Doc().gNotes.count(), 0);
    user.AnswerFile(user.Path("undefined.qzl"));
    QStringList shown;
    AnswerOk(user, shown);
    user.Menu({"File", "Open..."});
    user.Frame();
    user.Answers().ExpectAllUsed();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], FailingNotesMessage());
    ASSERT_EQ(Doc().gNotes.count(), 2);
    ExpectUndefined(user, *LastNote(), "Zero");
    Pick(user, *LastNote());
}

// A curve's range naming a computed note without a value is refused naming the note; the dialog
// stays open and takes a number.
void ACurveRangeNamingANoteWithoutAValue(ScenarioWindow& user) {
    Compute(user, "zero", "1/0", "Zero", "Zero: The expression is invalid: division by zero.");
    user.AnswerDialog("2D Function Graph Properties", [](QDialog& form) {
        FormInput::Type(form, "expression", "x");
        FormInput::Type(form, "minU", "-1");
        FormInput::Type(form, "maxU", "2*zero");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible()) << "refused";
        FormInput::Type(form, "maxU", "1");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Illegal data exist.\n\"Max x\": the note \"zero\" has no value.", QMessageBox::Ok);
    user.Menu({"Draw", "Curve..."});
    EXPECT_EQ(Doc().gFunCurves.count(), 1);
}

// The new user's story: segment AB from (-6, -4) to (-2, -4), its distance measured as VAR01 and the
// curve y = VAR01*x/4 drawn on it (slope about 1). Dragging B to (2, -4) makes the note about 8 and
// the curve's slope about 2; Undo, Redo and the document saved and opened again each keep the curve's
// slope the note's value over 4, never the flat line of a note read as 0.
void MeasuredDistanceDrivesACurve(ScenarioWindow& user) {
    user.NewDocument();
    DrawSegment(user, user.At(-6, -4), user.At(-2, -4));
    ASSERT_EQ(Doc().gPoints.count(), 2);
    SelectAll(user, "Select All Points");
    user.Menu({"Measurement", "Distance"});
    ASSERT_EQ(Doc().gNotes.count(), 1);
    ASSERT_EQ(Doc().gNotes.Item(1)->VarName, "VAR01");
    user.AnswerDialog("2D Function Graph Properties", [](QDialog& form) {
        FormInput::Type(form, "expression", "VAR01*x/4");
        FormInput::Type(form, "minU", "-1");
        FormInput::Type(form, "maxU", "1");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Curve..."});
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    // The curve's y at x = 1 is the note's value over 4, whichever note and curve the document holds.
    const auto expectSlope = [](float about, const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(Doc().gNotes.count(), 1);
        ASSERT_EQ(Doc().gFunCurves.count(), 1);
        const float value = Doc().gNotes.Item(1)->Value;
        EXPECT_NEAR(value, about, 0.1);
        const auto& rows = Doc().gFunCurves.Item(1)->Samples().curve;
        ASSERT_FALSE(rows.empty());
        EXPECT_FLOAT_EQ(rows.back().x, 1);
        EXPECT_FLOAT_EQ(rows.back().y, value / 4);
    };
    expectSlope(4, "drawn");

    DocumentQueries::ClearSelection();
    SelectTool(user);
    const QPoint b = user.At(Doc().gPoints.Item(2)->x, -4);
    user.Drag(b, user.At(2, -4));
    EXPECT_NEAR(Doc().gPoints.Item(2)->x, 2, 0.1);
    expectSlope(8, "B dragged");
    user.Menu({"Edit", "Undo"});
    expectSlope(4, "undone");
    user.Menu({"Edit", "Redo"});
    expectSlope(8, "redone");
    user.AnswerFile(user.Path("measured.qzl"));
    user.Menu({"File", "SaveAs..."});
    user.NewDocument();
    user.AnswerFile(user.Path("measured.qzl"));
    user.Menu({"File", "Open..."});
    expectSlope(8, "reopened");
    user.Frame();
    EXPECT_NEAR(Doc().gFunCurves.Item(1)->Samples().curve.back().y, 2, 0.05) << "drawn after the reading";
}

}  // namespace

std::vector<Scenario> MeasurementScenarios() {
    return {
        {"MeasurementCommands",
         {"mnuMDistance", "mnuMAngle", "mnuMCoord", "mnuMX", "mnuMY", "mnuMZ", "mnuMLength", "mnuMSlope", "mnuMRadius",
          "mnuMCircum", "mnuMArea", "mnuMRadAngle", "mnuMArcLength"},
         MeasurementCommands,
         ShapesDocument},
        {"DistanceToAPolygonWithoutAName", {"mnuMDistance", "mnuSelPoly"}, DistanceToAPolygonWithoutAName,
         ShapesDocument},
        {"ComputeWindow", {"mnuMCompute", "barAnimStop"}, ComputeWindow, ShapesDocument},
        {"ComputedNoteWithoutValue", {"mnuMCompute", "mnuEditDelete"}, ComputedNoteWithoutValue, ShapesDocument},
        {"DeletingTheNoteAComputedNoteUses",
         {"mnuMDistance", "mnuMCompute", "mnuEditDelete", "mnuFUndo"},
         DeletingTheNoteAComputedNoteUses,
         ShapesDocument},
        {"OpeningNotesWithoutValue",
         {"mnuMCompute", "mnuFUndo", "mnuFRedo", "mnuFileSaveAs", "mnuFileNew", "mnuFileOpen"},
         OpeningNotesWithoutValue,
         ShapesDocument,
         {FailingNotesMessage()}},
        {"ACurveRangeNamingANoteWithoutAValue",
         {"mnuMCompute", "mnuDraw2Curve"},
         ACurveRangeNamingANoteWithoutAValue,
         ShapesDocument,
         {"Zero: The expression is invalid: division by zero."}},
        {"MeasuredDistanceDrivesACurve",
         {"mnuSelPoints", "mnuMDistance", "mnuDraw2Curve", "mnuFUndo", "mnuFRedo", "mnuFileSaveAs", "mnuFileNew",
          "mnuFileOpen"},
         MeasuredDistanceDrivesACurve},
    };
}
