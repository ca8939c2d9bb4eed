// Scenarios of loci: a locus of D made in the Locus dialog through its widgets (the player clicked on
// the canvas, D bound), the player's ticks drawing D's trace, Undo and Redo of the locus, and its
// trace clicked on the canvas and deleted; a trace through the origin drawn whole after a Redo; the
// trace of a point built on one driven around a circle, which holds only the run's places.
#include "animation/CPlayer.h"
#include "app/MainWindow.h"
#include "commands/PointConstructions.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/DrawMode.h"
#include "tools/SelectTestSupport.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"
#include "window/DynamicPointDialog.h"
#include "window/TranslationAnimationDialog.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>

#include <cmath>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

// A measurement after the ticks (a step that holds the trace), undone and redone, so that Redo reads
// the document back; then nothing selected.
void ReadBackThroughUndoAndRedo(ScenarioWindow& user) {
    user.Menu({"Edit", "Classification Selection", "Select All Points"});
    user.Menu({"Measurement", "Distance"});
    user.Menu({"Edit", "Undo"});
    user.Menu({"Edit", "Redo"});
    user.Click(EmptyPlace(user));
}

// Animation > Add a Locus on the only player, of the point clicked at (x, y).
void AddLocusThroughTheDialog(ScenarioWindow& user, double x, double y) {
    user.Menu({"Animation", "Add a Locus"});
    QDialog* dialog = Shown("Locus");
    ASSERT_NE(dialog, nullptr);
    user.Click(Panel(user));
    user.Click(user.At(x, y));
    FormInput::Click(*dialog, "bindObjects");
    FormInput::Click(*dialog, "ok");
}

// D (1, -4) moves up by 4 over the player's 40 steps; its locus is made in the dialog, and 20 ticks
// later its trace runs from (1, -3.9) to (1, -2), and no further while the first run is under way.
void TraceOfAPointMoved(ScenarioWindow& user) {
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    TranslationAnimationDialog translation;
    translation.player = player->ID;
    translation.objects = {"PT0005"};
    translation.dx = "0";
    translation.dy = "4";
    ASSERT_TRUE(translation.Ok());

    user.Button("barAnimRev");
    QDialog* dialog = Shown("Locus");
    ASSERT_NE(dialog, nullptr);
    user.AnswerMessage("Please select a player first.", QMessageBox::Ok);
    FormInput::Click(*dialog, "ok");  // no player named yet: refused, the dialog stays
    EXPECT_EQ(Doc().gLoci.count(), 0);
    ASSERT_TRUE(Shown("Locus"));
    user.Click(Panel(user));
    EXPECT_EQ(FormTest::TextOf(*dialog, "player").toStdString(), player->ID);
    user.Click(user.At(1, -4));  // D
    FormInput::Click(*dialog, "bindObjects");
    auto& list = FormTest::Find<QListWidget>(*dialog, "objects");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "PT0005");
    FormInput::Click(*dialog, "ok");
    EXPECT_FALSE(Shown("Locus"));
    ASSERT_EQ(Doc().gLoci.count(), 1);
    EXPECT_EQ(Doc().gLoci.Item(1)->LKID, "PT0005");

    user.Click(EmptyPlace(user));  // nothing selected
    const QPoint onTrace = user.At(1, -3);
    EXPECT_FALSE(user.Frame().Ink(onTrace, 1)) << "a new locus draws nothing";
    for (int i = 0; i < 20; ++i) player->Step1();
    Ui().RequestRedraw();
    EXPECT_NEAR(Doc().gPoints.Item("PT0005")->y, -2, 1e-4);
    EXPECT_TRUE(user.Frame().Ink(onTrace, 1)) << "the trace";
    EXPECT_TRUE(user.Frame().Ink(user.At(1, -2.5), 1));
    EXPECT_FALSE(user.Frame().Ink(user.At(1, -1), 1)) << "not past the step reached";
    // The slots not yet recorded read as the origin: nothing runs from D's last place to it.
    for (const double t : {0.25, 0.5, 0.75})
        EXPECT_FALSE(user.Frame().Ink(user.At(1 - t, -2 + 2 * t), 1)) << "a segment to the origin, at " << t;

    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gLoci.count(), 0);
    user.Menu({"Edit", "Redo"});
    ASSERT_EQ(Doc().gLoci.count(), 1);
    EXPECT_EQ(Doc().gLoci.Item(1)->ACID, player->ID);

    // The redone locus records the next run; a click on its trace selects it, Delete takes it.
    const auto runAgain = Doc().gPlayers.Item(1);
    for (int i = 0; i < 20; ++i) runAgain->Step1();
    Ui().RequestRedraw();
    ASSERT_TRUE(user.Frame().Ink(onTrace, 1));
    user.Click(EmptyPlace(user));  // nothing selected
    user.Click(onTrace);
    const std::string id = Doc().gLoci.Item(1)->ID;
    EXPECT_TRUE(Doc().gSelLoci.Contains(id));
    EXPECT_EQ(Doc().gLoci.Item(1)->DrawMode, DrawMode::Selected);
    EXPECT_EQ(Doc().gSelPoints.count(), 0);
    user.Menu({"Edit", "Delete"});
    EXPECT_EQ(Doc().gLoci.count(), 0);
    EXPECT_EQ(Doc().gSelLoci.count(), 0);
    EXPECT_FALSE(user.Frame().Ink(onTrace, 1)) << "the trace went with the locus";
    user.Menu({"Edit", "Undo"});
    EXPECT_TRUE(Doc().gLoci.Contains(id));
}

// D (1, -4) moves by (-2, 8) over 4 steps, through the origin at step 2, where the run stops; the
// trace on to the origin is drawn, and drawn again when Redo reads the document back.
void TraceThroughTheOriginAfterRedo(ScenarioWindow& user) {
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    player->Steps = 4;
    TranslationAnimationDialog translation;
    translation.player = player->ID;
    translation.objects = {"PT0005"};
    translation.dx = "-2";
    translation.dy = "8";
    ASSERT_TRUE(translation.Ok());
    AddLocusThroughTheDialog(user, 1, -4);  // D
    ASSERT_EQ(Doc().gLoci.count(), 1);

    for (int i = 0; i < 2; ++i) player->Step1();
    ASSERT_EQ(Doc().gPoints.Item("PT0005")->x, 0.0f);
    ASSERT_EQ(Doc().gPoints.Item("PT0005")->y, 0.0f);
    user.Click(EmptyPlace(user));  // nothing selected
    const QPoint ontoTheOrigin = user.At(0.25, -1);
    EXPECT_TRUE(user.Frame().Ink(ontoTheOrigin, 1)) << "the trace on to the origin";
    EXPECT_FALSE(user.Frame().Ink(user.At(-0.25, 1), 1)) << "not past the step reached";

    ReadBackThroughUndoAndRedo(user);
    ASSERT_EQ(Doc().gLoci.count(), 1);
    EXPECT_TRUE(user.Frame().Ink(ontoTheOrigin, 1)) << "read back, the trace on to the origin";
    EXPECT_TRUE(user.Frame().Ink(user.At(0.75, -3), 1));
    EXPECT_FALSE(user.Frame().Ink(user.At(-0.25, 1), 1)) << "read back, not past the step reached";
}

// A(0, 0), B(3, 0), the circle about A through B, C on it at (0, 3), D(6, -2) and the segment CD.
void CircleAndChordDocument() {
    using namespace ToolTest;
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 3, 0, 0, "B");
    AddCircle("CR0003", "PT0001", "PT0002");
    SelectTest::AddOnCircle("PT0004", "CR0003", static_cast<float>(M_PI / 2))->PLabel = "C";
    AddPoint("PT0005", 6, -2, 0, "D");
    AddLine("LN0006", "PT0004", "PT0005");
    Doc().gLastLabel = "D";
}

// E, the middle of C and D, traces the circle about (3, -1) of radius 1.5 while C runs around its
// circle on a new player: no chord from E's place before the run, (3, 0.5), to where the run begins
// (4.5, -1), neither as played nor when Undo and Redo read the document back.
void TraceOfAMiddleOfAPointDrivenAroundACircle(ScenarioWindow& user) {
    SelectTool(user);
    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0004"));
    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0005"));
    PointConstructions::MiddlePoint();
    user.Click(EmptyPlace(user));  // nothing selected
    const auto e = Doc().gPoints.Item(Doc().gPoints.count());
    ASSERT_NEAR(e->y, 0.5f, 1e-5);
    user.Menu({"Animation", "Animation Player"});
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    DynamicPointDialog path;
    path.Form_Load();
    path.player = player->ID;
    path.dynamicPoint = "PT0004";
    path.path = "CR0003";
    ASSERT_TRUE(path.Ok());
    AddLocusThroughTheDialog(user, 3, 0.5);  // E
    ASSERT_EQ(Doc().gLoci.count(), 1);
    ASSERT_EQ(Doc().gLoci.Item(1)->LKID, e->ID);

    for (int i = 0; i < 45; ++i) player->Step1();
    user.Click(EmptyPlace(user));
    const QPoint chord = user.At(3.75, -0.25), circle = user.At(1.5, -1);
    EXPECT_TRUE(user.Frame().Ink(circle, 1)) << "the circle traced";
    EXPECT_FALSE(user.Frame().Ink(chord, 1)) << "a chord from E's place before the run";

    ReadBackThroughUndoAndRedo(user);
    ASSERT_EQ(Doc().gLoci.count(), 1);
    EXPECT_TRUE(user.Frame().Ink(circle, 1)) << "read back, the circle traced";
    EXPECT_FALSE(user.Frame().Ink(chord, 1)) << "read back, a chord from E's place before the run";
}

}  // namespace

std::vector<Scenario> LocusScenarios() {
    return {
        {"TraceOfAPointMadeInTheLocusDialog", {"mnuAMPlayer", "barAnimRev"}, TraceOfAPointMoved, ShapesDocument},
        {"TraceThroughTheOriginAfterRedo", {"mnuAMPlayer", "mnuLocus", "mnuFUndo", "mnuFRedo"}, TraceThroughTheOriginAfterRedo,
         ShapesDocument},
        {"TraceOfAMiddleOfAPointDrivenAroundACircle", {"mnuAMPlayer", "mnuLocus", "mnuFUndo", "mnuFRedo"},
         TraceOfAMiddleOfAPointDrivenAroundACircle, CircleAndChordDocument},
        {"LocusDialogFromTheMenuCancelled", {"mnuLocus"},
         [](ScenarioWindow& user) {
             user.Menu({"Animation", "Add a Locus"});
             QDialog* dialog = Shown("Locus");
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(FormTest::TextOf(*dialog, "player"), "Select from the canvas");
             FormInput::Click(*dialog, "cancel");
             EXPECT_FALSE(Shown("Locus"));
             EXPECT_EQ(Doc().gLoci.count(), 0);
         },
         ShapesDocument},
    };
}
