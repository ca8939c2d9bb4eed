// The real main window on the display: start-up, menus, toolbars and hints, canvas events, the
// edit commands through the clipboard, undo and redo, scene modes, printing and a screenshot, the
// tutorial's texts, the text tool, the rubber band, the file dialogs' folder, and the wait cursor of
// commands and dialogs with the paint that follows them.
#include "annotations/ButtonKind.h"
#include "annotations/OverlayBox.h"
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "common/ui/FormParts.h"
#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"
#include "tools/CCommand.h"
#include "annotations/CommandTable.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentWriter.h"
#include "ui/DialogAnswers.h"
#include "ui/WindowControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <map>
#include <optional>

namespace {

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.Start("", "");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100);
    }

    void Trigger(const char* item) {
        QAction* action = window.Action(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // A mouse event on the canvas at a logical position.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* canvas = window.Canvas();
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void Click(QPointF at) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Drag(QPointF from, QPointF to) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Plays the user in the next Text dialog: notes the content it shows, types over it and presses
    // OK. The answer is dropped with the scope, so a dialog that never opened leaves nothing behind.
    static void AnswerTextDialog(QObject& scope, const QString& typed, QString* shown = nullptr) {
        QTimer::singleShot(0, &scope, [typed, shown] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form) return;
            auto* box = form->findChild<QPlainTextEdit*>("content");
            auto* ok = form->findChild<QAbstractButton*>("ok");
            if (!box || !ok) {
                form->reject();
                return;
            }
            if (shown) *shown = box->toPlainText();
            box->setPlainText(typed);
            ok->click();
        });
    }

    // The share of the pixels along the top and bottom edges of the box from..to that are dark.
    double DarkAlongEdges(QPointF from, QPointF to) {
        MainCanvas& canvas = *window.Canvas();
        const QImage frame = canvas.grabFramebuffer();
        const qreal ratio = canvas.devicePixelRatioF();
        const auto dark = [&](double x, double y) {
            for (int d = -1; d <= 1; ++d) {
                const QRgb p = frame.pixel(int(x * ratio), int(y * ratio) + d);
                if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) return true;
            }
            return false;
        };
        int n = 0, total = 0;
        for (double x = from.x() + 4; x < to.x() - 4; x += 1, ++total) n += dark(x, from.y()) + dark(x, to.y());
        return double(n) / (2 * total);
    }

    MainWindow window;
};

}  // namespace

TEST_F(MainWindowTest, StartsWithTheTutorialMenusToolbarsAndTheSelectionTool) {
    EXPECT_EQ(window.windowTitle(), "Nelvora");
    QStringList menus;
    for (QAction* a : window.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"File", "Edit", "View", "Draw", "Measurement", "Transform", "Animation", "Help"}));
    EXPECT_EQ(window.Action("mnuFilePrint")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(window.Action("mnuFileExit")->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(window.Action("mnuViewZoom")->shortcut(), QKeySequence("F8"));
    EXPECT_EQ(window.Action("mnuEditCut")->shortcut(), QKeySequence());
    ASSERT_NE(window.Button(1, 36), nullptr);
    EXPECT_EQ(window.Button(1, 37), nullptr);
    ASSERT_NE(window.Button(2, 34), nullptr);
    EXPECT_FALSE(window.Button(1, 23)->icon().isNull());
    EXPECT_GE(Doc().gLines.count(), 3);
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
    EXPECT_TRUE(window.Button(1, 20)->isChecked());
    // Display buttons are pressed while their setting is off.
    EXPECT_EQ(window.Button(1, 23)->isChecked(), !Doc().view.gShowAxis);
    EXPECT_TRUE(window.Button(1, 25)->isChecked());
    EXPECT_FALSE(window.Action("mnuFUndo")->isEnabled());
    EXPECT_TRUE(window.StatusText().isEmpty());
}

// The Draw menu in its submenus: no caption twice within one menu, every item of the window's Draw
// menu reached once, the captions as the user knows them.
TEST_F(MainWindowTest, TheDrawMenuIsLaidOutInItsSubmenus) {
    QMenu* draw = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->text() == "Draw") draw = a->menu();
    ASSERT_NE(draw, nullptr);
    QStringList submenus;
    std::map<QString, int> reached;  // item name -> times found
    std::map<QString, QString> where;  // caption -> its submenu, of the items checked below
    const auto walk = [&](QMenu& menu, const QString& path, auto& self) -> void {
        QStringList captions;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            EXPECT_FALSE(captions.contains(a->text())) << (path + " > " + a->text()).toStdString() << " twice";
            captions << a->text();
            if (a->menu()) {
                if (&menu == draw) submenus << a->text();
                self(*a->menu(), a->text(), self);
                continue;
            }
            ++reached[a->objectName()];
            where[a->text()] = path;
        }
    };
    walk(*draw, "Draw", walk);
    EXPECT_EQ(submenus, QStringList({"Point", "Line", "Circle", "Arc", "Region", "Triangle", "Quadrangle",
                                     "Solid Geometry", "Control Button"}));
    EXPECT_GE(reached.size(), 60u);
    for (const auto& [item, times] : reached) EXPECT_EQ(times, 1) << item.toStdString();
    const struct {
        const char *caption, *submenu;
    } placed[] = {
        {"Equidistant Points", "Point"}, {"Scroll Button...", "Control Button"}, {"Light...", "Draw"},
        {"Segment", "Line"},             {"Line", "Line"},                      {"Polygon", "Region"},
        {"Spherical Surface", "Region"}, {"Triangle", "Triangle"},              {"Fermat point", "Triangle"},
        {"Square", "Quadrangle"},        {"Pyramid", "Solid Geometry"},         {"Arc On Circle", "Arc"},
        {"Normal Direction Spatial Circle", "Circle"}, {"Select", "Draw"},      {"Curve...", "Draw"},
    };
    for (const auto& p : placed) EXPECT_EQ(where[p.caption], p.submenu) << p.caption;
}

TEST_F(MainWindowTest, ADisplayToggleKeepsMenusPopupAndButtonInStep) {
    for (const char* item : {"mnuViewGrid", "mnuViewGrid", "mnuGraphShowGrid"}) {
        Trigger(item);
        const bool on = Doc().view.gShowGrid;
        EXPECT_EQ(window.Action("mnuViewGrid")->isChecked(), on) << item;
        EXPECT_EQ(window.Action("mnuGraphShowGrid")->isChecked(), on) << item;
        EXPECT_EQ(window.Button(1, 24)->isChecked(), !on) << item;
    }
    const bool snap = Doc().view.gSnap;
    window.Button(1, 25)->trigger();
    EXPECT_NE(Doc().view.gSnap, snap);
    EXPECT_EQ(window.Action("mnuViewSnap")->isChecked(), Doc().view.gSnap);
}

TEST_F(MainWindowTest, TheStatusBarNamesTheButtonUnderThePointer) {
    QToolBar* bar = window.Toolbar(2);
    QWidget* button = bar->widgetForAction(window.Button(2, 13));
    ASSERT_NE(button, nullptr);
    const QPointF middle(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent over(QEvent::MouseMove, middle, button->mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &over);
    EXPECT_EQ(window.StatusText(), "Add function curves");
    const QPointF end(bar->width() - 2.0, bar->height() / 2.0);
    QMouseEvent beyond(QEvent::MouseMove, end, bar->mapToGlobal(end), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &beyond);
    EXPECT_EQ(window.StatusText(), "Ready");
}

// Two clicks of the segment tool on empty canvas make a segment whose ends lie under the clicks.
TEST_F(MainWindowTest, CanvasClicksReachTheLineToolAtTheUnprojectedPoints) {
    Trigger("mnuDrawSeg");
    const long lines = Doc().gLines.count();
    const QPointF a(60, 60), b(140, 90);
    Click(a);
    Click(b);
    ASSERT_EQ(Doc().gLines.count(), lines + 1);
    const auto line = Doc().gLines.Item(Doc().gLines.count());
    for (const auto& [end, at] : {std::pair{line->pBegin, a}, std::pair{line->pEnd, b}}) {
        double wx = 0, wy = 0, x = 0, y = 0, z = 0;
        Doc().canvas.WindowPoint(at.x(), at.y(), wx, wy);
        ASSERT_TRUE(Doc().canvas.Unproject(wx, wy, 0.5, x, y, z));
        EXPECT_NEAR(end->x, x, 1.0);
        EXPECT_NEAR(end->y, y, 1.0);
    }
    EXPECT_TRUE(window.Action("mnuFUndo")->isEnabled());
    EXPECT_TRUE(window.windowTitle().endsWith("*"));
}

namespace {

struct ToolCall {
    std::string what;
    float x, y;
    Position posP0, posP, far, near;
};

class RecordingTool : public CCommand {
public:
    explicit RecordingTool(std::vector<ToolCall>& calls) : calls_(calls) {}
    void RButtonDown(Position& a, Position& b, float x, float y, const Position& c, const Position& d) override {
        calls_.push_back({"right", x, y, a, b, c, d});
    }
    void MouseMove(Position& a, Position& b, float x, float y, const Position& c, const Position& d) override {
        calls_.push_back({"move", x, y, a, b, c, d});
    }
    void LButtonDown(Position& a, Position& b, float x, float y, const Position& c, const Position& d) override {
        calls_.push_back({"left", x, y, a, b, c, d});
    }

private:
    std::vector<ToolCall>& calls_;
};

}  // namespace

// In selection mode every press, move and release reaches a selection tool with the cursor
// unprojected through the last frame's matrices (a 3D view, so the rotation matters).
TEST_F(MainWindowTest, PressMoveAndReleaseReachTheToolWithTheFramesPoints) {
    std::vector<ToolCall> calls;
    window.Tools().SetSelectionTool([&] { return std::make_shared<RecordingTool>(calls); });
    Trigger("mnuFileNew3D");
    QTest::qWait(100);
    const QPointF at(150, 120);
    // Past the drag distance: nearer, the press stays a click and the tool sees no move.
    const QPointF to = at + QPointF(QApplication::startDragDistance() + 5, 0);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, at + QPointF(1, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "left");
    EXPECT_EQ(calls[1].what, "move");
    EXPECT_EQ(calls[2].what, "right");
    EXPECT_EQ(calls[0].x, 150);
    EXPECT_EQ(calls[0].y, 120);
    const CanvasState& canvas = Doc().canvas;
    double wx = 0, wy = 0, x = 0, y = 0, z = 0;
    canvas.WindowPoint(at.x(), at.y(), wx, wy);
    int32_t column = 0, row = 0;
    canvas.PixelUnder(at.x(), at.y(), column, row);
    const float depth = window.Canvas()->DepthAt(column, row);
    ASSERT_TRUE(canvas.Unproject(wx, wy, depth, x, y, z));
    EXPECT_NEAR(calls[0].posP.x, x, 1e-3);
    EXPECT_NEAR(calls[0].posP.y, y, 1e-3);
    EXPECT_NEAR(calls[0].posP.z, z, 1e-3);
    ASSERT_TRUE(canvas.UnprojectView(wx, wy, depth, x, y, z));
    EXPECT_NEAR(calls[0].posP0.x, x, 1e-3);
    ASSERT_TRUE(canvas.Unproject(wx, wy, 0.0, x, y, z));
    EXPECT_NEAR(calls[0].near.z, z, 1e-2);
    EXPECT_GT(std::abs(calls[0].posP.x - calls[0].posP0.x) + std::abs(calls[0].posP.y - calls[0].posP0.y), 1e-3);
}

// The canvas takes a press that moved at most a few pixels as a click, whatever the platform's drag
// distance, so that a point can still be nudged: a move of 5 pixels drags, one of 3 does not.
TEST_F(MainWindowTest, AMoveOfFivePixelsDrags) {
    Trigger("mnuFileNew2D");
    QTest::qWait(100);
    struct Case {
        double pixels;
        bool drags;
    };
    std::vector<ToolCall> calls;
    window.Tools().SetSelectionTool([&] { return std::make_shared<RecordingTool>(calls); });
    for (const Case c : {Case{3, false}, Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(c.pixels);
        calls.clear();
        const QPointF at(150, 120), to = at + QPointF(0, c.pixels);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        std::vector<std::string> seen;
        for (const ToolCall& call : calls) seen.push_back(call.what);
        const std::vector<std::string> expected =
            c.drags ? std::vector<std::string>{"left", "move", "right"} : std::vector<std::string>{"left", "right"};
        EXPECT_EQ(seen, expected);
    }
}

// Closing asks about unsaved changes; Cancel keeps the window open.
TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksAndCanBeCancelled) {
    RecordingUserInterface ui;
    Trigger("mnuSelPoints");
    Trigger("mnuEditDelete");
    ui.QueueAnswer(UserInterface::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Save changes to file?");
    ui.QueueAnswer(UserInterface::No);
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, AZoomDragChangesTheCameraOnce) {
    Trigger("mnuViewZoom");
    const float before = Doc().sceneView->gView.VolHeight;
    Drag({200, 100}, {200, 200});
    const float zoomed = Doc().sceneView->gView.VolHeight;
    EXPECT_GT(zoomed, before);
    Drag({200, 100}, {200, 200});
    EXPECT_EQ(Doc().sceneView->gView.VolHeight, zoomed);
}

TEST_F(MainWindowTest, CutCopyAndPasteGoThroughTheClipboard) {
    const long lines = Doc().gLines.count();
    ASSERT_GT(lines, 0);
    Trigger("mnuSelLines");
    Trigger("mnuEditCopy");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("LN"));
    Trigger("mnuEditCut");
    EXPECT_EQ(Doc().gLines.count(), 0);
    Trigger("mnuEditPaste");
    EXPECT_EQ(Doc().gLines.count(), lines);
    Trigger("mnuEditCopyAs");
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(MainWindowTest, DeleteUndoAndRedo) {
    const long points = Doc().gPoints.count();
    Trigger("mnuSelPoints");
    Trigger("mnuEditDelete");
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_EQ(Doc().gLines.count(), 0);  // built on the points
    window.Button(1, 14)->trigger();     // Undo
    EXPECT_EQ(Doc().gPoints.count(), points);
    EXPECT_TRUE(window.Action("mnuFRedo")->isEnabled());
    Trigger("mnuGraphRedo");
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_FALSE(window.Button(1, 15)->isEnabled());
}

// The function list's pop-up menu works on the canvas selection.
TEST_F(MainWindowTest, TheFunctionListMenuDeletesTheSelection) {
    ASSERT_NE(window.FunctionList(), nullptr);
    Trigger("mnuSelLines");
    Trigger("mnuFunCopy");
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("PT"));
    Trigger("mnuFunDelete");
    EXPECT_EQ(Doc().gLines.count(), 0);
    EXPECT_GT(Doc().gPoints.count(), 0);
    Trigger("mnuFunEdit");
}

TEST_F(MainWindowTest, SceneModesFromToolbarAndMenus) {
    window.Button(1, 21)->trigger();
    EXPECT_EQ(Doc().view.gDimType, 3);
    EXPECT_TRUE(window.Button(1, 21)->isChecked());
    EXPECT_FALSE(window.Button(1, 20)->isChecked());
    Trigger("mnuFileNew2D");
    EXPECT_EQ(Doc().view.gDimType, 1);
    EXPECT_EQ(Doc().sceneView->gScene.RotRoll, 0);
    window.DoCommand("View-ISO");
    EXPECT_EQ(Doc().view.gDimType, 3);
    EXPECT_EQ(Doc().sceneView->gScene.RotRoll, 111);
}

TEST_F(MainWindowTest, PrintsTheCanvasToAPdfFile) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("canvas.pdf"));
    ASSERT_TRUE(window.PrintTo(printer));
    QFile pdf(dir.filePath("canvas.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 2000);
}

TEST_F(MainWindowTest, EveryNamedCommandHasItsMenuItem) {
    for (const auto& row : CommandTable::Rows())
        if (!row.item.empty()) {
            EXPECT_NE(window.Action(row.item), nullptr) << row.name;
        }
    const bool grid = Doc().view.gShowGrid;
    window.DoCommand("view-show/hide grid");
    EXPECT_EQ(Doc().view.gShowGrid, grid);
    window.DoCommand("View-Show/Hide Grid");
    EXPECT_NE(Doc().view.gShowGrid, grid);
    EXPECT_EQ(window.Action("mnuViewGrid")->isChecked(), Doc().view.gShowGrid);
    window.DoCommand("Draw-Segment");
    EXPECT_EQ(Doc().gCommandType, ToolMode::Line);
    window.DoCommand("Draw-Circle With Center And Radius");
    EXPECT_EQ(Doc().gCommandType, ToolMode::Line);
}

// What a user sees: the window at its size, menus over toolbars over a drawn canvas.
TEST_F(MainWindowTest, AScreenshotShowsMenusToolbarsAndTheDrawnCanvas) {
    const QImage shot = window.grab().toImage();
    const qreal ratio = window.devicePixelRatioF();
    EXPECT_EQ(shot.width(), std::lround(window.width() * ratio));
    EXPECT_EQ(shot.height(), std::lround(window.height() * ratio));
    const QString saved = qEnvironmentVariable("NELVORA_SCREENSHOT");
    if (!saved.isEmpty()) shot.save(saved);
    const QRect canvas(window.Canvas()->mapTo(&window, QPoint(0, 0)) * ratio, window.Canvas()->size() * ratio);
    int white = 0, drawn = 0;
    for (int y = canvas.top(); y < canvas.bottom(); y += 2)
        for (int x = canvas.left(); x < canvas.right(); x += 2) {
            const QRgb p = shot.pixel(x, y);
            (qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245 ? white : drawn)++;
        }
    EXPECT_GT(white, drawn);  // a white canvas ...
    EXPECT_GT(drawn, 200);    // ... with axes, grid, figures and texts on it
    EXPECT_GT(window.menuBar()->height(), 10);
    EXPECT_LT(window.menuBar()->geometry().bottom(), window.Toolbar(1)->geometry().top() + 1);
    EXPECT_LT(window.Toolbar(1)->geometry().bottom(), window.Toolbar(2)->geometry().top() + 1);
    EXPECT_LT(window.Toolbar(2)->geometry().bottom(), window.Canvas()->mapTo(&window, QPoint(0, 0)).y() + 1);
}

// A user's first minutes on a new document: a segment and a circle by clicks, both drawn on the
// canvas, then an end of the segment dragged with the selection tool and everything built on it
// following.
TEST_F(MainWindowTest, ClicksMakeASegmentAndACircleThatADragOfTheirPointMoves) {
    RecordingUserInterface ui;
    ui.QueueAnswer(UserInterface::No);  // no need to save the tutorial
    Trigger("mnuFileNew");
    QTest::qWait(50);
    ASSERT_EQ(Doc().gPoints.count(), 0);
    const QPointF a(80, 80), b(220, 80), centre(150, 200);
    Trigger("mnuDrawSeg");
    Click(a);
    Mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);
    Click(b);
    Trigger("mnuDrawCircle");
    Click(centre);
    Mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);  // through the segment's end
    Click(b);
    ASSERT_EQ(Doc().gLines.count(), 1);
    ASSERT_EQ(Doc().gCircles.count(), 1);
    ASSERT_EQ(Doc().gPoints.count(), 3);
    const auto line = Doc().gLines.Item(1);
    const auto circle = Doc().gCircles.Item(1);
    const auto end = Doc().gPoints.Item(line->pEnd->ID);
    // The figures hold points of their own standing for the document points.
    EXPECT_NE(line->pEnd, end);
    EXPECT_EQ(circle->PCircleR->ID, end->ID);

    // Drawn: dark pixels under the middle of the segment.
    window.Canvas()->Redraw();
    const QImage frame = window.Canvas()->grabFramebuffer();
    const qreal ratio = window.Canvas()->devicePixelRatioF();
    int dark = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        const QRgb p = frame.pixel(int(150 * ratio), int(80 * ratio) + dy);
        if (qGray(p) < 128) ++dark;
    }
    EXPECT_GT(dark, 0);

    Trigger("mnuSelect");
    Drag(b, b + QPointF(0, 40));
    EXPECT_LT(end->y, Doc().gPoints.Item(line->pBegin->ID)->y - 0.1f);  // moved down the screen
    for (const auto& own : {line->pEnd, circle->PCircleR}) {
        EXPECT_EQ(own->x, end->x);
        EXPECT_EQ(own->y, end->y);
    }
    EXPECT_TRUE(window.Action("mnuFUndo")->isEnabled());
}

// The canvas paints a frame for a pointer move only when the move changes what it shows: a hover over
// empty canvas or along a point paints none, a hover onto a point or off it one, and so does each
// step of a drag.
TEST_F(MainWindowTest, APointerMoveThatChangesNothingOnTheCanvasPaintsNoFrame) {
    RecordingUserInterface ui;
    ui.QueueAnswer(UserInterface::No);  // no need to save the tutorial
    Trigger("mnuFileNew");
    const QPointF point(120, 100);
    Trigger("mnuDrawP");
    Click(point);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    Trigger("mnuSelect");
    MainCanvas& canvas = *window.Canvas();
    int frames = 0;
    QObject::connect(&canvas, &QOpenGLWidget::frameSwapped, &canvas, [&frames] { ++frames; });
    // The frames painted for what the events asked.
    const auto framesOf = [&](auto&& events) {
        QCoreApplication::processEvents();
        const int before = frames;
        events();
        QCoreApplication::processEvents();
        return frames - before;
    };
    const auto move = [&](QPointF at, Qt::MouseButtons held) {
        return framesOf([&] { Mouse(QEvent::MouseMove, at, Qt::NoButton, held); });
    };
    move({300, 200}, Qt::NoButton);
    EXPECT_EQ(move({310, 210}, Qt::NoButton), 0) << "empty canvas";
    EXPECT_EQ(move(point, Qt::NoButton), 1) << "onto the point";
    EXPECT_EQ(move(point + QPointF(1, 0), Qt::NoButton), 0) << "still on the point";
    framesOf([&] { Mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); });
    EXPECT_EQ(move(point + QPointF(20, 0), Qt::LeftButton), 1) << "a drag step";
    EXPECT_EQ(move(point + QPointF(40, 0), Qt::LeftButton), 1) << "a drag step";
    framesOf([&] { Mouse(QEvent::MouseButtonRelease, point + QPointF(40, 0), Qt::LeftButton, Qt::NoButton); });
    EXPECT_EQ(move({300, 250}, Qt::NoButton), 0) << "off the dragged point, which stays selected";
    EXPECT_EQ(move(point + QPointF(40, 0), Qt::NoButton), 1) << "onto the selected point";
    EXPECT_EQ(move({300, 250}, Qt::NoButton), 1) << "off it";
}

namespace {

// The rightmost pixel of the colour on the canvas above the logical row `above`, in logical
// coordinates; none when absent.
std::optional<QPointF> RightmostInk(MainCanvas& canvas, QRgb colour, double above) {
    canvas.Redraw();
    const QImage frame = canvas.grabFramebuffer();
    const qreal ratio = canvas.devicePixelRatioF();
    std::optional<QPointF> found;
    for (int y = 0; y < above * ratio; ++y)
        for (int x = frame.width() - 1; x >= 0; --x) {
            const QRgb p = frame.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) > 60 || std::abs(qGreen(p) - qGreen(colour)) > 60 ||
                std::abs(qBlue(p) - qBlue(colour)) > 60)
                continue;
            if (!found || x / ratio > found->x()) found = QPointF((x + 0.5) / ratio, (y + 0.5) / ratio);
            break;
        }
    return found;
}

}  // namespace

// The tutorial's last text, in green, taken by its last letters: a click selects it, a drag moves
// it, a double click opens the Text dialog on it, whose OK changes it as one undoable step.
TEST_F(MainWindowTest, TheTutorialsTextsAreSelectedDraggedAndEditedWhereTheyShow) {
    const auto text = Doc().gTexts.Item("TT0006");
    ASSERT_TRUE(text);
    const std::string content = text->Content;
    const double width = window.Canvas()->width(), height = window.Canvas()->height();
    // Clear of the base line, which is the box's edge.
    const auto ink = RightmostInk(*window.Canvas(), qRgb(0, 128, 0), (100 - text->PosY - 0.3) / 100 * height);
    ASSERT_TRUE(ink);
    ASSERT_GT(ink->x() / width * 100, text->PosX + OverlayBox::kWidth + 2) << "longer than the smallest box";

    Click(*ink);
    EXPECT_TRUE(text->Selected);
    EXPECT_TRUE(Doc().gSelTexts.Contains("TT0006"));

    const float x0 = text->PosX, y0 = text->PosY;
    const QPointF step(-40, 60);
    Drag(*ink, *ink + step);
    EXPECT_NEAR(text->PosX, x0 + step.x() / width * 100, 0.01);
    EXPECT_NEAR(text->PosY, y0 - step.y() / height * 100, 0.01);

    QObject scope;
    QString shown;
    AnswerTextDialog(scope, "Edited", &shown);
    const QPointF moved = *ink + step;
    Mouse(QEvent::MouseButtonPress, moved, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, moved, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shown.toStdString(), content);
    EXPECT_EQ(text->Content, "Edited");
    Trigger("mnuFUndo");
    EXPECT_EQ(Doc().gTexts.Item("TT0006")->Content, content);
}

// The text tool through the window: a click opens the Text dialog, and its OK puts the typed text
// where the click was, in percent of the canvas, as one undoable step.
TEST_F(MainWindowTest, TheTextToolPlacesTheTypedTextWhereTheCanvasWasClicked) {
    Trigger("mnuDrawText");
    const long texts = Doc().gTexts.count();
    QObject scope;
    AnswerTextDialog(scope, "Hello");
    const double width = window.Canvas()->width(), height = window.Canvas()->height();
    const QPointF at(0.6 * width, 0.7 * height);
    Click(at);
    ASSERT_EQ(Doc().gTexts.count(), texts + 1);
    const auto text = Doc().gTexts.Item(Doc().gTexts.count());
    EXPECT_EQ(text->Content, "Hello");
    EXPECT_NEAR(text->PosX, 60, 0.01);
    EXPECT_NEAR(text->PosY, 30, 0.01);
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
    EXPECT_TRUE(window.Action("mnuFUndo")->isEnabled());
}

// While a box selection is dragged from empty canvas the rubber band is drawn from the press to the
// cursor, dashed; the release takes it away.
TEST_F(MainWindowTest, TheRubberBandIsDrawnWhileABoxIsDragged) {
    MainCanvas& canvas = *window.Canvas();
    const double width = canvas.width(), height = canvas.height();
    const QPointF from(0.7 * width, 0.68 * height), to(0.86 * width, 0.84 * height);
    EXPECT_LT(DarkAlongEdges(from, to), 0.05) << "empty canvas there";
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    EXPECT_GT(DarkAlongEdges(from, to), 0.25) << "the band's top and bottom edges";
    EXPECT_LT(DarkAlongEdges(from, to), 0.9) << "dashed";
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_LT(DarkAlongEdges(from, to), 0.05);
}

// A Track Ball drag draws no band, and choosing Select afterwards brings none up at its corners.
TEST_F(MainWindowTest, NoBandFollowsATrackBallDrag) {
    Trigger("mnuFileNew3D");
    MainCanvas& canvas = *window.Canvas();
    const double width = canvas.width(), height = canvas.height();
    const QPointF from(0.62 * width, 0.2 * height), to(0.86 * width, 0.3 * height);
    Trigger("mnuViewRotate");
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    const double before = DarkAlongEdges(from, to);
    Trigger("mnuSelect");
    Mouse(QEvent::MouseMove, QPointF(0.5 * width, 0.5 * height), Qt::NoButton, Qt::NoButton);
    EXPECT_LT(DarkAlongEdges(from, to), before + 0.05) << "no band between the drag's corners";
}

// A file dialog starts in the folder the core chooses: the tutorial has no file, so the one used last.
TEST_F(MainWindowTest, TheOpenDialogStartsInTheFolderUsedLast) {
    QTemporaryDir dir;
    Doc().files.lastFolder = dir.path().toStdString();
    QObject scope;
    QString started = "none";
    QTimer::singleShot(0, &scope, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) started = dialog->directory().absolutePath();
        if (modal) modal->close();
    });
    Trigger("mnuFileOpen");
    EXPECT_EQ(started, QDir(dir.path()).absolutePath());
}

namespace {

// What a window shows after its start-up with that argument: the messages it gave, the display
// settings and scene mode, whether each checkable menu item and button is checked, the canvas.
struct StartedWindow {
    std::vector<std::string> messages;
    std::vector<int> view;
    std::map<std::string, bool> checked;
    QImage canvas;

    static StartedWindow After(const std::string& argument, int messages) {
        Doc().Reset();
        StartedWindow shown;
        DialogAnswers answers;
        for (int i = 0; i < messages; ++i)
            answers.Next("a message", [&shown](QWidget& widget) {
                auto* box = qobject_cast<QMessageBox*>(&widget);
                ASSERT_NE(box, nullptr);
                shown.messages.push_back(box->text().toStdString());
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        MainWindow window;
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.Start(argument, "");
        answers.ExpectAllUsed();
        EXPECT_TRUE(QTest::qWaitFor([] { return Doc().canvas.viewport[2] > 0; }, 60000));
        const ViewState& view = Doc().view;
        shown.view = {view.gShowAxis, view.gShowGrid, view.gSnap, view.gShowCoord, view.gDimType};
        for (const WindowControl& control : WindowControls(window))
            if (control.action->isCheckable()) shown.checked[control.key] = control.action->isChecked();
        shown.canvas = window.Canvas()->grabFramebuffer();
        return shown;
    }
};

}  // namespace

// A file the program refuses at start-up is told, and then the window is as after a start without
// one: the same settings, menu checks and pressed buttons, and the same canvas (axes drawn).
TEST(MainWindowStart, AfterARefusedFileTheWindowIsAsAfterAStartWithoutOne) {
    const StartedWindow plain = StartedWindow::After("", 0);
    ASSERT_TRUE(plain.messages.empty());
    QTemporaryDir dir;
    const std::string refused = dir.filePath("refused.qzl").toStdString();
    // What Save writes of an empty document, its one ";;" written ";": no complete record.
    Doc().Reset();
    std::string text = DocumentIO::GetUndoVar();
    ASSERT_EQ(text.substr(text.size() - 2), ";;");
    text.pop_back();
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(refused, text, reason)) << reason;
    const StartedWindow after = StartedWindow::After(refused, 1);
    ASSERT_EQ(after.messages.size(), 1u);
    EXPECT_NE(after.messages[0].find("cannot be opened"), std::string::npos) << after.messages[0];
    EXPECT_EQ(after.view, plain.view);
    EXPECT_EQ(after.checked, plain.checked);
    EXPECT_TRUE(plain.view[0]) << "the tutorial shows the axes";
    EXPECT_TRUE(after.canvas == plain.canvas) << "the canvas differs";
}

namespace {

// The cursor every window of the program shows: the override cursor's, else the arrow.
Qt::CursorShape ShownCursor() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// Whether a dialog of the program is on the screen.
bool ADialogShows() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(widget) && widget->isVisible()) return true;
    return false;
}

// Clicks OK of a message box and notes the cursor it was shown under.
DialogAnswers::Answer NoteCursorAndClickOk(std::vector<Qt::CursorShape>& seen) {
    return [&seen](QWidget& widget) {
        seen.push_back(ShownCursor());
        auto* box = qobject_cast<QMessageBox*>(&widget);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
}

}  // namespace

// A command runs under the wait cursor, a message it shows is read under the arrow, and the cursor
// is back once the command ends, also when it fails (the failure told under the arrow).
TEST_F(MainWindowTest, ACommandRunsUnderTheWaitCursorAndAsksUnderTheArrow) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        std::vector<Qt::CursorShape> seen;
        DialogAnswers answers;
        answers.Next("the command's message", NoteCursorAndClickOk(seen));
        if (fails) answers.Next("the failure", NoteCursorAndClickOk(seen));
        window.Dispatcher().Bind("testLongCommand", [&seen, fails] {
            seen.push_back(ShownCursor());
            Ui().MsgBox("Asked", UserInterface::OkOnly, "Test");
            seen.push_back(ShownCursor());
            if (fails) throw std::runtime_error("failed");
        });
        window.Run("testLongCommand");
        answers.ExpectAllUsed();
        std::vector<Qt::CursorShape> expected = {Qt::WaitCursor, Qt::ArrowCursor, Qt::WaitCursor};
        if (fails) expected.push_back(Qt::ArrowCursor);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A dialog's OK runs under the wait cursor, which leaves with the dialog, and also when OK is
// refused or fails (the error told under the arrow), the dialog then staying open.
TEST_F(MainWindowTest, ADialogsOkRunsUnderTheWaitCursor) {
    enum class Outcome { Accepted, Refused, Fails };
    for (const Outcome outcome : {Outcome::Accepted, Outcome::Refused, Outcome::Fails}) {
        SCOPED_TRACE(int(outcome));
        std::vector<Qt::CursorShape> seen;
        DialogAnswers answers;
        if (outcome == Outcome::Fails) answers.Next("the error", NoteCursorAndClickOk(seen));
        QDialog dialog(&window);
        dialog.setLayout(FormParts::OkCancel(&dialog, [&seen, outcome] {
            seen.push_back(ShownCursor());
            if (outcome == Outcome::Fails) throw std::runtime_error("failed");
            return outcome == Outcome::Accepted;
        }));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QAbstractButton*>("ok")->click();
        answers.ExpectAllUsed();
        std::vector<Qt::CursorShape> expected = {Qt::WaitCursor};
        if (outcome == Outcome::Fails) expected.push_back(Qt::ArrowCursor);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(dialog.isVisible(), outcome != Outcome::Accepted);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Draw > Surface: once OK closed the dialog, the window is painted without it and with the new surface
// while the command runs (the frame may reach the screen just after the wait cursor is lifted).
TEST_F(MainWindowTest, AfterADialogsOkTheWindowIsPaintedWithoutItBeforeTheCommandEnds) {
    struct Paint {
        bool dialogShows;
        long surfaces;
    };
    std::vector<Paint> paints;
    QCoreApplication::processEvents();
    const long before = Doc().gSurfaces.count();
    DialogAnswers answers;
    answers.Next("the surface dialog", [](QWidget& form) {
        form.findChild<QLineEdit*>("firstExpression")->setText("x*y/4");
        form.findChild<QAbstractButton*>("ok")->click();
    });
    const QMetaObject::Connection painted = QObject::connect(window.Canvas(), &QOpenGLWidget::frameSwapped, [&paints] {
        paints.push_back({ADialogShows(), Doc().gSurfaces.count()});
    });
    Trigger("mnuDraw2Sur");
    QObject::disconnect(painted);
    answers.ExpectAllUsed();
    ASSERT_EQ(Doc().gSurfaces.count(), before + 1);
    EXPECT_TRUE(std::any_of(paints.begin(), paints.end(), [before](const Paint& p) {
        return !p.dialogShows && p.surfaces == before + 1;
    })) << paints.size() << " paints while the command ran";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// What the window did while a command ran, in order: the window the command came from or asked in
// closing, each frame shown (its picture, the cursor it was shown under), and the command's work.
struct WindowEvent {
    enum class Kind { Closed, Frame, Work };
    Kind kind;
    Qt::CursorShape cursor;
    QImage picture;  // of a frame
};

// The canvas's last frame as it was drawn (its framebuffer read back, not drawn again).
QImage CanvasPicture(MainCanvas& canvas) {
    const qreal ratio = canvas.devicePixelRatioF();
    QImage pixels(int(std::lround(canvas.width() * ratio)), int(std::lround(canvas.height() * ratio)),
                  QImage::Format_RGBA8888);
    canvas.makeCurrent();
    canvas.context()->functions()->glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                                pixels.bits());
    canvas.doneCurrent();
    return pixels;
}

// The index of the first event after `from` that fits, or the number of events.
size_t FirstAfter(const std::vector<WindowEvent>& shown, size_t from, const std::function<bool(const WindowEvent&)>& fits) {
    size_t i = from;
    while (i < shown.size() && !fits(shown[i])) ++i;
    return i;
}

}  // namespace

// Work the user waits for (here the grid shown or hidden) never leaves a stale picture: when it comes
// from a menu or goes on after a question, the window is painted over the menu or the question
// before the work begins; its new picture is shown under the wait cursor, and only then does the
// arrow come back. So from a menu, after a question, in a dialog's OK and from a canvas command
// button.
TEST_F(MainWindowTest, SlowWorkFollowsARepaintAndItsPictureIsShownUnderTheWaitCursor) {
    MainCanvas& canvas = *window.Canvas();
    std::vector<WindowEvent> shown;
    const auto note = [&shown](WindowEvent::Kind kind, QImage picture = {}) {
        shown.push_back({kind, ShownCursor(), std::move(picture)});
    };
    // The grid shown or hidden, with no redraw asked for: the command's end shows what it changed.
    const auto work = [&note] {
        note(WindowEvent::Kind::Work);
        Doc().view.gShowGrid = !Doc().view.gShowGrid;
    };
    // What View > Grid and a command button's "View-Show/Hide Grid" run.
    window.Dispatcher().Bind("mnuViewGrid", work);
    window.Dispatcher().Bind("testAskThenWork", [&work] {
        Ui().MsgBox("Go on?", UserInterface::OkOnly, "Test");
        work();
    });
    const std::string buttonID = Doc().TakeNextID("BT");
    const auto button = Doc().gButtons.Add(buttonID, kCommandButton, 70, 5, false, {"View-Show/Hide Grid"}, "GRID",
                                           1, "", buttonID);
    QMenu* viewMenu = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == "View") viewMenu = menu->menu();
    ASSERT_NE(viewMenu, nullptr);
    ASSERT_TRUE(viewMenu->actions().contains(window.Action("mnuViewGrid")));
    QObject::connect(viewMenu, &QMenu::aboutToHide, [&note] { note(WindowEvent::Kind::Closed); });
    const QMetaObject::Connection painted = QObject::connect(&canvas, &QOpenGLWidget::frameSwapped, [&] {
        note(WindowEvent::Kind::Frame, CanvasPicture(canvas));
    });

    const struct {
        const char* name;
        bool closesFirst;  // a window closes before the work begins
        std::function<void()> start;
    } rows[] = {
        {"from the View menu", true,
         [&] {
             viewMenu->popup(window.mapToGlobal(QPoint(200, 100)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(viewMenu));
             shown.clear();
             QAction* grid = window.Action("mnuViewGrid");
             QTest::mouseClick(viewMenu, Qt::LeftButton, {}, viewMenu->actionGeometry(grid).center());
         }},
        {"after a question", true,
         [&] {
             DialogAnswers answers;
             answers.Next("the question", [&note](QWidget& box) {
                 QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok), Qt::LeftButton);
                 note(WindowEvent::Kind::Closed);
             });
             window.Run("testAskThenWork");
             answers.ExpectAllUsed();
         }},
        {"in a dialog's OK", false,
         [&] {
             QDialog dialog(&window);
             dialog.setLayout(FormParts::OkCancel(&dialog, [&work] {
                 work();
                 Ui().RequestRedraw();
                 return true;
             }));
             dialog.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
             QCoreApplication::processEvents();
             shown.clear();
             dialog.findChild<QAbstractButton*>("ok")->click();
         }},
        {"from a canvas command button", false,
         [&] {
             const QPointF face(canvas.width() * (button->PosX + 3) / 100.0,
                                canvas.height() * (100 - button->PosY - 2.5) / 100.0);
             Click(face);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTest::qWait(50);
        const QImage before = CanvasPicture(canvas);
        shown.clear();
        row.start();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        QTest::qWait(50);
        const QImage after = CanvasPicture(canvas);
        ASSERT_NE(after, before) << "the grid changes the picture";

        const auto is = [](WindowEvent::Kind kind) { return [kind](const WindowEvent& s) { return s.kind == kind; }; };
        const size_t workAt = FirstAfter(shown, 0, is(WindowEvent::Kind::Work));
        ASSERT_LT(workAt, shown.size()) << "the work ran";
        EXPECT_EQ(FirstAfter(shown, workAt + 1, is(WindowEvent::Kind::Work)), shown.size()) << "once";
        EXPECT_EQ(shown[workAt].cursor, Qt::WaitCursor) << "the work runs under the wait cursor";
        if (row.closesFirst) {
            const size_t closedAt = FirstAfter(shown, 0, is(WindowEvent::Kind::Closed));
            ASSERT_LT(closedAt, workAt);
            const size_t paintedOver = FirstAfter(shown, closedAt, is(WindowEvent::Kind::Frame));
            EXPECT_LT(paintedOver, workAt) << "the window is painted over what closed before the work begins";
            if (paintedOver < workAt) {
                EXPECT_TRUE(shown[paintedOver].picture == before) << "with the picture shown last";
            }
        }
        const size_t newPicture = FirstAfter(shown, workAt, [&after](const WindowEvent& s) {
            return s.kind == WindowEvent::Kind::Frame && s.picture == after;
        });
        ASSERT_LT(newPicture, shown.size()) << "the new picture is shown";
        EXPECT_EQ(shown[newPicture].cursor, Qt::WaitCursor) << "the new picture is shown before the arrow returns";
    }
    QObject::disconnect(painted);
}
