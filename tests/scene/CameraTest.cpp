// The camera: start-up values, screen size, view rectangle, pan, standard views, fitting a box,
// turning the viewing direction, zoom, the projection volumes, and the view drags of the mouse.
#include "document/DocumentContainer.h"
#include "scene/Camera.h"
#include "scene/SceneView.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// The default tolerance leaves room for float rounding at coordinates near 1000, where
// neighbouring floats are about 0.00006 apart.
void ExpectAt(const Position& p, float x, float y, float z, float tolerance = 1e-4f) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

void ExpectUp(const Camera& camera, float x, float y, float z, float tolerance = 1e-5f) {
    EXPECT_NEAR(camera.VecUp[0], x, tolerance);
    EXPECT_NEAR(camera.VecUp[1], y, tolerance);
    EXPECT_NEAR(camera.VecUp[2], z, tolerance);
}

TEST(Camera, StartUpLooksDownTheZAxisAtTheOriginWithAVolume12High) {
    // The document's camera has a volume of 12 by 12, whereas a bare Camera, as used in later
    // tests, has one of 40 by 40.
    const Camera& camera = Doc().sceneView->gView;
    EXPECT_EQ(camera.ProjectType, 1);
    EXPECT_FLOAT_EQ(camera.VolHeight, 12);
    EXPECT_FLOAT_EQ(camera.VolWidth, 12);
    ExpectAt(camera.EyePos, 0, 0, 1000);
    ExpectAt(camera.RefPos, 0, 0, 0);
    ExpectUp(camera, 0, 1, 0);
}

TEST(Camera, SetScreenSetsTheViewportAndTheWidthFromTheAspect) {
    // SetScreen changes the GL viewport, which is read back below, so a context has to be current
    // first.
    GlTestContext gl(16, 16);
    ASSERT_TRUE(gl.IsValid());
    Camera& camera = Doc().sceneView->gView;
    // The height is a variable because SetScreen takes it by reference and may correct it. With
    // 800 by 400 the volume keeps its height of 12 and becomes 12 * 800 / 400 = 24 wide.
    int32_t height = 400;
    camera.SetScreen(800, height);
    EXPECT_FLOAT_EQ(camera.VolWidth, 24);
    EXPECT_FLOAT_EQ(camera.VolHeight, 12);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 400);

    // A height of 0 would divide by zero in the aspect. It comes back as 1 in the caller's
    // variable and in ScreenHeight, giving a width of 800 * 12, while the GL viewport still
    // receives the 0.
    height = 0;
    camera.SetScreen(800, height);
    EXPECT_EQ(height, 1);
    EXPECT_FLOAT_EQ(camera.ScreenHeight, 1);
    EXPECT_FLOAT_EQ(camera.VolWidth, 800 * 12);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[3], 0);
}

TEST(Camera, ViewRectTakesTheHeightAndTheScreensAspect) {
    Camera camera;
    camera.ScreenWidth = 800;
    camera.ScreenHeight = 400;
    // The width argument 5 has no effect on the result: the width is 10 * 800 / 400 = 20.
    camera.SetViewRect(5, 10);
    float wide = 0, height = 0;
    camera.GetViewRect(wide, height);
    EXPECT_FLOAT_EQ(height, 10);
    EXPECT_FLOAT_EQ(wide, 20);
}

TEST(Camera, MoveViewPansEyeAndPointLookedAtInTheViewPlane) {
    Camera camera;  // 40 by 40
    // The arguments are fractions of the volume, so 0.5 of 40 is 20 units. The eye goes the
    // opposite way, which moves the picture with the positive direction, and the point looked at
    // goes along so that direction and distance stay the same.
    camera.MoveView(0.5f, 0);
    ExpectAt(camera.EyePos, -20, 0, 1000);
    ExpectAt(camera.RefPos, -20, 0, 0);
    camera.MoveView(0, 0.25f);
    ExpectAt(camera.EyePos, -20, -10, 1000);
    ExpectAt(camera.RefPos, -20, -10, 0);
}

// The eye offset is measured from the point looked at, not from the origin.
struct StandardView {
    int32_t type;
    float eyeOffset[3];
    float up[3];
};

class SetViewType : public testing::TestWithParam<StandardView> {};

TEST_P(SetViewType, PutsTheEyeOnTheDirectionAtTheSameDistance) {
    const StandardView& v = GetParam();
    Camera camera;
    // The point looked at lies off the origin, so a view type that placed the eye relative to the
    // origin would fail here.
    camera.SetRef(1, 2, 3);
    camera.SetEye(1, 2, 103);  // 100 away
    camera.SetViewType(v.type);
    ExpectAt(camera.EyePos, 1 + v.eyeOffset[0], 2 + v.eyeOffset[1], 3 + v.eyeOffset[2], 1e-3f);
    ExpectUp(camera, v.up[0], v.up[1], v.up[2]);
}

// One component of a vector 100 long on the diagonal (1, 1, 1): 100 / sqrt(3), about 57.7.
constexpr float k = 100 / 1.7320508f;
// Removing from (0, 1, 0) its part along the unit diagonal leaves (-1/3, 2/3, -1/3). The expected
// up vector is this projection as it stands, about 0.816 long and not scaled to length 1.
constexpr float third = 1.0f / 3;

INSTANTIATE_TEST_SUITE_P(Types, SetViewType,
                         testing::Values(StandardView{1, {0, 0, 100}, {0, 1, 0}},
                                         StandardView{2, {0, 0, -100}, {0, 1, 0}},
                                         StandardView{3, {0, 100, 0}, {0, 0, 1}},
                                         StandardView{4, {0, -100, 0}, {0, 0, 1}},
                                         StandardView{5, {100, 0, 0}, {0, 1, 0}},
                                         StandardView{6, {-100, 0, 0}, {0, 1, 0}},
                                         // Up: the world's y axis projected onto the view plane.
                                         StandardView{9, {k, k, k}, {-third, 2 * third, -third}},
                                         StandardView{8, {k, -k, k}, {third, 2 * third, third}},
                                         StandardView{11, {0, 0, 100}, {0, 1, 0}}));  // no such view

TEST(Camera, SetViewTypeWithNoDistanceUses50AndHugeDistancesBecome10000) {
    Camera camera;
    // With the eye on the point looked at there is no distance to keep, so 50 takes its place. The
    // limit for large distances is exclusive: 30001 becomes 10000, but exactly 30000 is kept.
    camera.SetEye(0, 0, 0);
    camera.SetViewType(9);
    ExpectAt(camera.EyePos, 50 / 1.7320508f, 50 / 1.7320508f, 50 / 1.7320508f, 1e-3f);
    ExpectUp(camera, -third, 2 * third, -third);
    camera.SetEye(0, 0, 30001);
    camera.SetViewType(1);
    ExpectAt(camera.EyePos, 0, 0, 10000);
    camera.SetEye(0, 0, 30000);
    camera.SetViewType(1);
    ExpectAt(camera.EyePos, 0, 0, 30000);
}

TEST(Camera, ZoomScalesTheVolumeAndIgnoresFactorsOfZeroOrLess) {
    Camera camera;
    camera.Zoom(0.5f);
    EXPECT_FLOAT_EQ(camera.VolWidth, 20);
    EXPECT_FLOAT_EQ(camera.VolHeight, 20);
    // A factor of zero would collapse the volume and a negative one would mirror it. The height
    // stays at the 20 left by the first call.
    camera.Zoom(0);
    camera.Zoom(-2);
    EXPECT_FLOAT_EQ(camera.VolHeight, 20);
}

TEST(Camera, ZoomAllFitsTheLargestSideAndCentresTheView) {
    Camera camera;
    camera.ScreenWidth = 300;
    camera.ScreenHeight = 200;
    camera.SetEye(0, 0, 1000);
    // The arguments are the three minima and then the three maxima. The sides are 6, 4 and 1, so
    // the height becomes 6 and the width 6 * 300 / 200 = 9. The centre is (1, 1, 0.5), and the eye
    // moves along with it, keeping its offset of 1000 in z.
    camera.ZoomAll(-2, -1, 0, 4, 3, 1);
    EXPECT_FLOAT_EQ(camera.VolHeight, 6);
    EXPECT_FLOAT_EQ(camera.VolWidth, 9);
    ExpectAt(camera.RefPos, 1, 1, 0.5f);
    ExpectAt(camera.EyePos, 1, 1, 1000.5f);
}

TEST(Camera, RotateViewTurnsTheViewingDirectionAboutTheEye) {
    Camera camera;
    // The eye stays and the point looked at swings round it. The direction (0, 0, -1000) turned by
    // +90 degrees about y is (-1000, 0, 0), which puts the point at (-1000, 0, 1000). The
    // tolerance is wider because angle errors are multiplied by the radius of 1000.
    camera.RotateView(float(M_PI / 2), 0, 1, 0);
    ExpectAt(camera.EyePos, 0, 0, 1000);
    ExpectAt(camera.RefPos, -1000, 0, 1000, 0.05f);
}

TEST(Camera, OrthographicVolumeIsCentredAndShiftedBySubPixels) {
    Camera camera;  // 40 by 40
    const Camera::Volume v = camera.ProjectionVolume(400, 200, 0, 0);
    EXPECT_EQ(v.kind, 1);
    EXPECT_DOUBLE_EQ(v.left, -20);
    EXPECT_DOUBLE_EQ(v.top, 20);
    EXPECT_FLOAT_EQ(float(v.nearPlane), 0.001f);
    EXPECT_DOUBLE_EQ(v.farPlane, 2000);
    // The shifts are in pixels and are converted with the volume's size per pixel: 2 * 40 / 400
    // and 1 * 40 / 200 both move the edge by 0.2, to -20.2.
    const Camera::Volume shifted = camera.ProjectionVolume(400, 200, 2, 1);
    EXPECT_DOUBLE_EQ(shifted.left, -20 - 2.0 * 40 / 400);
    EXPECT_DOUBLE_EQ(shifted.bottom, -20 - 1.0 * 40 / 200);
    const Camera::Volume empty = camera.ProjectionVolume(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(empty.left, -19);  // no viewport: shifts of 1
    // A projection type that is neither orthographic (1) nor perspective (2) yields kind 0.
    camera.ProjectType = 3;
    EXPECT_EQ(camera.ProjectionVolume(400, 200, 0, 0).kind, 0);
}

// A graph of a given box, for the scene container the perspective volume encloses.
class BoxGraph : public SceneGraph {
public:
    // With fails set, both GetBox overloads throw, because the indexed one forwards to the other.
    // The remaining overrides return fixed values to satisfy the interface.
    explicit BoxGraph(BoundingBox box, bool fails = false) : box_(box), fails_(fails) {}
    std::string ID() const override { return "C20001"; }
    bool Animation() const override { return false; }
    BoundingBox GetBox(int32_t) const override { return GetBox(); }
    BoundingBox GetBox() const override {
        if (fails_) throw std::runtime_error("no box");
        return box_;
    }
    int32_t GraphType() const override { return 0; }
    std::string ExpressX() const override { return {}; }
    std::string ExpressY() const override { return {}; }
    int32_t FunForm() const override { return 0; }
    int32_t CoordType() const override { return 0; }
    int32_t LineColor() const override { return 0; }

private:
    BoundingBox box_;
    bool fails_;
};

struct SceneCase {
    const char* name;
    bool hasGraph;
    BoundingBox box;
    bool fails;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class PerspectiveVolume : public testing::TestWithParam<SceneCase> {};

TEST_P(PerspectiveVolume, EnclosesTheSceneBetweenPositiveNearAndFarPlanes) {
    const SceneCase& c = GetParam();
    // The graph has to be in the container before the volume is requested, since the planes are
    // derived from the scene's box at that moment.
    if (c.hasGraph) Doc().sceneView->gScene.Graphs.Add(std::make_shared<BoxGraph>(c.box, c.fails), "C20001");
    Camera& camera = Doc().sceneView->gView;
    camera.ProjectType = 2;
    const Camera::Volume v = camera.ProjectionVolume(400, 300, 0, 0);
    EXPECT_EQ(v.kind, 2);
    EXPECT_GT(v.nearPlane, 0);
    EXPECT_LT(v.nearPlane, v.farPlane);
    // A graph whose box throws counts as no extent. The exception must not escape
    // ProjectionVolume, or the test would fail here.
    const double extent = c.hasGraph && !c.fails ? c.box.LargestExtent() : 0;
    // The margin around the point looked at, 1000 away, is at least 20. The small box thus needs a
    // near plane of at most 980 and a far plane of at least 1020. The box 6000 wide reaches behind
    // the eye, so near is bounded by 1 instead of a negative number, and far must be at least
    // 7000.
    EXPECT_LE(v.nearPlane, std::max(1000 - std::max(extent, 20.0), 1.0));
    EXPECT_GE(v.farPlane, 1000 + std::max(extent, 20.0));
    // The volume's size holds at the distance of the point looked at.
    EXPECT_NEAR(v.right / v.nearPlane * 1000, camera.VolWidth / 2, 1e-4);
    EXPECT_NEAR(v.top / v.nearPlane * 1000, camera.VolHeight / 2, 1e-4);
    // VolNear reads 0.01 in all four scenes, whatever near plane the volume received.
    EXPECT_FLOAT_EQ(camera.VolNear, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PerspectiveVolume,
    testing::Values(SceneCase{"no_graphs", false, {}, false}, SceneCase{"small", true, {-5, 5, 0, 1, 0, 1}, false},
                    SceneCase{"larger_than_the_eye_distance", true, {-3000, 3000, 0, 1, 0, 1}, false},
                    SceneCase{"graph_without_box", true, {}, true}));

TEST(SceneContainer, EmptyBoxIsInvertedAndSetsTheViewScales) {
    auto& view = *Doc().sceneView;
    // GetBox has a side effect on the view: on an empty scene it sets the scales to 1. Starting
    // from 3 makes that visible.
    view.gScaleX = view.gScaleY = view.gScaleZ = 3;
    const BoundingBox box = view.gScene.GetBox(0);
    // The huge minimum and the negative maximum are the neutral start for joining boxes: the first
    // graph's box replaces both. A default BoundingBox, by contrast, holds zeros.
    EXPECT_FLOAT_EQ(box.MinX, 9999999);
    EXPECT_FLOAT_EQ(box.MaxZ, -9999999);
    EXPECT_FALSE(box.IsValid());
    EXPECT_FLOAT_EQ(view.gScaleX, 1);
    EXPECT_FLOAT_EQ(view.gScaleZ, 1);
    EXPECT_FLOAT_EQ(BoundingBox{}.MaxY, 0);
}

TEST(SceneContainer, BoxJoinsTheGraphsAndAGraphsErrorReachesTheCaller) {
    auto& scene = Doc().sceneView->gScene;
    scene.Graphs.Add(std::make_shared<BoxGraph>(BoundingBox{-1, 2, 0, 5, -3, 0}), "a");
    scene.Graphs.Add(std::make_shared<BoxGraph>(BoundingBox{0, 4, -2, 1, 0, 1}), "b");
    const BoundingBox box = scene.GetBox(0);
    EXPECT_FLOAT_EQ(box.MinX, -1);
    EXPECT_FLOAT_EQ(box.MaxX, 4);
    EXPECT_FLOAT_EQ(box.MinY, -2);
    EXPECT_FLOAT_EQ(box.MaxY, 5);
    EXPECT_FLOAT_EQ(box.MinZ, -3);
    EXPECT_FLOAT_EQ(box.MaxZ, 1);
    // Unlike ProjectionVolume, the container passes a graph's exception on, so callers of GetBox
    // have to expect it.
    scene.Graphs.Add(std::make_shared<BoxGraph>(BoundingBox{}, true), "c");
    EXPECT_THROW(scene.GetBox(0), std::runtime_error);
    scene.ClearGraphs();
    EXPECT_EQ(scene.Graphs.count(), 0);
}

TEST(ViewDrags, ZoomAndMoveChangeTheCameraByTheCursorsMovement) {
    auto& view = *Doc().sceneView;
    view.ZoomByDrag(100, 70, 300);  // 30 pixels up: factor 0.9
    EXPECT_FLOAT_EQ(view.gView.VolHeight, 12 * 0.9f);
    // 350 pixels up on a canvas of 300 would give the factor 1 - 350 / 300, which is below zero,
    // and Zoom ignores such factors.
    view.ZoomByDrag(400, 50, 300);  // more than the canvas upwards: ignored
    EXPECT_FLOAT_EQ(view.gView.VolHeight, 12 * 0.9f);
    // The size is read after the zoom because a move is a fraction of the current volume. The drag
    // covers 40 / 400 and 30 / 300, a tenth each way.
    const float width = view.gView.VolWidth, height = view.gView.VolHeight;
    view.MoveByDrag(100, 100, 140, 70, 400, 300);  // right a tenth, up a tenth
    ExpectAt(view.gView.EyePos, -0.1f * width, -0.1f * height, 1000);
    ExpectAt(view.gView.RefPos, -0.1f * width, -0.1f * height, 0);
}

TEST(ViewDrags, RotationDragsTurnTheWorldRotationAboutTheirAxis) {
    struct Case {
        int32_t kind;
        Trackball::Vec4 axis;  // of the drag below
    };
    // A drag right and up across a 400 x 300 canvas.
    for (const Case& c : {Case{2, {0, 0, 1, 0}}, Case{3, {1, 0, 0, 0}}, Case{4, {0, -1, 0, 0}}}) {
        // Each kind starts from a fresh document, so the rotation left by the previous kind cannot
        // mix into CurQuat.
        Doc().Reset();
        auto& view = *Doc().sceneView;
        view.gRotType = c.kind;
        view.TurnByDrag(200, 150, 240, 120, 400, 300);
        EXPECT_TRUE(view.UseTrackball);
        const Trackball::Vec4 q = view.CurQuat;
        // The first three components of a rotation quaternion are the axis times the sine of half
        // the angle. Dividing by their length leaves the axis alone. The assertion after it
        // ensures that the drag turned something and that the division is not by almost zero.
        const float s = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        ASSERT_GT(s, 0.01f) << "kind " << c.kind;
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(q[i] / s, c.axis[i], 1e-5f) << "kind " << c.kind;
        // Once the trackball is in use, UpdateRotation derives the matrix from CurQuat, so it must
        // equal a direct conversion exactly.
        view.UpdateRotation();
        Trackball::Matrix16 m{};
        Trackball::QuatToMatrix(m, q);
        EXPECT_EQ(view.gRotMatrix, m);
    }
}

TEST(ViewDrags, AnglesGiveTheRotationUntilTheTrackballIsUsedAndTheIsoViewDropsIt) {
    auto& view = *Doc().sceneView;
    view.UpdateRotation();
    EXPECT_EQ(view.CurQuat, (Trackball::Vec4{0, 0, 0, 1}));
    // A new 3D document sets non-zero angles, from which UpdateRotation computes a rotation other
    // than the identity.
    view.NewDocument3D();
    view.UpdateRotation();
    const Trackball::Vec4 iso = view.CurQuat;
    EXPECT_NE(iso, (Trackball::Vec4{0, 0, 0, 1}));
    view.gRotType = 1;
    view.TurnByDrag(200, 150, 230, 150, 400, 300);
    view.gScene.RotYaw = 0;  // no longer consulted
    view.UpdateRotation();
    EXPECT_NE(view.CurQuat, iso);
    // IsoView has to do two things for the comparison to hold: restore the angles, as the yaw was
    // set to 0 above, and make UpdateRotation consult them again instead of the trackball.
    view.IsoView();
    view.UpdateRotation();
    EXPECT_EQ(view.CurQuat, iso);
}

}  // namespace
