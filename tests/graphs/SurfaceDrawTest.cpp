// What 3D graphs draw, read from pixels: colour maps, display models, translucency, clip planes, a
// space curve's tangent lines and an implicit sphere; and picking and box selection, also turned.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// Renders small graphs into a 64 x 64 context and judges them by pixel colour, then checks picking
// and box selection without drawing. In the drawing tests SetUp prepares the GL state, the graph
// is built and its display fields set, GetPoints samples it, and only then does Draw run; the
// background is white, so other colours count as drawn. The picking tests instead put matrices and
// a viewport in the document's canvas and query Pick and BoxSel.
class SurfaceDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        gl_.Clear();
        // as a frame's opening sets them: lit faces take their colour through the colour material
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHT0);
        // The tracked properties are chosen before tracking is enabled, because enabling copies
        // the current colour into them at once.
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    }
    void TearDown() override { Doc().Reset(); }

    // z = x/10 over -0.8..0.8 in both directions, shaded by the Rainbow map, lit by the colour alone
    // (a preset's highlight, under a light from the viewer, washes the colours out).
    static CSurface Ramp(int32_t material = 0) {
        CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x/10", 20, 20, "-0.8", "0.8", "-0.8", "0.8", 5,
                                     0xFF0000, 0x00FF00, material, 3, 2});
        s.FunForm = 2;
        s.DrawMode = 1;
        s.ColorName = "Rainbow";
        return s;
    }
    int Coloured() const { return gl_.Width() * gl_.Height() - gl_.CountPixels({255, 255, 255}, 2); }

    GlTestContext gl_{64, 64};
};

TEST_F(SurfaceDrawTest, RainbowAtTheLowAndHighPoints) {
    CSurface s = Ramp();
    ASSERT_TRUE(s.GetPoints());
    s.Draw();
    // Columns 8 and 55 are at about x = -0.73 and 0.73, just inside the ramp's ends, where z is
    // near its lowest and highest.
    const auto low = gl_.Pixel(8, 32), high = gl_.Pixel(55, 32);
    EXPECT_GT(low[2], 200) << "purple-blue at the low end";
    EXPECT_LT(low[1], 140);
    EXPECT_GT(high[0], 200) << "red at the high end";
    EXPECT_LT(high[1], 80);
    EXPECT_LT(high[2], 80);
}

TEST_F(SurfaceDrawTest, DisplayModelsDrawLess) {
    int coloured[3];
    for (int32_t show = 1; show <= 3; ++show) {
        // Each model starts from a blank picture; otherwise its count would include the pixels of
        // the one before.
        gl_.Clear();
        CSurface s = Ramp();
        s.Show = show;
        // At 6 steps a cell is 1.6 / 6 * 32, about 8.5 pixels wide; at 20 it would be 2.6.
        s.StepU = s.StepV = 6;  // cells wide enough for the grid's gaps on 64 pixels
        ASSERT_TRUE(s.GetPoints());
        s.Draw();
        coloured[show - 1] = Coloured();
    }
    EXPECT_LT(coloured[0], coloured[1]) << "points less than the grid";
    EXPECT_LT(coloured[1], coloured[2]) << "the grid less than the filled surface";
    EXPECT_GT(coloured[0], 0);
}

TEST_F(SurfaceDrawTest, TranslucencyUsesTheOpacityAndKeepsIt) {
    for (const int32_t material : {0, 1, 5}) {  // the colour material, a preset, the glowing preset
        std::array<uint8_t, 3> pixel[2];
        for (const bool translucent : {false, true}) {
            gl_.Clear();
            CSurface s = Ramp(material);
            s.ShowTrans = translucent;
            s.TransAlpha = 0.3f;
            ASSERT_TRUE(s.GetPoints());
            s.Draw();
            // The bool is the index: 0 holds the opaque pixel, 1 the translucent one.
            pixel[translucent] = gl_.Pixel(20, 32);
            EXPECT_FLOAT_EQ(s.TransAlpha, 0.3f) << "drawing never writes the opacity";
        }
        // A surface not drawn at all would leave white and could pass the lighter test below, so
        // white is ruled out first.
        EXPECT_NE(pixel[1], (std::array<uint8_t, 3>{255, 255, 255})) << material << ": drawn";
        int lighter = 0;
        for (int c = 0; c < 3; ++c) lighter += int(pixel[1][c]) - int(pixel[0][c]);
        EXPECT_GT(lighter, 60) << material << ": the white behind shows through";
    }
}

TEST_F(SurfaceDrawTest, ClipPlanesKeepABandOfY) {
    CSurface s = Ramp();
    s.Clip = true;
    s.ClipMinZ = -0.2f;
    s.ClipMaxZ = 0.2f;
    ASSERT_TRUE(s.GetPoints());
    s.Draw();
    EXPECT_NE(gl_.Pixel(32, 32), (std::array<uint8_t, 3>{255, 255, 255}));
    // Rows 56 and 8 are at y of about 0.77 and -0.73, still within the surface's 0.8 but outside
    // the band of 0.2, so white here comes from the clipping.
    EXPECT_EQ(gl_.Pixel(32, 56), (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(gl_.Pixel(32, 8), (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST_F(SurfaceDrawTest, SpaceCurveWithTangentLines) {
    CSurface s = CSurface::Init({"C30001", "", 1, 3, "", "", "x", 10, 1, "-0.8", "0", "0", "1", 0, 0x0000FF});
    s.FunForm = 2;
    s.DrawMode = 1;
    s.ShowTangent = true;
    s.TangentNum = 2;
    s.TangentX.Set(1, "-0.5");
    s.TangentX.Set(2, "0.5");  // beyond the curve's range: every position is drawn
    ASSERT_TRUE(s.GetPoints());
    glRotatef(-90, 1, 0, 0);  // z up the screen: the curve's plane faces the viewer
    s.Draw();
    glLoadIdentity();
    EXPECT_GT(gl_.CountPixels({255, 0, 0}, 40), 5) << "the curve";
    EXPECT_GT(gl_.CountPixels({0, 255, 0}, 40), 5) << "the tangents";
    // only the second tangent, from (-0.5, -0.5) to (1.5, 1.5), reaches the top right corner
    int right = 0;
    // Pixel 52 is at about 0.64. The first tangent reaches 1 beyond its position -0.5, to 0.5 or
    // pixel 48, and so stays out of this square.
    for (int x = 52; x < 64; ++x)
        for (int y = 52; y < 64; ++y) right += gl_.Pixel(x, y)[1] > 200 && gl_.Pixel(x, y)[0] < 80;
    EXPECT_GT(right, 3);
}

TEST_F(SurfaceDrawTest, ImplicitSphere) {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x^2+y^2+z^2-0.5", "y", "z", 12, 12, "-1", "1", "-1", "1", 4, 0,
                                 0x0000FF, 5});
    s.FunForm = 1;
    s.MinW = -1;
    s.MaxW = 1;
    s.StepW = 12;
    s.DrawMode = 1;
    s.Show = 3;
    s.Smoothness = 3;
    ASSERT_TRUE(s.GetPoints());
    s.Draw();
    EXPECT_GT(gl_.Pixel(32, 32)[0], 150) << "red at the centre";
    // The sphere's radius is the root of 0.5, about 0.71, so this pixel, at about -0.92 both ways,
    // is outside it.
    EXPECT_EQ(gl_.Pixel(2, 2), (std::array<uint8_t, 3>{255, 255, 255}));
}

class SurfacePickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        CanvasState& canvas = Doc().canvas;
        canvas.modelview = CanvasState::kIdentity;
        canvas.projection = CanvasState::kIdentity;
        // With identity matrices -1..1 covers the 100 pixels, so a coordinate x lands at 50 + 50x.
        canvas.viewport = {0, 0, 100, 100};
    }
    void TearDown() override { Doc().Reset(); }
    static Position At(float x, float y, float z) {
        Position p;
        p.SetCoordinates(x, y, z);
        return p;
    }
};

TEST_F(SurfacePickTest, PickCurvesSurfacesAndImplicitSurfaces) {
    CSurface curve = CSurface::Init({"C30001", "", 1, 3, "u", "0", "0", 4, 1, "0.5", "0.9", "0", "1"});
    curve.FunForm = 3;
    CSurface plane = CSurface::Init({"SF0002", "", 2, 3, "x", "y", "0", 4, 4, "-1", "1", "-1", "1"});
    plane.FunForm = 2;
    CSurface sphere = CSurface::Init({"SF0003", "", 2, 3, "x^2+y^2+z^2-1", "y", "z", 8, 8, "-1.5", "1.5", "-1.5", "1.5"});
    sphere.FunForm = 1;
    sphere.MinW = -1.5f;
    sphere.MaxW = 1.5f;
    sphere.StepW = 8;
    // The loop goes over pointers so that the graphs themselves are sampled, not copies; the cases
    // below refer to them.
    for (CSurface* s : {&curve, &plane, &sphere}) ASSERT_TRUE(s->GetPoints());
    struct Case {
        const CSurface* graph;
        float x, y;
        bool hit;
    };
    // The sphere's miss is 1.84 from the centre: inside the sampled range of 1.5 each way, but
    // beyond the radius of 1. The plane's miss lies past its edge at x = 1.
    const Case cases[] = {{&curve, 0.7f, 0, true},   {&curve, 0.7f, 0.5f, false}, {&curve, 0.2f, 0, false},
                          {&plane, 0.3f, -0.6f, true}, {&plane, 1.5f, 0, false},     {&sphere, 0.2f, 0.1f, true},
                          {&sphere, 1.3f, 1.3f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.graph->Pick(At(c.x, c.y, 0), At(c.x, c.y, 10), At(c.x, c.y, -10)), c.hit)
            << c.graph->ID << " at " << c.x << ", " << c.y;
}

TEST_F(SurfacePickTest, BoxSelInATurnedView) {
    CSurface curve = CSurface::Init({"C30001", "", 1, 3, "u", "0", "0", 4, 1, "0.5", "0.9", "0", "1"});
    curve.FunForm = 3;
    ASSERT_TRUE(curve.GetPoints());
    // The curve covers pixels 75 to 95 at height 50, inside this box and clear of the next one.
    EXPECT_TRUE(curve.BoxSel(70, 45, 100, 55));
    EXPECT_FALSE(curve.BoxSel(45, 45, 55, 55));
    // The turn lays the x axis along the view, so the whole curve falls on pixel (50, 50) and the
    // two answers swap.
    Doc().canvas.SetRotation({0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});  // a quarter turn about y
    EXPECT_FALSE(curve.BoxSel(70, 45, 100, 55));
    EXPECT_TRUE(curve.BoxSel(55, 55, 45, 45)) << "corners in either order";
}

}  // namespace
