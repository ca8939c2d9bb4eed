// Canvas events with known matrices: the points the tools get, view drags, the release and the band.
#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "figures/DrawMode.h"
#include "graphs/CFunCurve.h"
#include "scene/VertexPieces.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"
#include "tools/CSelect.h"
#include "tools/ToolTestSupport.h"
#include "window/CanvasInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class NoText : public TextPrompt {
public:
    bool Show(TextDialog&) override { return false; }
};

// Records every call with its points.
struct Call {
    std::string what;
    Position posP0, posP, pPos1, pPos2;
    float x, y;
};

class RecordingTool : public CCommand {
public:
    explicit RecordingTool(std::vector<Call>& calls, bool fail) : calls_(calls), fail_(fail) {}
    void RButtonDown(Position& a, Position& b, float x, float y, const Position& c, const Position& d) override {
        Note("right", a, b, x, y, c, d);
    }
    void MouseMove(Position& a, Position& b, float x, float y, const Position& c, const Position& d) override {
        Note("move", a, b, x, y, c, d);
    }
    void LButtonDown(Position& a, Position& b, float x, float y, const Position& c, const Position& d) override {
        Note("left", a, b, x, y, c, d);
    }

private:
    void Note(const char* what, const Position& a, const Position& b, float x, float y, const Position& c,
              const Position& d) {
        calls_.push_back({what, a, b, c, d, x, y});
        if (fail_) throw std::runtime_error("tool failed");
    }
    std::vector<Call>& calls_;
    bool fail_;
};

// An 800 x 600 canvas looking down z at an orthographic view of x -400..400, y -300..300, z -1000..1000;
// the world is turned a quarter about z.
class CanvasInputTest : public testing::Test {
protected:
    void SetUp() override {
        CanvasState& canvas = Doc().canvas;
        canvas.projection = {1.0 / 400, 0, 0, 0, 0, 1.0 / 300, 0, 0, 0, 0, -1.0 / 1000, 0, 0, 0, 0, 1};
        canvas.modelview = CanvasState::kIdentity;
        canvas.rotation = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        canvas.viewport = {0, 0, 800, 600};
        canvas.logicalWidth = 800;
        canvas.logicalHeight = 600;
        tools.SetSelectionTool([this] { return std::make_shared<RecordingTool>(calls, fail); });
        input.SetDepthReader([](int32_t, int32_t) { return 0.5f; });
        input.SetRedraw([this] { ++redraws; });
        input.SetPressHit([this] { return hit; });
        Doc().gCommandType = ToolMode::Selection;
    }

    RecordingUserInterface ui;
    NoText prompt;
    CanvasTools tools{prompt};
    CanvasInput input{tools};
    std::vector<Call> calls;
    bool fail = false, hit = false;
    int redraws = 0;
};

void ExpectAt(const Position& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
    EXPECT_NEAR(p.z, z, 1e-3);
}

}  // namespace

TEST_F(CanvasInputTest, APressHandsTheToolTheCursorInViewAndSceneCoordinatesAndItsRay) {
    input.Press(CanvasInput::Left, 600, 150);
    ASSERT_EQ(calls.size(), 1u);
    const Call& c = calls[0];
    EXPECT_EQ(c.what, "left");
    EXPECT_EQ(c.x, 600);
    EXPECT_EQ(c.y, 150);
    ExpectAt(c.posP0, 200, 150, 0);   // without the world's turn
    ExpectAt(c.posP, 150, -200, 0);   // turned back by a quarter
    ExpectAt(c.pPos1, 150, -200, -1000);  // far end
    ExpectAt(c.pPos2, 150, -200, 1000);   // near end
    ExpectAt(input.gPressPoint, 150, -200, 0);
    const SceneView& view = *Doc().sceneView;
    EXPECT_TRUE(view.gBoxSel);
    EXPECT_EQ(view.gBoxX1, 600);
    EXPECT_EQ(view.gBoxY2, 150);
    EXPECT_EQ(redraws, 1);
}

// The depth is read at the device pixel under the pointer: its column, and its row counted from the
// bottom, so the canvas's top row is the viewport's height less one.
TEST_F(CanvasInputTest, TheDepthIsReadAtThePixelUnderThePointer) {
    struct Case {
        double ratio;
        float x, y;
        int32_t column, row;
    };
    const Case cases[] = {{1, 600, 150, 600, 449}, {1, 0, 0, 0, 599}, {2, 600.5f, 150.75f, 1201, 898}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " at ratio " + std::to_string(c.ratio));
        CanvasState& canvas = Doc().canvas;
        canvas.devicePixelRatio = c.ratio;
        canvas.viewport = {0, 0, int32_t(800 * c.ratio), int32_t(600 * c.ratio)};
        std::vector<std::pair<int32_t, int32_t>> read;
        input.SetDepthReader([&](int32_t column, int32_t row) {
            read.emplace_back(column, row);
            return 0.5f;
        });
        input.Move(0, c.x, c.y);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0], std::pair(c.column, c.row));
    }
}

// In a 2D document the point under the cursor is where the cursor's ray meets z = 0, whatever depth
// is read: on empty canvas (the far plane) in perspective the depth point lies twice as far out.
TEST_F(CanvasInputTest, In2DThePointUnderTheCursorLiesOnThePlaneInPerspectiveToo) {
    CanvasState& canvas = Doc().canvas;
    // glFrustum(-4, 4, -3, 3, 5, 20) with the eye 10 above the plane, the world not turned.
    const double n = 5, f = 20;
    canvas.projection = {2 * n / 8, 0, 0, 0, 0, 2 * n / 6, 0, 0, 0, 0, -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0};
    canvas.modelview = CanvasState::kIdentity;
    canvas.modelview[14] = -10;
    canvas.rotation = CanvasState::kIdentity;
    Doc().view.gDimType = 1;
    for (const float depth : {1.0f, 0.9f}) {
        SCOPED_TRACE(depth);
        input.SetDepthReader([depth](int32_t, int32_t) { return depth; });
        input.Press(CanvasInput::Left, 600, 150);
        ASSERT_FALSE(calls.empty());
        ExpectAt(calls.back().posP, 4, 3, 0);
        ExpectAt(input.gPressPoint, 4, 3, 0);
    }
    // A 3D document keeps the depth point: the far plane, 20 below the eye.
    Doc().view.gDimType = 3;
    input.SetDepthReader([](int32_t, int32_t) { return 1.0f; });
    input.Press(CanvasInput::Left, 600, 150);
    ExpectAt(calls.back().posP, 8, 6, -10);
}

TEST_F(CanvasInputTest, ARightPressShowsThePopupThenReachesThePreviousSelectionTool) {
    std::vector<std::string> order;
    input.SetPopupMenu([&](float, float) { order.push_back("popup:" + std::to_string(calls.size())); });
    input.Move(0, 10, 10);
    input.Press(CanvasInput::Right, 10, 10);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "popup:1");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].what, "right");
}

TEST_F(CanvasInputTest, AMiddlePressCallsNoToolButKeepsThePressPoint) {
    input.Press(CanvasInput::Middle, 400, 300);
    EXPECT_TRUE(calls.empty());
    ExpectAt(input.gPressPoint, 0, 0, 0);
    EXPECT_FALSE(Doc().sceneView->gBoxSel);
    EXPECT_EQ(redraws, 1);
}

// A failing tool abandons its step only: the scene is redrawn all the same.
TEST_F(CanvasInputTest, AFailingToolStillRedraws) {
    fail = true;
    input.Press(CanvasInput::Left, 1, 1);
    input.Move(CanvasInput::Left, 2, 2);
    input.Release(CanvasInput::Left, 3, 3);
    EXPECT_EQ(redraws, 3);
}

TEST_F(CanvasInputTest, AZoomLastsForOneDragOfTheLeftButtonAlone) {
    Camera& camera = Doc().sceneView->gView;
    float wide0 = 0, high0 = 0, wide = 0, high = 0;
    camera.GetViewRect(wide0, high0);
    Doc().sceneView->scaling = true;
    input.Press(CanvasInput::Left, 100, 100);
    input.Move(CanvasInput::Left | CanvasInput::Right, 100, 160);  // two buttons: no drag
    camera.GetViewRect(wide, high);
    EXPECT_EQ(wide, wide0);
    input.Move(CanvasInput::Left, 100, 160);  // down a tenth of the height: factor 1.1
    camera.GetViewRect(wide, high);
    EXPECT_NEAR(wide / wide0, 1.1, 1e-5);
    input.Release(CanvasInput::Left, 100, 160);
    EXPECT_FALSE(Doc().sceneView->scaling);
    input.Press(CanvasInput::Left, 100, 100);
    input.Move(CanvasInput::Left, 100, 200);
    float after = 0;
    camera.GetViewRect(after, high);
    EXPECT_EQ(after, wide);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.what == "move"; }), 3);
}

TEST_F(CanvasInputTest, APanAndATurnMoveTheCamera) {
    SceneView& view = *Doc().sceneView;
    view.moving = true;
    const Position ref0 = view.gView.RefPos;
    input.Press(CanvasInput::Left, 400, 300);
    input.Move(CanvasInput::Left, 480, 300);
    const Position& ref = view.gView.RefPos;
    EXPECT_GT(std::abs(ref.x - ref0.x) + std::abs(ref.y - ref0.y) + std::abs(ref.z - ref0.z), 0);
    input.Release(CanvasInput::Left, 480, 300);
    view.rotating = true;
    view.gRotType = 1;
    input.Press(CanvasInput::Left, 400, 300);
    input.Move(CanvasInput::Left, 450, 300);
    EXPECT_TRUE(view.UseTrackball);
    EXPECT_NE(view.CurQuat[3], 1.0f);
}

// The band from an empty press selects the visible objects inside it; the release ends the press.
TEST_F(CanvasInputTest, TheBandSelectsVisibleObjectsFromAnEmptyPress) {
    using ToolTest::AddPoint;
    AddPoint("PT0001", -100, -100);               // turned to (100, -100): canvas (500, 400)
    AddPoint("PT0002", -100, -120)->Hide = true;  // hidden, at canvas (520, 400)
    AddPoint("PT0003", 200, 200);                 // outside
    input.Press(CanvasInput::Left, 450, 350);
    input.Release(CanvasInput::Left, 550, 450);
    EXPECT_TRUE(Doc().gSelPoints.Contains("PT0001"));
    EXPECT_FALSE(Doc().gSelPoints.Contains("PT0002"));
    EXPECT_FALSE(Doc().gSelPoints.Contains("PT0003"));
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->DrawMode, DrawMode::Selected);
    EXPECT_FALSE(Doc().sceneView->gBoxSel);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().what, "right");
    EXPECT_FALSE(Doc().undo.CanUndo());
}

// A view drag (here the track ball) from empty canvas turns the view and selects nothing.
TEST_F(CanvasInputTest, AViewDragSelectsNothing) {
    ToolTest::AddPoint("PT0001", -100, -100);  // canvas (500, 400)
    Doc().sceneView->rotating = true;
    input.Press(CanvasInput::Left, 450, 350);
    input.Release(CanvasInput::Left, 550, 450);
    EXPECT_FALSE(Doc().gSelPoints.Contains("PT0001"));
    EXPECT_FALSE(Doc().sceneView->gBoxSel);
    EXPECT_FALSE(Doc().sceneView->rotating) << "disarmed by the release";
}

TEST_F(CanvasInputTest, OnlyALeftReleaseAfterAnEmptyPressSelects) {
    ToolTest::AddPoint("PT0001", -100, -100);
    struct Case {
        const char* name;
        int pressButton, releaseButton;
        bool pressHit, changed;  // the press grabbed something; the gesture changed the document
        bool selected, snapshot;
    } cases[] = {
        {"band", CanvasInput::Left, CanvasInput::Left, false, false, true, false},
        {"drag of an object", CanvasInput::Left, CanvasInput::Left, true, true, false, true},
        {"click that only selects", CanvasInput::Left, CanvasInput::Left, true, false, false, false},
        {"right click", CanvasInput::Right, CanvasInput::Right, false, false, false, false},
    };
    for (const Case& c : cases) {
        Doc().gSelPoints.Clear();
        const size_t snapshots = Doc().undo.gUndoNum();
        hit = c.pressHit;
        tools.selectState.changedDocument = c.changed;
        input.Press(CanvasInput::Left, 450, 350);
        input.Release(CanvasInput::Left, 450, 350);  // an earlier band corner
        Doc().gSelPoints.Clear();
        input.Press(c.pressButton, 450, 350);
        input.Release(c.releaseButton, 550, 450);
        EXPECT_EQ(Doc().gSelPoints.Contains("PT0001"), c.selected) << c.name;
        EXPECT_EQ(Doc().undo.gUndoNum() > snapshots, c.snapshot) << c.name;
    }
}

// A band released over a line's end point leaves the line out, so that the point is what it takes.
TEST_F(CanvasInputTest, TheBandLeavesOutALineWhoseEndIsUnderTheRelease) {
    using ToolTest::AddPoint;
    AddPoint("PT0001", -100, -100);  // canvas (500, 400)
    AddPoint("PT0002", -120, -100);  // canvas (500, 420)
    ToolTest::AddLine("LN0003", "PT0001", "PT0002");
    input.Press(CanvasInput::Left, 450, 350);
    input.Release(CanvasInput::Left, 500, 400);
    EXPECT_TRUE(Doc().gSelPoints.Contains("PT0001"));
    EXPECT_FALSE(Doc().gSelPoints.Contains("PT0002"));
    EXPECT_FALSE(Doc().gSelLines.Contains("LN0003"));
    input.Press(CanvasInput::Left, 450, 350);
    input.Release(CanvasInput::Left, 550, 450);
    EXPECT_TRUE(Doc().gSelLines.Contains("LN0003"));
    EXPECT_EQ(Doc().gSelLines.Item("LN0003")->pBegin, Doc().gLines.Item("LN0003")->pBegin);
}

// The band takes a visible function curve with a sample in it, an implicit one with a point of the
// outline it drew, as copies marked selected; a hidden curve and one outside stay out.
TEST_F(CanvasInputTest, TheBandSelectsFunctionCurvesInIt) {
    const auto add = [](const std::string& id, CurveForm form, const std::string& x, const std::string& y,
                        const std::string& min, const std::string& max) {
        auto curve = CFunCurve::Init(0, "Untitled", 0, static_cast<int32_t>(CurveCoords::Cartesian), x, y, "", 2, 1,
                                     min, max, -6, 6, 0, 1);
        curve->FunForm = static_cast<int32_t>(form);
        curve->Show2DCurve = true;
        auto stored = Doc().gFunCurves.Add(*curve, id);
        stored->ID = id;
        stored->GetPoints();
        return stored;
    };
    // y = x through (-100, -100), turned to canvas (500, 400).
    const auto crossing = add("C20001", CurveForm::Explicit, "x", "x", "-110", "-90");
    const auto hidden = add("C20002", CurveForm::Explicit, "x", "x", "-110", "-90");
    hidden->Hide = true;
    const auto outside = add("C20003", CurveForm::Explicit, "x", "x", "100", "120");
    // The circle of radius 100 about the origin passes (-100, 0): canvas (400, 400).
    const auto implicit = add("C20004", CurveForm::Implicit, "x", "x^2+y^2-10000", "-150", "150");
    implicit->MinV = -150, implicit->MaxV = 150;
    VertexPieces pieces;
    implicit->Emit(implicit->DrawingNow(), pieces);
    input.Press(CanvasInput::Left, 380, 350);
    input.Release(CanvasInput::Left, 520, 450);
    EXPECT_TRUE(Doc().gSelFunCurves.Contains("C20001"));
    EXPECT_FALSE(Doc().gSelFunCurves.Contains("C20002"));
    EXPECT_FALSE(Doc().gSelFunCurves.Contains("C20003"));
    EXPECT_TRUE(Doc().gSelFunCurves.Contains("C20004"));
    EXPECT_EQ(crossing->DrawMode, DrawMode::Selected);
    EXPECT_EQ(implicit->DrawMode, DrawMode::Selected);
    EXPECT_NE(outside->DrawMode, DrawMode::Selected);
}

// The band takes a visible locus whose trace crosses it, as a copy sharing the trace; a locus whose
// player is gone, which draws nothing, is not taken.
TEST_F(CanvasInputTest, TheBandSelectsALocusCrossingIt) {
    Doc().gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80, 1, 0, {}, "AC0001")->Steps = 3;
    const auto addLocus = [](const std::string& id, const std::string& player) {
        auto locus = Doc().gLoci.Add(id, 0, 0, {}, "PT0009", player, 0, 0, "", id);
        locus->ACID = player;
        locus->Record(1, -100, -100, 0);  // turned to (100, -100): canvas (500, 400)
        locus->Record(2, -100, 100, 0);   // canvas (300, 400)
        locus->PTNum = 2;
        return locus;
    };
    const auto shown = addLocus("LO0002", "AC0001");
    const auto orphan = addLocus("LO0003", "AC0404");
    const auto hidden = addLocus("LO0004", "AC0001");
    hidden->Hide = true;
    input.Press(CanvasInput::Left, 380, 350);
    input.Release(CanvasInput::Left, 420, 450);
    EXPECT_TRUE(Doc().gSelLoci.Contains("LO0002"));
    EXPECT_FALSE(Doc().gSelLoci.Contains("LO0003"));
    EXPECT_FALSE(Doc().gSelLoci.Contains("LO0004"));
    EXPECT_EQ(shown->DrawMode, DrawMode::Selected);
    ASSERT_TRUE(Doc().gSelLoci.Contains("LO0002"));
    EXPECT_EQ(Doc().gSelLoci.Item("LO0002")->Points[2], shown->Points[2]);
}

// Within the click slop a selection press stays a click: the tool sees no move until the cursor
// leaves it, then every move; hovering and the next press are not held back.
TEST_F(CanvasInputTest, ASelectionPressBecomesADragOnlyPastTheClickSlop) {
    input.SetClickSlop(10);
    const auto moves = [&] { return std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.what == "move"; }); };
    input.Move(0, 50, 50);
    EXPECT_EQ(moves(), 1) << "a hover";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        calls.clear();
        input.Press(CanvasInput::Left, 100, 100);
        input.Move(CanvasInput::Left, 106, 107);
        input.Move(CanvasInput::Left, 100, 100);
        EXPECT_EQ(moves(), 0) << "still a click";
        input.Move(CanvasInput::Left, 110, 100);
        input.Move(CanvasInput::Left, 101, 100);
        EXPECT_EQ(moves(), 2) << "a drag from the first move past the slop";
        input.Release(CanvasInput::Left, 101, 100);
    }
}

namespace {

// The real tools behind the canvas input: the frames a move draws.
class CanvasFramesTest : public CanvasInputTest {
protected:
    void SetUp() override {
        CanvasInputTest::SetUp();
        tools.SetSelectionTool([this] { return std::make_shared<CSelect>(tools.selectState); });
        // Canvas (x, y) shows the scene point (300 - y, 400 - x): A at (500, 400), B at (300, 200).
        ToolTest::AddPoint("PT0001", -100, -100);
        ToolTest::AddPoint("PT0002", 100, 100);
    }

    // The frames one move draws.
    int FramesOfMove(int buttons, float x, float y) {
        const int before = redraws;
        input.Move(buttons, x, y);
        return redraws - before;
    }
};

}  // namespace

// With the button up a move draws a frame only when a hover look changes: over empty canvas, or on
// from one place over the same point to another, it draws none.
TEST_F(CanvasFramesTest, AHoverDrawsAFrameOnlyWhenALookChanges) {
    struct Step {
        float x, y;
        int frames;
        const char* what;
    };
    const Step steps[] = {{100, 100, 0, "empty canvas"},         {120, 110, 0, "empty canvas again"},
                          {500, 400, 1, "onto A"},               {500, 400, 0, "still on A"},
                          {300, 200, 1, "from A straight to B"}, {700, 500, 1, "off B"},
                          {710, 520, 0, "empty canvas"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(FramesOfMove(0, s.x, s.y), s.frames);
    }
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->DrawMode, DrawMode::Own);
    EXPECT_EQ(Doc().gPoints.Item("PT0002")->DrawMode, DrawMode::Own);
}

// A drag, the rubber band and a view drag draw at every move that changes them.
TEST_F(CanvasFramesTest, DragsBandsAndViewDragsDrawEveryMove) {
    input.Press(CanvasInput::Left, 500, 400);  // on A
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 510, 400), 1);
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 520, 410), 1);
    EXPECT_FLOAT_EQ(Doc().gPoints.Item("PT0001")->y, -120);
    input.Release(CanvasInput::Left, 520, 410);

    input.Press(CanvasInput::Left, 100, 100);  // empty canvas: a band
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 150, 130), 1);
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 150, 130), 0) << "the band's corner stayed";
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 160, 130), 1);
    input.Release(CanvasInput::Left, 160, 130);

    Doc().sceneView->rotating = true;
    Doc().sceneView->gRotType = 1;
    input.Press(CanvasInput::Left, 100, 100);
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 140, 100), 1);
    EXPECT_EQ(FramesOfMove(CanvasInput::Left, 180, 100), 1);
    input.Release(CanvasInput::Left, 180, 100);
}

// The creation tools: the line in progress follows every move; the snap marker draws a frame when it
// moves to another whole-number point, and only while it is shown.
TEST_F(CanvasFramesTest, PreviewsAndTheSnapMarkerDrawWhenTheyMove) {
    Doc().gCommandType = ToolMode::Line;
    input.Press(CanvasInput::Left, 100, 100);
    input.Release(CanvasInput::Left, 100, 100);
    EXPECT_EQ(FramesOfMove(0, 150, 100), 1);
    EXPECT_EQ(FramesOfMove(0, 160, 120), 1);
    tools.Reset();

    Doc().gCommandType = ToolMode::Point;
    for (const bool snap : {true, false}) {
        SCOPED_TRACE(snap ? "snapping" : "not snapping");
        Doc().view.gSnap = snap;
        FramesOfMove(0, 100.1f, 100.1f);
        EXPECT_EQ(FramesOfMove(0, 100.3f, 100.2f), 0) << "the same whole-number point";
        EXPECT_EQ(FramesOfMove(0, 140, 100), snap ? 1 : 0);
    }
}
