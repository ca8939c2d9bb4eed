// Scenarios of the swept surfaces and the model shapes: the "Surface of Rotation" and "Stretching
// Surface" dialogs driven through their widgets (Select, refusals with their messages, OK, the double
// click that edits, Cancel), undo, and every model command merging its model, twice.
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"
#include "window/ModelCommands.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

// Triggers the menu item and returns the modeless dialog it leaves on screen. A missing dialog
// throws because gtest's ASSERT macros need a function returning void, and a null could not be
// returned as a reference; the caller stops there instead of working a dialog that is not open.
QDialog& Open(ScenarioWindow& user, const QStringList& menu, const QString& title) {
    user.Menu(menu);
    QDialog* dialog = Shown(title);
    if (!dialog) throw std::runtime_error("no dialog " + title.toStdString());
    return *dialog;
}

// The axis y = -2 from x = -4 to 4 (LN0001) and the segment y = 0 from x = -2 to 2 (LN0004).
void AxisAndSegment(ScenarioWindow& user) {
    // The drawing order matters: the scenarios type and expect the names LN0001 and LN0004
    // literally, so another figure drawn before or between the two segments would shift them. The
    // selection tool is chosen last, so that the callers' clicks pick figures instead of drawing
    // more.
    user.NewDocument();
    DrawSegment(user, user.At(-4, -2), user.At(4, -2));
    DrawSegment(user, user.At(-2, 0), user.At(2, 0));
    SelectTool(user);
}

// Fills the dialog from canvas picks, sends it through each refusal, then accepts, edits, undoes
// and cancels. After a refused OK it checks that the dialog is still open, because the same dialog
// is corrected and used again.
void RotationDialog(ScenarioWindow& user) {
    AxisAndSegment(user);
    // The probe that tells a half turn from a quarter turn. The segment lies 2 above the axis y =
    // -2, so turning it by pi carries it from y = 0 over to y = -4 and covers y = -3, while pi/2
    // ends at y = -2 and leaves the probe blank.
    const QPoint below = user.At(0.5, -3);
    EXPECT_FALSE(user.Frame().Ink(below));
    QDialog& dialog = Open(user, {"Draw", "Surface/Volume of Rotation"}, "Surface of Rotation");
    EXPECT_EQ(FormTest::TextOf(dialog, "angle"), "pi");
    // Answers are queued before the click that opens the box, since the click does not return
    // until the box is closed. Here the object is asked for while no axis has been taken yet, so
    // its field must stay empty.
    user.AnswerMessage("Please select a rotating axis or center point first.", QMessageBox::Ok);
    FormInput::Click(dialog, "selectObject");
    EXPECT_EQ(FormTest::TextOf(dialog, "object"), "");
    user.Click(user.At(3, -2));  // the axis
    FormInput::Click(dialog, "selectCentreOrAxis");
    // Select writes the name with a leading space, and OK below accepts it so. The dialog reopened
    // for editing shows the name without the space.
    EXPECT_EQ(FormTest::TextOf(dialog, "centreOrAxis"), " LN0001");
    // The click on an empty place drops the axis from the selection, so that Select finds the
    // segment alone.
    user.Click(EmptyPlace(user));
    user.Click(user.At(1, 0));  // the segment
    FormInput::Click(dialog, "selectObject");
    EXPECT_EQ(FormTest::TextOf(dialog, "object"), "LN0004");

    FormInput::Type(dialog, "object", "LN0099");
    user.AnswerMessage("The selected object is not exist.", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Surface of Rotation")) << "refused: the dialog stays open";
    EXPECT_EQ(Doc().gRotationSurfaces.count(), 0);
    FormInput::Type(dialog, "object", "LN0004");
    // An angle of an unknown name is refused naming its box.
    FormInput::Type(dialog, "angle", "abc");
    user.AnswerMessage("Illegal data exist.\n\"Angle\": Character 1:  Undefined symbol : 'abc'", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Surface of Rotation"));
    EXPECT_EQ(Doc().gRotationSurfaces.count(), 0);
    // An empty angle is named as empty.
    FormInput::Type(dialog, "angle", "");
    user.AnswerMessage("Illegal data exist.\n\"Angle\" is empty.", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Surface of Rotation"));
    FormInput::Type(dialog, "angle", "pi");
    // The axis turned about itself makes nothing: refused, saying so.
    FormInput::Type(dialog, "object", "LN0001");
    user.AnswerMessage(
        "\"LN0001\" is both the rotating axis and the rotated object: turned about itself, it makes no surface.",
        QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Surface of Rotation"));
    EXPECT_EQ(Doc().gRotationSurfaces.count(), 0);
    FormInput::Type(dialog, "object", "LN0004");
    size_t snapshots = Doc().undo.gUndoNum();  // the clicks that selected pushed their own
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Surface of Rotation"));
    ASSERT_EQ(Doc().gRotationSurfaces.count(), 1);
    const auto surface = Doc().gRotationSurfaces.Item(1);
    EXPECT_EQ(surface->RotAngle, "pi");
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
    EXPECT_TRUE(user.Frame().Ink(below)) << "the half turn reaches y = -4";

    // The double click edits it; a quarter turn stays above the axis.
    user.Click(EmptyPlace(user));
    // At this point neither the axis nor the segment is under the cursor, only the surface, so the
    // double click can open nothing but the surface's dialog.
    user.DoubleClick(user.At(0.5, -3));
    QDialog* edit = Shown("Surface of Rotation");
    ASSERT_TRUE(edit);
    EXPECT_EQ(FormTest::TextOf(*edit, "centreOrAxis"), "LN0001");
    // Unlike "abc", this is a well-formed expression, so it gets past the check for undefined
    // symbols and is refused for its value, with a different message.
    FormInput::Type(*edit, "angle", "1/0");  // undefined: refused, saying why
    user.AnswerMessage("The angle does not give a number.", QMessageBox::Ok);
    FormInput::Click(*edit, "ok");
    ASSERT_TRUE(Shown("Surface of Rotation"));
    EXPECT_EQ(surface->RotAngle, "pi");
    FormInput::Type(*edit, "angle", "pi/2");
    // Counted again after the double click and the refused OK, so that the one step expected below
    // belongs to the accepted edit alone.
    snapshots = Doc().undo.gUndoNum();
    FormInput::Click(*edit, "ok");
    EXPECT_FALSE(Shown("Surface of Rotation"));
    EXPECT_EQ(Doc().gRotationSurfaces.count(), 1);
    EXPECT_EQ(surface->RotAngle, "pi/2");
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
    EXPECT_FALSE(user.Frame().Ink(below));
    user.Menu({"Edit", "Undo"});
    // The surface is looked up again instead of read through the earlier handle, so the check sees
    // what the document holds after the undo, whether or not the undo kept the same object.
    EXPECT_EQ(Doc().gRotationSurfaces.Item(1)->RotAngle, "pi");
    EXPECT_TRUE(user.Frame().Ink(below));

    // The toolbar opens a new one; Cancel changes nothing.
    user.Button("barGeomSphere");
    QDialog* again = Shown("Surface of Rotation");
    ASSERT_TRUE(again);
    // A new dialog starts with an empty axis field; nothing carries over from the surface edited
    // before.
    EXPECT_EQ(FormTest::TextOf(*again, "centreOrAxis"), "");
    FormInput::Click(*again, "cancel");
    EXPECT_EQ(Doc().gRotationSurfaces.count(), 1);
}

// The same course for stretching, with a surface removed under its open dialog at the end. The
// probe at y = 1.5 lies halfway up the sweep: the segment starts at y = 0 and the dialog's own dy,
// seen as 3 when it is reopened, takes it to y = 3.
void ExtrusionDialog(ScenarioWindow& user) {
    AxisAndSegment(user);
    const QPoint above = user.At(0.5, 1.5);
    EXPECT_FALSE(user.Frame().Ink(above));
    user.Click(user.At(1, 0));  // the segment
    QDialog& dialog = Open(user, {"Draw", "Extruded Surface/Volume"}, "Stretching Surface");
    FormInput::Click(dialog, "selectObject");
    EXPECT_EQ(FormTest::TextOf(dialog, "object"), "LN0004");
    FormInput::Type(dialog, "object", "PT0404");
    user.AnswerMessage("The selected object is not exist.", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Stretching Surface"));
    EXPECT_EQ(Doc().gExtrudedSurfaces.count(), 0);
    FormInput::Type(dialog, "object", "LN0004");
    // The dialog's own dx is kept and typed back after the two refusals, so the accepted surface
    // uses the default without the scenario naming its value.
    const QString dx = FormTest::TextOf(dialog, "dx");
    FormInput::Type(dialog, "dx", "abc");
    user.AnswerMessage("Illegal data exist.\n\"Dx\": Character 1:  Undefined symbol : 'abc'", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Stretching Surface"));
    FormInput::Type(dialog, "dx", "");
    user.AnswerMessage("Illegal data exist.\n\"Dx\" is empty.", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Stretching Surface"));
    FormInput::Type(dialog, "dx", dx);
    const size_t snapshots = Doc().undo.gUndoNum();
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Stretching Surface"));
    ASSERT_EQ(Doc().gExtrudedSurfaces.count(), 1);
    EXPECT_EQ(Doc().gExtrudedSurfaces.Item(1)->StepV, 1);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
    EXPECT_TRUE(user.Frame().Ink(above));

    // Deleted while its dialog edits it: the edit is refused, and the next OK makes a new one.
    user.Click(EmptyPlace(user));
    user.DoubleClick(above);
    QDialog* edit = Shown("Stretching Surface");
    ASSERT_TRUE(edit);
    EXPECT_EQ(FormTest::TextOf(*edit, "dy"), "3");
    // Removed straight from the document, not through a menu, so the dialog is still bound to a
    // surface that is gone.
    Doc().gExtrudedSurfaces.Remove(1);
    FormInput::Type(*edit, "dy", "-3");
    user.AnswerMessage("The selected object is not exist.", QMessageBox::Ok);
    FormInput::Click(*edit, "ok");
    ASSERT_TRUE(Shown("Stretching Surface"));
    // The refusal ended the binding, so the same button now adds a surface. The typed dy of -3
    // survived the refusal and is what the new surface must hold.
    FormInput::Click(*edit, "ok");
    ASSERT_EQ(Doc().gExtrudedSurfaces.count(), 1);
    EXPECT_EQ(Doc().gExtrudedSurfaces.Item(1)->DY, "-3");
    user.Button("barLaShen");
    QDialog* again = Shown("Stretching Surface");
    ASSERT_TRUE(again);
    FormInput::Click(*again, "cancel");
}

// The toolbar button of each model, where it has one.
const char* ButtonOf(const std::string& item) {
    // The button keys do not tell which shape they make (barGeomLine makes the rectangle), so the
    // pairs are spelled out. Three of the twelve models, the right angled triangle, the square and
    // the trapezoid, have no button and give null.
    static const std::pair<const char*, const char*> kButtons[] = {
        {"mnuDraw2Tri", "barInter"},         {"mnuDraw2Para4", "barGeomVec2D"},   {"mnuDraw2TriEqual", "barGeomVecOp"},
        {"mnuDraw2Rect", "barGeomLine"},     {"mnuDrawCube", "barDengCha"},       {"mnuDrawPrism", "barDengBi"},
        {"mnuDrawCone", "barGeom3DLine"},    {"mnuDrawCylinder", "barGeomLengZhu"}, {"mnuDrawSphere", "barGeomLengZhui"},
    };
    for (const auto& [menuItem, button] : kButtons)
        if (item == menuItem) return button;
    return nullptr;
}

// Merges each model twice into a fresh document, the second time by its toolbar button where it
// has one, so both routes are exercised. The second merge must add a full copy under new names,
// and one undo must take away just that copy.
void ModelShapes(ScenarioWindow& user) {
    // Each model's submenu and caption, in the order of the models.
    static const QStringList kCaptions[] = {
        {"Triangle", "Triangle"},      {"Triangle", "Equilateral Triangle"}, {"Triangle", "Right Angled Triangle"},
        {"Quadrangle", "Parallelogram"}, {"Quadrangle", "Rectangle"},        {"Quadrangle", "Square"},
        {"Quadrangle", "Trapezoid"},   {"Solid Geometry", "Cube"},         {"Solid Geometry", "Pyramid"},
        {"Solid Geometry", "Cone"},    {"Solid Geometry", "Cylinder"},     {"Solid Geometry", "Sphere"},
    };
    size_t count = 0;
    const ModelCommands::Model* models = ModelCommands::Models(count);
    // The captions are matched to the models by index, so a different count would read past the
    // table or skip a model. The count does not reveal a changed order: a new model needs its
    // caption at the same position.
    ASSERT_EQ(count, std::size(kCaptions));
    for (size_t k = 0; k < count; ++k) {
        const std::string name = kCaptions[k].join(" > ").toStdString();
        user.NewDocument();
        const size_t snapshots = Doc().undo.gUndoNum();
        user.Menu(QStringList{"Draw"} + kCaptions[k]);
        // The counts after the first merge are the measure for the second: a model of 4 points
        // must leave 8, then 4 again after the undo.
        const long points = Doc().gPoints.count(), surfaces = Doc().gRotationSurfaces.count();
        ASSERT_GT(points, 0) << name;
        EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1) << name;
        const char* button = ButtonOf(models[k].item);
        if (button)
            user.Button(button);
        else
            user.Menu(QStringList{"Draw"} + kCaptions[k]);
        EXPECT_EQ(Doc().gPoints.count(), 2 * points) << name << ": a second, independent copy";
        EXPECT_EQ(Doc().gRotationSurfaces.count(), 2 * surfaces);
        EXPECT_NE(Doc().gPoints.Item(1)->ID, Doc().gPoints.Item(points + 1)->ID);
        // Items count from 1, so the second copy's surfaces start at surfaces + 1. A non-empty
        // grid shows that the surface found the figures it is built on after they were renamed.
        // For a model without rotation surfaces the loop does not run.
        for (long i = surfaces + 1; i <= Doc().gRotationSurfaces.count(); ++i)
            EXPECT_FALSE(Doc().gRotationSurfaces.Item(i)->Grid().grid.empty()) << name << ": built on its own copy";
        // Only models flagged for a redraw are looked for on screen. The whole canvas is searched,
        // because the scenario does not know where a model places its figures.
        if (models[k].redraw) {
            EXPECT_GT(user.Frame().InkIn(QRect(QPoint(0, 0), user.Window().Canvas()->size())), 0);
        }
        user.Menu({"Edit", "Undo"});
        EXPECT_EQ(Doc().gPoints.count(), points) << name << ": one undo step per merge";
    }
}

// Calls the merge directly, since no menu item leads to a model without a file. The expected
// message takes its path from PathOf, so it holds wherever the models are kept. A failed merge
// must leave neither points nor an undo step.
void MissingModel(ScenarioWindow& user) {
    user.NewDocument();
    const size_t snapshots = Doc().undo.gUndoNum();
    const ModelCommands::Model missing{"", "NoSuchShape", true};
    user.AnswerMessage(QString::fromStdString("The file \"" + ModelCommands::PathOf("NoSuchShape") + "\" cannot be opened."),
                       QMessageBox::Ok);
    ModelCommands::Merge(missing);
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots);
}

}  // namespace

// Each entry gives a name, the keys of the menu items and buttons the scenario is there to
// exercise, and its function. ModelShapes lists the twelve model items and the nine buttons of
// ButtonOf, so a button added there belongs here too. MissingModel triggers none and lists none.
std::vector<Scenario> SweptSurfaceScenarios() {
    return {
        {"RotationDialog", {"mnuDrawRot", "barGeomSphere"}, RotationDialog},
        {"ExtrusionDialog", {"mnuDraw2Stretch", "barLaShen"}, ExtrusionDialog},
        {"ModelShapes",
         {"mnuDraw2Tri", "mnuDraw2TriEqual", "mnuDraw2TriRight", "mnuDraw2Para4", "mnuDraw2Rect", "mnuDraw2Square",
          "mnuDraw2Trapezoid", "mnuDrawCube", "mnuDrawPrism", "mnuDrawCone", "mnuDrawCylinder", "mnuDrawSphere",
          "barInter", "barGeomVec2D", "barGeomVecOp", "barGeomLine", "barDengCha", "barDengBi", "barGeom3DLine",
          "barGeomLengZhu", "barGeomLengZhui"},
         ModelShapes},
        {"MissingModel", {}, MissingModel},
    };
}
