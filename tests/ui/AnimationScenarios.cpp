// Scenarios of the Animation menu: a player placed on the canvas, a translation animation made in its
// dialog (the player clicked on the canvas, the object bound), played and paused with the panel's
// button while the point and the knob move; the animation and the player edited by double clicks; a
// point run along a segment and a segment's colour blended, each made in its dialog; a point run
// round a circle and sought back to step 0 by the knob; a player selected by a click deleted, undone
// and redone; deletes and a merge among animations of every kind.
#include "animation/CPlayer.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "document/SelectAll.h"
#include "tools/ToolTestSupport.h"
#include "ui/FormInput.h"
#include "ui/ReadBackCheck.h"
#include "ui/Scenario.h"
#include "document/DialogFields.h"
#include "figures/PointKind.h"
#include "window/AnimationDialog.h"
#include "window/RotationAnimationDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace Steps;

namespace {

const QColor kRed{255, 0, 0};

QDialog& Open(ScenarioWindow& user, const QString& item, const QString& title) {
    user.Menu({"Animation", item});
    QDialog* dialog = Shown(title);
    if (!dialog) throw std::runtime_error("no dialog " + title.toStdString());
    return *dialog;
}

// The player made first stands at (5, 90): its button at x 5.5 to 6.6, its panel to 20, its knob
// at 7.3 on the bar at 91.5, its first caption row from 87 to 89.
QPoint Button(ScenarioWindow& user) { return Overlay(user, 6, 91.5); }
QPoint KnobAtStart(ScenarioWindow& user) { return Overlay(user, 7.3, 92.2); }

// Menu > Animation Player, then a translation of D by (4, 0) on it, made in its dialog.
std::shared_ptr<CPlayer> PlayerWithATranslation(ScenarioWindow& user) {
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    if (Doc().gPlayers.count() != 1) throw std::runtime_error("no player");
    const auto player = Doc().gPlayers.Item(1);
    EXPECT_TRUE(user.Frame().Has(Overlay(user, 12, 90), kRed)) << "the panel's lower edge";
    EXPECT_TRUE(user.Frame().Has(KnobAtStart(user), kRed, 1));
    QDialog& dialog = Open(user, "Translation Animation", "Translation Animation");
    user.Click(Panel(user));
    EXPECT_EQ(FormTest::TextOf(dialog, "player").toStdString(), player->ID);
    user.Click(user.At(1, -4));  // D
    FormInput::Click(dialog, "bindObjects");
    auto& list = FormTest::Find<QListWidget>(dialog, "objects");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "PT0005");
    FormInput::Type(dialog, "dx", "4");
    FormInput::Type(dialog, "dy", "0");
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Translation Animation"));
    EXPECT_EQ(player->AniNum, 1);
    return player;
}

void PlayAndPause(ScenarioWindow& user) {
    const auto player = PlayerWithATranslation(user);
    const auto d = Doc().gPoints.Item("PT0005");
    const QPoint start = user.At(1, -4);
    user.Click(Button(user));
    EXPECT_EQ(player->Status, PlayerStatus::Playing);
    // Back and forth over 40 steps of 100 ms: D is past x = 3 after 20 ticks at the soonest.
    QTRY_VERIFY_WITH_TIMEOUT(d->x > 3, 30000);
    EXPECT_FALSE(user.Frame().Has(KnobAtStart(user), kRed, 1)) << "the knob left the bar's start";
    EXPECT_TRUE(user.Frame().Ink(user.At(d->x, -4)));
    user.Click(Button(user));
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    const float stopped = d->x;
    QTest::qWait(400);
    EXPECT_EQ(d->x, stopped) << "pause stops the ticks";
    EXPECT_NE(d->x, 1.0f);
    EXPECT_FALSE(user.Frame().Has(start, QColor(0, 0, 255), 1)) << "D left its place";
}

void EditByDoubleClicks(ScenarioWindow& user) {
    const auto player = PlayerWithATranslation(user);
    const auto animation = player->anis(1);
    QTest::qWait(50);  // the closed dialog goes, as it does before a user's next click
    user.DoubleClick(CaptionRow(user));
    QDialog* dialog = Shown("Translation Animation");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FormTest::TextOf(*dialog, "dx"), "4");
    FormInput::Type(*dialog, "dx", "2");
    FormInput::Click(*dialog, "ok");
    EXPECT_EQ(animation->RangeTo1, 2.0f);
    EXPECT_EQ(animation->Note, "PT0005 move x: 2 y: 0 z: 0");
    user.AnswerDialog("Animation Player Settings", [](QDialog& settings) {
        EXPECT_EQ(FormTest::TextOf(settings, "runSteps"), "40");
        FormInput::Type(settings, "runSteps", "5000");  // more than a player takes: refused
        FormInput::Click(settings, "ok");
        EXPECT_TRUE(settings.isVisible());
        FormInput::Type(settings, "runSteps", "10");
        FormInput::Click(settings, "ok");
    });
    user.AnswerMessage("Illegal data exist.\n\"Steps\" must be a whole number from 1 to 1000.", QMessageBox::Ok);
    user.DoubleClick(Panel(user));
    EXPECT_EQ(player->Steps, 10);
    EXPECT_EQ(animation->Steps, 10);
}

int ShownCount(const QString& title) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->windowTitle() == title)
            ++count;
    return count;
}

// The knob dragged along the bar sets the step: D stands where step 20 puts it, then back at the
// start; the player stays where it is and keeps still.
void DragTheKnob(ScenarioWindow& user) {
    const auto player = PlayerWithATranslation(user);
    const auto d = Doc().gPoints.Item("PT0005");
    // Step 20 of 40 puts the knob at 5 + 2.3 + 6 = 13.3; a little right of it stays nearest 20.
    user.Drag(Overlay(user, 7.3, 91.5), Overlay(user, 13.35, 91.5));
    EXPECT_EQ(player->Step, 20);
    EXPECT_NEAR(d->x, 3, 1e-4);
    EXPECT_EQ(player->PosX, 5);
    EXPECT_EQ(player->PosY, 90);
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    EXPECT_FALSE(player->Running());
    EXPECT_TRUE(user.Frame().Has(Overlay(user, 13.3, 92.2), kRed, 1)) << "the knob at step 20";
    EXPECT_FALSE(user.Frame().Has(KnobAtStart(user), kRed, 1)) << "the knob left the bar's start";
    EXPECT_TRUE(user.Frame().Ink(user.At(3, -4))) << "D drawn where it stands";
    user.Drag(Overlay(user, 13.3, 91.5), Overlay(user, 7.3, 91.5));
    EXPECT_EQ(player->Step, 0);
    EXPECT_NEAR(d->x, 1, 1e-4);
    EXPECT_TRUE(user.Frame().Has(KnobAtStart(user), kRed, 1));
}

// A double click on a caption row shows an open dialog of the animation's kind as it is, still
// making a new animation; with a dialog of another kind open, it opens its own for editing and
// leaves the other as it was.
void DoubleClickWithADialogOpen(ScenarioWindow& user) {
    const auto player = PlayerWithATranslation(user);
    const auto first = player->anis(1);
    QTest::qWait(50);  // the closed dialog goes
    QDialog& open = Open(user, "Translation Animation", "Translation Animation");
    FormInput::Type(open, "dx", "7");
    user.DoubleClick(CaptionRow(user));
    EXPECT_EQ(ShownCount("Translation Animation"), 1);
    EXPECT_EQ(Shown("Translation Animation"), &open);
    EXPECT_EQ(FormTest::TextOf(open, "dx"), "7");
    EXPECT_EQ(FormTest::TextOf(open, "player").toStdString(), AnimationDialog::kNoPlayer);
    user.Click(Panel(user));
    FormInput::Click(open, "ok");
    EXPECT_FALSE(Shown("Translation Animation"));
    ASSERT_EQ(player->AniNum, 2);
    EXPECT_EQ(first->RangeTo1, 4.0f) << "the double-clicked animation is left as it was";
    EXPECT_EQ(player->anis(2)->RangeTo1, 7.0f);
    QTest::qWait(50);

    QDialog& rotation = Open(user, "Rotating Animation", "Rotation Animation");
    FormInput::Type(rotation, "angle", "45");
    user.DoubleClick(CaptionRow(user));
    QDialog* edit = Shown("Translation Animation");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(FormTest::TextOf(*edit, "dx"), "4");
    EXPECT_EQ(Shown("Rotation Animation"), &rotation);
    EXPECT_EQ(FormTest::TextOf(rotation, "angle"), "45");
    FormInput::Type(*edit, "dx", "5");
    FormInput::Click(*edit, "ok");
    EXPECT_EQ(first->RangeTo1, 5.0f);
    EXPECT_EQ(player->AniNum, 2);
    FormInput::Click(rotation, "cancel");
    EXPECT_FALSE(Shown("Rotation Animation"));
}

// Each toolbar button shows its dialog, Cancel closes it; a rotation refused without its centre,
// then made about E, and a scaling on a player of its own made through the menu.
void RotationAndScaling(ScenarioWindow& user) {
    SelectTool(user);
    user.Button("barAnimStart");
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const struct {
        const char* button;
        const char* title;
    } buttons[] = {{"barAnimFirst", "Translation Animation"},
                   {"barAnimPre", "Rotation Animation"},
                   {"barAnimNext", "Scaling Animation"}};
    for (const auto& row : buttons) {
        user.Button(row.button);
        QDialog* dialog = Shown(row.title);
        ASSERT_NE(dialog, nullptr) << row.button;
        FormInput::Click(*dialog, "cancel");
        EXPECT_FALSE(Shown(row.title));
    }
    EXPECT_EQ(Doc().gEditMode, 0);

    QDialog& rotation = Open(user, "Rotating Animation", "Rotation Animation");
    EXPECT_EQ(FormTest::TextOf(rotation, "angle"), "360");
    user.Click(Panel(user));
    // Without a centre and objects OK is refused, and the dialog stays.
    user.AnswerMessage(QString(DialogFields::kIllegalData) + "\n" + RotationAnimationDialog::kNoCentre,
                       QMessageBox::Ok);
    FormInput::Click(rotation, "ok");
    EXPECT_EQ(Shown("Rotation Animation"), &rotation);
    EXPECT_EQ(Doc().gPlayers.Item(1)->AniNum, 0);
    user.Click(user.At(5, -4));  // E, the centre
    FormInput::Click(rotation, "bindCentre");
    EXPECT_EQ(FormTest::TextOf(rotation, "centre"), " PT0006");
    user.Click(user.At(3, -4));  // the segment DE
    FormInput::Click(rotation, "bindObjects");
    FormInput::Type(rotation, "angle", "90");
    FormInput::Click(rotation, "ok");
    EXPECT_FALSE(Shown("Rotation Animation"));
    const auto player = Doc().gPlayers.Item(1);
    ASSERT_EQ(player->AniNum, 1);
    EXPECT_EQ(player->anis(1)->Para1, "PT0006");
    EXPECT_EQ(player->anis(1)->RangeTo1, 1.5708f);

    QDialog& scaling = Open(user, "Scaling Animation", "Scaling Animation");
    FormInput::Click(scaling, "createPlayer");  // Create: a player of its own
    ASSERT_EQ(Doc().gPlayers.count(), 2);
    const auto second = Doc().gPlayers.Item(2);
    EXPECT_EQ(FormTest::TextOf(scaling, "player").toStdString(), second->ID);
    EXPECT_EQ(second->PosY, 80) << "under the cursor's 85, clear of the first player's caption row at 87";
    FormInput::Click(scaling, "ok");
    EXPECT_FALSE(Shown("Scaling Animation"));
    ASSERT_EQ(second->AniNum, 1);
    EXPECT_EQ(second->anis(1)->Note, " zoom in(out) 2");
}

// A rotation dialog refused again and again, then cancelled, leaves one undo step: its player made
// with Create. The user's clicks on the canvas, each ending a hair's breadth from where it began,
// select and record nothing; one Edit > Undo takes the player away.
void RefusedRotationLeavesOnlyItsPlayerToUndo(ScenarioWindow& user) {
    SelectTool(user);
    const size_t steps = Doc().undo.gUndoNum();
    QDialog& rotation = Open(user, "Rotating Animation", "Rotation Animation");
    EXPECT_EQ(Doc().undo.gUndoNum(), steps) << "opening records nothing";
    FormInput::Click(rotation, "createPlayer");
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    EXPECT_EQ(Doc().undo.gUndoNum(), steps + 1);
    const auto nudged = [&](QPoint at) {  // a click whose release lies a pixel off its press
        user.Drag(at, at + QPoint(1, 0));
    };
    nudged(Panel(user));
    nudged(user.At(5, -4));  // E, the centre
    FormInput::Click(rotation, "bindCentre");
    nudged(user.At(3, -4));  // the segment DE
    FormInput::Click(rotation, "bindObjects");
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    const struct {
        const char* angle;
        const char* from;
        std::string message;
    } refusals[] = {{"", "0", kIllegal + "\"Angle\" is empty."},
                    {"abc", "0", kIllegal + "\"Angle\" is not a number."},
                    {"90", "2", kIllegal + AnimationDialog::kBadTimeWindow}};
    for (const auto& r : refusals) {
        FormInput::Type(rotation, "angle", r.angle);
        FormInput::Type(rotation, "timeFrom", r.from);
        user.AnswerMessage(QString::fromStdString(r.message), QMessageBox::Ok);
        FormInput::Click(rotation, "ok");
        EXPECT_EQ(Shown("Rotation Animation"), &rotation) << r.angle;
    }
    FormInput::Click(rotation, "cancel");
    EXPECT_FALSE(Shown("Rotation Animation"));
    EXPECT_EQ(Doc().gPlayers.Item(1)->AniNum, 0);
    EXPECT_EQ(Doc().undo.gUndoNum(), steps + 1) << "only the player was recorded";
    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gPlayers.count(), 0) << "the first Undo takes the player away";
    EXPECT_EQ(Doc().undo.gUndoNum(), steps);
}

// A free point K runs along the segment DE by a dynamic point animation made in its dialog; the
// animation is opened again by a double click on its caption row.
void DynamicPointAlongASegment(ScenarioWindow& user) {
    DrawPoint(user, user.At(3, -1));
    const auto k = Doc().gPoints.Item(Doc().gPoints.count());
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    const auto player = Doc().gPlayers.Item(1);
    user.Button("barAnimLast");
    ASSERT_NE(Shown("Dynamic Point Animation"), nullptr);
    FormInput::Click(*Shown("Dynamic Point Animation"), "cancel");
    QTest::qWait(50);  // the closed dialog goes, as it does before a user's next click
    QDialog* dialog = &Open(user, "Dynamic Point Animation", "Dynamic Point Animation");
    user.Click(Panel(user));
    EXPECT_EQ(FormTest::TextOf(*dialog, "player").toStdString(), player->ID);
    user.Click(user.At(3, -4));  // the segment DE
    FormInput::Click(*dialog, "bindPath");
    EXPECT_EQ(FormTest::TextOf(*dialog, "path"), " LN0007");
    user.Click(user.At(3, -1));  // K
    FormInput::Click(*dialog, "bindPoint");
    EXPECT_EQ(FormTest::TextOf(*dialog, "dynamicPoint").toStdString(), " " + k->ID);
    FormInput::Click(*dialog, "ok");
    EXPECT_FALSE(Shown("Dynamic Point Animation"));
    ASSERT_EQ(player->AniNum, 1);
    EXPECT_EQ(player->anis(1)->Note, k->ID + " traces LN0007");

    user.Click(Button(user));
    QTRY_VERIFY_WITH_TIMEOUT(k->y == -4 && k->x > 2, 30000);
    user.Click(Button(user));
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    EXPECT_GE(k->x, 1);
    EXPECT_LE(k->x, 5);
    EXPECT_TRUE(user.Frame().Ink(user.At(k->x, -4.3)) || user.Frame().Ink(user.At(k->x, -3.7)) ||
                user.Frame().Ink(user.At(k->x, -4)))
        << "K drawn on the segment";

    QTest::qWait(50);
    user.DoubleClick(CaptionRow(user));
    QDialog* edit = Shown("Dynamic Point Animation");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(FormTest::TextOf(*edit, "dynamicPoint").toStdString(), k->ID);
    EXPECT_EQ(FormTest::TextOf(*edit, "path"), "LN0007");
    FormInput::Click(*edit, "cancel");
    EXPECT_FALSE(Shown("Dynamic Point Animation"));
}

// A point put on the circle about F with the point tool runs around that circle when a dynamic
// point animation binds the two: the point leaves its place and stays on the circle.
void DynamicPointOnItsCircle(ScenarioWindow& user) {
    DrawPoint(user, user.At(3, 3));
    const auto k = Doc().gPoints.Item(Doc().gPoints.count());
    ASSERT_EQ(k->ptype, PointKind::OnObject);
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    const auto player = Doc().gPlayers.Item(1);
    QDialog& dialog = Open(user, "Dynamic Point Animation", "Dynamic Point Animation");
    user.Click(Panel(user));
    user.Click(user.At(3, 0));  // the circle, at its lowest place
    FormInput::Click(dialog, "bindPath");
    EXPECT_EQ(FormTest::TextOf(dialog, "path"), " CR0010");
    user.Click(user.At(3, 3));  // K
    FormInput::Click(dialog, "bindPoint");
    FormInput::Click(dialog, "ok");
    ASSERT_EQ(player->AniNum, 1);
    user.Click(Button(user));
    // From G's direction a quarter turn a tenth of the run: K is past the top within 20 ticks.
    QTRY_VERIFY_WITH_TIMEOUT(k->x < 2.5f, 30000);
    user.Click(Button(user));
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    EXPECT_NEAR(std::hypot(k->x - 3, k->y - 1.5), 1.5, 1e-3);
    EXPECT_TRUE(user.Frame().Ink(user.At(k->x, k->y))) << "K drawn where it stands";
}

// O (0, -4), R (2, -4) and the circle about O through R.
void CircleAboutODocument() {
    using namespace ToolTest;
    AddPoint("PT0001", 0, -4, 0, "O");
    AddPoint("PT0002", 2, -4, 0, "R");
    AddCircle("CR0003", "PT0001", "PT0002");
    Doc().gLastLabel = "R";
}

// B put on the circle at (-2, -4) runs round it on a new player, played a few steps and paused; the
// knob dragged back to the bar's start puts B back where it was put, where the text written then and
// the file opened from it put it.
void DynamicPointSoughtBackToStepZero(ScenarioWindow& user) {
    DrawPoint(user, user.At(-2, -4));
    const auto b = Doc().gPoints.Item(Doc().gPoints.count());
    ASSERT_EQ(b->ptype, PointKind::OnObject);
    const float x = b->x, y = b->y;  // on the circle, at the pixel nearest (-2, -4)
    EXPECT_NEAR(x, -2, 0.05);
    EXPECT_NEAR(y, -4, 0.05);
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    const auto player = Doc().gPlayers.Item(1);
    QDialog& dialog = Open(user, "Dynamic Point Animation", "Dynamic Point Animation");
    user.Click(Panel(user));
    user.Click(user.At(0, -2));  // the circle, at its top
    FormInput::Click(dialog, "bindPath");
    EXPECT_EQ(FormTest::TextOf(dialog, "path"), " CR0003");
    user.Click(user.At(-2, -4));  // B
    FormInput::Click(dialog, "bindPoint");
    FormInput::Click(dialog, "ok");
    ASSERT_EQ(player->AniNum, 1);
    user.Click(Button(user));
    QTRY_VERIFY_WITH_TIMEOUT(player->Step >= 1, 30000);
    user.Click(Button(user));
    ASSERT_EQ(player->Status, PlayerStatus::Stopped);
    ASSERT_GE(player->Step, 1);
    EXPECT_GT(std::hypot(b->x - x, b->y - y), 0.1) << "B left its place";
    // The knob stands 0.3 percent of the canvas further along per step of 40; dragged past the
    // bar's start, it stops there.
    user.Drag(Overlay(user, 7.3 + 0.3 * player->Step, 91.5), Overlay(user, 5.5, 91.5));
    EXPECT_EQ(player->Step, 0);
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->y, y);
    QTemporaryDir folder;
    EXPECT_EQ(ReadBackCheck::Fault(folder.filePath("sought.qzl").toStdString(), ReadBackCheck::Values::Compared), "")
        << "the file opened shows B where it stands";
}

// A colouring of the segment DE from green (chosen in the colour dialog) to blue (its dialog
// cancelled), made on a player of its own from the menu; played, the segment turns blue.
void ColouringASegment(ScenarioWindow& user) {
    SelectTool(user);
    user.Button("barAnimNormal");
    ASSERT_NE(Shown("Coloring Animation"), nullptr);
    FormInput::Click(*Shown("Coloring Animation"), "cancel");
    QTest::qWait(50);
    QDialog& dialog = Open(user, "Coloring Animation", "Coloring Animation");
    FormInput::Click(dialog, "createPlayer");  // Create
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    user.AnswerDialog("Select Color", [](QDialog& colours) {
        auto* chooser = qobject_cast<QColorDialog*>(&colours);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(0, 255, 0));
        chooser->accept();
    });
    FormInput::Click(dialog, "fromColour");
    user.AnswerDialog("Select Color", [](QDialog& colours) { colours.reject(); });
    FormInput::Click(dialog, "toColour");
    user.Click(user.At(3, -4));  // the segment DE
    FormInput::Click(dialog, "bindObjects");
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Coloring Animation"));
    ASSERT_EQ(player->AniNum, 1);
    const auto a = player->anis(1);
    EXPECT_EQ(a->RangeFrom1, static_cast<float>(0x00FF00));
    EXPECT_EQ(a->RangeTo1, 16711680.0f) << "a cancelled colour dialog keeps the swatch";
    const auto segment = Doc().gLines.Item("LN0007");
    EXPECT_EQ(segment->ForeColor, 0x00FF00);
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    user.Hover(EmptyPlace(user));
    EXPECT_TRUE(user.Frame().Has(user.At(3, -4), QColor(0, 255, 0), 1)) << "DE drawn green";
    user.Click(Button(user));
    // Near the end of the run, green has almost gone: at most 40 of 255 from step 34 of 40 on.
    QTRY_VERIFY_WITH_TIMEOUT(((segment->ForeColor >> 8) & 0xFF) < 40, 30000);
    user.Click(Button(user));
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    EXPECT_FALSE(user.Frame().Has(user.At(3, -4), QColor(0, 255, 0), 1)) << "DE no longer green";
    EXPECT_TRUE(user.Frame().Has(user.At(3, -4), QColor(0, 0, 255), 1)) << "DE drawn blue";
}

// A player clicked on its panel is drawn with the thick frame and goes with the Delete key, its
// animation with it and D left where it stands; Undo gives it back as the last step recorded it,
// clicked again Edit > Delete takes it, and Undo and Redo give that back and take it.
void DeleteAPlayerSelectedByAClick(ScenarioWindow& user) {
    const auto player = PlayerWithATranslation(user);
    const std::string id = player->ID;
    QTest::qWait(50);  // the closed dialog goes
    user.Click(EmptyPlace(user));  // D, bound by a click, leaves the selection
    user.Click(Panel(user));
    const QColor selectedFrame(200, 0, 100);
    const QPoint lowerEdge = Overlay(user, 12, 90);
    EXPECT_TRUE(user.Frame().Has(lowerEdge, selectedFrame, 1)) << "drawn selected";
    user.Keys(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(Doc().gPlayers.count(), 0);
    EXPECT_TRUE(Doc().gPoints.Contains("PT0005"));
    EXPECT_FALSE(user.Frame().Has(lowerEdge, kRed, 1) || user.Frame().Has(lowerEdge, selectedFrame, 1))
        << "no panel drawn";
    user.Menu({"Edit", "Undo"});
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    EXPECT_EQ(Doc().gPlayers.Item(1)->AniNum, 1);
    EXPECT_TRUE(user.Frame().Has(lowerEdge, kRed, 1) || user.Frame().Has(lowerEdge, selectedFrame, 1))
        << "the panel back";
    EXPECT_EQ(Doc().gPlayers.Item(1)->Selected, Doc().gSelPlayers.Contains(id)) << "drawn selected when selected";
    user.Click(Panel(user));
    EXPECT_TRUE(Doc().gSelPlayers.Contains(id));
    user.Menu({"Edit", "Delete"});
    EXPECT_EQ(Doc().gPlayers.count(), 0);
    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gPlayers.count(), 1);
    user.Menu({"Edit", "Redo"});
    EXPECT_EQ(Doc().gPlayers.count(), 0);
    EXPECT_FALSE(user.Frame().Has(lowerEdge, selectedFrame, 1));
}

}  // namespace

// Among animations of every kind, the player three steps into its run: a point a colouring, a
// scaling and a point on a path collect deleted, a model merged, a rotated segment's end deleted,
// each undone and redone. Every command's document reads back to itself (ScenarioWindow checks it).
void DeleteAndMergeAmongEveryKindOfAnimation(ScenarioWindow& user) {
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    ASSERT_EQ(player->AniNum, 6);
    for (int step = 0; step < 3; ++step) player->Step1();
    SelectTool(user);
    const auto deleteAt = [&](const std::string& id) {
        const auto point = Doc().gPoints.Item(id);
        user.Click(user.At(point->x, point->y));
        ASSERT_EQ(Doc().gSelPoints.count(), 1) << id;
        user.Menu({"Edit", "Delete"});
        EXPECT_FALSE(Doc().gPoints.Contains(id));
        user.Menu({"Edit", "Undo"});
        EXPECT_TRUE(Doc().gPoints.Contains(id));
        user.Menu({"Edit", "Redo"});
    };
    deleteAt("PT0007");
    const long points = Doc().gPoints.count();
    user.Menu({"Draw", "Triangle", "Triangle"});
    EXPECT_GT(Doc().gPoints.count(), points);
    user.Menu({"Edit", "Undo"});
    user.Menu({"Edit", "Redo"});
    deleteAt("PT0001");
}

std::vector<Scenario> AnimationScenarios() {
    return {
        {"DeleteAndMergeAmongEveryKindOfAnimation", {"mnuEditDelete", "mnuFUndo", "mnuFRedo", "mnuDraw2Tri"},
         DeleteAndMergeAmongEveryKindOfAnimation, AnimatedDocument},
        {"PlayATranslationMadeInItsDialog", {"mnuAMPlayer", "mnuMove"}, PlayAndPause, ShapesDocument},
        {"EditAnAnimationAndItsPlayerByDoubleClicks", {"mnuAMPlayer", "mnuMove"}, EditByDoubleClicks,
         ShapesDocument},
        {"DragThePlayersKnob", {"mnuAMPlayer", "mnuMove"}, DragTheKnob, ShapesDocument},
        {"DeleteAPlayerSelectedByAClick", {"mnuAMPlayer", "mnuMove", "mnuEditDelete", "mnuFUndo", "mnuFRedo"},
         DeleteAPlayerSelectedByAClick, ShapesDocument},
        {"DoubleClickACaptionRowWithADialogOpen", {"mnuAMPlayer", "mnuMove", "mnuAMRotate"},
         DoubleClickWithADialogOpen, ShapesDocument},
        {"RotationAndScalingDialogs",
         {"barAnimStart", "barAnimFirst", "barAnimPre", "barAnimNext", "mnuAMRotate", "mnuAMZoom"},
         RotationAndScaling, ShapesDocument},
        {"RefusedRotationLeavesOnlyItsPlayerToUndo", {"mnuAMRotate", "mnuFUndo"},
         RefusedRotationLeavesOnlyItsPlayerToUndo, ShapesDocument},
        {"DynamicPointAlongASegment", {"barAnimLast", "mnuAMPath", "mnuAMPlayer"}, DynamicPointAlongASegment,
         ShapesDocument},
        {"ColouringASegment", {"barAnimNormal", "mnuAMColor"}, ColouringASegment, ShapesDocument},
        {"DynamicPointOnItsCircle", {"mnuAMPlayer", "mnuAMPath"}, DynamicPointOnItsCircle, ShapesDocument},
        {"DynamicPointSoughtBackToStepZero", {"mnuAMPlayer", "mnuAMPath"}, DynamicPointSoughtBackToStepZero,
         CircleAboutODocument},
    };
}
