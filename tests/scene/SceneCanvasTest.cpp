// The canvas as the user sees it, checked from pixels: an empty frame, 2D and 3D documents with
// axes, grid, numbers, letters and figures where the camera puts them, a view turned by the
// trackball (box selection, picking, labels at depth), the rubber band, a drawing that fails while
// the list compiles (told once when memory runs out), the perspective projection, and the overlay over a 3D scene.
#include "SceneFixture.h"

#include "annotations/NoteKind.h"

#include "figures/CLine.h"
#include "figures/DrawMode.h"
#include "scene/DrawFailureNotice.h"
#include "scene/GLFonts.h"
#include "scene/GLText.h"
#include "scene/SceneGraph.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

namespace SceneTest {
namespace {

// A graph whose legend fields fail, as a broken object would while the scene list compiles.
class FailingGraph : public SceneGraph {
public:
    std::string ID() const override { return "C20001"; }
    bool Animation() const override { return false; }
    BoundingBox GetBox(int32_t) const override { return {}; }
    BoundingBox GetBox() const override { return {}; }
    explicit FailingGraph(bool outOfMemory = false) : outOfMemory_(outOfMemory) {}
    int32_t GraphType() const override {
        if (outOfMemory_) throw std::bad_alloc();
        throw std::runtime_error("broken graph");
    }
    std::string ExpressX() const override { return {}; }
    std::string ExpressY() const override { return {}; }
    int32_t FunForm() const override { return 0; }
    int32_t CoordType() const override { return 0; }
    int32_t LineColor() const override { return 0; }

private:
    bool outOfMemory_;
};

void ExpectNear(WindowPoint actual, WindowPoint expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(SceneCanvasTest, AFrameBeforeTheFirstSceneListIsWhite) {
    display_.Display();
    EXPECT_EQ(display_.SceneList(), 0u);
    EXPECT_EQ(gl_.CountPixels(kWhite, 0), kWidth * kHeight);
}

TEST_F(SceneCanvasTest, TwoDimensionalDocumentShowsAxesGridNumbersAndPointsWhereTheCameraSays) {
    NewDocument(1, true);
    AddPoint(2, 3, 0);
    Frame();
    // Camera of start-up: the volume is 12 units high (25 pixels a unit here), centred on the origin.
    ExpectNear(Projected(0, 0, 0), {200, 150}, 1e-6);
    ExpectNear(Projected(1, 1, 0), {225, 175}, 1e-6);

    EXPECT_GT(DarkPixelsNear(Projected(0, 2.5, 0), 1), 0) << "y axis";
    EXPECT_GT(DarkPixelsNear(Projected(-2.5, 0, 0), 1), 0) << "x axis";
    EXPECT_EQ(Pixel(200 + 62, 150 + 62), kWhite) << "between the grid lines";
    bool grid = false;
    for (int dx = -1; dx <= 1; ++dx) grid = grid || Pixel(200 - 7 * 25 + dx, 150 + 62) == kGrid;
    EXPECT_TRUE(grid) << "grid line x = -7 in the grid colour";

    const auto red = Centroid(kRed);
    ASSERT_TRUE(red);
    ExpectNear(*red, Projected(2, 3, 0), 1.0);

    // Numbers and letters start at their raster positions and go up and right.
    const auto inkAbove = [&](double x, double y) {
        const WindowPoint at = Projected(x, y, 0);
        return DarkPixelsNear({at.x + 4, at.y + 5}, 4);
    };
    EXPECT_GT(inkAbove(-0.3, -0.4), 0) << "O";
    EXPECT_GT(inkAbove(-0.4, 5.8), 0) << "y";
    EXPECT_GT(inkAbove(3 - 0.1, -0.4), 0) << "3";
    EXPECT_GT(inkAbove(-0.5, -4 - 0.1), 0) << "-4";
}

TEST_F(SceneCanvasTest, ThreeDimensionalDocumentIsTurnedByTheIsometricAnglesAndShowsTheZAxis) {
    NewDocument(3, true);
    AddPoint(2, 3, 4);
    Frame();
    ExpectNear(Projected(0, 0, 0), {200, 150}, 1e-6);
    // The world rotation of the angles 111, -41, 60 moves the axes off the window's directions.
    const WindowPoint x9 = Projected(9, 0, 0);
    EXPECT_GT(std::abs(x9.y - 150), 20);
    EXPECT_GT(DarkPixelsNear(Projected(0, 0, 3.5), 1), 0) << "z axis";
    EXPECT_GT(DarkPixelsNear(Projected(4.5, 0, 0), 1), 0) << "x axis";
    EXPECT_GT(DarkPixelsNear({Projected(-0.3, 0, 5.8).x + 4, Projected(-0.3, 0, 5.8).y + 5}, 4), 0) << "z";
    const auto red = Centroid(kRed);
    ASSERT_TRUE(red);
    ExpectNear(*red, Projected(2, 3, 4), 1.0);
    // The 3D grid is smoothed; its colour shows where no axis crosses it.
    const WindowPoint g = Projected(-7, -5.5, 0);
    bool grid = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) grid = grid || Difference(Pixel(int(g.x) + dx, int(g.y) + dy), kGrid) <= 40;
    EXPECT_TRUE(grid);
}

// A 3D view turned by trackball drags: figures stay where the frame's matrices put them, and box
// selection, picking and labels use the same turned view.
class TurnedView : public SceneCanvasTest {
protected:
    void SetUp() override {
        SceneCanvasTest::SetUp();
        NewDocument(3, false);
        Doc().view.gShowAxis = false;
        auto& view = *Doc().sceneView;
        view.gRotType = 1;
        view.TurnByDrag(200, 150, 260, 110, kWidth, kHeight);
        view.TurnByDrag(260, 110, 300, 140, kWidth, kHeight);
        point_ = AddPoint(2, -1, 3);
        auto begin = std::make_shared<Position>();
        auto end = std::make_shared<Position>();
        begin->SetCoordinates(-3, -3, 2);
        end->SetCoordinates(-3, 3, 2);
        line_ = Doc().gLines.Add("LN0100", 1, 3, 1, kBlueColour, begin, end, 0, "", "", "LN0100");
        line_->SetDrawMode(DrawMode::Own);
        Frame();
    }

    static constexpr int32_t kBlueColour = 0xFF0000;  // blue, red in the low byte
    std::shared_ptr<Position> point_;
    std::shared_ptr<CLine> line_;
};

TEST_F(TurnedView, FiguresAreDrawnWhereTheTurnedViewProjectsThem) {
    const auto red = Centroid(kRed);
    ASSERT_TRUE(red);
    ExpectNear(*red, Projected(2, -1, 3), 1.0);
    const auto blue = Centroid({0, 0, 255});
    ASSERT_TRUE(blue);
    ExpectNear(*blue, Projected(-3, 0, 2), 1.5);
    // Without the world rotation the point would be elsewhere.
    double wx = 0, wy = 0, wz = 0;
    const auto& c = Doc().canvas;
    gluProject(2, -1, 3, c.modelview.data(), c.projection.data(), c.viewport.data(), &wx, &wy, &wz);
    EXPECT_GT(std::hypot(wx - red->x, wy - red->y), 10);
}

TEST_F(TurnedView, BoxSelectionHitsWhatIsDrawnUnderTheBox) {
    const auto red = Centroid(kRed);
    const auto blue = Centroid({0, 0, 255});
    ASSERT_TRUE(red && blue);
    const auto box = [](WindowPoint w, float r) {
        return std::array<float, 4>{float(w.x - r), float(w.y - r), float(w.x + r), float(w.y + r)};
    };
    const auto [rx1, ry1, rx2, ry2] = box(*red, 4);
    EXPECT_TRUE(point_->BoxSel(rx1, ry1, rx2, ry2));
    EXPECT_FALSE(line_->BoxSel(rx1, ry1, rx2, ry2));
    const auto [bx1, by1, bx2, by2] = box(*blue, 4);
    EXPECT_TRUE(line_->BoxSel(bx1, by1, bx2, by2));
    EXPECT_FALSE(point_->BoxSel(bx1, by1, bx2, by2));
}

TEST_F(TurnedView, TheCursorRayThroughADrawnPointPicksIt) {
    const auto red = Centroid(kRed);
    ASSERT_TRUE(red);
    const auto ray = [](WindowPoint w) {
        Position nearEnd, farEnd;
        double x = 0, y = 0, z = 0;
        EXPECT_TRUE(Doc().canvas.Unproject(w.x, w.y, 0, x, y, z));
        nearEnd.SetCoordinates(float(x), float(y), float(z));
        EXPECT_TRUE(Doc().canvas.Unproject(w.x, w.y, 1, x, y, z));
        farEnd.SetCoordinates(float(x), float(y), float(z));
        return std::pair{nearEnd, farEnd};
    };
    const auto [n1, f1] = ray(*red);
    EXPECT_TRUE(point_->Pick(n1, n1, f1));
    const auto [n2, f2] = ray({red->x + 30, red->y});
    EXPECT_FALSE(point_->Pick(n2, n2, f2));
    // A mouse position in logical pixels (y down) reaches the same window point.
    double wx = 0, wy = 0;
    Doc().canvas.WindowPoint(red->x, kHeight - red->y, wx, wy);
    EXPECT_DOUBLE_EQ(wx, red->x);
    EXPECT_DOUBLE_EQ(wy, red->y);
}

TEST_F(TurnedView, ALabelAwayFromTheGroundPlaneIsDrawnAtItsDepthInBlack) {
    point_->PLabel = "Q";
    point_->HideLabel = false;
    Frame();
    // A 3D point's label sits 0.3 from the point on each axis.
    const WindowPoint label = Projected(2.3, -0.7, 3.3);
    const WindowPoint flat = Projected(2.3, -0.7, 0);
    ASSERT_GT(std::hypot(label.x - flat.x, label.y - flat.y), 20);
    EXPECT_GT(DarkPixelsNear({label.x + 4, label.y + 5}, 5), 5);
    EXPECT_EQ(DarkPixelsNear({flat.x + 4, flat.y + 5}, 5), 0);
    const auto ink = InkDepth({label.x + 4, label.y + 5}, 5, {0, 0, 0});
    ASSERT_TRUE(ink);
    EXPECT_NEAR(*ink, ProjectedDepth(2.3, -0.7, 3.3), 1e-4);
}

TEST_F(TurnedView, OutlineTextAwayFromTheGroundPlaneLandsAtItsDepth) {
    // Drawn with the frame's scene matrices, as a text object's drawing in the scene list is.
    const auto modelview = Doc().canvas.SceneModelview();
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelview.data());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    GlText::Draw3DText(GLFonts::CurrentBase3D(), "H", -1, 1, 4, 1, 0x0000FF);
    const auto red = Centroid(kRed);
    ASSERT_TRUE(red);
    const WindowPoint middle = Projected(-1 + 0.35, 1 + 1.8 * 0.35, 4);
    EXPECT_LT(std::hypot(red->x - middle.x, red->y - middle.y), 8);
    const auto depth = InkDepth(*red, 3, kRed);
    ASSERT_TRUE(depth);
    // The front face lies at z = 4; the extrusion goes 0.3 back from it.
    const double front = ProjectedDepth(-0.65, 1.63, 4);
    EXPECT_NEAR(*depth, front, 2e-4);
}

TEST_F(SceneCanvasTest, HidingTheLegendKeepsTheRubberBand) {
    NewDocument(1, false);
    Doc().view.gShowAxis = false;
    Doc().view.gShowLegend = false;
    auto& view = *Doc().sceneView;
    view.gBoxSel = true;
    view.gBoxX1 = 100;
    view.gBoxY1 = 100;
    view.gBoxX2 = 300;
    view.gBoxY2 = 250;
    Frame();
    // Logical y down: the top edge lies on the boundary of window row 300 - 100.
    const auto darkInRow = [&](int y) {
        int dark = 0;
        for (int x = 110; x < 290; ++x) dark += Pixel(x, y)[0] < 100 ? 1 : 0;
        return dark;
    };
    const int dark = std::max(darkInRow(kHeight - 100), darkInRow(kHeight - 101));
    EXPECT_GT(dark, 60) << "dashed top edge";
    EXPECT_LT(dark, 150) << "dashed, not solid";
    int rightEdge = 0;
    for (int y = 60; y < 190; ++y) rightEdge += std::min(Pixel(299, y)[0], Pixel(300, y)[0]) < 100 ? 1 : 0;
    EXPECT_GT(rightEdge, 40) << "right edge";
    EXPECT_EQ(Pixel(200, 175), kWhite);
}

TEST_F(SceneCanvasTest, AFailingDrawingLeavesNoListOpenAndKeepsTheLastScene) {
    NewDocument(1, false);
    AddPoint(2, 3, 0);
    Frame();
    const GLuint good = display_.SceneList();
    Doc().view.gShowLegend = true;
    Doc().sceneView->gScene.Graphs.Add(std::make_shared<FailingGraph>(), "C20001");
    EXPECT_THROW(display_.DrawScene(), std::runtime_error);
    GLint open = -1;
    glGetIntegerv(GL_LIST_INDEX, &open);
    EXPECT_EQ(open, 0);
    EXPECT_EQ(display_.SceneList(), good);
    EXPECT_EQ(glIsList(good), GL_TRUE);
    gl_.Clear();
    display_.Display();
    EXPECT_TRUE(Centroid(kRed));
}

TEST_F(SceneCanvasTest, ADrawingOutOfMemoryIsToldOnceUntilOneSucceedsAndKeepsTheLastScene) {
    RecordingUserInterface ui;
    DrawFailureNotice notice;
    NewDocument(1, false);
    AddPoint(2, 3, 0);
    EXPECT_TRUE(notice.Run([this] { display_.DrawScene(); }));
    const GLuint good = display_.SceneList();
    Doc().view.gShowLegend = true;
    auto& graphs = Doc().sceneView->gScene.Graphs;
    graphs.Add(std::make_shared<FailingGraph>(true), "C20001");
    EXPECT_FALSE(notice.Run([this] { display_.DrawScene(); }));
    EXPECT_FALSE(notice.Run([this] { display_.DrawScene(); }));  // a later paint: not told again
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("not enough memory"), std::string::npos);
    EXPECT_EQ(display_.SceneList(), good);
    gl_.Clear();
    display_.Display();
    EXPECT_TRUE(Centroid(kRed));

    graphs.Remove("C20001");
    EXPECT_TRUE(notice.Run([this] { display_.DrawScene(); }));
    graphs.Add(std::make_shared<FailingGraph>(true), "C20001");
    EXPECT_FALSE(notice.Run([this] { display_.DrawScene(); }));
    EXPECT_EQ(ui.messages.size(), 2u) << "a new run of failures is told";
    // Any other failure is not the notice's to tell.
    graphs.Remove("C20001");
    graphs.Add(std::make_shared<FailingGraph>(), "C20001");
    EXPECT_THROW(notice.Run([this] { display_.DrawScene(); }), std::runtime_error);
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(SceneCanvasTest, PerspectiveShowsTheSceneAroundThePointLookedAt) {
    NewDocument(1, true);
    AddPoint(2, 3, 0);
    Doc().sceneView->gView.ProjectType = 2;
    Frame();
    ExpectNear(Projected(0, 0, 0), {200, 150}, 1e-6);
    // The plane of the point looked at keeps the orthographic scale.
    ExpectNear(Projected(2, 3, 0), {250, 225}, 0.5);
    const auto red = Centroid(kRed);
    ASSERT_TRUE(red);
    ExpectNear(*red, Projected(2, 3, 0), 1.0);
    EXPECT_GT(DarkPixelsNear(Projected(0, 2.5, 0), 1), 0);
    EXPECT_FLOAT_EQ(Doc().sceneView->gView.VolNear, 0.01f);
}

// Notes and buttons lie on the overlay over a 3D scene in either projection: in perspective the
// scene's depths come nearer than the overlay's.
TEST_F(SceneCanvasTest, NotesAndButtonsShowOverA3DSceneInEitherProjection) {
    NewDocument(3, true);
    Doc().gNotes.Add("NT0001", 40, 50, 2, "VAR01", kComputedNote, "1+1", "", "WWWW", "NT0001");
    Doc().gButtons.Add("BT0002", 1, 40, 30, false, {}, "SHOW/HIDE", 1, "", "BT0002");
    // Window pixels of a box given in overlay percent.
    const auto count = [&](float left, float bottom, float right, float top, auto&& test) {
        int n = 0;
        for (int y = int(bottom * kHeight / 100); y < int(top * kHeight / 100); ++y)
            for (int x = int(left * kWidth / 100); x < int(right * kWidth / 100); ++x) n += test(Pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto dark = [](Rgb p) { return p[0] < 100 && p[1] < 100 && p[2] < 100; };
    const auto yellow = [](Rgb p) { return Difference(p, {255, 255, 0}) < 40; };
    for (const int32_t projection : {1, 2}) {
        SCOPED_TRACE(projection == 1 ? "orthographic" : "perspective");
        Doc().sceneView->gView.ProjectType = projection;
        Frame();
        EXPECT_GT(count(40, 50, 55, 53, dark), 20) << "the note's caption";
        EXPECT_GT(count(40, 30, 55, 33, yellow), 100) << "the button's body";
    }
}

// A circle lying in the grid's plane is drawn whole over the grid in 3D: every pixel the circle
// inks without the grid it inks with the grid too, where the grid lines it crosses used to cut it.
// A segment below the plane stays under the grid lines.
TEST_F(SceneCanvasTest, ACircleOnTheGridPlaneIsDrawnWholeIn3D) {
    NewDocument(3, false);
    Doc().view.gShowAxis = false;
    const auto centre = AddPoint(0, 0, 0);
    const auto through = AddPoint(3.5f, 0, 0);
    centre->Hide = through->Hide = true;
    auto circle = Doc().gCircles.Add("CR0003", false, 2, 1, 0x0000FF, 1, Position::FigurePoint(through->ID),
                                     Position::FigurePoint(centre->ID), nullptr, 0, "CR0003");
    circle->DrawMode = DrawMode::Own;
    const auto a = AddPoint(-3, -6, -2), b = AddPoint(3, -6, -2);
    a->Hide = b->Hide = true;
    Doc().gLines.Add("LN0006", 1, 2, 1, 0xFF0000, Position::FigurePoint(a->ID), Position::FigurePoint(b->ID), 0, "",
                     "", "LN0006")->SetDrawMode(DrawMode::Own);
    const auto red = [&](int x, int y) {
        const Rgb p = Pixel(x, y);
        return p[0] > 200 && p[1] < 80 && p[2] < 80;
    };
    Frame();
    std::vector<std::pair<int, int>> inked;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (red(x, y)) inked.emplace_back(x, y);
    ASSERT_GT(inked.size(), 300u);
    Doc().view.gShowGrid = true;
    Frame();
    const auto cut = std::count_if(inked.begin(), inked.end(), [&](const auto& p) { return !red(p.first, p.second); });
    EXPECT_EQ(cut, 0) << "of " << inked.size() << " pixels of the circle";
    EXPECT_GT(gl_.CountPixels(kGrid, 60), 500) << "the grid around it";
    int blue = 0, gridOver = 0;
    for (int i = 0; i <= 200; ++i) {
        const WindowPoint w = Projected(-3 + 6 * i / 200.0, -6, -2);
        const Rgb p = Pixel(int(w.x), int(w.y));
        blue += p[2] > 200 && p[0] < 80 ? 1 : 0;
        gridOver += p[2] < 100 && p[1] > 90 ? 1 : 0;
    }
    EXPECT_GT(blue, 100) << "the segment below";
    EXPECT_GT(gridOver, 3) << "grid lines over the segment below";
}

}  // namespace
}  // namespace SceneTest
