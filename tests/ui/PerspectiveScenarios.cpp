// Scenarios of the perspective and the turned view: in a 2D document the points a click places and a
// drag moves land under the pointer, as in the orthographic view seen from above, a solid's corner
// above z = 0 too.
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Steps;

namespace {

// View > Settings..., the projection chosen (its control's name), OK.
void ChooseProjection(ScenarioWindow& user, const char* projection) {
    user.AnswerDialog("View Setting", [projection](QDialog& form) {
        FormInput::Click(form, projection);
        FormInput::Click(form, "ok");
    });
    user.Menu({"View", "Settings..."});
}

// The point is drawn under the canvas place and lies at (x, y) of the plane z = 0.
void ExpectUnder(ScenarioWindow& user, const Position& p, QPoint at, double x, double y) {
    const QPoint drawn = user.At(p.x, p.y, p.z);
    EXPECT_LE((drawn - at).manhattanLength(), 1)
        << p.ID << " is drawn at " << drawn.x() << "," << drawn.y() << ", the pointer was at " << at.x() << "," << at.y();
    EXPECT_NEAR(p.x, x, 0.05) << p.ID;
    EXPECT_NEAR(p.y, y, 0.05) << p.ID;
    EXPECT_EQ(p.z, 0) << p.ID;
}

void PointsUnderThePointer(ScenarioWindow& user) {
    ChooseProjection(user, "perspective");
    user.NewDocument();
    ASSERT_EQ(Doc().view.gDimType, 1);
    ASSERT_EQ(Doc().sceneView->gView.ProjectType, 2);
    // A free point clicked on empty canvas, then dragged with the selection tool.
    const QPoint click = user.At(-3, -2);
    DrawPoint(user, click);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    const auto point = Doc().gPoints.Item(1);
    ExpectUnder(user, *point, click, -3, -2);
    SelectTool(user);
    const QPoint target = user.At(0.97, 2.97);
    user.Drag(click, target);
    ExpectUnder(user, *point, target, 0.97, 2.97);
    // The segment tool's new end points.
    const QPoint from = user.At(-5, 3), to = user.At(-1, 4);
    DrawSegment(user, from, to);
    ASSERT_EQ(Doc().gLines.count(), 1);
    const auto line = Doc().gLines.Item(1);
    ExpectUnder(user, *line->pBegin, from, -5, 3);
    ExpectUnder(user, *line->pEnd, to, -1, 4);
    ChooseProjection(user, "ortho");
    EXPECT_EQ(Doc().sceneView->gView.ProjectType, 1);
}

// A cube merged into a 2D document has its top corners at z = 3.2. In a view the track ball turned,
// orthographic or perspective, the corner the selection tool drags ends under the pointer and keeps
// its height.
void RaisedCornerUnderThePointer(ScenarioWindow& user) {
    for (const char* projection : {"ortho", "perspective"}) {
        SCOPED_TRACE(projection);
        ChooseProjection(user, projection);
        user.NewDocument();
        user.Menu({"View", "2D"});  // seen from above
        user.Menu({"Draw", "Solid Geometry", "Cube"});
        user.Menu({"View", "Track Ball"});
        const QPoint start = EmptyPlace(user);
        user.Drag(start, start - QPoint(40, 30));
        ASSERT_EQ(Doc().view.gDimType, 1);
        std::shared_ptr<Position> corner;
        for (const auto& p : Doc().gPoints)
            if (p->PLabel == "G") corner = p;
        ASSERT_TRUE(corner);
        ASSERT_EQ(corner->z, 3.2f);
        SelectTool(user);
        const QPoint from = user.At(corner->x, corner->y, corner->z), to = from + QPoint(-70, 50);
        user.Drag(from, to);
        EXPECT_GT(std::hypot(corner->x - 1.6, corner->y - 1.6), 0.5) << "the corner was not dragged";
        EXPECT_EQ(corner->z, 3.2f);
        const QPoint drawn = user.At(corner->x, corner->y, corner->z);
        EXPECT_LE((drawn - to).manhattanLength(), 1)
            << "G is drawn at " << drawn.x() << "," << drawn.y() << ", the pointer was at " << to.x() << "," << to.y();
    }
    ChooseProjection(user, "ortho");
}

}  // namespace

std::vector<Scenario> PerspectiveScenarios() {
    return {
        {"PointsUnderThePointerInPerspective2D", {"mnuViewSet", "mnuFileNew", "mnuDrawP", "mnuSelect", "mnuDrawSeg"},
         PointsUnderThePointer},
        {"RaisedCornerUnderThePointerIn2D",
         {"mnuViewSet", "mnuFileNew", "mnuFileNew2D", "mnuDrawCube", "mnuViewRotate", "mnuSelect"},
         RaisedCornerUnderThePointer},
    };
}
