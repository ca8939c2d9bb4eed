// Scenarios of the Draw menu's constructions: points selected by clicks on the canvas, then a
// construction from the menu, a toolbar button or a drop-down entry, checked in the document and on
// the canvas; and the prompt of a selection that does not fit.
#include "app/MainWindow.h"
#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/SelectAll.h"
#include "tools/ToolTestSupport.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

// Clicks each place with the selection tool, adding what lies there to the selection.
void SelectByClicks(ScenarioWindow& user, std::initializer_list<QPoint> places) {
    SelectTool(user);
    user.Click(EmptyPlace(user));
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    for (const QPoint& at : places) user.Click(at);
}

long PointsOfKind(int32_t ptype) {
    long n = 0;
    for (const auto& p : Doc().gPoints) n += p->ptype == ptype;
    return n;
}

void CircleThroughClickedPoints(ScenarioWindow& user) {
    user.NewDocument();
    const QPoint a = user.At(-2, -1), b = user.At(2, -1), c = user.At(-2, 2);
    for (const QPoint& at : {a, b, c}) DrawPoint(user, at);
    SelectByClicks(user, {a, b, c});
    ASSERT_EQ(Doc().gSelPoints.count(), 3);
    user.Menu({"Draw", "Circle", "Circle Through 3 Points"});
    ASSERT_EQ(Doc().gCircles.count(), 1);
    const auto circle = Doc().gCircles.Item(1);
    EXPECT_EQ(circle->CType, 2);
    EXPECT_NEAR(circle->StoredR(), 2.5f, 0.05);  // the clicks land within a pixel
    // Shown at once, with no canvas event after the command.
    EXPECT_TRUE(user.Frame().Ink(user.At(2.5, 0.5)));   // the circle's rightmost point
    EXPECT_FALSE(user.Frame().Ink(user.At(1, 1)));      // inside it, off the axes
    EXPECT_TRUE(user.Window().Action("mnuFUndo")->isEnabled());

    // The other circle and arc constructions from the toolbar on the same three points.
    user.DropDown("barFun25DCart", "Circle Through 3 Points");
    user.DropDown("barFun25DCart", "Internally Tangent Circle");
    EXPECT_EQ(Doc().gCircles.count(), 3);
    EXPECT_EQ(Doc().gCircles.Item(3)->CType, 4);
    user.Button("barFun25DPolar");
    user.DropDown("barFun25DPolar", "Circular Arc");
    user.DropDown("barFun25DPolar", "Circumcircular Arc");
    EXPECT_EQ(Doc().gArcs.count(), 3);
    EXPECT_EQ(Doc().gArcs.Item(3)->AType, 2);
    user.Menu({"Draw", "Arc", "Circular Arc"});
    user.Menu({"Draw", "Arc", "Circumcircular Arc"});
    user.Menu({"Draw", "Circle", "Internally Tangent Circle"});
    user.Menu({"Draw", "Corner Mark"});
    EXPECT_EQ(Doc().gArcs.Item(Doc().gArcs.count())->AType, 3);
    const QPoint inside = user.At(-1, 0.3);
    EXPECT_FALSE(user.Frame().Ink(inside));
    user.Button("barGeomCircle");
    EXPECT_TRUE(user.Frame().Ink(inside)) << "the new polygon shows with no canvas event";
    user.Menu({"Draw", "Region", "Polygon"});
    EXPECT_EQ(Doc().gRegions.count(), 2);
    for (const char* centre : {"Circumcenter", "Incenter", "Orthocenter", "Barycenter", "Fermat point"})
        user.Menu({"Draw", "Triangle", centre});
    EXPECT_EQ(PointsOfKind(21) + PointsOfKind(22) + PointsOfKind(23) + PointsOfKind(24) + PointsOfKind(25), 5);
    user.Menu({"Draw", "Point", "Middle Point"});
    user.Menu({"Draw", "Line", "Connecting Line"});
    user.Menu({"Draw", "Line", "Angle Bisector"});
    EXPECT_EQ(Doc().gLines.count(), 2);
    user.Menu({"Draw", "Point Label Reset"});
    EXPECT_EQ(Doc().gLastLabel, "0");
}

// Two circles from the circle tool, both selected by clicks on their outlines, cross in two points.
void IntersectionOfTwoCircles(ScenarioWindow& user) {
    user.NewDocument();
    user.Menu({"Draw", "Circle", "Circle With Center Through Point"});
    for (const auto& [centre, on] : {std::pair{user.At(-1, 0), user.At(1, 0)}, {user.At(1, 0), user.At(3, 0)}}) {
        user.Click(centre);
        user.Hover(on);
        user.Click(on);
    }
    ASSERT_EQ(Doc().gCircles.count(), 2);
    SelectByClicks(user, {user.At(-3, 0), user.At(1, 2)});
    ASSERT_EQ(Doc().gSelCircles.count(), 2);
    user.Button("barCoord");
    ASSERT_EQ(PointsOfKind(4), 2);
    user.Hover(EmptyPlace(user));
    const CanvasFrame frame = user.Frame();
    for (const auto& p : Doc().gPoints) {
        if (p->ptype != 4) continue;
        EXPECT_NEAR(p->x, 0, 0.05);  // the clicks land within a pixel
        EXPECT_NEAR(std::fabs(p->y), std::sqrt(3.0f), 0.05);
        EXPECT_TRUE(frame.Ink(user.At(p->x, p->y)));
    }
    user.Menu({"Draw", "Point", "Intersection Point"});
    EXPECT_EQ(PointsOfKind(4), 4);
}

// Lines, points on a polygon and an arc on a circle from a small document; the prompts of
// selections that do not fit.
void LinesAndPointsFromTheMenu(ScenarioWindow& user) {
    using namespace ToolTest;
    const auto select = [](std::initializer_list<const char*> points, const char* other) {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        for (const char* id : points) DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item(id));
        const std::string tag = std::string(other).substr(0, 2);
        if (tag == "LN") DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item(other));
        if (tag == "RG") DocumentQueries::Select(Doc().gSelRegions, *Doc().gRegions.Item(other));
        if (tag == "CR") DocumentQueries::Select(Doc().gSelCircles, *Doc().gCircles.Item(other));
    };
    SelectTool(user);
    select({"PT0003"}, "LN0007");
    user.Menu({"Draw", "Line", "Vertical Line (Point to Line)"});
    user.Menu({"Draw", "Line", "Paralell Line"});
    select({"PT0003"}, "RG0004");
    user.Menu({"Draw", "Line", "Vertical Line (Point to Region)"});
    user.Menu({"Draw", "Point", "Vertical Extension Point of Given Region"});
    select({"PT0011"}, "CR0010");  // H, outside the circle about F
    user.Menu({"Draw", "Line", "Tangent Line"});
    EXPECT_EQ(PointsOfKind(5), 2);
    select({"PT0009", "PT0012"}, "CR0010");
    user.Menu({"Draw", "Arc", "Arc On Circle"});
    user.DropDown("barFun25DPolar", "Arc On Circle");
    EXPECT_EQ(Doc().gArcs.Item(Doc().gArcs.count())->AType, 4);
    EXPECT_EQ(Doc().gLines.count(), 6);

    select({"PT0012"}, "");
    user.Menu({"Draw", "Point", "Following Point"});
    user.DropDown("barFun2DCart", "Following Point");
    EXPECT_EQ(user.Window().Tools().settings.gFollowID, "PT0012");
    select({}, "");
    user.AnswerMessage("Please select a free point first.", QMessageBox::Ok);
    user.Menu({"Draw", "Point", "Following Point"});
    user.AnswerMessage("Please select 2 points. ", QMessageBox::Ok);
    const int32_t ids = Doc().gIDNum;
    user.Menu({"Draw", "Line", "Connecting Line"});
    EXPECT_EQ(Doc().gIDNum, ids);
}

// The open modeless dialog with that title.
QDialog& ShownDialog(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->windowTitle() == title)
            return *dialog;
    throw std::runtime_error("no dialog " + title.toStdString());
}

bool Shows(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title) return true;
    return false;
}

// The four construction dialogs through their widgets, on points and a segment selected by clicks.
void ConstructionDialogsThroughTheirWidgets(ScenarioWindow& user) {
    const QPoint onSegment = user.At(2.5, -4);  // the segment DE, between the points to come

    // Equidistant points: D and E, "1" typed (taken as typed, not completed to "10") refused in the
    // modal dialog, which stays for "4".
    SelectByClicks(user, {user.At(1, -4), user.At(5, -4)});
    ASSERT_EQ(Doc().gSelPoints.count(), 2);
    user.AnswerDialog("Equidistant Points", [](QDialog& dialog) {
        FormInput::TypeInList(dialog, "partCount", "1");
        EXPECT_EQ(FormTest::Find<QComboBox>(dialog, "partCount").currentText(), "1");
        FormInput::Click(dialog, "ok");
    });
    user.AnswerMessage("Illegal data exist.\n\"Number of The Equidistant Points\" must be a whole number from 2 to "
                       "32767.",
                       QMessageBox::Ok);
    user.AnswerDialog("Equidistant Points", [](QDialog& dialog) {
        EXPECT_EQ(PointsOfKind(9), 0) << "the refused count made nothing";
        FormTest::Find<QComboBox>(dialog, "partCount").setEditText("4");
        FormInput::Click(dialog, "ok");
    });
    user.Menu({"Draw", "Point", "Equidistant Points"});
    ASSERT_EQ(PointsOfKind(9), 3);
    EXPECT_FLOAT_EQ(Doc().gPoints.Item("PT0016")->x, 2);

    // Epitaxial point one unit beyond E on the segment DE; first refused without its points.
    SelectByClicks(user, {onSegment});
    ASSERT_EQ(Doc().gSelLines.count(), 1);
    user.Menu({"Draw", "Point", "Epitaxial/Interpolated Point"});
    QDialog& division = ShownDialog("Epitaxial/Interpolated Point");
    user.AnswerMessage("The selected object is not exist.", QMessageBox::Ok);
    FormInput::Click(division, "ok");
    ASSERT_TRUE(Shows("Epitaxial/Interpolated Point"));
    FormInput::Click(division, "fromSegment");
    FormInput::Click(division, "selectLine");
    EXPECT_EQ(FormTest::TextOf(division, "segmentLine"), "LN0007");
    const QPoint beyond = user.At(6, -4);
    EXPECT_FALSE(user.Frame().Ink(beyond));
    FormInput::Click(division, "ok");
    EXPECT_FALSE(Shows("Epitaxial/Interpolated Point"));
    ASSERT_EQ(PointsOfKind(6), 1);
    user.Hover(EmptyPlace(user));  // the next canvas event draws it
    EXPECT_TRUE(user.Frame().Ink(beyond));

    // A circle of radius 1 about F, normal to DE: seen from above, a stroke across x = 3.
    SelectByClicks(user, {user.At(3, 1.5), onSegment});
    user.Menu({"Draw", "Circle", "Normal Direction Spatial Circle"});
    user.DropDown("barFun25DCart", "Normal Direction Spatial Circle");  // shows the same dialog again
    QDialog& circle = ShownDialog("3D Circle");
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) shown += widget->isVisible() && widget->windowTitle() == "3D Circle";
    EXPECT_EQ(shown, 1);
    FormInput::Click(circle, "selectCentre");
    FormInput::Click(circle, "selectNormalLine");
    EXPECT_EQ(FormTest::TextOf(circle, "centrePoint"), "PT0008");
    EXPECT_EQ(FormTest::TextOf(circle, "normalLine"), "LN0007");
    FormInput::Type(circle, "radius", "r");
    user.AnswerMessage("Illegal data exist.\n\"Radius\" is not a number.", QMessageBox::Ok);
    FormInput::Click(circle, "ok");
    ASSERT_TRUE(Shows("3D Circle"));
    FormInput::Type(circle, "radius", "1");
    const QPoint stroke = user.At(3, 2.3);
    EXPECT_FALSE(user.Frame().Ink(stroke, 1));
    FormInput::Click(circle, "ok");
    EXPECT_FALSE(Shows("3D Circle"));
    ASSERT_EQ(Doc().gCircles.count(), 2);
    EXPECT_EQ(Doc().gCircles.Item(2)->CType, 5);
    EXPECT_TRUE(user.Frame().Ink(stroke, 1));

    // A flexible point 3 above A, square to AB; refused while one point is selected; undone.
    SelectByClicks(user, {user.At(-6, -4)});
    user.Menu({"Draw", "Point", "2D Directed Extension Point"});
    QDialog& flexible = ShownDialog("2D Flexible Point");
    user.AnswerMessage("Please select at least 2 points. ", QMessageBox::Ok);
    FormInput::Click(flexible, "ok");
    ASSERT_TRUE(Shows("2D Flexible Point"));
    user.Click(user.At(-2, -4));
    const long points = Doc().gPoints.count();
    FormInput::Click(flexible, "ok");
    EXPECT_FALSE(Shows("2D Flexible Point"));
    ASSERT_EQ(PointsOfKind(11), 1);
    EXPECT_EQ(Doc().gPoints.count(), points + 2);
    user.Hover(EmptyPlace(user));
    EXPECT_TRUE(user.Frame().Ink(user.At(-6, -1)));
    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gPoints.count(), points);
}

}  // namespace

std::vector<Scenario> ConstructionScenarios() {
    return {
        {"CircleThroughClickedPoints",
         {"mnuDraw3PC", "barCircle3", "barCircle4", "barFun25DPolar", "barArc1", "barArc2", "mnuDrawArc1",
          "mnuDrawArc3P", "mnuDraw2NQC", "mnuDrawCorner", "barGeomCircle", "mnuRegion", "mnuTriWX", "mnuTriNX",
          "mnuTriCX", "mnuTriZX", "mnuTriFM", "mnuDrawMidP", "mnuDrawConnect", "mnuDrawBisector",
          "mnuDrawLabelReset"},
         CircleThroughClickedPoints},
        {"IntersectionOfTwoCircles", {"barCoord", "mnuInterP"}, IntersectionOfTwoCircles},
        {"ConstructionDialogsThroughTheirWidgets", {"mnuEP", "mnuDrawInterpP", "barCircle5", "mnuDraw23DCir", "mnuDrawDirP"},
         ConstructionDialogsThroughTheirWidgets, ShapesDocument},
        {"LinesAndPointsFromTheMenu",
         {"mnuDrawVertLine", "mnuDrawParaLine", "mnuDrawVertRegion", "mnuDrawRegionVP", "mnuDrawTangent",
          "mnuDraw2ArcOnCir", "barArc3", "mnuDrawPFollow", "barFollowP"},
         LinesAndPointsFromTheMenu, ShapesDocument},
    };
}
