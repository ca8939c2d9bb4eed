// The spherical surface: its grid from the two points and the angles, the radius it keeps, picking,
// degenerate inputs, and its record.
#include "derived/CSphere.h"
#include "derived/DerivedTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace DerivedTest;

// Checks a spherical patch laid out as a grid over two angle ranges. Sphere fills the fields as
// the dialog does, adds a copy to the shared document and runs InitPos, which takes the radius
// from the distance between the two linked points. Grid positions, hit tests, drawing and the
// saved record are then read from that state. If a point is gone, InitPos leaves the earlier shape
// as it was.
class CSphereTest : public ::testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        AddPoint("PT0001", 1, 2, 3);
        AddPoint("PT0002", 1, 2, 8);  // at distance 5
    }
    void TearDown() override { Doc().Reset(); }

    // A sphere as the dialog makes one, the angles in degrees.
    std::shared_ptr<CSphere> Sphere(float aFrom, float aTo, float bFrom, float bTo, const std::string& centre = "PT0001",
                                    const std::string& on = "PT0002") {
        CSphere s;
        s.ID = "SP0003";
        s.Center = centre;
        // 3.1416 lies slightly above pi, so 360 degrees becomes 6.2832, a little more than a full
        // turn. The checks on closed or half turns need a tolerance for that.
        s.AngleAFrom = float(aFrom / 180.0 * 3.1416);
        s.AngleATo = float(aTo / 180.0 * 3.1416);
        s.AngleBFrom = float(bFrom / 180.0 * 3.1416);
        s.AngleBTo = float(bTo / 180.0 * 3.1416);
        s.Alpha = 0.3f;
        // The centre is named twice, as Center and as the first link; the second link is the point
        // on the surface.
        s.LKID = centre;
        s.LKID2 = on;
        auto sphere = Doc().gSpheres.Add(s, s.ID);
        sphere->InitPos();
        return sphere;
    }
};

TEST_F(CSphereTest, GridFollowsTheFormula) {
    const auto s = Sphere(0, 360, 0, 180);
    ASSERT_EQ(s->NumA(), 25);
    ASSERT_EQ(s->NumB(), 25);
    EXPECT_FLOAT_EQ(s->R, 5);
    // 25 steps make 26 grid lines each way. The difference is taken in double and the step rounded
    // to float, to follow the sphere's own rounding.
    const float stepA = float((double(s->AngleATo) - s->AngleAFrom) / 25);
    const float stepB = float((double(s->AngleBTo) - s->AngleBFrom) / 25);
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{7, 13}, std::pair{25, 25}, std::pair{12, 25}}) {
        const double a = float(i * stepA + s->AngleAFrom), b = float(j * stepB + s->AngleBFrom);
        EXPECT_TRUE(Near(s->SpherePos(i, j), float(5 * std::sin(b) * std::cos(a) + 1),
                         float(5 * std::sin(b) * std::sin(a) + 2), float(5 * std::cos(b) + 3)))
            << i << ',' << j;
    }
    // With b = 0 the sine is 0 and the cosine 1, so the point is the centre raised by the radius:
    // 3 + 5 = 8.
    EXPECT_TRUE(Near(s->SpherePos(0, 0), 1, 2, 8)) << "the north pole";
    for (int32_t j = 0; j <= 25; ++j)
        EXPECT_TRUE(Near(s->SpherePos(25, j), s->SpherePos(0, j).x, s->SpherePos(0, j).y, s->SpherePos(0, j).z, 1e-3f))
            << "closed up to the error of 3.1416";
}

TEST_F(CSphereTest, UpperQuarterOnThePlusYSide) {
    // Up to 180 degrees the sine of a is not negative, which keeps y at 2 or more; up to 90 the
    // cosine of b keeps z at 3 or more. The margin of 1e-3 absorbs the overshoot of 3.1416.
    const auto s = Sphere(0, 180, 0, 90);
    for (int32_t i = 0; i <= 25; ++i)
        for (int32_t j = 0; j <= 25; ++j) {
            EXPECT_GE(s->SpherePos(i, j).y, 2 - 1e-3f);
            EXPECT_GE(s->SpherePos(i, j).z, 3 - 1e-3f);
        }
}

TEST_F(CSphereTest, FollowsItsPointsAndKeepsItsShapeWithoutThem) {
    const auto s = Sphere(0, 360, 0, 180);
    // Moves the point from distance 5 to distance 2; the radius follows at the next InitPos.
    PointWithID("PT0002")->SetCoordinates(1, 2, 5);
    s->InitPos();
    EXPECT_FLOAT_EQ(s->R, 2);
    EXPECT_TRUE(Near(s->SpherePos(0, 0), 1, 2, 5));
    Doc().gPoints.Remove("PT0002");
    // The centre point still exists and moves, yet with its partner gone the sphere must not
    // follow it halfway.
    PointWithID("PT0001")->SetCoordinates(9, 9, 9);
    s->InitPos();
    EXPECT_FLOAT_EQ(s->R, 2) << "a point gone: nothing changes";
    EXPECT_TRUE(Near(s->CenterPos(), 1, 2, 3));
}

TEST_F(CSphereTest, DegenerateSpheresHaveNoBadNumbersAndNoHits) {
    const auto point = Sphere(0, 360, 0, 180, "PT0001", "PT0001");  // the point on its centre
    EXPECT_EQ(point->R, 0);
    // With radius 0 every grid point falls on the centre.
    EXPECT_TRUE(Near(point->SpherePos(13, 7), 1, 2, 3));
    EXPECT_FALSE(PicksAt(*point, 1, 2));
    Doc().gSpheres.Remove("SP0003");
    // The step in a is 0, so all the grid's meridians coincide and its quads have no area.
    const auto meridian = Sphere(30, 30, 0, 180);  // equal ends: every quad degenerate
    EXPECT_FALSE(PicksAt(*meridian, 1, 2));
    for (const auto& corner : meridian->DrawingNow().grid)
        for (float v : corner) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(CSphereTest, PickedThroughItsPatchOnly) {
    const auto upper = Sphere(0, 360, 0, 90);
    // (2, 3) is about 1.4 from the centre in x and y, well within the radius of 5; (7, 2) is 6
    // away.
    EXPECT_TRUE(PicksAt(*upper, 2, 3));
    EXPECT_FALSE(PicksAt(*upper, 7, 2)) << "beside the sphere";
    // Copies the fields by value, so the changes below leave the first sphere alone; the new ID
    // keeps the two apart in the document.
    auto copy = *upper;
    copy.ID = "SP0004";
    const auto quarter = Doc().gSpheres.Add(copy, copy.ID);
    quarter->AngleATo = float(90 / 180.0 * 3.1416);
    // The grid has to be built again after the angle changes.
    quarter->InitPos();
    EXPECT_TRUE(PicksAt(*quarter, 2, 3));
    // Lies at -1, -1 from the centre, where the full half sphere would be hit but this quarter has
    // no surface.
    EXPECT_FALSE(PicksAt(*quarter, 0, 1)) << "the quarter lies on the +x, +y side";
}

TEST_F(CSphereTest, RecordAsTheDialogMakesIt) {
    AddPoint("PT0011", 0, 0, 0);
    AddPoint("PT0012", 3, 4, 0);
    CSphere s;
    s.ID = "SP0003";
    s.Center = "PT0011";
    s.AngleATo = 6.2832f;
    s.AngleBTo = 3.1416f;
    s.Alpha = 0.3f;
    s.LKID = "PT0011";
    s.LKID2 = "PT0012";
    const auto sphere = Doc().gSpheres.Add(s, s.ID);
    // The radius is not set by hand: InitPos finds 5 from the points (0, 0, 0) and (3, 4, 0), and
    // the record shows it before the centre's ID.
    sphere->InitPos();
    // The two starting angles were never set and are written as 0, each in front of its end angle.
    EXPECT_EQ(sphere->Save(), "SP0003 0.3 0 @0@ @0@ @@ 0 5 PT0011 0 6.2832 0 3.1416 0 0 @PT0011@ @PT0012@;;");
}

}  // namespace
