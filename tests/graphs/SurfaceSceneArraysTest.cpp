// Graphs in the scene's arrays: kept up to date change by change they show the pixels of arrays
// built from nothing, and an update emits again only the graph that changed.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "scene/SceneArrays.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps one set of scene arrays up to date through a run of document changes and compares its
// picture with that of arrays rebuilt from nothing, then checks how many graphs an update emits.
// Add returns the document's own graph, tests change it in place, and ExpectKeptAsBuilt updates
// kept_, rebuilds a second set and renders both in the same context. kept_ lives through the whole
// test, so each step starts from what the earlier ones left. Pictures are squares of this many
// pixels a side.
constexpr int kPixels = 96;

class SurfaceSceneArraysTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so nothing is drawn
        // without a context.
        ASSERT_TRUE(gl_.IsValid());
        Doc().Reset();
    }
    void TearDown() override { Doc().Reset(); }

    // The arrays drawn as a frame draws them, turned, under a view of the cube -2..2.
    std::vector<uint8_t> Render(const SceneArrays& arrays) {
        gl_.Clear(0.95f, 0.95f, 0.9f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(35, 1, 0.6f, 0.2f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
        arrays.Draw();
        glFinish();
        std::vector<uint8_t> rgba(size_t(kPixels) * kPixels * 4);
        // Four bytes a pixel keep every row a multiple of 4 bytes, the default pack alignment, so
        // the rows arrive without padding and fill the buffer exactly.
        glReadPixels(0, 0, kPixels, kPixels, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // The update has to come first: it is the step under test, and the rebuilt arrays only supply
    // the expected picture of the same document state.
    void ExpectKeptAsBuilt(const std::string& step) {
        kept_.Update();
        SceneArrays built;
        built.Rebuild();
        const std::vector<uint8_t> expected = Render(built);
        const std::vector<uint8_t> drawn = Render(kept_);
        size_t differing = 0, background = 0;
        for (size_t i = 0; i < drawn.size(); i += 4) {
            // Only red, green and blue are compared; the range ends 3 bytes after i, which leaves
            // alpha out.
            differing += !std::equal(drawn.begin() + long(i), drawn.begin() + long(i) + 3, expected.begin() + long(i));
            // These are the bytes of the clear colour in Render: 0.95 * 255 = 242.25 gives 242 and
            // 0.9 * 255 = 229.5 gives 230. Change both places together, or the check for an empty
            // picture stops working.
            background += expected[i] == 242 && expected[i + 1] == 242 && expected[i + 2] == 230;
        }
        EXPECT_EQ(differing, 0u) << step;
        EXPECT_LT(background, size_t(kPixels) * kPixels) << step << ": something is drawn";
    }

    // The collection keeps a copy without samples, so GetPoints is called on the stored graph and
    // not on the argument. Later changes must go through the returned pointer.
    static std::shared_ptr<CSurface> Add(CSurface graph) {
        graph.DrawMode = 1;
        auto added = Doc().gSurfaces.Add(graph, graph.ID);
        EXPECT_TRUE(added->GetPoints());
        return added;
    }

    // Declared before kept_ and so destroyed after it: the context is still there while the arrays
    // go away.
    GlTestContext gl_{kPixels, kPixels};
    SceneArrays kept_;
};

TEST_F(SurfaceSceneArraysTest, UpdatesShowWhatARebuildShows) {
    CSurface ramp = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "x*y/2", 12, 12, "-1", "1", "-1", "1", 5, 0xFF0000,
                                    0x00FF00, 0, 3, 2});
    ramp.FunForm = 2;
    ramp.ColorName = "Rainbow";
    ramp.ShowTangent = true;
    ramp.TangentNum = 1;
    ramp.TangentX.Set(1, "k");
    ramp.TangentY.Set(1, "0");
    CSurface sphere = CSurface::Init({"SF0002", "", 2, 3, "x^2+y^2+z^2-0.3", "y", "z", 8, 8, "-1", "1", "-1", "1", 4, 0,
                                      0x0000FF, 5, 3, 3});
    sphere.FunForm = 1;
    sphere.MinW = -1;
    sphere.MaxW = 1;
    sphere.StepW = 8;
    CSurface helix = CSurface::Init({"C30003", "", 1, 3, "cos(u)", "sin(u)", "u/5", 40, 1, "0", "6", "0", "1", 0, 0xFF});
    helix.FunForm = 3;
    Doc().gNotes.Add("N0001", 0, 0, 2, "k", 1, "", "", "", "N0001")->Value = 0.5f;

    const auto r = Add(ramp);
    const auto s = Add(sphere);
    const auto h = Add(helix);
    // The changes add up in this order. A new step count needs GetPoints to take effect, while the
    // change of k touches no graph at all: the update has to notice it through the ramp's tangent
    // position, whose text is "k".
    const std::function<void()> steps[] = {
        [] {},
        [&] { r->FillStyle = 1; },
        [&] { s->Material = 1; },
        [&] { h->FirstColor = 0xFF00; },
        [&] { r->StepU = 6, r->GetPoints(); },
        [&] { Doc().gNotes.Item("N0001")->Value = -0.5f; },
        [&] { r->Show = 2; },
        [&] { r->ShowTrans = true, r->TransAlpha = 0.4f; },
        [&] { r->Clip = true, r->ClipMinZ = -0.3f, r->ClipMaxZ = 0.3f; },
        [&] { s->Hide = true; },
        [&] { Doc().gSurfaces.Remove("C30003"); },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        ExpectKeptAsBuilt("step " + std::to_string(step++));
    }
}

TEST_F(SurfaceSceneArraysTest, AnUpdateEmitsOnlyTheGraphThatChanged) {
    CSurface plane = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "0", 6, 6, "-1", "1", "-1", "1", 4, 0, 0xFF, 0, 3, 2});
    plane.FunForm = 2;
    // A copy with its own ID, since graphs are added under it; otherwise the two are alike.
    CSurface other = plane;
    other.ID = "SF0002";
    const auto p = Add(plane);
    Add(other);
    kept_.Update();
    // The second update finds nothing to do, and its count of 0 shows that Emitted() tells of the
    // latest update, not of a running total.
    kept_.Update();
    EXPECT_EQ(kept_.Emitted(), 0u) << "nothing changed";
    p->SecondColor = 0xFF00;
    kept_.Update();
    EXPECT_EQ(kept_.Emitted(), 1u);
    const auto mesh = p->Mesh();
    kept_.Update();
    EXPECT_EQ(p->Mesh(), mesh) << "an unchanged graph keeps its mesh";
    // No field has changed, so the new mesh must come from the sampling itself.
    p->GetPoints();
    EXPECT_NE(p->Mesh(), mesh) << "a new sampling makes a new one";
}

}  // namespace
