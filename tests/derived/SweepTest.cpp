// Rebuilding the grids of surfaces of rotation and extruded surfaces from every parent kind, against
// independent computation, and the rebuilds that must fail with an empty grid.
#include "derived/SweptTestSupport.h"
#include "derived/SweepProfile.h"
#include "derived/CSectorSurfaces.h"
#include "derived/CRibbonSurfaces.h"
#include "expr/PostfixProgram.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace derivedtest;

namespace {

// Each test starts from the parents that BuildParents makes. Those used most are LN0005, the
// segment (1,0,0)-(1,0,2); LN0006, the z axis; CR0007, a circle; RG0008, a triangle; and PT0009 at
// (2,0,0). Tests add their own objects under other numbers.
class SweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        BuildParents();
    }
    void TearDown() override { Doc().Reset(); }
};

using Point = SurfaceSamples::Point;

// Distance from the z axis. It serves as the distance to the axis of rotation only because these
// tests turn about LN0006.
float Radius(const Point& p) { return std::hypot(p.x, p.y); }

// The circle has 31 points for 30 steps, and the triangle 4 because its first vertex is repeated
// at the end. A missing object, an unknown prefix and an empty ID all give an empty profile
// instead of failing.
TEST_F(SweepTest, ProfilesOfEveryParentKind) {
    const struct {
        const char* id;
        size_t points;
    } cases[] = {{"PT0001", 1}, {"LN0005", 2}, {"CR0007", 31}, {"RG0008", 4}, {"PT0404", 0}, {"XX0001", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(SweepProfile::Of(c.id).size(), c.points) << c.id;
    const auto triangle = SweepProfile::Of("RG0008");
    EXPECT_EQ(triangle.front().x, triangle.back().x) << "the outline closes on its first vertex";
    EXPECT_EQ(triangle.front().z, triangle.back().z);
}

// A sector and a ribbon are swept through the outline they hand out, point for point; a sector whose
// apex is gone gives no profile, so nothing is swept from it.
TEST_F(SweepTest, SectorsAndRibbonsAreSweptThroughTheirOutlines) {
    auto fan = Doc().gSectorSurfaces.Add("FA0010", 255, 0.25f, "PT0002", "CR0007", "FA0010");
    fan->InitPos();
    auto ribbon = Doc().gRibbonSurfaces.Add("RB0011", 255, 0.3f, "LN0005", "RG0008", "RB0011");
    ribbon->InitPos();
    for (const char* id : {"FA0010", "RB0011"}) {
        const std::vector<Position> outline =
            id[0] == 'F' ? Doc().gSectorSurfaces.Item(id)->Profile() : Doc().gRibbonSurfaces.Item(id)->Profile();
        const auto profile = SweepProfile::Of(id);
        // Two empty lists would agree in size and skip the loop, so an empty outline has to fail
        // first.
        ASSERT_FALSE(outline.empty()) << id;
        ASSERT_EQ(profile.size(), outline.size()) << id;
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_EQ(profile[i].x, outline[i].x) << id << " point " << i;
            EXPECT_EQ(profile[i].z, outline[i].z) << id << " point " << i;
        }
    }
    auto s = Rotation("SR0012", "LN0006", "FA0010", "pi");
    EXPECT_TRUE(s->GetPoints());
    // The sector itself stays in the document; only its apex goes. The surface built a moment ago
    // must then fail as well, which shows that GetPoints reads the parent's profile anew on each
    // call.
    Doc().gPoints.Remove("PT0002");
    EXPECT_TRUE(SweepProfile::Of("FA0010").empty());
    EXPECT_FALSE(s->GetPoints());
}

// The segment (1,0,0)-(1,0,2) turned about the z axis lies on the cylinder of radius 1.
TEST_F(SweepTest, SegmentAboutTheZAxisLiesOnTheCylinder) {
    auto s = Rotation("SR0010", "LN0006", "LN0005", "2*pi");
    ASSERT_TRUE(s->GetPoints());
    // StepU is the number of profile points less one, here 2 - 1, while StepV keeps the 30 steps
    // of the turn. The grid holds (StepU + 1) * (StepV + 1) = 2 * 31 vertices.
    EXPECT_EQ(s->StepU, 1);
    EXPECT_EQ(s->StepV, 30);
    const SurfaceSamples& g = s->Grid();
    ASSERT_EQ(g.grid.size(), size_t(2 * 31));
    for (int32_t v = 0; v <= 30; ++v) {
        EXPECT_NEAR(Radius(g.Vertex(0, v)), 1, 1e-5) << v;
        EXPECT_NEAR(Radius(g.Vertex(1, v)), 1, 1e-5) << v;
        EXPECT_NEAR(g.Vertex(0, v).z, 0, 1e-6);
        EXPECT_NEAR(g.Vertex(1, v).z, 2, 1e-6);
        const double a = std::atan2(g.Vertex(0, v).y, g.Vertex(0, v).x);
        // Row v is turned by v * 12 degrees. The remainder brings this into the range of atan2:
        // row 20, at 240 degrees, becomes -120.
        const double expected = std::remainder(v * 2 * M_PI / 30, 2 * M_PI);
        // The difference is wrapped once more because at row 15 the angle is half a turn, where
        // atan2 may answer pi or -pi for nearly the same point.
        EXPECT_NEAR(std::remainder(a - expected, 2 * M_PI), 0, 1e-4) << "row " << v << " turned by v/30 of a turn";
    }
    EXPECT_NEAR(g.Vertex(0, 30).x, g.Vertex(0, 0).x, 1e-4) << "a full turn closes";
}

// Row 12 of 12 is the end of the quarter turn, so each of its vertices can be checked against the
// profile point with the same u, without any trigonometry.
TEST_F(SweepTest, EveryParentKindAboutAnAxisKeepsItsDistanceToTheAxis) {
    for (const char* parent : {"PT0001", "LN0005", "CR0007", "RG0008"}) {
        auto s = Rotation("SR0010", "LN0006", parent, "pi/2", 12);
        ASSERT_TRUE(s->GetPoints()) << parent;
        const auto profile = SweepProfile::Of(parent);
        // Guards the loop below, which indexes the profile by u up to StepU. For the single point
        // StepU is 0 and the loop runs once.
        ASSERT_EQ(s->StepU + 1, int32_t(profile.size())) << parent;
        const SurfaceSamples& g = s->Grid();
        for (int32_t u = 0; u <= s->StepU; ++u) {
            EXPECT_NEAR(Radius(g.Vertex(u, 12)), Radius(profile[size_t(u)]), 1e-4) << parent << " " << u;
            EXPECT_NEAR(g.Vertex(u, 12).z, profile[size_t(u)].z, 1e-5);
            // a quarter turn counter-clockwise seen from above: (x, y) becomes (-y, x)
            EXPECT_NEAR(g.Vertex(u, 12).x, -profile[size_t(u)].y, 1e-4);
            EXPECT_NEAR(g.Vertex(u, 12).y, profile[size_t(u)].x, 1e-4);
        }
        // Frees the ID, as the next parent's surface is added under the same one.
        Doc().gRotationSurfaces.Remove("SR0010");
    }
}

// With a point as centre the sweep is flat: z is dropped, so both ends of LN0005, at heights 0 and
// 2, land on the same place in the plane. Circles and polygons are refused as the swept object.
TEST_F(SweepTest, CentreSweepsLieInThePlaneAndTakeOnlyPointsLinesAndCurves) {
    auto s = Rotation("SR0010", "PT0009", "LN0005", "pi");
    ASSERT_TRUE(s->GetPoints());
    const SurfaceSamples& g = s->Grid();
    for (const Point& p : g.grid) EXPECT_EQ(p.z, 0);
    // (1, 0) half turned about (2, 0) is (3, 0)
    EXPECT_NEAR(g.Vertex(0, 30).x, 3, 1e-5);
    EXPECT_NEAR(g.Vertex(0, 30).y, 0, 1e-5);
    EXPECT_NEAR(g.Vertex(0, 15).y, -1, 1e-5) << "counter-clockwise: a quarter turn takes (1, 0) to (2, -1)";
    for (const char* refused : {"CR0007", "RG0008"}) {
        // The surface still holds the grid of the successful build above, so the empty grid
        // checked below shows that a refused rebuild clears the old one.
        s->RotObjID = refused;
        EXPECT_FALSE(s->GetPoints()) << refused;
        EXPECT_TRUE(s->Grid().grid.empty());
    }

    // The function curve y = x on 0..1, sampled in 30 steps, half turned about (2, 0).
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "1", 10);
    curve->ID = "C20011";
    Doc().gFunCurves.Add(*curve, curve->ID)->GetPoints();
    s->RotObjID = "C20011";
    ASSERT_TRUE(s->GetPoints());
    EXPECT_EQ(s->StepU, 30);
    ASSERT_EQ(s->Grid().grid.size(), size_t(31 * 31));
    for (const Point& p : s->Grid().grid) EXPECT_EQ(p.z, 0);
    // Half a turn about (2, 0) takes (x, y) to (4 - x, -y): the curve's start (0, 0) goes to (4,
    // 0) and its end (1, 1) to (3, -1).
    EXPECT_NEAR(s->Grid().Vertex(0, 30).x, 4, 1e-5);
    EXPECT_NEAR(s->Grid().Vertex(30, 30).x, 3, 1e-5);
    EXPECT_NEAR(s->Grid().Vertex(30, 30).y, -1, 1e-5);
}

// Row 0 of the grid is the profile itself and row 1 the profile moved by (1, 0, 2). StepU is again
// the number of profile points less one.
TEST_F(SweepTest, ExtrusionMovesTheProfileOnceAndSetsOneStep) {
    const struct {
        const char* parent;
        int32_t stepU;
    } cases[] = {{"PT0001", 0}, {"LN0005", 1}, {"CR0007", 30}, {"RG0008", 3}};
    for (const auto& c : cases) {
        auto s = Extrusion("SS0010", c.parent, "1", "0", "2");
        ASSERT_TRUE(s->GetPoints()) << c.parent;
        EXPECT_EQ(s->StepU, c.stepU) << c.parent;
        // GetPoints overwrites StepV, so the field no longer holds the 30 it was created with.
        EXPECT_EQ(s->StepV, 1) << "from the dialog's 30";
        const auto profile = SweepProfile::Of(c.parent);
        for (int32_t u = 0; u <= c.stepU; ++u) {
            const Point &p = s->Grid().Vertex(u, 0), &q = s->Grid().Vertex(u, 1);
            EXPECT_EQ(p.x, profile[size_t(u)].x);
            EXPECT_EQ(q.x, p.x + 1);
            EXPECT_EQ(q.y, p.y);
            EXPECT_EQ(q.z, p.z + 2);
        }
        Doc().gExtrudedSurfaces.Remove("SS0010");
    }
}

// The expression h/2 refers to the note's name. With the value 3 the point rises by 1.5; after the
// value changes to 5, calling GetPoints again gives 2.5, so the result of an expression must not
// be kept between rebuilds.
TEST_F(SweepTest, ExpressionsReadTheDocumentsValuesAtEachRebuild) {
    auto note = Doc().gNotes.Add("NT0011", 1, 1, 2, "h", 1, "", "", "", "NT0011");
    note->Value = 3;
    auto s = Extrusion("SS0010", "PT0001", "0", "0", "h/2");
    ASSERT_TRUE(s->GetPoints());
    EXPECT_FLOAT_EQ(s->Grid().Vertex(0, 1).z, 1.5f);
    note->Value = 5;
    ASSERT_TRUE(s->GetPoints());
    EXPECT_FLOAT_EQ(s->Grid().Vertex(0, 1).z, 2.5f);
}

// Every failure answers false with an empty grid and throws nothing.
TEST_F(SweepTest, MissingPartsAndUndefinedValuesFailWithAnEmptyGrid) {
    const struct {
        const char *centre, *object, *angle;
        int32_t steps;
    } rotations[] = {
        {"LN0006", "PT0404", "pi", 30},  // no such parent
        {"LN0404", "LN0005", "pi", 30},  // no such axis
        {"PT0404", "LN0005", "pi", 30},  // no such centre
        {"CR0007", "LN0005", "pi", 30},  // neither axis nor centre
        {"LN0006", "LN0005", "pi", 0},   // no steps
        {"LN0006", "LN0005", "pi", -3},
        {"LN0006", "LN0005", "1/0", 30},  // the undefined value
        {"LN0006", "LN0005", "1)", 30},   // no expression
        {"LN0006", "LN0005", "", 30},
        {"LN0006", "LN0005", "nosuchname", 30},
    };
    for (const auto& c : rotations) {
        auto s = Rotation("SR0010", c.centre, c.object, c.angle, c.steps);
        // Starts as true so that a throw, which would skip the assignment, also fails the check on
        // the next line.
        bool built = true;
        EXPECT_NO_THROW(built = s->GetPoints()) << c.centre << " " << c.object << " " << c.angle;
        EXPECT_FALSE(built) << c.centre << " " << c.object << " " << c.angle << " " << c.steps;
        EXPECT_TRUE(s->Grid().grid.empty());
        EXPECT_EQ(s->GetBox().MaxX, -9999999) << "an empty grid has no extent";
        Doc().gRotationSurfaces.Remove("SR0010");
    }
    // Only the z part is bad here: an undefined value, an unfinished expression, and two names
    // with no operator between them. One bad part is enough to fail the whole extrusion.
    for (const char* dz : {"1/0", "(", "q q"}) {
        auto s = Extrusion("SS0010", "LN0005", "0", "0", dz);
        EXPECT_FALSE(s->GetPoints()) << dz;
        EXPECT_TRUE(s->Grid().grid.empty());
        Doc().gExtrudedSurfaces.Remove("SS0010");
    }
    auto orphan = Extrusion("SS0010", "RG0404", "0", "0", "1");
    EXPECT_FALSE(orphan->GetPoints());
}

// A polygon of 200 vertices on a circle of radius 1 about (2, 0, 0) in the plane y = 0. Turned
// about the z axis it makes a torus that stays at least 1 away from the axis.
TEST_F(SweepTest, ProfilesOfAnySize) {
    // The vertex list counts from 1, so slot 0 holds a null pointer and the 200 vertices make a
    // vector of 201 entries.
    std::vector<std::shared_ptr<Position>> vertices{nullptr};
    for (int i = 0; i < 200; ++i) {
        const std::string id = DocumentContainer::FormatID("PT", 100 + i);
        const double a = i * 2 * M_PI / 200;
        AddFreePoint(id, float(2 + std::cos(a)), 0, float(std::sin(a)));
        vertices.push_back(Position::FigurePoint(id));
    }
    Doc().gRegions.Add("RG0400", 0, 0.3f, 200, vertices, "RG0400");
    auto s = Rotation("SR0010", "LN0006", "RG0400", "2*pi", 64);
    ASSERT_TRUE(s->GetPoints());
    // 200 vertices and the repeated first one are 201 points, hence 200 steps and 201 * 65
    // vertices in the grid.
    EXPECT_EQ(s->StepU, 200);
    EXPECT_EQ(s->Grid().grid.size(), size_t(201 * 65));
}

// An undefined sample inside the profile does not fail the build, unlike an undefined angle or
// shift. The marker stays in y and is carried into the grid.
TEST_F(SweepTest, ASampleFailedInTheProfileIsSweptAsItIs) {
    auto curve = CFunCurve::Init(0, "Untitled", 0, int32_t(CurveCoords::Cartesian), "x", "1/x", "", 30, 1, "-1", "1",
                                 -6, 6, 0xFF0000, 2);
    curve->FunForm = int32_t(CurveForm::Explicit);
    curve->ID = "C20012";
    Doc().gFunCurves.Add(*curve, "C20012")->GetPoints();
    // The y shift must be 0, because the marker is looked for by exact equality and any shift
    // would alter it.
    auto s = Extrusion("SS0010", "C20012", "0", "0", "1");
    ASSERT_TRUE(s->GetPoints());
    EXPECT_EQ(s->StepU, 30);
    int marked = 0;
    for (const Point& p : s->Grid().grid) marked += p.y == PostfixProgram::kUndefinedMarker;
    // Of the 31 samples over -1..1, number 15 falls on x = 0: -1 + 15 * 2 / 30. It occurs once in
    // row 0 and once in row 1.
    EXPECT_EQ(marked, 2) << "x = 0 fails in both rows";
}

}  // namespace
