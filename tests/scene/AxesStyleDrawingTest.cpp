// The axes style on the canvas, from pixels: the untouched style draws the frames the fixed
// furniture drew, and each 2D setting (axis colour, width, pi ticks, primary and secondary grid,
// background, none of them in 3D) and each 3D one (axis colour, panels on the far sides of the box,
// their grid directions, label counts, titles) changes what it should.
#include "SceneFixture.h"

#include "scene/AxesDrawing.h"
#include "scene/AxisStyle.h"
#include "scene/GLFonts.h"
#include "support/GlFeedback.h"
#include "support/GlTestContext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace SceneTest {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kRedColour = 255, kBlueColour = 255 * 65536, kMagentaColour = 255 + 255 * 65536;

// Lines are smoothed into what lies under them, so pixels are told by their hue.
using Hue = std::function<bool(Rgb)>;
const Hue kInk = [](Rgb p) { return p[0] < 160 && p[1] < 160 && p[2] < 160; };
const Hue kPaper = [](Rgb p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; };
const Hue kReddish = [](Rgb p) { return p[0] > p[1] + 60 && p[0] > p[2] + 60; };
const Hue kBluish = [](Rgb p) { return p[2] > p[0] + 60 && p[2] > p[1] + 60; };
const Hue kMagentaish = [](Rgb p) { return p[0] > p[1] + 60 && p[2] > p[1] + 60; };
const Hue kHalfBlue = [](Rgb p) { return std::abs(p[0] - 128) < 40 && std::abs(p[1] - 128) < 40 && p[2] > 220; };

class AxesStyleDrawingTest : public SceneCanvasTest {
protected:
    static AxisStyle& Style() { return Doc().sceneView->gAxis; }

    // FNV-1a over the frame's pixels.
    uint64_t Digest() const {
        uint64_t hash = 1469598103934665603ull;
        for (const uint8_t byte : ReadAll()) hash = (hash ^ byte) * 1099511628211ull;
        return hash;
    }

    // Some pixel within radius of w has the hue.
    bool Near(WindowPoint w, const Hue& hue, int radius = 1) const {
        for (int y = int(w.y) - radius; y <= int(w.y) + radius; ++y)
            for (int x = int(w.x) - radius; x <= int(w.x) + radius; ++x)
                if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && hue(Pixel(x, y))) return true;
        return false;
    }

    // Pixels of the column through a scene point that are not white, within radius rows.
    int InkedRows(WindowPoint w, int radius) const {
        int n = 0;
        for (int y = int(w.y) - radius; y <= int(w.y) + radius; ++y) n += kInk(Pixel(int(w.x), y));
        return n;
    }
};

// The frames of the start-up style, a 2D and a 3D document with grid, axes and a point, as the
// fixed furniture drew them before the style was drawn.
TEST_F(AxesStyleDrawingTest, TheUntouchedStyleDrawsTheFramesOfTheFixedFurniture) {
    struct Case {
        int32_t dimType;
        uint64_t digest;
    };
    for (const Case& c : {Case{1, 0x6966a889f703b347ull}, Case{3, 0xa4a47d7de0e90fcdull}}) {
        SCOPED_TRACE(c.dimType);
        NewDocument(c.dimType, true);
        AddPoint(2, 3, 0, "A");
        Frame();
        EXPECT_EQ(Digest(), c.digest) << std::hex << Digest();
    }
}

// Each 2D setting, from the start-up style, shows where it should and leaves what it should not
// touch: probes are scene points whose pixels must (or must not) be near a colour.
TEST_F(AxesStyleDrawingTest, EachTwoDimensionalSettingChangesWhatItShould) {
    struct Probe {
        double x, y;
        Hue hue;
        bool expected;
    };
    struct Case {
        const char* setting;
        std::function<void(AxisStyle&)> set;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"untouched", [](AxisStyle&) {},
         {{4.5, 0, kInk, true}, {0, 2.5, kInk, true}, {2, 2.5, kPaper, true}, {-7.8, 5.8, kPaper, true}}},
        {"axis colour", [](AxisStyle& s) { s.AxisColor = kRedColour; },
         {{4.5, 0, kReddish, true}, {0, 2.5, kReddish, true}, {4.5, 0, kInk, false}}},
        // Start-up scales give steps of 2 in x and y: primary lines at even, secondary at odd units.
        {"primary grid", [](AxisStyle& s) { s.ShowprimaryGrid = true; s.PriGridColor = kBlueColour; },
         {{2, 2.5, kBluish, true}, {-6, 4.5, kBluish, true}, {3.5, 4, kBluish, true}, {3, 2.5, kBluish, false}}},
        {"secondary grid", [](AxisStyle& s) { s.ShowSecondaryGrid = true; s.SecGridColor = kMagentaColour; },
         {{3, 2.5, kMagentaish, true}, {2.5, 5, kMagentaish, true}, {2, 2.5, kMagentaish, false}}},
        {"grids under a point", [](AxisStyle& s) { s.ShowprimaryGrid = true; s.PriGridColor = kBlueColour; },
         {{2, 3, kReddish, true}}},
        {"flat background", [](AxisStyle& s) { s.ShowBackground = true; s.BackStyle = 1; s.BackColor = kBlueColour; },
         {{-7.8, 5.8, kBluish, true}, {7.8, -5.8, kBluish, true}, {4.5, 0, kInk, true}}},
        {"gradient to the right",
         [](AxisStyle& s) { s.ShowBackground = true; s.BackStyle = 2; s.BackColor = kBlueColour; s.BackColor2 = 0xFFFFFF; },
         {{-7.95, 3, kBluish, true}, {7.95, 3, kPaper, true}, {0.5, 5.5, kHalfBlue, true}}},
        {"gradient to the left",
         [](AxisStyle& s) { s.ShowBackground = true; s.BackStyle = 11; s.BackColor = kBlueColour; s.BackColor2 = 0xFFFFFF; },
         {{-7.95, 3, kPaper, true}, {7.95, 3, kBluish, true}}},
        {"background under the grid and the point",
         [](AxisStyle& s) {
             s.ShowBackground = true;
             s.BackStyle = 1;
             s.BackColor = kBlueColour;
             s.ShowprimaryGrid = true;
             s.PriGridColor = kMagentaColour;
         },
         {{2, 2.5, kMagentaish, true}, {2, 3, kReddish, true}, {4.5, 0, kInk, true}}},
    };
    NewDocument(1, false);
    AddPoint(2, 3, 0);
    const AxisStyle startUp = Style();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Style() = startUp;
        c.set(Style());
        Frame();
        for (const Probe& p : c.probes) {
            const WindowPoint w = Projected(p.x, p.y, 0);
            EXPECT_EQ(Near(w, p.hue), p.expected) << p.x << "," << p.y;
        }
    }
}

// The axis width widens both axes; ticks keep one pixel.
TEST_F(AxesStyleDrawingTest, TheAxisWidthWidensTheAxes) {
    NewDocument(1, false);
    Frame();
    const int thin = InkedRows(Projected(4.5, 0, 0), 6);
    Style().AxisWidth = 4;
    Frame();
    const int wide = InkedRows(Projected(4.5, 0, 0), 6);
    EXPECT_LE(thin, 2);
    EXPECT_GE(wide, 4);
}

// Pi ticks stand at halves of pi (none at the whole units that are not), in 2D only.
TEST_F(AxesStyleDrawingTest, PiTicksStandAtHalvesOfPi) {
    for (const bool pi : {false, true}) {
        SCOPED_TRACE(pi);
        NewDocument(1, false);
        Style().ShowPI = pi;
        Frame();
        for (const double x : {kPi / 2, kPi, 3 * kPi / 2, -kPi, -5 * kPi / 2})
            EXPECT_EQ(DarkPixelsNear(Projected(x, 0.12, 0), 1) > 0, pi) << x;
        for (const double x : {1.0, 3.0, -3.0, 5.0})
            EXPECT_EQ(DarkPixelsNear(Projected(x, 0.12, 0), 1) > 0, !pi) << x;
    }
}

// The 3D axes take the style's colour; the panels show only in panel style and are drawn on the
// far sides of the box, lit in their colour.
TEST_F(AxesStyleDrawingTest, ThreeDimensionalAxesTakeTheColourAndPanelsShowInPanelStyle) {
    NewDocument(3, false);
    Style().AxisColor = kRedColour;
    Frame();
    EXPECT_TRUE(Near(Projected(4.5, 0, 0), kReddish)) << "x axis";
    EXPECT_TRUE(Near(Projected(0, 0, 3.5), kReddish)) << "z axis";

    const auto reddish = [&] {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                n += kReddish(Pixel(x, y));
            }
        return n;
    };
    const int axesOnly = reddish();
    Style().ShowXYPanel = true;
    Style().XYPanelColor = kRedColour;
    Style().AxisStyle = AxisStyle::kLineStyle;
    Frame();
    EXPECT_EQ(reddish(), axesOnly) << "no panels in line style";
    Style().AxisStyle = AxisStyle::kPanelStyle;
    Frame();
    EXPECT_GT(reddish(), axesOnly + 5000) << "the floor panel";
}

// The 2D background and grids belong to 2D documents: a 3D one draws the frame it draws without them.
TEST_F(AxesStyleDrawingTest, AThreeDimensionalDocumentDrawsNoTwoDimensionalBackgroundOrGrids) {
    const auto set2D = [](AxisStyle& s) {
        s.ShowBackground = true;
        s.BackStyle = AxisStyle::kFlatBackground;
        s.BackColor = kBlueColour;
        s.ShowprimaryGrid = s.ShowSecondaryGrid = true;
        s.PriGridColor = s.SecGridColor = kMagentaColour;
    };
    NewDocument(3, false);
    AddPoint(2, 3, 0);
    Frame();
    const uint64_t without = Digest();
    set2D(Style());
    Frame();
    EXPECT_EQ(Digest(), without) << std::hex << Digest();
    // The same style in 2D shows both.
    NewDocument(1, false);
    set2D(Style());
    Frame();
    EXPECT_TRUE(Near(Projected(-7.8, 5.8, 0), kBluish));
    EXPECT_TRUE(Near(Projected(2, 2.5, 0), kMagentaish));
}

// Each panel stands on the far side of the box from the eye, whichever side the eye looks from: it
// shows, and a point at the box's centre shows in front of it (a panel on the near side would hide
// the point, seen along its axis as here).
TEST_F(AxesStyleDrawingTest, PanelsStandOnTheFarSideOfTheBoxFromTheEye) {
    enum PanelShown { kXY, kXZ, kYZ };
    struct Case {
        const char* view;
        float roll, pitch, yaw;
        PanelShown panel;
    };
    const Case cases[] = {
        {"from above", 0, 25, 0, kXY},         {"from below", 0, 155, 0, kXY},
        {"from one side of y", 0, 70, 0, kXZ},  {"from the other side of y", 0, -70, 0, kXZ},
        {"from one side of x", 0, 20, 70, kYZ}, {"from the other side of x", 0, 20, -70, kYZ},
    };
    NewDocument(3, false);
    AddPoint(0, 0, 0);
    Style().AxisStyle = AxisStyle::kPanelStyle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        SceneContents& scene = Doc().sceneView->gScene;
        scene.RotRoll = c.roll;
        scene.RotPitch = c.pitch;
        scene.RotYaw = c.yaw;
        AxisStyle& s = Style();
        s.ShowXYPanel = s.ShowXZPanel = s.ShowYZPanel = false;
        Frame();
        const std::vector<uint8_t> without = ReadAll();
        s.ShowXYPanel = c.panel == kXY;
        s.ShowXZPanel = c.panel == kXZ;
        s.ShowYZPanel = c.panel == kYZ;
        Frame();
        const std::vector<uint8_t> with = ReadAll();
        int changed = 0;
        for (size_t i = 0; i < with.size(); i += 4) changed += Difference({with[i], with[i + 1], with[i + 2]},
                                                                          {without[i], without[i + 1], without[i + 2]}) > 40;
        EXPECT_GT(changed, 10000) << "the panel shows";
        EXPECT_TRUE(Near(Projected(0, 0, 0), kReddish, 2)) << "the point at the centre shows";
    }
}

// Feedback vertices come back in world coordinates, the view not turned.
class AxesStyleFeedbackTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        GLFonts::ForCurrentContext()->Initialize();
        GlFeedback::UseWorldView(50);
        Doc().view.gDimType = 3;
        Doc().sceneView->NewDocument3D();
        Doc().sceneView->UpdateRotation();
    }

    static AxisStyle& Style() { return Doc().sceneView->gAxis; }

    GlTestContext gl_{100, 100};
};

// The panels' grid lines, from GL feedback: per panel direction, a line at each end of the label
// intervals of that axis, on the panel's plane at the far side.
TEST_F(AxesStyleFeedbackTest, PanelGridsFollowTheirDirectionsAndLabelCounts) {
    using GlFeedback::Primitive;
    struct Case {
        bool alongX, alongY;
        int32_t countX, countY;
        int constantX, constantY;
    };
    const Case cases[] = {
        {true, true, 2, 2, 3, 3},
        {true, false, 4, 2, 5, 0},
        {false, true, 2, 5, 0, 6},
        {false, false, 3, 3, 0, 0},
        {true, true, 0, -3, 2, 2},  // counts below one draw the ends only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countX << " " << c.countY);
        AxisStyle& s = Style();
        s.ShowXYPanel = true;
        s.ShowXYXGrid = c.alongX;
        s.ShowXYYGrid = c.alongY;
        s.LabelNumX = c.countX;
        s.LabelNumY = c.countY;
        int constantX = 0, constantY = 0;
        float panelZ = 0;
        for (const Primitive& p : GlFeedback::Record(AxesDrawing::DrawPanels, 1 << 16)) {
            if (p.token == GL_POLYGON_TOKEN) panelZ = float(p.vertices[0][2]);
            if (p.token != GL_LINE_TOKEN && p.token != GL_LINE_RESET_TOKEN) continue;
            const auto& a = p.vertices[0];
            const auto& b = p.vertices[1];
            EXPECT_NEAR(std::abs(a[2]), 6, 0.05);
            EXPECT_NEAR(a[2], b[2], 1e-4);
            constantX += std::abs(a[0] - b[0]) < 1e-4 && std::abs(std::abs(a[1] - b[1]) - 20) < 1e-3;
            constantY += std::abs(a[1] - b[1]) < 1e-4 && std::abs(std::abs(a[0] - b[0]) - 20) < 1e-3;
        }
        EXPECT_NEAR(std::abs(panelZ), 6, 1e-4);
        EXPECT_EQ(constantX, c.constantX);
        EXPECT_EQ(constantY, c.constantY);
    }
}

// In panel style with a panel shown the axes are numbered at their label intervals and named by
// their titles: each further character of a title or number is one more glyph.
TEST_F(AxesStyleFeedbackTest, LabelCountsAndTitlesNameTheAxesOfThePanelBox) {
    using GlFeedback::Primitive;
    const auto glyphs = [] {
        const auto recorded = GlFeedback::Record(AxesDrawing::DrawAxes, 1 << 20);
        return std::count_if(recorded.begin(), recorded.end(),
                             [](const Primitive& p) { return p.token == GL_BITMAP_TOKEN; });
    };
    const long fixed = glyphs();
    Style().ShowYZPanel = true;
    // x -10, 10; y -10, 10; z -6, 6: 14 characters, "O" and the titles "X", "Y", "Z".
    const long box = glyphs();
    EXPECT_NE(box, fixed);
    struct Case {
        const char* change;
        std::function<void(AxisStyle&)> set;
        long more;
    };
    const Case cases[] = {
        {"x title of four", [](AxisStyle& s) { s.TitleX = "Time"; }, 3},
        {"no z title", [](AxisStyle& s) { s.TitleZ = ""; }, -1},
        {"x in four intervals: -10 -5 5 10", [](AxisStyle& s) { s.LabelNumX = 4; }, 3},
        {"z in three intervals: -6 -2 2 6", [](AxisStyle& s) { s.LabelNumZ = 3; }, 3},
        {"line style draws the fixed axes", [](AxisStyle& s) { s.AxisStyle = AxisStyle::kLineStyle; }, fixed - box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const AxisStyle kept = Style();
        c.set(Style());
        EXPECT_EQ(glyphs(), box + c.more);
        Style() = kept;
    }
}

}  // namespace
}  // namespace SceneTest
