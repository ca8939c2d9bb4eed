// A seeded random walk through the real main window with real modal message boxes: the menu items,
// pop-up entries and toolbar buttons found in the window, clicks, double clicks, right clicks and
// drags on the canvas, a player's button and knob, the open windows worked with good and bad input,
// undo, redo, save and reopen;
// whatever window opens is answered by a ModalAnswerer; the view is switched between 2D and 3D,
// perspective and orthographic. The walk starts from a document with an animation of every kind,
// points lying on function curves (one driven along its curve, one on a curve the parameter moves), a
// second player moving points the first moves and a locus, and merges it into every document an action
// leaves empty. Points on curves and driven points are dragged while a player stands off step 0, alone
// or with everything selected, and points while a player plays (ticks between the press, the moves and
// the release: a point on a curve starts where the drag left it). Rounds of ticks, pushes,
// undo and redo and saves, each sought back to step 0, leave every value shown and the text written at
// step 0 as before them, and every slot a push wrote (what a run does is the run's). After every action the window stands, the
// document passes ReadBackCheck with its players sought to step 0 (there it writes the text it wrote
// before, which reads back as undo and as a file to the same text, the file opened shows every value
// the live document shows, and played one step saves it again; the players then go back to their
// steps, and the document keeps its dependency order for the next push to extend), and a
// free point the selection tool dragged lies under the pointer. Fixed seed and count: every machine
// walks the same way, as no clock moves the document (a player ticks only as HoldPlayers ticks it) and
// every mouse event meets the canvas drawn as the document stands (the depth a press reads).
// NELVORA_WALK_TRACE=1 prints each action before it runs and what it left (the generator's next
// number and the text's hash, to find where two runs part); NELVORA_WALK_SEED=n walks from another
// seed, for runs over many by hand, and prints in how many actions the dependency order was made
// whole (in the others a push extended it, or nothing changed it).
#include "animation/CPlayer.h"
#include "animation/PlayerSeek.h"
#include "animation/PlayerWidget.h"
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentWriter.h"
#include "document/DrawnSelection.h"
#include "document/DocumentLookup.h"
#include "document/DocumentOpener.h"
#include "document/SelectAll.h"
#include "document/SelectionCounts.h"
#include "figures/PointKind.h"
#include "graphs/CurveTestSupport.h"
#include "scene/SceneView.h"
#include "tools/CanvasTools.h"
#include "ui/DialogAnswers.h"
#include "ui/FormInput.h"
#include "ui/ModalAnswerer.h"
#include "ui/ReadBackCheck.h"
#include "ui/Scenario.h"
#include "ui/UrlCatcher.h"
#include "ui/WindowControls.h"
#include "window/DynamicPointDialog.h"
#include "window/LocusDialog.h"
#include "window/TranslationAnimationDialog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// How often the document's dependency order was made from every record.
class DerivationOrderProbe {
public:
    static uint32_t Makings() { return DerivationOrder::OfDocument().makings_; }
};

namespace {

constexpr uint32_t kSeed = 39;
constexpr int kActions = 500;
constexpr size_t kLogged = 12;  // the actions a failure names
constexpr double kFar = 1e6;     // canvas pixels: a place farther off has no pixel

// Controls the walk leaves alone: leaving the program, the printer, the desktop's help, the tutorial,
// and the video export, whose frames come from a clock.
const std::set<std::string> kLeftAlone = {"mnuFileExit",   "mnuFilePrint", "mnuHelpCon",     "mnuHelpHome",
                                          "mnuHelpCus",    "mnuHelpVideo", "mnuHelpTwitter", "mnuAMSaveAVI"};
const char* const kSchemes[] = {"http", "https", "mailto", "file"};

class Walk {
public:
    Walk(MainWindow& window, ModalAnswerer& answerer, std::mt19937& random, std::string start)
        : window_(window), answerer_(answerer), random_(random), start_(std::move(start)) {
        for (const WindowControl& control : WindowControls(window)) {
            const std::string& item = control.item.empty() ? control.key : control.item;
            if (!kLeftAlone.contains(item) && !kLeftAlone.contains(control.key)) controls_.push_back(control);
        }
    }

    // One action chosen at random; what it did. A document the action left empty (File > New, Delete
    // All) takes the start document in by a merge, so that animations of every kind stay present.
    std::string Step() {
        window_.Canvas()->repaint();  // the projection a place on the canvas is found with
        std::string what = Action();
        if (DocumentQueries::ObjectCount() != 0) return what;
        DocumentIO::OpenModel(start_);
        return what + ", start document merged";
    }

    // A player a click started runs a few ticks now and is stopped as its button stops it, so that no
    // clock moves the document.
    void HoldPlayers() {
        for (const auto& player : Doc().gPlayers) {
            if (!player->Running()) continue;
            for (int tick = Below(4); tick > 0 && player->Running(); --tick) player->Tick();
            player->Pause();
            player->Status = PlayerStatus::Stopped;
        }
    }

    // What a run changed that it must not (RunRounds, DragWhilePlaying); empty when nothing.
    const std::string& Fault() const { return fault_; }

private:
    int Below(int count) { return count <= 1 ? 0 : int(random_() % uint32_t(count)); }

    // One action chosen at random; what it did.
    std::string Action() {
        const int roll = Below(100);
        if (roll < 27) return Control();
        if (roll < 29) return ViewChoice();
        if (roll < 43) return Mouse(QTest::MouseClick, Qt::LeftButton, "click");
        if (roll < 47) return Mouse(QTest::MouseDClick, Qt::LeftButton, "double click");
        if (roll < 51) return Mouse(QTest::MouseClick, Qt::RightButton, "right click");
        if (roll < 59) return Drag();
        if (roll < 61) return DragFreePoint();
        if (roll < 65) return MoveOffStepZero();
        if (roll < 66) return Mouse(QTest::MouseMove, Qt::NoButton, "move");
        if (roll < 68) return PlayerControl();
        if (roll < 71) return DragWhilePlaying();
        if (roll < 74) return RunRounds();
        if (roll < 81) return Trigger("mnuFUndo");
        if (roll < 85) return Trigger("mnuFRedo");
        if (roll < 96) return WorkWindow();
        return SaveAndReopen();
    }

    std::string Control() {
        const WindowControl& control = controls_[size_t(Below(int(controls_.size())))];
        if (!control.action->isEnabled()) return "disabled " + control.key;
        control.action->trigger();
        return control.key;
    }

    std::string Trigger(const char* item) {
        QAction* action = window_.Action(item);
        if (!action || !action->isEnabled()) return std::string("disabled ") + item;
        action->trigger();
        return item;
    }

    // The view a drag runs in: perspective or orthographic through the view settings, or a 2D or 3D scene.
    std::string ViewChoice() {
        switch (Below(4)) {
            case 0: return Projection("perspective");
            case 1: return Projection("ortho");
            case 2: return Trigger("mnuFileNew2D");
            default: return Trigger("mnuFileNew3D");
        }
    }

    std::string Projection(const char* choice) {
        QAction* settings = window_.Action("mnuViewSet");
        if (!settings || !settings->isEnabled()) return "disabled mnuViewSet";
        answerer_.Disarm();
        {
            DialogAnswers answers;
            answers.Next(std::string("View Setting, ") + choice, [choice](QWidget& form) {
                FormInput::Click(form, choice);
                FormInput::Click(form, "ok");
            });
            settings->trigger();
            answers.ExpectAllUsed();
        }
        answerer_.Arm();
        return std::string("view setting ") + choice;
    }

    QPoint Anywhere() {
        const QWidget* canvas = window_.Canvas();
        return {5 + Below(canvas->width() - 10), 5 + Below(canvas->height() - 10)};
    }

    // Where the last frame drew a scene point, in canvas pixels; none when behind the eye or beyond the
    // depth range.
    std::optional<QPointF> Drawn(const Position& p) const {
        const CanvasState& state = Doc().canvas;
        double wx = 0, wy = 0, wz = 0;
        if (!state.Project(p.x, p.y, p.z, wx, wy, wz) || wz < 0 || wz > 1) return std::nullopt;
        const double ratio = window_.Canvas()->devicePixelRatioF();
        return QPointF(wx / ratio, (state.viewport[3] - wy) / ratio);
    }

    // Whether a canvas place has a pixel: a place far off the canvas, or none (NaN), has none.
    static bool HasPixel(QPointF at) { return std::fabs(at.x()) < kFar && std::fabs(at.y()) < kFar; }

    // A canvas place: often where a point is drawn, else anywhere.
    QPoint Somewhere() {
        const QPoint anywhere = Anywhere();
        const long points = Doc().gPoints.count();
        if (points == 0 || Below(2) == 0) return anywhere;
        const auto point = Doc().gPoints.Item(1 + Below(int(points)));
        const CanvasState& state = Doc().canvas;
        double wx = 0, wy = 0;
        if (!state.Project(point->x, point->y, point->z, wx, wy)) return anywhere;
        const double ratio = window_.Canvas()->devicePixelRatioF();
        const double px = wx / ratio, py = (state.viewport[3] - wy) / ratio;
        if (!HasPixel({px, py})) return anywhere;
        const QPoint at(int(px) + Below(5) - 2, int(py) + Below(5) - 2);
        return window_.Canvas()->rect().contains(at) ? at : anywhere;
    }

    // The selection tool drags a shown free point from where it is drawn to anywhere: a free point the
    // press grabbed ends under the pointer on its own horizontal plane, in 2D and 3D alike.
    std::string DragFreePoint() {
        std::vector<std::shared_ptr<Position>> free;
        for (const auto& p : Doc().gPoints)
            if (p->ptype == PointKind::Free && !p->Hide) free.push_back(p);
        if (free.empty()) return Drag();
        const std::optional<QPointF> drawn = Drawn(*free[size_t(Below(int(free.size())))]);
        const QPoint from = drawn && HasPixel(*drawn) ? drawn->toPoint() : QPoint(-1, -1);
        if (!window_.Canvas()->rect().contains(from)) return Drag();
        const std::string select = Trigger("mnuSelect");
        const QPoint to = Anywhere();
        Send(QTest::MousePress, Qt::LeftButton, from);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) Send(QTest::MouseMove, Qt::NoButton, from + (to - from) * i / kSteps);
        Send(QTest::MouseRelease, Qt::LeftButton, to);
        const std::string what = select + ", drag point " + std::to_string(from.x()) + "," + std::to_string(from.y()) +
                                 " to " + std::to_string(to.x()) + "," + std::to_string(to.y());
        // A pointer moved less than the click slop clicks: nothing is dragged.
        if (std::hypot(to.x() - from.x(), to.y() - from.y()) < window_.Input().ClickSlop()) return what;
        // A knob, a view drag or another kind of point may have taken the press.
        const SelectState& state = window_.Tools().selectState;
        if (state.gCoordPointID.empty() || !state.knobPlayer.empty()) return what;
        const auto grabbed = DocumentQueries::ElementWithID(Doc().gPoints, state.gCoordPointID);
        if (!grabbed || grabbed->ptype != PointKind::Free || grabbed->Hide) return what;
        QCoreApplication::processEvents();  // the frame the release asked for
        const std::optional<QPointF> now = Drawn(*grabbed);
        if (!now) return what;  // in 3D the pointer's ray met the plane behind the eye or past the far plane
        const double off = std::hypot(now->x() - to.x(), now->y() - to.y());
        EXPECT_LE(off, 1.5) << what << ": " << grabbed->ID << " (" << grabbed->x << ", " << grabbed->y << ", "
                            << grabbed->z << ") is drawn at " << now->x() << "," << now->y() << " in a "
                            << (Doc().view.gDimType == 1 ? "2D" : "3D") << " scene, "
                            << (Doc().sceneView->gView.ProjectType == 2 ? "perspective" : "orthographic");
        return what;
    }

    // A canvas place in percent of the canvas, up from the bottom, as the overlay counts it.
    QPoint Overlay(double x, double up) const {
        const QWidget* canvas = window_.Canvas();
        return {int(canvas->width() * x / 100), int(canvas->height() * (100 - up) / 100)};
    }

    // With the selection tool, a shown player's button clicked (HoldPlayers runs it a few ticks) or
    // its knob dragged towards a step, so that players stand off step 0 for the actions after it.
    std::string PlayerControl() {
        std::vector<std::shared_ptr<CPlayer>> shown;
        for (const auto& player : Doc().gPlayers)
            if (!player->Hide) shown.push_back(player);
        if (shown.empty()) return Mouse(QTest::MouseMove, Qt::NoButton, "move");
        const CPlayer& player = *shown[size_t(Below(int(shown.size())))];
        const std::string what = Trigger("mnuSelect") + ", player " + player.ID;
        if (Below(2) == 0) {
            const double bar = player.PosY + 1.5;
            const QPoint button = Overlay(player.PosX + 1, bar);
            Send(QTest::MouseClick, Qt::LeftButton, button);
            return what + " button";
        }
        return what + Knob(player, Below(std::max<int>(player.Steps, 1) + 1));
    }

    // The player's knob dragged towards the step.
    std::string Knob(const CPlayer& player, int step) {
        const double bar = player.PosY + 1.5;
        const int steps = std::max<int>(player.Steps, 1);
        const QPoint from = Overlay(player.PosX + PlayerWidget::KnobX(player), bar);
        const QPoint to = Overlay(player.PosX + 2.3 + 12.0 * step / steps, bar);
        DragOnCanvas(from, to);
        return " knob towards step " + std::to_string(step);
    }

    void DragOnCanvas(QPoint from, QPoint to) {
        Send(QTest::MousePress, Qt::LeftButton, from);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) Send(QTest::MouseMove, Qt::NoButton, from + (to - from) * i / kSteps);
        Send(QTest::MouseRelease, Qt::LeftButton, to);
    }

    // Whether the point lies on a function curve or is driven along a path by an animation.
    static bool OnCurveOrDynamic(const Position& p) { return OnACurve(p) || DrivenAlongAPath(p.ID); }

    static bool OnACurve(const Position& p) {
        return p.ptype == PointKind::OnObject && p.ParentNum >= 1 && p.Parent(1).starts_with("C2");
    }

    // With a player off step 0 (its knob dragged there first when every shown player stands at step 0),
    // the selection tool drags a shown point lying on a function curve or driven along a path, alone or
    // with everything selected: the check after it seeks the players back to step 0, where the document
    // must stand as its text, written then, reads.
    std::string MoveOffStepZero() {
        std::string what = Trigger("mnuSelect");
        std::vector<std::shared_ptr<CPlayer>> shown;
        bool off = false;
        for (const auto& player : Doc().gPlayers) {
            if (player->Hide) continue;
            shown.push_back(player);
            off = off || player->Step != 0;
        }
        if (!off && !shown.empty()) {
            const CPlayer& player = *shown[size_t(Below(int(shown.size())))];
            what += ", player " + player.ID + Knob(player, 1 + Below(std::max<int>(player.Steps, 1)));
        }
        std::vector<std::shared_ptr<Position>> movable;
        for (const auto& p : Doc().gPoints)
            if (!p->Hide && OnCurveOrDynamic(*p)) movable.push_back(p);
        if (movable.empty()) return what + ", " + Drag();
        const std::shared_ptr<Position> point = movable[size_t(Below(int(movable.size())))];
        const std::optional<QPointF> drawn = Drawn(*point);
        const QPoint from = drawn && HasPixel(*drawn) ? drawn->toPoint() : QPoint(-1, -1);
        if (!window_.Canvas()->rect().contains(from)) return what + ", " + Drag();
        if (Below(3) == 0) what += ", " + Trigger("mnuEditSelAll");
        QPoint to = from + QPoint(Below(81) - 40, Below(81) - 40);
        if (!window_.Canvas()->rect().contains(to)) to = Anywhere();
        DragOnCanvas(from, to);
        return what + ", drag " + point->ID + " " + std::to_string(from.x()) + "," + std::to_string(from.y()) + " to " +
               std::to_string(to.x()) + "," + std::to_string(to.y());
    }

    // The player ticked a few times as its timer ticks it while it plays.
    void TickSome(CPlayer& player) {
        for (int tick = Below(3); tick > 0 && player.Running(); --tick) player.Tick();
    }

    static bool DrivenAlongAPath(const std::string& id) {
        for (const auto& player : Doc().gPlayers)
            for (int32_t i = 1; i <= player->AniNum; ++i)
                if (const auto a = player->anis(i); a && a->Kind() == AnimationKind::PointOnPath && a->Para1 == id)
                    return true;
        return false;
    }

    // With the selection tool, a shown player started by a click on its button and, while it plays, a
    // point dragged: ticks come between the press, the moves and the release, and after it; then its
    // button pauses it. A point lying on a function curve that no animation drives, which a move of
    // the drag moved, starts where that move left it (its step 0 is there, on the curve of step 0):
    // the drag is the user's, whatever ticks came between.
    std::string DragWhilePlaying() {
        std::vector<std::shared_ptr<CPlayer>> shown;
        for (const auto& player : Doc().gPlayers)
            if (!player->Hide) shown.push_back(player);
        if (shown.empty()) return Drag();
        const std::shared_ptr<CPlayer> player = shown[size_t(Below(int(shown.size())))];
        std::string what = Trigger("mnuSelect") + ", play " + player->ID;
        const QPoint button = Overlay(player->PosX + 1, player->PosY + 1.5);
        if (!player->Running()) Send(QTest::MouseClick, Qt::LeftButton, button);
        if (!player->Running()) return what + ", not started";
        std::vector<std::shared_ptr<Position>> movable;
        for (const auto& p : Doc().gPoints)
            if (!p->Hide && (OnCurveOrDynamic(*p) || p->ptype == PointKind::Free)) movable.push_back(p);
        if (movable.empty()) return what;
        const std::shared_ptr<Position> point = movable[size_t(Below(int(movable.size())))];
        const std::optional<QPointF> drawn = Drawn(*point);
        const QPoint from = drawn && HasPixel(*drawn) ? drawn->toPoint() : QPoint(-1, -1);
        if (!window_.Canvas()->rect().contains(from)) return what;
        const std::string id = point->ID;
        const bool onCurve = OnACurve(*point) && !DrivenAlongAPath(id);
        QPoint to = from + QPoint(Below(81) - 40, Below(81) - 40);
        if (!window_.Canvas()->rect().contains(to)) to = Anywhere();
        Send(QTest::MousePress, Qt::LeftButton, from);
        TickSome(*player);
        std::optional<std::array<float, 3>> placed;
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) {
            const std::array<float, 3> was{point->x, point->y, point->z};
            Send(QTest::MouseMove, Qt::NoButton, from + (to - from) * i / kSteps);
            if (was != std::array<float, 3>{point->x, point->y, point->z}) placed = {point->x, point->y, point->z};
            TickSome(*player);
        }
        Send(QTest::MouseRelease, Qt::LeftButton, to);
        TickSome(*player);
        what += ", drag " + id + " " + std::to_string(from.x()) + "," + std::to_string(from.y()) + " to " +
                std::to_string(to.x()) + "," + std::to_string(to.y()) + " while it plays";
        const bool dragged = window_.Tools().selectState.gCoordPointID == id;
        if (player->Running()) Send(QTest::MouseClick, Qt::LeftButton, button);
        // Back at step 0 a point keeps no start: it stands there.
        if (!onCurve || !placed || !dragged || !point->RunStart) return what;
        if (*point->RunStart != *placed)
            fault_ = what + ": " + id + ", dragged along its curve, does not start where the drag left it";
        return what;
    }

    // Every player standing off step 0 sought there, as a drag of its knob seeks.
    static void SeekToStepZero() {
        for (const auto& player : Doc().gPlayers)
            if (player->Step != 0) PlayerSeek::Seek(*player, 0);
    }

    // Rounds of ticks of a player, each followed by a push, then an undo and a redo, a save or nothing,
    // and a seek of every player back to step 0: there the document shows what it showed and writes
    // what it wrote before the rounds (ReadBackCheck::RunChanged), and each locus holds the slots the
    // push wrote (TracesChanged): what a run does is the run's.
    std::string RunRounds() {
        if (Doc().gPlayers.count() == 0) return PlayerControl();
        SeekToStepZero();
        // Undo and redo give back what they restore, not a selection dropped since: nothing is
        // selected, as the last step records; nor is a player a click marked without selecting it.
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        std::unordered_set<std::string> players;
        for (const auto& player : Doc().gPlayers) {
            players.insert(player->ID);
            for (int32_t i = 1; i <= player->AniNum; ++i)
                if (const auto a = player->anis(i)) players.insert(a->ID);
        }
        DrawnSelection::LeaveUnselected(players);
        DocumentIO::PushUndo();
        const ReadBackCheck::AtStepZero before = ReadBackCheck::Take();
        std::string what = "select none, a push, rounds of";
        for (int round = 0, rounds = 1 + Below(3); round < rounds; ++round) {
            const auto player = Doc().gPlayers.Item(1 + Below(int(Doc().gPlayers.count())));
            const int ticks = 1 + Below(4);
            for (int tick = 0; tick < ticks; ++tick) player->Tick();
            DocumentIO::PushUndo();
            const ReadBackCheck::Traces pushed = ReadBackCheck::TracesNow();
            what += " " + std::to_string(ticks) + " ticks of " + player->ID + ", a push";
            switch (Below(3)) {
                case 0:
                    what += ", " + Trigger("mnuFUndo");
                    what += ", " + Trigger("mnuFRedo");
                    break;
                case 1:
                    answerer_.SetAcceptFiles(true);
                    what += ", " + Trigger("mnuFileSaveAs");
                    answerer_.SetAcceptFiles(false);
                    break;
                default: break;
            }
            what += ", sought to step 0;";
            SeekToStepZero();
            std::string fault = ReadBackCheck::RunChanged(before);
            if (fault.empty()) fault = ReadBackCheck::TracesChanged(pushed);
            if (!fault.empty()) {
                fault_ = what + " " + fault;
                return what;
            }
        }
        return what;
    }

    void Send(QTest::MouseAction action, Qt::MouseButton button, QPoint onCanvas) {
        // A frame asked for is drawn when the window system lets it; the event reads the depth of
        // the one the document stands in now.
        window_.Canvas()->repaint();
        QPoint at = window_.Canvas()->mapTo(&window_, onCanvas);
        // Qt drops a move to where the pointer already is.
        if (action == QTest::MouseMove && at == pointer_) at += QPoint(1, 0);
        pointer_ = at;
        QTest::mouseEvent(action, window_.windowHandle(), button, {}, at);
    }

    std::string Mouse(QTest::MouseAction action, Qt::MouseButton button, const char* what) {
        const QPoint at = Somewhere();
        Send(action, button, at);
        return std::string(what) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    std::string Drag() {
        const QPoint from = Somewhere(), to = Somewhere();
        Send(QTest::MousePress, Qt::LeftButton, from);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) Send(QTest::MouseMove, Qt::NoButton, from + (to - from) * i / kSteps);
        Send(QTest::MouseRelease, Qt::LeftButton, to);
        return "drag " + std::to_string(from.x()) + "," + std::to_string(from.y()) + " to " + std::to_string(to.x()) +
               "," + std::to_string(to.y());
    }

    // One of the open modeless windows filled and a button pressed, or closed.
    std::string WorkWindow() {
        std::vector<QDialog*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && !dialog->isModal())
                open.push_back(dialog);
        if (open.empty()) return Mouse(QTest::MouseClick, Qt::LeftButton, "click");
        std::sort(open.begin(), open.end(), [](QDialog* a, QDialog* b) {
            return std::pair(a->windowTitle(), a->objectName()) < std::pair(b->windowTitle(), b->objectName());
        });
        QDialog* dialog = open[size_t(Below(int(open.size())))];
        const std::string title = dialog->windowTitle().toStdString();
        if (Below(5) == 0) {
            dialog->close();
            return "close window " + title;
        }
        answerer_.Work(*dialog);
        return "work window " + title;
    }

    std::string SaveAndReopen() {
        answerer_.SetAcceptFiles(true);
        const std::string saved = Trigger("mnuFileSaveAs");
        const std::string opened = Trigger("mnuFileOpen");
        answerer_.SetAcceptFiles(false);
        return saved + ", " + opened;
    }

    MainWindow& window_;
    ModalAnswerer& answerer_;
    std::mt19937& random_;
    std::vector<WindowControl> controls_;
    std::string start_;
    QPoint pointer_{-1, -1};
    std::string fault_;
};

// Keeps the players' timers from ticking: how many ticks a clock gives during an action depends on
// the machine's speed.
class PlayerClockStop : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Timer && dynamic_cast<CPlayer*>(watched);
    }
};

// A point lying on the curve at (x, y), as a click on the curve makes one.
std::shared_ptr<Position> AddOnCurve(const CFunCurve& curve, float x, float y) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    const auto point = doc.gPoints.Add(id, x, y, 0, PointKind::OnObject, "", "", 0, id);
    point->AddParent(curve.ID);
    doc.gFunCurves.Item(curve.ID)->StruP.push_back(point);
    return point;
}

// Function curves with points lying on them: y = sin(x), along which the player drives one of its
// points, and y = t·x/2 on the player's parameter t, which moves the curve under its point.
void AddCurvePoints() {
    const auto sine = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "sin(x)", "-6", "6", 60));
    const auto slope = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "t*x/2", "-4", "4", 16));
    AddOnCurve(*sine, 1, std::sin(1.0f));
    const auto driven = AddOnCurve(*sine, -2, std::sin(-2.0f));
    AddOnCurve(*slope, 2, 0);
    DynamicPointDialog path;
    path.Form_Load();
    path.player = Doc().gPlayers.Item(1)->ID;
    path.dynamicPoint = driven->ID;
    path.path = sine->ID;
    EXPECT_TRUE(path.Ok());
}

// A second player translating P, which the first translates too, and E, which the first scales and
// drives around its circle: each player's run moves points the other starts. The first traces P.
void AddSecondPlayerAndALocus() {
    TranslationAnimationDialog translation;
    translation.Form_Load();
    translation.CreatePlayer();
    translation.objects = {"PT0012", "PT0007"};
    translation.dx = "2";
    translation.dy = "-1";
    EXPECT_TRUE(translation.Ok());
    LocusDialog locus;
    locus.Form_Load();
    locus.player = Doc().gPlayers.Item(1)->ID;
    locus.objects = {"PT0012"};
    EXPECT_TRUE(locus.Ok());
}

void RunWalk() {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string start = folder.filePath("start.qzl").toStdString();
    const std::string checked = folder.filePath("checked.qzl").toStdString();
    Steps::AnimatedDocument();
    AddCurvePoints();
    AddSecondPlayerAndALocus();
    ASSERT_EQ(Doc().gPlayers.count(), 2);
    ASSERT_EQ(Doc().gLoci.count(), 1);
    ASSERT_EQ(Doc().gPlayers.Item(1)->AniNum, 7) << "an animation of every kind, and a point driven along a curve";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(start, DocumentIO::GetUndoVar(), reason)) << reason;
    Doc().Reset();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const bool trace = qEnvironmentVariableIsSet("NELVORA_WALK_TRACE");

    const QByteArray seed = qgetenv("NELVORA_WALK_SEED");
    std::mt19937 random(seed.isEmpty() ? kSeed : seed.toUInt());
    PlayerClockStop clockStop;
    QCoreApplication::instance()->installEventFilter(&clockStop);
    ModalAnswerer answerer(random, folder.path());
    {
        MainWindow window;
        window.resize(720, 540);  // smaller frames, a quicker walk
        answerer.Arm();
        window.Start(start, "");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        answerer.Disarm();
        Walk walk(window, answerer, random, start);
        std::deque<std::string> log;
        int madeWhole = 0;
        for (int i = 1; i <= kActions; ++i) {
            answerer.Arm();
            if (trace) std::fprintf(stderr, "walk %d\n", i);
            const uint32_t makings = DerivationOrderProbe::Makings();
            const std::string what = walk.Step();
            if (DerivationOrderProbe::Makings() != makings) ++madeWhole;
            if (trace) {
                std::mt19937 next = random;
                std::fprintf(stderr, "  %s [%08x %016zx]\n", what.c_str(), unsigned(next()),
                             std::hash<std::string>()(DocumentIO::GetUndoVar()));
            }
            walk.HoldPlayers();
            QCoreApplication::processEvents();  // the paint the action asked for
            answerer.Disarm();
            log.push_back(std::to_string(i) + ": " + what);
            if (log.size() > kLogged) log.pop_front();
            const CanvasTools& tools = window.Tools();
            const std::string fault =
                ReadBackCheck::Fault(checked, ReadBackCheck::Values::Compared,
                                     {tools.mLineTool.LineID(), tools.mCircleTool.CircleID()},
                                     ReadBackCheck::Players::SoughtToStepZero);
            std::string last;
            for (const std::string& entry : log) last += "\n  " + entry;
            ASSERT_TRUE(walk.Fault().empty()) << "action " << i << ": " << walk.Fault() << "\nthe last actions:" << last;
            ASSERT_TRUE(fault.empty()) << "after action " << i << ": " << fault << "\nthe last actions:" << last;
            ASSERT_TRUE(window.isVisible()) << "the window closed; the last actions:" << last;
        }
        if (!seed.isEmpty())
            std::fprintf(stderr, "walk %s: the order made whole in %d of %d actions\n", seed.constData(), madeWhole,
                         kActions);
        // Modeless windows go before the window that owns them.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->close();
    }
}

TEST(RandomWalk, ThroughTheRealWindowEveryActionLeavesADocumentThatReadsBack) {
    UrlCatcher catcher;
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    RunWalk();
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace
