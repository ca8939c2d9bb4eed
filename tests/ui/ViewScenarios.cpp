// Scenarios of the View menu, its buttons and the pop-up menu's view entries: scene modes, view
// drags, display settings, hiding and showing, the view settings and the light.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Steps;

namespace {

// The tutorial's point D.
constexpr double kDx = 5, kDy = 2;

// A 3D scene turns the plane: the tutorial's point D is drawn elsewhere, and still drawn.
void SceneModes(ScenarioWindow& user) {
    // Pixel where D stands in the starting 2D scene, read before the first step. The steps compare
    // against it, so the scenario needs a document that opens in 2D.
    const QPoint flat = user.At(kDx, kDy);
    struct Step {
        const char* how;
        std::function<void()> act;
        int dimType;
    };
    // The expected modes alternate 3, 1, 3, 1 and so on, so a command that does nothing leaves the
    // previous mode and fails its row. Keep that alternation when adding a row. In the pop-up rows
    // the entry is chosen before the right click that opens the menu.
    const Step steps[] = {
        {"View 3D", [&] { user.Menu({"View", "3D"}); }, 3},
        {"View 2D", [&] { user.Menu({"View", "2D"}); }, 1},
        {"button 3D", [&] { user.Button("bar3Ds"); }, 3},
        {"button 2D", [&] { user.Button("barAnim2DPolar"); }, 1},
        {"View ISO", [&] { user.Menu({"View", "ISO"}); }, 3},
        {"pop-up 2D", [&] { user.Choose("2D"); user.RightClick(EmptyPlace(user)); }, 1},
        {"button ISO", [&] { user.Button("barISO"); }, 3},
        {"pop-up 2D again", [&] { user.Choose("2D"); user.RightClick(EmptyPlace(user)); }, 1},
        {"pop-up 3D", [&] { user.Choose("3D"); user.RightClick(EmptyPlace(user)); }, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        step.act();
        EXPECT_EQ(Doc().view.gDimType, step.dimType);
        // Asked again after the act, because the same document coordinates map to another pixel
        // once the scene mode changes.
        const QPoint d = user.At(kDx, kDy);
        // Checks both directions: with dimType 1 D must be back on exactly the pixel in flat, and
        // with dimType 3 it must have left it. "View 3D" makes the right side false, so an unmoved
        // D fails there.
        EXPECT_EQ(d == flat, step.dimType == 1) << d.x() << "," << d.y();
        EXPECT_TRUE(user.Frame().Ink(d));
    }
}

// Whether the first toolbar's button is down.
bool Down(ScenarioWindow& user, const char* key) {
    // Buttons are matched by object name, not caption, and the checked state of the first match is
    // returned.
    for (QAction* action : user.Window().Toolbar(1)->actions())
        if (action->objectName() == key) return action->isChecked();
    // A missing key fails the scenario here. The false returned below could otherwise pass for a
    // button that is merely up.
    ADD_FAILURE() << "no button " << key;
    return false;
}

// The scene mode the window shows is the document's, also when Undo brings back another one.
void UndoShowsTheSceneModeItRestores(ScenarioWindow& user) {
    // Compares the document's mode with both toolbar buttons. For mode 1 or 3 exactly one of the
    // two must be down, so a button left pressed from the former mode is caught too.
    const auto expectShown = [&](int dimType, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Doc().view.gDimType, dimType);
        EXPECT_EQ(Down(user, "barAnim2DPolar"), dimType == 1);
        EXPECT_EQ(Down(user, "bar3Ds"), dimType == 3);
    };
    user.NewDocument();
    user.Button("bar3Ds");
    expectShown(3, "3D");
    DrawPoint(user, {150, 150});
    ASSERT_EQ(Doc().gPoints.count(), 1);
    const auto point = Doc().gPoints.Item(1);
    SelectTool(user);
    // The point's place under the 3D view, with z included, so that the drag starts on the point
    // itself.
    const QPoint at = user.At(point->x, point->y, point->z);
    user.Drag(at, at + QPoint(30, 0));
    // The mode is switched after the last edit was made in 3D, so the window shows 2D when Undo
    // brings back a 3D state. Without this switch the buttons would already be right and Undo
    // would prove nothing.
    user.Button("barAnim2DPolar");
    expectShown(1, "2D");
    user.Menu({"Edit", "Undo"});
    expectShown(3, "undo");
    EXPECT_TRUE(user.Frame().Ink(user.At(point->x, point->y, point->z))) << "the point where the 3D view draws it";
    user.Menu({"Edit", "Redo"});
    // Redo is expected to stay in 3D: it brings back the edit made there, not the later switch to
    // 2D.
    expectShown(3, "redo");
    user.NewDocument();
    // A new document keeps the mode the window was in, here 3, rather than falling back to 2D.
    expectShown(3, "new");
    user.Button("barAnim2DPolar");
    expectShown(1, "2D again");
}

// The status line that names the scene mode names the one shown, also when Undo or Redo brings
// back the other.
void TheStatusLineFollowsTheSceneModeUndoRestores(ScenarioWindow& user) {
    user.NewDocument();
    // The undo loop below ends at this starting state, so its mode must be known to be 2D.
    ASSERT_EQ(Doc().view.gDimType, 1);
    user.Button("bar3Ds");
    EXPECT_EQ(user.Window().StatusText().toStdString(), "3D scene");
    // The answer is set up before the menu call, because the dialog is filled in and closed by the
    // time that call returns.
    user.AnswerDialog("3D Function Graph Properties", [](QDialog& form) {
        FormInput::Type(form, "firstExpression", "x*y");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Surface..."});
    ASSERT_EQ(Doc().gSurfaces.count(), 1);
    // Undoes until nothing is left, without fixing how many steps the surface took. The bound of
    // three ends the loop if the undo list never empties, and the assertion after it then fails.
    for (int step = 0; step < 3 && Doc().undo.CanUndo(); ++step) user.Menu({"Edit", "Undo"});
    ASSERT_FALSE(Doc().undo.CanUndo());
    EXPECT_EQ(Doc().view.gDimType, 1);
    EXPECT_TRUE(Down(user, "barAnim2DPolar"));
    EXPECT_EQ(user.Window().StatusText().toStdString(), "2D scene");
    // Mirrors the undo loop: going forward to the end must restore the surface's 3D mode and its
    // status line.
    for (int step = 0; step < 3 && Doc().undo.CanRedo(); ++step) user.Menu({"Edit", "Redo"});
    EXPECT_EQ(Doc().view.gDimType, 3);
    EXPECT_EQ(user.Window().StatusText().toStdString(), "3D scene");
}

// Straight-line distance in pixels; points 3 apart across and 4 apart down give 5.
double Distance(QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); }

// Each view drag moves the picture, never the document.
void ViewDrags(ScenarioWindow& user) {
    const QPoint start = EmptyPlace(user) - QPoint(60, 60);
    struct Drag {
        const char* how;
        std::function<void()> arm;
        QPoint by;
        bool turns;  // needs a 3D scene
    };
    // The rows that work in a flat scene come first. The first turning row switches to 3D, and the
    // scene stays there for the rest.
    const Drag drags[] = {
        {"F7", [&] { user.Keys(QKeySequence(Qt::Key_F7)); }, {40, 0}, false},
        {"Move button", [&] { user.Button("barMove"); }, {0, 30}, false},
        {"F8", [&] { user.Keys(QKeySequence(Qt::Key_F8)); }, {0, 60}, false},
        {"Zoom button", [&] { user.Button("barZoomAll"); }, {0, -40}, false},
        {"Track Ball", [&] { user.Menu({"View", "Track Ball"}); }, {50, 20}, true},
        {"Rotate button", [&] { user.Button("barZoom"); }, {-30, 30}, true},
        {"Rotate About X Axis", [&] { user.Menu({"View", "Rotate About X Axis"}); }, {0, 40}, true},
        {"Rotate About Y Axis", [&] { user.Menu({"View", "Rotate About Y Axis"}); }, {40, 0}, true},
        {"Rotate About Z Axis", [&] { user.Menu({"View", "Rotate About Z Axis"}); }, {40, 40}, true},
    };
    const auto d = Doc().gPoints.Item("PT0014");
    ASSERT_NE(d, nullptr);
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.how);
        // Switched before the positions below are read; otherwise the jump from 2D to 3D would
        // count as movement made by the drag.
        if (drag.turns && Doc().view.gDimType != 3) user.Menu({"View", "3D"});
        const QPoint before = user.At(kDx, kDy), origin = user.At(0, 0);
        // Armed anew for each row, since one arming lasts for a single drag.
        drag.arm();
        user.Drag(start, start + drag.by);
        const QPoint after = user.At(kDx, kDy);
        EXPECT_GT(Distance(before, after), 3);
        // A move shifts the picture by the drag itself: 40 pixels across, give or take 2 for
        // rounding. The name is turned into a std::string because == on two char pointers would
        // compare addresses.
        if (std::string(drag.how) == "F7") {
            EXPECT_NEAR(after.x() - before.x(), 40, 2);
        }
        if (std::string(drag.how) == "F8") {
            // Tells a zoom from a move: moving shifts D and the origin alike and keeps their
            // distance, while zooming changes it.
            EXPECT_NE(Distance(after, user.At(0, 0)), Distance(before, origin));
        }
        EXPECT_TRUE(user.Frame().Ink(after));
        // Compared exactly, as a view drag may not touch the stored coordinates even by a rounding
        // error.
        EXPECT_EQ(d->x, kDx);
        EXPECT_EQ(d->y, kDy);
    }
    // A view drag is armed for one drag only.
    const QPoint again = user.At(kDx, kDy);
    // Nothing was armed before this drag, so D must stay on the same pixel.
    user.Drag(start, start + QPoint(30, 30));
    EXPECT_EQ(user.At(kDx, kDy), again);
}

// Each display setting from its menu item, its button and its pop-up entry: the flag, the check
// marks, the pressed button (pressed while off) and the canvas agree.
void DisplaySettings(ScenarioWindow& user) {
    user.NewDocument();
    struct Setting {
        const char* caption;
        const char* popupCaption;
        const char* button;
        const char* item;
        // Points into the document's view state, so reading through it after an act gives the
        // current value, not a copy from when the table was built.
        bool* flag;
    };
    ViewState& view = Doc().view;
    const Setting settings[] = {
        {"Show/Hide Axis", "Show/Hide Axis", "barAnim25DCart", "mnuViewAxis", &view.gShowAxis},
        {"Show/Hide Grid", "Show/Hide Grid", "barAnim25DPolar", "mnuViewGrid", &view.gShowGrid},
        {"Snap", "Snap", "barSnap", "mnuViewSnap", &view.gSnap},
        {"Coordinate Lines", "Show/Hide Coordinate Lines", "barTrackLines", "mnuViewCoordLines", &view.gShowCoord},
    };
    SelectTool(user);
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.caption);
        // Three ways means three toggles, so a setting ends opposite to where it began: one that
        // starts on goes off, on, off.
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"menu", [&] { user.Menu({"View", setting.caption}); }},
            {"button", [&] { user.Button(setting.button); }},
            {"pop-up", [&] { user.Choose(setting.popupCaption); user.RightClick(EmptyPlace(user)); }},
        };
        for (const auto& [how, act] : ways) {
            SCOPED_TRACE(how);
            const bool before = *setting.flag;
            act();
            EXPECT_NE(*setting.flag, before);
            // The menu item's check mark is compared whichever way was used, so a button or pop-up
            // entry that changes the flag but not the menu is caught.
            EXPECT_EQ(user.Window().Action(setting.item)->isChecked(), *setting.flag);
        }
    }
    // Brings back on whatever the odd number of toggles left off, since the canvas checks below
    // need all four settings on.
    for (const Setting& setting : settings)
        if (!*setting.flag) user.Menu({"View", setting.caption});
    ASSERT_TRUE(view.gShowAxis && view.gShowGrid && view.gSnap && view.gShowCoord);
    // The axes are drawn through the origin, and the grid between them.
    const CanvasFrame frame = user.Frame();
    // The probes sit halfway between whole numbers, clear of the crossings: two on the axes, and
    // one on the grid line x = 1 between y = 2 and y = 3.
    EXPECT_TRUE(frame.Ink(user.At(0, 2.5), 1));
    EXPECT_TRUE(frame.Ink(user.At(2.5, 0), 1));
    EXPECT_TRUE(frame.Grid(user.At(1, 2.5), 1));
    // A free point placed with snap on sits on a grid node.
    DrawPoint(user, user.At(1.3, 2.2));
    ASSERT_EQ(Doc().gPoints.count(), 1);
    // Snap takes the click at (1.3, 2.2) to the nearest node, (1, 2), and the stored values are
    // exactly whole.
    EXPECT_EQ(Doc().gPoints.Item(1)->x, 1);
    EXPECT_EQ(Doc().gPoints.Item(1)->y, 2);
    // The coordinate lines of a point picked in a 3D scene: dashed lines from the point to the axes.
    user.Menu({"View", "Show/Hide Grid"});
    // The grid was hidden just before, so its lines add no ink to the counts taken in the 3D view.
    user.Menu({"View", "3D"});
    SelectTool(user);
    // A square of 7 by 7 pixels centred on the place, 3 to either side, which leaves room for the
    // gaps of a dashed line.
    const auto around = [&](double x, double y) { return QRect(user.At(x, y) - QPoint(3, 3), QSize(7, 7)); };
    // Halfway along the two expected lines: (1, 1) lies between the point (1, 2) and (1, 0) on the
    // x axis, and (0.5, 2) between the point and (0, 2) on the y axis.
    const QRect toXAxis = around(1, 1), toYAxis = around(0.5, 2);
    // Counted before the point is picked. The checks ask for more ink than this rather than for
    // some ink, as other drawing may already cross the squares.
    const int beforeX = user.Frame().InkIn(toXAxis), beforeY = user.Frame().InkIn(toYAxis);
    user.Click(user.At(1, 2));
    ASSERT_EQ(Doc().gSelPoints.count(), 1);
    user.Hover(EmptyPlace(user));
    EXPECT_GT(user.Frame().InkIn(toXAxis), beforeX);
    EXPECT_GT(user.Frame().InkIn(toYAxis), beforeY);
}

void HideAndShow(ScenarioWindow& user) {
    user.NewDocument();
    // Canvas pixels, not document units; 170 is halfway between 80 and 260, so the click hits the
    // segment away from its end points.
    const QPoint a(80, 300), b(260, 300), middle(170, 300);
    DrawSegment(user, a, b);
    SelectTool(user);
    user.Click(middle);
    ASSERT_EQ(Doc().gSelLines.count(), 1);
    const auto line = Doc().gLines.Item(1);
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways = {
        {[&] { user.Menu({"View", "Hide Selected"}); }, [&] { user.Menu({"View", "Show All"}); }},
        {[&] { user.Choose("Hide Selected"); user.RightClick(EmptyPlace(user)); },
         [&] { user.Choose("Show All"); user.RightClick(EmptyPlace(user)); }},
    };
    for (const auto& [hide, show] : ways) {
        // The line is clicked once, before the loop, so the second round also proves that hiding
        // and showing leave it selected.
        ASSERT_EQ(Doc().gSelLines.count(), 1);
        hide();
        EXPECT_TRUE(line->Hide);
        EXPECT_FALSE(user.Frame().Ink(middle));
        show();
        EXPECT_FALSE(line->Hide);
        EXPECT_TRUE(user.Frame().Ink(middle));
    }
}

void ViewSettings(ScenarioWindow& user) {
    user.AnswerDialog("View Setting", [](QDialog& form) {
        FormInput::Click(form, "perspective");
        FormInput::Type(form, "maxX", "7.5");
        FormInput::Click(form, "ok");
    });
    user.Menu({"View", "Settings..."});
    // Perspective is stored as 2; the second visit to the dialog chooses ortho and expects 1.
    EXPECT_EQ(Doc().sceneView->gView.ProjectType, 2);
    // A bad number is refused and the dialog stays open for another try.
    user.AnswerDialog("View Setting", [](QDialog& form) {
        // The answers from here on serve one opening of the dialog and are queued in the order
        // they are used: bad text, its message, crossed limits, their message, then good values.
        FormInput::Type(form, "minX", "x");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Illegal data exist.\n\"Min x\" is not a number.", QMessageBox::Ok);
    // So is a minimum not below its maximum, which would leave no curve drawn.
    user.AnswerDialog("View Setting", [](QDialog& form) {
        FormInput::Type(form, "minX", "600");
        FormInput::Type(form, "maxX", "500");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Illegal data exist.\n\"Min x\" must be less than \"Max x\".", QMessageBox::Ok);
    user.AnswerDialog("View Setting", [](QDialog& form) {
        // The dialog still holds the 500 and 600 typed in the refused try, so both limits are
        // typed again.
        FormInput::Type(form, "maxX", "7.5");
        FormInput::Click(form, "ortho");
        FormInput::Type(form, "minX", "-7.5");
        FormInput::Click(form, "ok");
    });
    user.Menu({"View", "Settings..."});
    EXPECT_EQ(Doc().sceneView->gView.ProjectType, 1);
    // 7.5 has an exact binary form, so the float comparison needs no tolerance.
    EXPECT_EQ(Doc().sceneView->gMinX, -7.5f);
    EXPECT_EQ(Doc().sceneView->gMaxX, 7.5f);
}

void Light(ScenarioWindow& user) {
    // Read first because the click toggles the box: the check then holds whether the light starts
    // on or off.
    const bool lit = Doc().sceneView->gLight.Enabled;
    user.AnswerDialog("Light Properties", [](QDialog& form) {
        FormInput::Click(form, "lighting");
        FormInput::Click(form, "ok");
    });
    user.Menu({"Draw", "Light..."});
    EXPECT_NE(Doc().sceneView->gLight.Enabled, lit);
}

// The axis dialogs: View > Axis Properties... and the canvas pop-up open the 2D dialog in a 2D scene
// and the 3D one in a 3D scene; OK keeps what was chosen (Show Legend), Cancel nothing.
QString SecondTab(QDialog& form) { return FormTest::Find<QTabWidget>(form, "tabs").tabText(1); }

// The legend flag is followed through four visits: the first OK flips it, Cancel leaves it
// flipped, OK in 3D puts it back, and OK in 2D flips it again. Adding or removing an OK turns the
// later expectations round.
void AxisDialogs(ScenarioWindow& user) {
    ViewState& view = Doc().view;
    ASSERT_EQ(view.gDimType, 1);
    const bool legend = view.gShowLegend;
    const auto answer = [&](const char* tab, const char* button) {
        // Captured by value because this function runs after answer has returned, when its
        // parameters are gone.
        user.AnswerDialog("Axis Properties", [=](QDialog& form) {
            // The second tab's caption tells the dialogs apart: "Axis" for 2D, "Panel" for 3D.
            EXPECT_EQ(SecondTab(form), tab);
            FormInput::Click(form, "showLegend");
            FormInput::Click(form, button);
        });
    };
    answer("Axis", "ok");
    user.Menu({"View", "Axis Properties..."});
    EXPECT_NE(view.gShowLegend, legend);
    EXPECT_FALSE(Doc().sceneView->gAxisDlgOK) << "put back after the redraw";

    user.Menu({"View", "3D"});
    answer("Panel", "cancel");
    user.Menu({"View", "Axis Properties..."});
    EXPECT_NE(view.gShowLegend, legend) << "Cancel keeps nothing";
    user.Choose("Axis Properties...");
    // Both the pop-up choice and the dialog's answer must be in place before the right click,
    // which sets off the menu and then the dialog.
    answer("Panel", "ok");
    user.RightClick(EmptyPlace(user));
    EXPECT_EQ(view.gShowLegend, legend);

    user.Menu({"View", "2D"});
    user.Choose("Axis Properties...");
    answer("Axis", "ok");
    user.RightClick(EmptyPlace(user));
    EXPECT_NE(view.gShowLegend, legend);
    EXPECT_FALSE(Doc().sceneView->gAxisDlgOK);
}

// View > Axis Properties... changes the canvas. Its " Show Axis" and the toolbar's axis button are
// one state: unticked, the axes go and the button rises; pressed again, the dialog opens ticked.
// Then width 4 and pi ticks, the primary grid, and a flat background each show.
void AxisStyleOnCanvas(ScenarioWindow& user) {
    user.NewDocument();
    ViewState& view = Doc().view;
    if (!view.gShowAxis) user.Button("barAnim25DCart");
    ASSERT_TRUE(view.gShowAxis);
    const QPoint xAxis = user.At(4.5, 0), yAxis = user.At(0, 2.5);
    // Just above the x axis, where a tick would stand: one probe for a tick at pi, one for a tick
    // at 3.
    const QPoint pi = user.At(3.14159, 0.15), three = user.At(3, 0.15);
    const QRect empty(EmptyPlace(user) - QPoint(100, 100), QSize(100, 100));
    // Measures the axis line's thickness: the ink in a column one pixel wide and 17 high, from 8
    // above the axis to 8 below, at x = 4.5 where neither probed tick stands.
    const auto across = [&](const CanvasFrame& frame) { return frame.InkIn(QRect(xAxis - QPoint(0, 8), QSize(1, 17))); };
    // Opens the dialog, applies the given choices and presses OK. The choices are copied into the
    // answer, which outlives the caller's temporary.
    const auto setAxes = [&](std::function<void(QDialog&)> choose) {
        user.AnswerDialog("Axis Properties", [=](QDialog& form) {
            choose(form);
            FormInput::Click(form, "ok");
        });
        user.Menu({"View", "Axis Properties..."});
    };
    // A frame reads the canvas as it is when asked.
    const CanvasFrame frame = user.Frame();
    EXPECT_TRUE(frame.Ink(xAxis, 1) && frame.Ink(yAxis, 1));
    EXPECT_TRUE(frame.Ink(three, 1));
    // The square must start without ink, so what is counted there later comes from the grid or the
    // background.
    EXPECT_EQ(frame.InkIn(empty), 0);
    // Thickness at the starting width, kept for comparison with width 4: if it is 2 pixels now, at
    // least 4 are expected then.
    const int thin = across(frame);

    setAxes([](QDialog& form) {
        EXPECT_TRUE(FormTest::Find<QCheckBox>(form, "showAxis").isChecked());
        FormInput::Click(form, "showAxis");
    });
    EXPECT_FALSE(view.gShowAxis);
    EXPECT_FALSE(user.Window().Action("mnuViewAxis")->isChecked());
    EXPECT_FALSE(user.Frame().Ink(xAxis, 1) || user.Frame().Ink(yAxis, 1));

    user.Button("barAnim25DCart");
    EXPECT_TRUE(user.Frame().Ink(xAxis, 1));
    setAxes([](QDialog& form) {
        EXPECT_TRUE(FormTest::Find<QCheckBox>(form, "showAxis").isChecked()) << "the button's state";
        FormInput::Click(form, "usePi");
        FormInput::Choose(form, "axisWidth", "4");
    });
    EXPECT_TRUE(user.Frame().Ink(pi, 1));
    // The tick at 3 must go as the one at pi appears, which shows that the ticks were replaced and
    // not added to.
    EXPECT_FALSE(user.Frame().Ink(three, 1));
    EXPECT_GE(across(user.Frame()), 2 * thin);

    setAxes([](QDialog& form) { FormInput::Click(form, "showPrimaryGrid"); });
    const int gridded = user.Frame().InkIn(empty);
    EXPECT_GT(gridded, 0);
    // Lines must leave most of the square bare: of its 100 by 100 pixels fewer than 5000 may carry
    // ink, so a filled area does not pass for a grid.
    EXPECT_LT(gridded, empty.width() * empty.height() / 2);

    setAxes([](QDialog& form) {
        FormInput::Click(form, "showBackground");
        FormInput::Click(form, "style1");
    });
    // A flat background must cover more than 9000 of the 10000 pixels. Multiplying before dividing
    // matters, as 9 / 10 alone is 0 in whole numbers.
    EXPECT_GT(user.Frame().InkIn(empty), empty.width() * empty.height() * 9 / 10);
    EXPECT_EQ(Doc().undo.CanUndo(), false) << "the style is not the document's";
}

}  // namespace

// No row here names a document to set up. Scenarios that need an empty canvas call NewDocument
// themselves, while SceneModes and ViewDrags count on the tutorial's point D being there from the
// start.
std::vector<Scenario> ViewScenarios() {
    return {
        {"SceneModes",
         {"mnuFileNew2D", "mnuFileNew3D", "mnuViewISO", "bar3Ds", "barAnim2DPolar", "barISO", "mnuGraph2D",
          "mnuGraph3D"},
         SceneModes},
        {"ViewDrags",
         {"mnuViewMove", "mnuViewZoom", "mnuViewRotate", "mnuViewRotX", "mnuViewRotY", "mnuViewRotZ", "barMove",
          "barZoom", "barZoomAll"},
         ViewDrags},
        {"DisplaySettings",
         {"mnuViewAxis", "mnuViewGrid", "mnuViewSnap", "mnuViewCoordLines", "barAnim25DCart", "barAnim25DPolar",
          "barSnap", "barTrackLines", "mnuGraphShowAxis", "mnuGraphShowGrid", "mnuGraphSnap",
          "mnuGraphShowCoordLines"},
         DisplaySettings},
        {"HideSelectedAndShowAll", {"mnuDrawHideSel", "mnuDisShowAll", "mnuGraphHideSel", "mnuGraphShowAll"},
         HideAndShow},
        {"ViewSettings", {"mnuViewSet"}, ViewSettings},
        {"LightDialog", {"mnuDrawLight"}, Light},
        // The axis dialogs.
        {"AxisDialogs", {"mnuViewAxisProp", "mnuGraphAxisProp"}, AxisDialogs},
        {"AxisStyleOnCanvas", {"mnuViewAxisProp", "barAnim25DCart"}, AxisStyleOnCanvas},
        {"UndoShowsTheSceneModeItRestores", {"bar3Ds", "barAnim2DPolar", "mnuFUndo", "mnuFRedo"},
         UndoShowsTheSceneModeItRestores},
        {"TheStatusLineFollowsTheSceneModeUndoRestores", {"bar3Ds", "mnuDraw2Sur", "mnuFUndo", "mnuFRedo"},
         TheStatusLineFollowsTheSceneModeUndoRestores},
    };
}
