// What swept surfaces draw, read from pixels and from their meshes: the colour map over the height,
// the display models, a texture, a swept point's path by its look, the state a selected surface
// leaves for what follows, seams, colour names, and picking.
#include "derived/SweptTestSupport.h"
#include "graphs/SurfaceMesh.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace derivedtest;

namespace {

// Reads the cone from above on a canvas that shows -1..1, so x falls at pixel (x + 1) * 32: the
// low rim at 0.9 near column 61 and the top rim at 0.1 near column 35. On the canopy the height is
// 0.9 less the distance from the axis.
class SweptSurfaceDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        Doc().Reset();
        gl_.Clear();
        glEnable(GL_DEPTH_TEST);
        // the canopy of a cone about the z axis: from (0.9, 0, 0) up to (0.1, 0, 0.8), seen from above
        AddFreePoint("PT0001", 0.9f, 0, 0);
        AddFreePoint("PT0002", 0.1f, 0, 0.8f);
        AddFreePoint("PT0003", 0, 0, -1);
        AddFreePoint("PT0004", 0, 0, 1);
        Segment("LN0005", "PT0001", "PT0002");
        Segment("LN0006", "PT0003", "PT0004");
    }
    void TearDown() override { Doc().Reset(); }

    // Adds the cone to the document and builds its grid, ready to draw. It uses EXPECT_TRUE since
    // gtest's ASSERT macros return without a value and cannot stand in a function that returns
    // one.
    std::shared_ptr<CRotationSurface> Cone(const std::string& id = "SR0010") {
        auto s = Rotation(id, "LN0006", "LN0005", "2*pi");
        EXPECT_TRUE(s->GetPoints());
        return s;
    }
    // Counts the pixels that differ from the white background by more than 2, a measure of the
    // area drawn.
    int Coloured() const { return gl_.Width() * gl_.Height() - gl_.CountPixels({255, 255, 255}, 2); }

    GlTestContext gl_{64, 64};
};

TEST_F(SweptSurfaceDrawTest, RainbowOverTheHeight) {
    Cone()->Draw();
    // Column 60 is x = 0.89, at a height of about 0.01, and column 36 is x = 0.14, at about 0.76.
    // They are close to the two ends of the colour map.
    const auto low = gl_.Pixel(60, 32), high = gl_.Pixel(36, 32);
    EXPECT_GT(low[2], 200) << "the purple-blue of the low rim";
    EXPECT_LT(low[1], 140);
    EXPECT_GT(high[0], 200) << "red at the top";
    EXPECT_LT(high[2], 80);
    EXPECT_EQ(gl_.Pixel(32, 32), (std::array<uint8_t, 3>{255, 255, 255})) << "the hole at the top";
}

TEST_F(SweptSurfaceDrawTest, DisplayModelsDrawLess) {
    int coloured[3];
    for (int32_t show = 1; show <= 3; ++show) {
        gl_.Clear();
        auto s = Cone();
        s->Show = show;
        // Cone() has already built 30 steps, so the grid must be rebuilt after this change. With
        // only 8 steps the points and lines lie far enough apart on 64 pixels for the three models
        // to differ clearly.
        s->StepV = 8;
        ASSERT_TRUE(s->GetPoints());
        s->Draw();
        coloured[show - 1] = Coloured();
        Doc().gRotationSurfaces.Remove(s->ID);
    }
    EXPECT_GT(coloured[0], 0);
    EXPECT_LT(coloured[0], coloured[1]) << "points less than the grid";
    EXPECT_LT(coloured[1], coloured[2]) << "the grid less than the faces";
}

// A selected surface is drawn as its grid, and the surface drawn after it is filled again.
TEST_F(SweptSurfaceDrawTest, ASelectedSurfaceLeavesNoWireframeBehind) {
    auto alone = Cone();
    alone->Draw();
    const int filled = Coloured();
    Doc().gRotationSurfaces.Remove(alone->ID);
    gl_.Clear();
    AddFreePoint("PT0011", -0.5f, 0, 0);
    AddFreePoint("PT0012", 0.5f, 0, 0);
    Segment("LN0013", "PT0011", "PT0012");
    // DrawMode 2 below marks it as selected. Its Draw is called directly and the canvas is cleared
    // afterwards, so it can affect the second cone only through the GL state it leaves.
    auto selected = Rotation("SR0014", "LN0006", "LN0013", "0.3");  // a thin fan far below the cone
    selected->DrawMode = 2;
    ASSERT_TRUE(selected->GetPoints());
    selected->Draw();
    // GL answers with two values, for front and back faces, so the array needs both places.
    GLint mode[2];
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_FILL) << "the polygon mode is restored";
    gl_.Clear();
    Cone("SR0015")->Draw();
    // The same cone drawn alone gave this count, so a cone drawn as wireframe would fall short of
    // it.
    EXPECT_EQ(Coloured(), filled);
}

TEST_F(SweptSurfaceDrawTest, TheTextureShowsOnTheFaces) {
    // The folder and its picture are deleted when this object goes out of scope, so it has to
    // outlive the Draw that loads the texture.
    QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString path = folder.filePath("green.png");
    ASSERT_TRUE(picture.save(path));
    auto s = Cone();
    s->FillStyle = 4;
    s->SecondColor = 0xFFFFFF;  // white faces: the texture's colour alone
    s->ShowTex = true;
    s->TexName = path.toStdString();
    s->Draw();
    // Column 52 is x = 0.64, on the canopy between the rims.
    const auto pixel = gl_.Pixel(52, 32);
    EXPECT_LT(pixel[0], 60);
    EXPECT_GT(pixel[1], 200);
    EXPECT_LT(pixel[2], 60);
}

// Look 1 takes the surface's FirstColor, while looks 2 and 4 give red and green whatever that
// colour is.
TEST_F(SweptSurfaceDrawTest, ASweptPointDrawsItsPathByItsLook) {
    const struct {
        int32_t look;
        std::array<uint8_t, 3> colour;
    } cases[] = {{1, {0, 0, 255}}, {2, {255, 0, 0}}, {4, {0, 255, 0}}};
    for (const auto& c : cases) {
        gl_.Clear();
        auto s = Rotation("SR0010", "LN0006", "PT0001", "2*pi");
        s->FirstColor = 0xFF0000;  // blue
        s->DrawMode = c.look;
        ASSERT_TRUE(s->GetPoints());
        s->Draw();
        // The orbit has radius 0.9, about 29 pixels, and so is some 180 pixels long; 40 leaves
        // ample room for smoothed edges. The white centre checked next shows that the path is a
        // line and not a filled disc.
        EXPECT_GT(gl_.CountPixels(c.colour, 60), 40) << c.look << ": the orbit";
        EXPECT_EQ(gl_.Pixel(32, 32), (std::array<uint8_t, 3>{255, 255, 255}));
        Doc().gRotationSurfaces.Remove("SR0010");
    }
    // Moves the point from x = 0.9 to -0.9. One step gives a path of two vertices in a single run.
    auto e = Extrusion("SS0010", "PT0001", "-1.8", "0", "0");
    ASSERT_TRUE(e->GetPoints());
    const auto mesh = e->Mesh();
    ASSERT_EQ(mesh->runs.size(), 1u);
    EXPECT_EQ(mesh->runs[0].Count(), 2u) << "one segment to the moved point";
}

TEST_F(SweptSurfaceDrawTest, AFullTurnMergesItsSeamAndUnknownMapsAreTheRainbow) {
    auto s = Cone();
    const auto mesh = s->Mesh();
    ASSERT_EQ(mesh->runs.size(), 1u);
    const SurfaceMesh::Run& run = mesh->runs[0];
    // One step along the segment and 30 around make 30 cells, each with four corners of its own.
    ASSERT_EQ(run.Count(), size_t(4 * 30));
    // the first cell's corner on row 0 and the last cell's corner on row 30 are one node of the seam
    const float* first = &run.normals[0];
    // Normals take three floats per corner: cell 29, corner 3 is corner 119 and starts at index
    // 357. Unless the two ends of the turn were merged, these normals would differ and the shading
    // would show a seam.
    const float* last = &run.normals[3 * (4 * 29 + 3)];
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(first[c], last[c], 1e-5);
    EXPECT_NEAR(std::hypot(first[0], first[1], first[2]), 1, 1e-5);

    // A leading blank or "@" is not stripped, and the empty name counts as unknown too. The
    // colours are compared with those of the first mesh, made with the default map.
    for (const char* name : {"", "nonsense", " Rainbow", "@rainbow"}) {
        s->ColorName = name;
        EXPECT_EQ(s->Mesh()->runs[0].rgba, run.rgba) << "'" << name << "' colours as the rainbow";
    }
    // A known name must change the colours; otherwise the loop above would pass even if ColorName
    // were ignored.
    s->ColorName = "grey";
    EXPECT_NE(s->Mesh()->runs[0].rgba, run.rgba);
}

// Save writes the fields out as text, so comparing the text before and after covers all recorded
// fields at once. The empty colour name matters because drawing falls back to the rainbow for it
// and must not store that choice.
TEST_F(SweptSurfaceDrawTest, DrawingWritesNoField) {
    auto s = Cone();
    s->TransAlpha = 0.3f;
    s->ColorName = "";
    const std::string before = s->Save();
    s->Draw();
    EXPECT_EQ(s->Save(), before);
}

TEST_F(SweptSurfaceDrawTest, PickingTheCellsOrThePath) {
    auto cylinder = Extrusion("SS0020", "PT0001", "0", "0", "1");  // a point's path: the segment up
    ASSERT_TRUE(cylinder->GetPoints());
    Position p, b, e;
    // The pick ray runs from b to e, with p on it. Parallel to y at x = 0.9 and z = 0.5 it meets
    // the middle of the path; moved to x = 0.5 it passes 0.4 away and must miss.
    p.SetCoordinates(0.9f, 0, 0.5f);
    b.SetCoordinates(0.9f, -5, 0.5f);
    e.SetCoordinates(0.9f, 5, 0.5f);
    EXPECT_TRUE(cylinder->Pick(p, b, e));
    p.SetCoordinates(0.5f, 0, 0.5f);
    b.SetCoordinates(0.5f, -5, 0.5f);
    e.SetCoordinates(0.5f, 5, 0.5f);
    EXPECT_FALSE(cylinder->Pick(p, b, e));

    auto cone = Cone();
    // At x = 0.5 the canopy is 0.9 - 0.5 = 0.4 high, so p lies on it. The later ray along the axis
    // stays inside the hole of radius 0.1.
    p.SetCoordinates(0.5f, 0, 0.4f);  // on the canopy, straight above
    b.SetCoordinates(0.5f, 0, 5);
    e.SetCoordinates(0.5f, 0, -5);
    EXPECT_TRUE(cone->Pick(p, b, e));
    p.SetCoordinates(0, 0, 0);
    b.SetCoordinates(0, 0, 5);
    e.SetCoordinates(0, 0, -5);
    EXPECT_FALSE(cone->Pick(p, b, e)) << "through the hole at the top";
    // Even a box far larger than the canvas does not select the surface.
    EXPECT_FALSE(cone->BoxSel(-1000, -1000, 1000, 1000));
}

}  // namespace
