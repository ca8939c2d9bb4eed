// The whole scenario table, the list of idle menu items, and the shared steps.
#include "ui/Scenario.h"

#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "figures/DrawMode.h"
#include "tools/SelectTestSupport.h"
#include "tools/ToolTestSupport.h"
#include "window/ColoringDialog.h"
#include "window/DynamicPointDialog.h"
#include "window/ParameterDialog.h"
#include "window/RotationAnimationDialog.h"
#include "window/ScalingAnimationDialog.h"
#include "window/TranslationAnimationDialog.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Gathers the rows of the listed parts into one scenario table, names the menu items that run
// nothing, and supplies the steps and start documents scenarios share. The steps go through a
// ScenarioWindow's menus and clicks, while the document builders bypass the window and fill the
// global document through test helpers and the animation dialogs. A builder therefore runs before
// the window exists: the test writes what it built to a file, resets the document and starts the
// program with that file.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> AllScenarios() {
    std::vector<Scenario> all;
    // The rows keep the order of this list, and a part left out of it has none of its scenarios
    // run. Each part returns its vector by value, so the rows can be moved out.
    for (auto part : {FileAndHelpScenarios, EditScenarios, ViewScenarios, CanvasScenarios, MeasurementScenarios,
                      ButtonScenarios, ConstructionScenarios, TransformScenarios, CurveScenarios, GraphScenarios,
                      SurfaceDialogScenarios, DerivedSurfaceScenarios, SweptSurfaceScenarios, VideoScenarios,
                      AnimationScenarios, ParameterScenarios, LocusScenarios,
                      VertexAndShowAllScenarios, PerspectiveScenarios})
        for (Scenario& scenario : part()) all.push_back(std::move(scenario));
    return all;
}

namespace {

constexpr const char* kNoCommand = "has no command behind it";

// An item may stay here only while no handler is bound to it and no row reaches it; the table test
// fails on either.
constexpr std::array kIdleItems = {
    // These do nothing by design.
    IdleItem{"mnuTriCentroid", kNoCommand},
    IdleItem{"mnuDrawCentroid", kNoCommand},
    IdleItem{"mnuDrawCircleR", kNoCommand},
    IdleItem{"barCircle2", kNoCommand},
    IdleItem{"mnuFunEdit", kNoCommand},
};

}  // namespace

std::span<const IdleItem> IdleItems() { return kIdleItems; }

namespace Steps {

void DrawPoint(ScenarioWindow& user, QPoint at) {
    user.Menu({"Draw", "Point", "Free Point"});
    user.Click(at);
}

void DrawSegment(ScenarioWindow& user, QPoint from, QPoint to) {
    user.Menu({"Draw", "Line", "Segment"});
    user.Click(from);
    user.Hover(to);
    user.Click(to);
}

void SelectTool(ScenarioWindow& user) { user.Menu({"Draw", "Select"}); }

QPoint EmptyPlace(ScenarioWindow& user) {
    const QWidget* canvas = user.Window().Canvas();
    return {canvas->width() - 30, canvas->height() - 30};
}

// The title must match exactly, and a dialog that was closed but not yet deleted is passed over
// because it is no longer visible.
QDialog* Shown(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->windowTitle() == title)
            return dialog;
    return nullptr;
}

// Percentages become pixels from the top left, cut to whole ones: on a canvas of 800 by 600, (12,
// 92.5) gives (96, 45), as 600 * 7.5 / 100 = 45.
QPoint Overlay(ScenarioWindow& user, double x, double up) {
    const QWidget* canvas = user.Window().findChild<QWidget*>("picDraw");
    return QPoint(int(canvas->width() * x / 100), int(canvas->height() * (100 - up) / 100));
}

QPoint Panel(ScenarioWindow& user) { return Overlay(user, 12, 92.5); }
// 88 is the middle of the caption row, which leaves 6 pixels to spare either way on a canvas 600
// high.
QPoint CaptionRow(ScenarioWindow& user) { return Overlay(user, 10, 88); }

void ShapesDocument() {
    using namespace ToolTest;
    AddPoint("PT0001", -6, -4, 0, "A");
    AddPoint("PT0002", -2, -4, 0, "B");
    AddPoint("PT0003", -4, -1, 0, "C");
    AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"})->SetDrawMode(DrawMode::Own);
    AddPoint("PT0005", 1, -4, 0, "D");
    AddPoint("PT0006", 5, -4, 0, "E");
    AddLine("LN0007", "PT0005", "PT0006");
    AddPoint("PT0008", 3, 1.5f, 0, "F");
    AddPoint("PT0009", 4.5f, 1.5f, 0, "G");
    AddCircle("CR0010", "PT0008", "PT0009");
    AddPoint("PT0011", -4, 2, 0, "H");
    AddPoint("PT0012", -2.5f, 2, 0, "I");
    AddPoint("PT0013", -4, 3.5f, 0, "J");
    AddArc("AR0014", "PT0011", "PT0012", "PT0013");
    Doc().gTexts.Add("TT0015", 60, 90, 0, 1, "Shapes", 3, 0x0000FF, "TT0015");
    Bump("TT0015");
    Doc().gLastLabel = "J";
}

namespace {

// A dialog of an animation kind fills its objects and makes the animation on the player, the first
// one making the player.
void Animate(AnimationDialog& dialog, std::string& player, std::vector<std::string> objects) {
    // Fields of one kind only, such as centre or path, are set by the caller before this. The
    // player's id travels through the reference: empty on the first call, which stores the new
    // player there for the later calls to join.
    dialog.Form_Load();
    if (player.empty()) {
        dialog.CreatePlayer();
        player = dialog.player;
    } else {
        dialog.player = player;
    }
    dialog.objects = std::move(objects);
    EXPECT_TRUE(dialog.Ok());
}

}  // namespace

void AnimatedDocument() {
    using namespace ToolTest;
    AddPoint("PT0001", -4, -3, 0, "A");
    AddPoint("PT0002", -1, -3, 0, "B");
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 3, 2, 0, "C");
    AddPoint("PT0005", 5, 2, 0, "D");
    AddCircle("CR0006", "PT0004", "PT0005");
    SelectTest::AddOnCircle("PT0007", "CR0006", 1.0f)->PLabel = "E";
    AddPoint("PT0008", -4, 2, 0, "F");
    AddPoint("PT0009", -2, 4, 0, "G");
    AddPoint("PT0010", -1, 1, 0, "H");
    AddRegion("RG0011", {"PT0008", "PT0009", "PT0010"});
    AddPoint("PT0012", 1, -4, 0, "P");
    Doc().gLastLabel = "P";
    std::string player;
    TranslationAnimationDialog translation;
    Animate(translation, player, {"PT0012"});
    RotationAnimationDialog rotation;
    rotation.centre = "PT0004";
    Animate(rotation, player, {"LN0003"});
    ScalingAnimationDialog scaling;
    Animate(scaling, player, {"CR0006"});
    DynamicPointDialog path;
    path.dynamicPoint = "PT0007";
    path.path = "CR0006";
    Animate(path, player, {});
    ColoringDialog colouring;
    Animate(colouring, player, {"CR0006", "RG0011"});
    ParameterDialog parameter;
    parameter.name = "t";
    parameter.maximum = "2";
    Animate(parameter, player, {});
}

}  // namespace Steps
