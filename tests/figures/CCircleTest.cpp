// The circle object without drawing: defaults, centre and radius by kind, width rounding, lying-point
// lists, record, the shared centre of the collection, and finding circles by ID.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CCircle.h"
#include "figures/CCircles.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using FigureTest::PointAt;

// A circle of the kind on three defining points, as the collection makes it.
std::shared_ptr<CCircle> Circle(int32_t kind, std::shared_ptr<Position> p1, std::shared_ptr<Position> centre,
                                std::shared_ptr<Position> p3 = nullptr, float r = 0) {
    // The empty last argument adds the circle without a key, so several calls in one test cannot
    // collide. The point on the circle comes before the centre in this argument order.
    return Doc().gCircles.Add("", false, 2, 1, 0, kind, std::move(p1), std::move(centre), std::move(p3), r, "");
}

void ExpectAt(const Position& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
    EXPECT_NEAR(p.z, z, 1e-5);
}

}  // namespace

TEST(CCircle, NewCircleHasKindZeroRadiusZeroAndItsStoredCentre) {
    CCircle circle;
    EXPECT_EQ(circle.CType, 0);
    EXPECT_EQ(circle.R(), 0);
    EXPECT_EQ(circle.PCenter(), circle.StoredPCenter());
    ExpectAt(*circle.PCenter(), 0, 0, 0);
    EXPECT_NE(circle.PCircleR, circle.PCircleR2);
    // A new circle already holds a third point, with the ID "0". A circle added with a null third
    // point differs: it makes one with an empty ID at the first read.
    EXPECT_EQ(circle.PCircleR3()->ID, "0");
    EXPECT_EQ(circle.GELineWidth(), 0);
    EXPECT_EQ(circle.GELineStyle, 0);
    EXPECT_EQ(circle.DrawMode, 0);
    EXPECT_EQ(circle.SegNum(), 0);
    // Empty names leave nothing between their separators, and since the count of lying points is
    // 0, no pairs of point and angle follow it.
    EXPECT_EQ(circle.Save(), " @@ @0@  @@ @0@  0 0 0 0 0 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0;;");
}

// Kinds 1 and 10 measure in x and y alone: from (1, 2, 0) to (4, 6, 7) the sides are 3 and 4, so
// the radius is 5 and the height 7 plays no part. Kind 2 works in space: its upright case lies in
// the plane x = 5 around (5, 5, 5). The incircle of a right triangle with legs 4 and 3 has radius
// (4 + 3 - 5) / 2 = 1, and its centre is given at z = 0 although the corners are at z = 5.
TEST(CCircle, CentreAndRadiusAreReadByKind) {
    const struct {
        const char* name;
        int32_t kind;
        std::array<float, 3> p1, p2, p3;
        // Mostly 8, which differs from all radii derived from points here, so a kind that read the
        // wrong source would show up.
        float storedR;
        std::array<float, 3> centre;
        // Collinear points give kinds 2 and 4 the radius 0 and a centre at the origin instead of
        // an error. Kinds that read the stored radius return it as it is, even -2.
        float r;
    } cases[] = {
        {"centre and point", 1, {4, 6, 7}, {1, 2, 0}, {9, 9, 9}, 8, {1, 2, 0}, 5},
        {"point straight above the centre", 1, {1, 2, 7}, {1, 2, 0}, {}, 8, {1, 2, 0}, 0},
        {"kind 10 reads as kind 1", 10, {4, 6, 7}, {1, 2, 0}, {}, 8, {1, 2, 0}, 5},
        {"three points in the plane", 2, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 8, {0, 0, 0}, 1},
        {"three points upright in space", 2, {5, 6, 5}, {5, 5, 6}, {5, 4, 5}, 8, {5, 5, 5}, 1},
        {"three collinear points", 2, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 8, {0, 0, 0}, 0},
        {"stored centre and radius", 3, {4, 6, 7}, {1, 2, 3}, {}, 8, {1, 2, 3}, 8},
        {"incircle, corners high up", 4, {0, 0, 5}, {4, 0, 5}, {0, 3, 5}, 8, {1, 1, 0}, 1},
        {"degenerate triangle", 4, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 8, {0, 0, 0}, 0},
        {"in space about an axis", 5, {0, 0, 0}, {0, 0, 1}, {3, 4, 5}, 2.5f, {3, 4, 5}, 2.5f},
        {"kind 0", 0, {4, 6, 7}, {1, 2, 3}, {}, 8, {1, 2, 3}, 8},
        {"unknown kind", 7, {4, 6, 7}, {1, 2, 3}, {}, -2, {1, 2, 3}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto circle = Circle(c.kind, PointAt("A", c.p1[0], c.p1[1], c.p1[2]), PointAt("B", c.p2[0], c.p2[1], c.p2[2]),
                                   PointAt("C", c.p3[0], c.p3[1], c.p3[2]), c.storedR);
        ExpectAt(*circle->PCenter(), c.centre[0], c.centre[1], c.centre[2]);
        EXPECT_NEAR(circle->R(), c.r, 1e-5);
        // Reading a derived radius must not overwrite the stored one, because the record saves the
        // stored value.
        EXPECT_EQ(circle->StoredR(), c.storedR);
    }
}

TEST(CCircle, DerivedCentreIsANewPointAtEachReadExceptInSpace) {
    const auto throughThree = Circle(2, PointAt("A", 1, 0), PointAt("B", 0, 1), PointAt("C", -1, 0));
    const auto first = throughThree->PCenter();
    // Since each read builds another point, writing to the returned one does not move a circle of
    // this kind; its defining points have to change.
    EXPECT_NE(first, throughThree->PCenter());
    EXPECT_NE(first, throughThree->StoredPCenter());
    EXPECT_TRUE(first->ID.empty());

    const auto inSpace = Circle(5, PointAt("A"), PointAt("B", 0, 0, 1), PointAt("C", 3, 4, 5), 2);
    // Kind 5 hands out the held third point itself, so here a write to that point does move the
    // centre.
    EXPECT_EQ(inSpace->PCenter(), inSpace->PCircleR3());
    inSpace->PCircleR3()->x = 7;
    EXPECT_EQ(inSpace->PCenter()->x, 7);
}

TEST(CCircle, AddSharesTheCentreBetweenPCenterAndPCircleR2) {
    auto centre = PointAt("PT0001", 1, 1);
    auto onCircle = PointAt("PT0002", 4, 5);
    const auto circle =
        Doc().gCircles.Add("CR0003", true, 2.5f, 2, 255, 1, onCircle, centre, PointAt("PT0009"), 1.5f, "CR0003");
    EXPECT_EQ(circle->StoredPCenter(), centre);
    EXPECT_EQ(circle->PCircleR2, centre);
    EXPECT_EQ(circle->PCircleR, onCircle);
    // The sides 4 - 1 and 5 - 1 give the radius 5. Moving the shared centre to x = 4 below leaves
    // only the side 4, with no call needed to refresh the circle.
    EXPECT_FLOAT_EQ(circle->R(), 5);
    centre->x = 4;
    EXPECT_EQ(circle->PCircleR2->x, 4);
    EXPECT_FLOAT_EQ(circle->R(), 4);
    // The collection writes these fields; the others keep the values of a new circle.
    EXPECT_EQ(circle->ID, "CR0003");
    EXPECT_TRUE(circle->Filled);
    // The width 2.5 given to the collection goes through the same half-to-even rounding as the
    // setter.
    EXPECT_EQ(circle->GELineWidth(), 2);
    EXPECT_EQ(circle->GELineStyle, 2);
    EXPECT_EQ(circle->ForeColor, 255);
    EXPECT_EQ(circle->StoredR(), 1.5f);
    EXPECT_EQ(circle->PCircleR3()->ID, "PT0009");
    EXPECT_EQ(circle->DrawMode, 0);
    EXPECT_EQ(Doc().gCircles.Item("CR0003"), circle);
}

// A refused circle must leave the collection as it was, so the count is still 1 after both
// failures. The width 3e9 exceeds the 32-bit integer range and fails in the rounding, although its
// key is free.
TEST(CCircle, CollectionRefusesADuplicateKeyAndAddsWithoutAKeyWhenItIsEmpty) {
    CCircles circles;
    circles.Add("CR0001", false, 2, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "CR0001");
    EXPECT_THROW(circles.Add("CR0001", false, 2, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "CR0001"),
                 DuplicateKeyError);
    EXPECT_THROW(circles.Add("CR0002", false, 3e9f, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "CR0002"),
                 OverflowError);
    EXPECT_EQ(circles.count(), 1);

    const auto unkeyed = circles.Add("CR0005", false, 2, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "");
    // Lookup by text goes by key, not by the circle's ID: this one has the ID but was added with
    // an empty key.
    EXPECT_THROW(circles.Item("CR0005"), VbError);
    EXPECT_EQ(circles.Item(2), unkeyed);
    EXPECT_THROW(circles.Item(3), SubscriptError);
    // Positions count from 1 and close up after a removal, so the circle at 2 moves to 1.
    circles.Remove(1);
    EXPECT_EQ(circles.Item(1), unkeyed);
}

// Ties go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4, and -0.5 becomes 0.
TEST(CCircle, WidthIsStoredRoundedHalfToEven) {
    const struct {
        float set;
        float read;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.4f, 1}, {-0.5f, 0}, {7, 7}};
    for (const auto& c : cases) {
        CCircle circle;
        circle.SetGELineWidth(c.set);
        EXPECT_EQ(circle.GELineWidth(), c.read) << c.set;
    }
    CCircle circle;
    circle.SetGELineWidth(5);
    // The conversion fails before the field is written, so the earlier width 5 survives.
    EXPECT_THROW(circle.SetGELineWidth(-3e9f), OverflowError);
    EXPECT_EQ(circle.GELineWidth(), 5);
}

TEST(CCircle, ThirdPointIsMadeOnTheFirstReadWhenNoneIsHeld) {
    const auto circle = Circle(1, PointAt("PT0002", 1, 0), PointAt("PT0001"));
    // Asking whether a third point is held does not make one, unlike reading it.
    EXPECT_FALSE(circle->HasPCircleR3());
    // The record writes the empty ID of a fresh point.
    EXPECT_EQ(circle->Save(), " @@ @0@ PT0002 @PT0001@ @@ PT0001 0 1 0 1 2 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0;;");
    const auto made = circle->PCircleR3();
    EXPECT_TRUE(made->ID.empty());
    // The made point is kept, so later reads share it and changes to it last.
    EXPECT_EQ(circle->PCircleR3(), made);
}

TEST(CCircle, LyingPointListsGrowLeaveTheCountAndRefuseNegativeIndexes) {
    CCircle circle;
    auto p = PointAt("PT0007");
    // Writing far beyond the end grows the list but not StruPNum, which counts the lying points in
    // use. Reading past the end gives null, while a negative index throws.
    circle.SetStruP(31, p);
    circle.SetStruAngle(31, 1.25f);
    EXPECT_EQ(circle.StruP(31), p);
    EXPECT_EQ(circle.StruAngle(31), 1.25f);
    EXPECT_EQ(circle.StruPNum, 0);
    EXPECT_EQ(circle.StruP(40), nullptr);
    EXPECT_THROW(circle.StruP(-1), SubscriptError);
    EXPECT_THROW(circle.SetStruAngle(-1, 0), SubscriptError);
    // Appending goes by the count, not by the list's size: with the count at 0 the point lands in
    // slot 1, though slot 31 is already filled.
    circle.AddStruP(PointAt("PT0008"), 0.5f);
    EXPECT_EQ(circle.StruPNum, 1);
    EXPECT_EQ(circle.StruP(1)->ID, "PT0008");
}

// The stored radius 1.5 and the stored centre PT0001 are written, although a circle through these
// three points has radius 1 around the origin. The count 2 precedes its pairs of point ID and
// angle, taken from slot 1 on.
TEST(CCircle, RecordWritesEveryFieldInOrderWithTheStoredCentreAndRadius) {
    const auto circle =
        Doc().gCircles.Add("CR0003", true, 2, 2, 255, 2, PointAt("PT0002", 1, 0), PointAt("PT0001", 0, 1),
                           PointAt("PT0009", -1, 0), 1.5f, "CR0003");
    circle->CLabel = "c 1";
    circle->DrawMode = DrawMode::Own;
    circle->AddStruP(PointAt("PT0007"), 0.5f);
    circle->AddStruP(PointAt("PT0008"), 1.25f);
    circle->Selected = true;
    circle->HideLabel = true;
    circle->LKID = "CR0001";
    circle->LKID2 = "PT0004";
    circle->Para1 = 0.1f;
    circle->Para3 = -2;
    circle->MoveType = 2;
    circle->TransType = 1;
    EXPECT_EQ(circle->Save(),
              "CR0003 @c 1@ @1.5@ PT0002 @PT0001@ @PT0009@ PT0001 1 2 255 2 2 2 PT0007 0.5 PT0008 1.25 1 1 0 1 "
              "@CR0001@ @PT0004@ @@ @@ 0.1 0 -2 2 1;;");

    // A lying point that is not there cannot be written.
    circle->StruPNum = 3;
    EXPECT_THROW(circle->Save(), VbError);
}

TEST(CCircle, CirclesFromOtherCirclesShareTheirPoints) {
    auto centre = PointAt("A");
    auto onCircle = PointAt("B", 2);
    // The centre comes first here, the reverse of the order in the collection's Add.
    const auto first = CCircle::Circle1(centre, onCircle);
    EXPECT_EQ(first->CType, 0);
    EXPECT_EQ(first->StoredPCenter(), centre);
    EXPECT_EQ(first->PCircleR, onCircle);

    const auto throughThree = Circle(2, PointAt("P", 3, 0), PointAt("Q", 0, 3), PointAt("S", -3, 0));
    // The source derives its centre from (3, 0), (0, 3) and (-3, 0). The result has kind 0, which
    // reads the stored centre, so the derived origin has to be stored in it; the source's own
    // stored centre is (0, 3).
    const auto second = CCircle::Circle2(*throughThree);
    EXPECT_EQ(second->CType, 0);
    EXPECT_EQ(second->PCircleR, throughThree->PCircleR);
    ExpectAt(*second->PCenter(), 0, 0, 0);
}

TEST(CCircle, DocumentFindsCirclesAfterRegionsAndKnowsTheSelectedOnes) {
    Doc().gPoints.Add("PT0001", 0, 0, 0, 0, "", "", 0, "PT0001");
    Doc().gCircles.Add("CR0002", false, 2, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "CR0002");
    const auto second = Doc().gCircles.Add("CR0003", false, 2, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "CR0003");
    int32_t index = 0, subIndex = 0;
    ASSERT_TRUE(DocumentQueries::FindID("CR0003", index, subIndex));
    // The index is the position among the circles alone; the point added first does not count.
    EXPECT_EQ(index, 2);

    EXPECT_FALSE(DocumentQueries::IsSelCircle(*second));
    // The selection holds a separate object with the same ID, so a circle cannot be recognised as
    // selected by comparing pointers. Its index there is 1, against 2 in the document.
    Doc().gSelCircles.Add("CR0003", false, 2, 1, 0, 1, PointAt("A"), PointAt("B"), nullptr, 0, "CR0003");
    EXPECT_TRUE(DocumentQueries::IsSelCircle(*second));
    ASSERT_TRUE(DocumentQueries::FindSelID("CR0003", index));
    EXPECT_EQ(index, 1);
}
