// Scenarios of the derived surfaces: a sector, a ribbon and intersecting lines made from the canvas
// selection through the Draw menu and the toolbar, and the Spherical Surface dialog driven through
// its widgets, each change one undo step.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

void SectorRibbonAndIntersectingLine(ScenarioWindow& user) {
    SelectTool(user);
    const QPoint insideCircle = user.At(3.2f, 0.6f);
    EXPECT_FALSE(user.Frame().Ink(insideCircle));
    user.Click(user.At(3, 1.5));    // F, the circle's centre
    user.Click(user.At(3, 3));      // the circle about F
    user.Menu({"Draw", "Region", "Sector"});  // F fanned to the circle: a disc
    ASSERT_EQ(Doc().gSectorSurfaces.count(), 1);
    EXPECT_EQ(Doc().gSectorSurfaces.Item(1)->LKID, "PT0008");
    EXPECT_EQ(Doc().gSectorSurfaces.Item(1)->LKID2, "CR0010");
    user.Hover(EmptyPlace(user));  // the next canvas event draws it
    EXPECT_TRUE(user.Frame().Ink(insideCircle));
    user.Button("barGeomYuanZhu");
    EXPECT_EQ(Doc().gSectorSurfaces.count(), 2);
    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gSectorSurfaces.count(), 1);

    user.Click(EmptyPlace(user));
    user.AnswerMessage("Please select 1 point and 1 circle, or 1 arc, or 1 function curve, or 1 polygon. ",
                       QMessageBox::Ok);
    user.Menu({"Draw", "Region", "Sector"});
    const QPoint band = user.At(1.5f, -2.24f);  // a quarter of the way from the segment's middle to the arc's
    EXPECT_FALSE(user.Frame().Ink(band));
    user.Click(user.At(3, -4));         // the segment DE
    user.Click(user.At(-2.94f, 3.06f)); // the arc about H
    user.Menu({"Draw", "Region", "Ribbon"});
    ASSERT_EQ(Doc().gRibbonSurfaces.count(), 1);
    EXPECT_EQ(Doc().gRibbonSurfaces.Item(1)->LKID, "LN0007");
    EXPECT_EQ(Doc().gRibbonSurfaces.Item(1)->LKID2, "AR0014");
    user.Hover(EmptyPlace(user));
    EXPECT_TRUE(user.Frame().Ink(band));
    user.Button("barGeomYuanZhui");
    EXPECT_EQ(Doc().gRibbonSurfaces.count(), 2);

    user.Click(EmptyPlace(user));
    user.Click(user.At(-4, -3));  // inside the triangle ABC
    user.AnswerMessage("Please select 2 polygons, or 1 polygon and 1 sector, or 1 polygon and 1 ribbon, or 1 polygon "
                       "and 1 surface, or 2 sectors, or 1 sector and 1 ribbon, or 1 ribbon and 1 surface. ",
                       QMessageBox::Ok);
    user.Menu({"Draw", "Line", "Intersecting Line"});
    EXPECT_EQ(Doc().gIntersectionLines.count(), 0);
    user.Click(insideCircle);  // the disc
    user.Menu({"Draw", "Line", "Intersecting Line"});
    ASSERT_EQ(Doc().gIntersectionLines.count(), 1);
    EXPECT_EQ(Doc().gIntersectionLines.Item(1)->LKID, "RG0004");
    EXPECT_EQ(Doc().gIntersectionLines.Item(1)->LineNum(), 0) << "flat surfaces do not cross";
    user.Button("barLight");
    EXPECT_EQ(Doc().gIntersectionLines.count(), 2);
}

void SphericalSurfaceDialog(ScenarioWindow& user) {
    SelectTool(user);
    const QPoint insideCircle = user.At(3.2f, 0.6f);
    EXPECT_FALSE(user.Frame().Ink(insideCircle));
    user.Menu({"Draw", "Region", "Spherical Surface"});
    QDialog* dialog = Shown("Spherical Surface");
    ASSERT_TRUE(dialog);
    user.Click(user.At(3, 1.5));  // F, the centre
    FormInput::Click(*dialog, "selectCentre");
    user.Click(EmptyPlace(user));
    user.Click(user.At(4.5, 1.5));  // G, on the sphere
    FormInput::Click(*dialog, "selectSpherePoint");
    EXPECT_EQ(FormTest::TextOf(*dialog, "centrePoint"), "PT0008");
    EXPECT_EQ(FormTest::TextOf(*dialog, "spherePoint"), "PT0009");
    FormInput::Type(*dialog, "maxAngleA", "x");
    user.AnswerMessage("Illegal data exist.\n\"Max Angle A\" is not a number.", QMessageBox::Ok);
    FormInput::Click(*dialog, "ok");
    ASSERT_TRUE(Shown("Spherical Surface"));
    EXPECT_EQ(Doc().gSpheres.count(), 0);
    FormInput::Type(*dialog, "maxAngleA", "360");
    FormInput::Click(*dialog, "ok");
    EXPECT_FALSE(Shown("Spherical Surface"));
    ASSERT_EQ(Doc().gSpheres.count(), 1);
    EXPECT_FLOAT_EQ(Doc().gSpheres.Item(1)->R, 1.5f);
    EXPECT_TRUE(user.Frame().Ink(insideCircle));
    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gSpheres.count(), 0);
    EXPECT_FALSE(user.Frame().Ink(insideCircle));

    user.Button("barGeomYuanTai");
    QDialog* again = Shown("Spherical Surface");
    ASSERT_TRUE(again);
    FormInput::Click(*again, "cancel");
    EXPECT_FALSE(Shown("Spherical Surface"));
    EXPECT_EQ(Doc().gSpheres.count(), 0);
}

}  // namespace

std::vector<Scenario> DerivedSurfaceScenarios() {
    return {
        {"SectorRibbonAndIntersectingLineFromTheSelection",
         {"mnuDraw2Fan", "barGeomYuanZhu", "mnuDraw2Ribbon", "barGeomYuanZhui", "mnuDraw2IntLine", "barLight"},
         SectorRibbonAndIntersectingLine, ShapesDocument},
        {"SphericalSurfaceFromItsDialog", {"mnuDraw2Sphere", "barGeomYuanTai"}, SphericalSurfaceDialog,
         ShapesDocument},
    };
}
