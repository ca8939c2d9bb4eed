// Scenarios of the Measurement menu: each command on its selection, the notes drawn where the overlay
// cursor put them, and the Compute window making a note over them.
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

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

// A computed note from the Compute window uses the first note's variable through Select.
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
    form->findChild<QLineEdit*>("Text1")->setText("1a");
    user.AnswerMessage("The name is invalid, the first letter must be written in capitals. ", QMessageBox::Ok);
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(form->isVisible()) << "a refused name leaves the window open";
    Doc().gSelNotes.Add(distance->ID, 0, 0, 2, distance->VarName, 1, "", "", "", distance->ID);
    form->findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(form->findChild<QLineEdit*>("Text3")->text().toStdString(), distance->VarName);
    form->findChild<QLineEdit*>("Text3")->insert(" * 2");
    form->findChild<QLineEdit*>("Text1")->setText("twice");
    form->findChild<QLineEdit*>("Text2")->setText("Twice");
    const float y = Doc().gNotePosY;
    form->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    const auto computed = Doc().gNotes.Item(Doc().gNotes.count());
    EXPECT_EQ(computed->VarName, "twice");
    user.Frame();
    EXPECT_EQ(computed->Caption, "Twice = 8.00");
    EXPECT_GT(user.Frame().InkIn(NoteArea(user, 5, y)), 10);
    EXPECT_TRUE(Doc().undo.CanUndo());
}

}  // namespace

std::vector<Scenario> MeasurementScenarios() {
    return {
        {"MeasurementCommands",
         {"mnuMDistance", "mnuMAngle", "mnuMCoord", "mnuMX", "mnuMY", "mnuMZ", "mnuMLength", "mnuMSlope", "mnuMRadius",
          "mnuMCircum", "mnuMArea", "mnuMRadAngle", "mnuMArcLength"},
         MeasurementCommands,
         ShapesDocument},
        {"ComputeWindow", {"mnuMCompute", "barAnimStop"}, ComputeWindow, ShapesDocument},
    };
}
