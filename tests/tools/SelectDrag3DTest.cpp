// Dragging in a 3D document seen through a view turned by the trackball: the cursor rays come from
// the canvas's modelview times the world rotation, and a grabbed point moves on the horizontal plane
// through it, in a 2D document too.
#include "SelectTestSupport.h"
#include "scene/SceneView.h"

#include <array>
#include <cmath>

namespace {

using namespace SelectTest;

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

Matrix Times(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

Matrix RotationX(double a) { return {1, 0, 0, 0, 0, std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, 0, 1}; }
Matrix RotationZ(double a) { return {std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

class Drag3D : public SelectFixture {
protected:
    void SetUp() override {
        DocumentContainer& d = Doc();
        d.view.gDimType = 3;
        CanvasState& c = d.canvas;
        c.modelview = CanvasState::kIdentity;
        c.modelview[14] = -100;
        std::array<float, 16> r{};
        const Matrix turned = Times(RotationX(-1.0), RotationZ(0.5));
        for (size_t i = 0; i < 16; ++i) r[i] = static_cast<float>(turned[i]);
        c.SetRotation(r);
        c.projection = {0.05, 0, 0, 0, 0, 0.05, 0, 0, 0, 0, -2.0 / 999, 0, 0, 0, -1001.0 / 999, 1};
        c.viewport = {0, 0, 800, 800};
        c.logicalWidth = c.logicalHeight = 800;
    }

    // The canvas event whose cursor lies over the scene point (x, y, z).
    void Event(bool press, float x, float y, float z) {
        const CanvasState& c = Doc().canvas;
        double wx = 0, wy = 0, wz = 0;
        ASSERT_TRUE(c.Project(x, y, z, wx, wy, wz));
        Position posP, far, near;
        double px = 0, py = 0, pz = 0;
        ASSERT_TRUE(c.Unproject(wx, wy, wz, px, py, pz));
        posP.SetCoordinates(float(px), float(py), float(pz));
        ASSERT_TRUE(c.Unproject(wx, wy, 1, px, py, pz));
        far.SetCoordinates(float(px), float(py), float(pz));
        ASSERT_TRUE(c.Unproject(wx, wy, 0, px, py, pz));
        near.SetCoordinates(float(px), float(py), float(pz));
        Position posP0 = posP;
        CSelect tool(state);
        if (press)
            tool.LButtonDown(posP0, posP, float(wx), float(800 - wy), far, near);
        else
            tool.MouseMove(posP0, posP, float(wx), float(800 - wy), far, near);
    }
};

TEST_F(Drag3D, TheGrabbedPointFollowsTheCursorOnItsHorizontalPlane) {
    AddPoint("PT0001", 1, 2, 3);
    AddPoint("PT0002", 5, 2, 3);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    const auto middle = AddConstructed("PT0004", 9, "PT0001", "PT0002");
    middle->Para1 = 2;
    middle->Pos = 1;

    Event(true, 1, 2, 3);
    ASSERT_EQ(state.gCoordPointID, "PT0001");
    EXPECT_EQ(state.workPlaneZ, 3);
    Event(false, 2, 4, 3);
    Event(false, 4, 6, 3);
    Release();

    ExpectAt(*PointWithID("PT0001"), 4, 6, 3, 2e-3f);
    ExpectAt(*line->pBegin, 4, 6, 3, 2e-3f);
    ExpectAt(*middle, 4.5f, 4, 3, 2e-3f);
    ExpectAt(*Doc().sceneView->gCoordPoint, 4, 6, 3, 2e-3f);
}

// A solid's corner above z = 0 in a turned 2D view: it moves on its own plane, not on z = 0, together
// with the other selected point, which keeps its own height.
TEST_F(Drag3D, In2DTheGrabbedPointAboveZeroFollowsTheCursorOnItsPlane) {
    Doc().view.gDimType = 1;
    AddPoint("PT0001", 1, 2, 3.2f);
    AddPoint("PT0002", 5, 2, 0);
    Event(true, 5, 2, 0);
    Release();
    Event(true, 1, 2, 3.2f);
    ASSERT_EQ(state.gCoordPointID, "PT0001");
    Event(false, 2, 4, 3.2f);
    Event(false, 4, 6, 3.2f);
    Release();
    ExpectAt(*PointWithID("PT0001"), 4, 6, 3.2f, 2e-3f);
    ExpectAt(*PointWithID("PT0002"), 8, 6, 0, 2e-3f);
}

TEST_F(Drag3D, OnlyTheGrabbedPointMovesAndAGrabbedSegmentMovesNothing) {
    AddPoint("PT0001", 1, 2, 3);
    AddPoint("PT0002", 5, 2, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    Event(true, 5, 2, 0);
    Release();
    Event(true, 1, 2, 3);  // both points are selected now
    Event(false, 2, 2, 3);
    Release();
    ExpectAt(*PointWithID("PT0001"), 2, 2, 3, 2e-3f);
    ExpectAt(*PointWithID("PT0002"), 5, 2, 0);

    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    Event(true, 3.5f, 2, 1.5f);  // on the segment, between its ends
    ASSERT_TRUE(Doc().gSelLines.Contains("LN0003"));
    Event(false, 6, 6, 1.5f);
    ExpectAt(*PointWithID("PT0001"), 2, 2, 3, 2e-3f);
    ExpectAt(*PointWithID("PT0002"), 5, 2, 0);
}

// A cursor ray parallel to the work plane meets it nowhere: the drag keeps its last displacement.
TEST_F(Drag3D, ARayParallelToTheWorkPlaneMovesNothing) {
    AddPoint("PT0001", 1, 2, 3);
    Event(true, 1, 2, 3);
    Event(false, 2, 2, 3);
    Position posP, far, near;
    far.SetCoordinates(-500, 40, 3);
    near.SetCoordinates(500, 40, 3);
    CSelect(state).MouseMove(posP, posP, 10, 10, far, near);
    ExpectAt(*PointWithID("PT0001"), 2, 2, 3, 2e-3f);
    Event(false, 1, 4, 3);
    ExpectAt(*PointWithID("PT0001"), 1, 4, 3, 2e-3f);
}

// A line crossing a polygon keeps its crossing in space: the point follows with its height.
TEST_F(Drag3D, ALinePolygonCrossingKeepsItsHeight) {
    AddPoint("PT0001", 0, 0, 2);
    AddPoint("PT0002", 10, 0, 2);
    AddPoint("PT0003", 0, 10, 2);
    AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    AddPoint("PT0005", 1, 1, 6);
    AddPoint("PT0006", 1, 1, -6);
    AddLine("LN0007", "PT0005", "PT0006");
    const auto crossing = AddConstructed("PT0008", 4, "LN0007", "RG0004");

    Event(true, 1, 1, 6);
    Event(false, 3, 1, 6);  // the line now runs from (3, 1, 6) to (1, 1, -6)
    ExpectAt(*crossing, 1 + 2 * 8.f / 12, 1, 2, 2e-3f);
}

}  // namespace
