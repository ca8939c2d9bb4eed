// The arc object without drawing: defaults, width, centre, radius and sweep by kind, the hidden
// centre point of a three-point arc, the record, Arc1 and arc2, and the collection of arcs.
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "figures/CArc.h"
#include "figures/CArcs.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::Point;
using FigureTest::Xyz;

// An arc of the kind on new points; a three-point arc holds its middle point as its centre too, as
// its construction adds it.
CArc Arc(int32_t kind, Xyz centre, Xyz begin, Xyz end, Xyz mid = {0, 0, 0}) {
    CArc arc;
    arc.AType = kind;
    arc.pBegin = Point(begin, "PT0001");
    arc.pEnd = Point(end, "PT0002");
    // Only a three-point arc names its middle point here. For the other kinds the ID is empty and
    // appears as @@ in the record.
    arc.SetPMid(Point(mid, kind == 2 ? "PT0003" : ""));
    arc.SetPCenter(kind == 2 ? arc.pMid() : Point(centre, "PT0004"));
    return arc;
}

void ExpectPreciselyAt(const Position& p, Xyz expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(p.x, expected[0], tolerance);
    EXPECT_NEAR(p.y, expected[1], tolerance);
    EXPECT_NEAR(p.z, expected[2], tolerance);
}

}  // namespace

TEST(CArc, NewArcHasNoKindNoCentreAndWidthTwo) {
    const CArc arc;
    EXPECT_EQ(arc.AType, 0);
    EXPECT_EQ(arc.AT, 0);
    EXPECT_EQ(arc.DrawMode, 0);
    EXPECT_EQ(arc.GEColor, 0);
    EXPECT_EQ(arc.GELineStyle, 0);
    EXPECT_EQ(arc.GELineWidth(), 2.0f);
    // With kind 0 the computed reads give no centre and radius 0, even though StoredCenter holds a
    // point. Code that needs the raw point has to ask for the stored one.
    EXPECT_EQ(arc.PCenter(), nullptr);
    EXPECT_EQ(arc.R(), 0);
    EXPECT_EQ(arc.StoredR(), 0);
    // Four distinct points at the origin.
    ASSERT_TRUE(arc.pBegin && arc.pEnd && arc.StoredCenter() && arc.pMid());
    EXPECT_NE(arc.pBegin, arc.pEnd);
    EXPECT_NE(arc.StoredCenter(), arc.pMid());
    ExpectPreciselyAt(*arc.StoredCenter(), {0, 0, 0});
    // Empty IDs keep their separators: the record opens with a space, and three spaces follow the
    // radius because the begin and end IDs are written without @ signs. The 2 among the zeros is
    // the width.
    EXPECT_EQ(arc.Save(), " @@ @0@   @@ @@ 0 0 0 0 2 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0;;");
}

TEST(CArc, WidthIsStoredRoundedHalfToEven) {
    const struct {
        float set;
        // A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
        float read;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.4f, 1}, {-0.5f, 0}};
    for (const auto& c : cases) {
        CArc arc;
        arc.SetGELineWidth(c.set);
        EXPECT_EQ(arc.GELineWidth(), c.read) << c.set;
    }
    CArc arc;
    // 3e9 is above 2147483647, the top of the 32-bit integer range. The failed call leaves the
    // previous width in place.
    EXPECT_THROW(arc.SetGELineWidth(3e9f), OverflowError);
    EXPECT_EQ(arc.GELineWidth(), 2.0f);
}

// Kind 1 measures its radius in space but its sweep in the plane: (3, 4, 12) gives sqrt(9 + 16 +
// 144) = 13, and the sweep stays a quarter turn. Ends in the same direction mean a full turn, not
// an empty arc. For kind 2 the middle point chooses the way round, so the same two ends give
// 1.5708 or 4.7124. Collinear points have no circle and yield centre (0, 0, 0), radius 0 and sweep
// 0.
TEST(CArc, CentreRadiusAndSweepFollowTheKind) {
    const struct {
        const char* name;
        int32_t kind;
        Xyz centre, begin, end, mid;
        float storedR;
        bool hasCentre;
        Xyz expectedCentre;
        float radius, sweep;
    } cases[] = {
        {"kind 1 radius in the plane", 1, {0, 0, 0}, {3, 4, 0}, {-4, 3, 0}, {}, 0, true, {0, 0, 0}, 5, 1.5708f},
        {"kind 1 radius in space", 1, {0, 0, 0}, {3, 4, 12}, {-4, 3, 0}, {}, 0, true, {0, 0, 0}, 13, 1.5708f},
        {"kind 1 upper quarter", 1, {0, 0, 0}, {1, 1, 0}, {-1, 1, 0}, {}, 0, true, {0, 0, 0}, 1.4142135f, 1.5708f},
        {"kind 1 swapped: three quarters", 1, {0, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {}, 0, true, {0, 0, 0}, 1.4142135f,
         4.7124f},
        {"kind 1 ends in one direction: full turn", 1, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {}, 0, true, {0, 0, 0},
         1.4142135f, 6.2832f},
        {"kind 4 like kind 1", 4, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {}, 0, true, {1, 1, 0}, 1, 1.5708f},
        {"kind 10 like kind 1", 10, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {}, 0, true, {1, 1, 0}, 1, 1.5708f},
        {"kind 2 upper half", 2, {}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 0, true, {0, 0, 0}, 1, 3.1416f},
        {"kind 2 lower half", 2, {}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, 0, true, {0, 0, 0}, 1, 3.1416f},
        {"kind 2 short way round", 2, {}, {1, 0, 0}, {0, 1, 0}, {0.70710677f, 0.70710677f, 0}, 0, true, {0, 0, 0}, 1,
         1.5708f},
        {"kind 2 long way round", 2, {}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, 0, true, {0, 0, 0}, 1, 4.7124f},
        {"kind 2 collinear", 2, {}, {1, 1, 0}, {3, 3, 0}, {2, 2, 0}, 0, true, {0, 0, 0}, 0, 0},
        {"kind 3 stored radius", 3, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {}, 0.5f, true, {0, 0, 0}, 0.5f, 1.5708f},
        {"kind 0", 0, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {}, 0.5f, false, {}, 0, 1.5708f},
        {"kind 7", 7, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {}, 0.5f, false, {}, 0, 1.5708f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArc arc = Arc(c.kind, c.centre, c.begin, c.end, c.mid);
        arc.SetR(c.storedR);
        const auto centre = arc.PCenter();
        // Kinds 0 and 7 have no computed centre and radius 0 despite a stored 0.5, yet their sweep
        // is still measured from the points.
        ASSERT_EQ(centre != nullptr, c.hasCentre);
        if (centre) ExpectPreciselyAt(*centre, c.expectedCentre);
        EXPECT_NEAR(arc.R(), c.radius, 1e-5);
        // The expected sweeps are written with four decimals, hence a wider tolerance than for the
        // radius.
        EXPECT_NEAR(arc.RadiusAngle(), c.sweep, 2e-4);
        EXPECT_EQ(arc.StoredR(), c.storedR);
    }
}

// PCenter works out the centre of a three-point arc in a fresh object at each read. If it stored
// that object, or drew an ID for it, merely drawing or measuring an arc would alter the document
// and the next saved record.
TEST(CArc, ReadingTheCentreOfAThreePointArcChangesNeitherTheDocumentNorTheArc) {
    Doc().gIDNum = 41;
    Doc().gPoints.Add("PT0003", 0, 1, 0, 0, "", "", 0, "PT0003");
    CArc arc = Arc(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    const std::string before = arc.Save();

    const auto centre = arc.PCenter();
    ExpectPreciselyAt(*centre, {0, 0, 0});
    EXPECT_NE(centre, arc.StoredCenter());
    // The results are dropped because only side effects matter here: radius, sweep and samples all
    // depend on the derived centre.
    arc.R();
    arc.RadiusAngle();
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> samples;
    arc.Points(count, samples);

    EXPECT_EQ(Doc().gIDNum, 41);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(arc.StoredCenter(), arc.pMid());
    ExpectPreciselyAt(*arc.pMid(), {0, 1, 0});
    // Its centre still written as the middle point's ID.
    EXPECT_EQ(arc.Save(), before);
    EXPECT_NE(before.find(" @PT0003@ @PT0003@ "), std::string::npos);
}

// The circle through (3, 1), (1, 3) and (1, -1) has centre (1, 1) and radius 2. The hidden point
// gets z 0 although the three points lie at z 4.
TEST(CArc, AddCenterPointAddsOneHiddenAuxiliaryPointAtTheCentreUnderTheNextCounterValue) {
    Doc().gIDNum = 41;
    CArc arc = Arc(2, {}, {3, 1, 4}, {1, 3, 4}, {1, -1, 4});
    arc.AddCenterPoint();

    ASSERT_EQ(Doc().gPoints.count(), 1);
    const auto& hidden = Doc().gPoints.Item("PT0042");
    EXPECT_EQ(hidden->ID, "PT0042");
    EXPECT_EQ(hidden->ptype, 2);
    EXPECT_TRUE(hidden->Hide);
    ExpectPreciselyAt(*hidden, {1, 1, 0});
    EXPECT_EQ(Doc().gIDNum, 42);
    // The arc's own centre: a separate object with that ID; the middle point keeps its role.
    EXPECT_EQ(arc.StoredCenter()->ID, "PT0042");
    // Document and arc hold two objects that share an ID, so moving one does not move the other.
    EXPECT_NE(arc.StoredCenter(), hidden);
    EXPECT_EQ(arc.pMid()->ID, "PT0003");
    EXPECT_NE(arc.Save().find(" @PT0042@ @PT0003@ "), std::string::npos);

    // Once is enough: nothing more is added, and reads follow the points without touching the document.
    arc.AddCenterPoint();
    *arc.pBegin = *Point({5, 3, 4});
    *arc.pEnd = *Point({3, 5, 4});
    *arc.pMid() = *Point({3, 1, 4});
    // The three points now lie around (3, 3). PCenter combines the stored centre's ID with the
    // newly derived position, while the stored point and the document's hidden point remain at (1,
    // 1) until something else updates them.
    const auto centre = arc.PCenter();
    EXPECT_EQ(centre->ID, "PT0042");
    ExpectPreciselyAt(*centre, {3, 3, 0}, 1e-4f);
    ExpectPreciselyAt(*arc.StoredCenter(), {1, 1, 0});
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().gIDNum, 42);
    ExpectPreciselyAt(*hidden, {1, 1, 0});
}

// An ID counts as taken if a keyed point, a point without a key or another figure has it. Numbers
// 42, 43 and 44 are each blocked in one of these ways, so the new point becomes PT0045 and the
// counter stops at 45 as well.
TEST(CArc, AddCenterPointSkipsIDsThatAreAlreadyTaken) {
    Doc().gIDNum = 41;
    Doc().gPoints.Add("PT0042", 0, 0, 0, 0, "", "", 0, "PT0042");
    Doc().gPoints.Add("PT0043", 0, 0, 0, 0, "", "", 0, "");  // no key, found by its ID
    Doc().gLines.Add("PT0044", 1, 2, 1, 0, Point({0, 0, 0}), Point({1, 0, 0}), 0, "", "", "PT0044");
    CArc arc = Arc(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    arc.AddCenterPoint();
    EXPECT_EQ(arc.StoredCenter()->ID, "PT0045");
    EXPECT_EQ(Doc().gIDNum, 45);
    EXPECT_TRUE(Doc().gPoints.Item("PT0045")->Hide);
}

TEST(CArc, AddCenterPointLeavesOtherKindsAndArcsWithTheirOwnCentreAlone) {
    for (int32_t kind : {0, 1, 3, 4, 10}) {
        CArc arc = Arc(kind, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        arc.AddCenterPoint();
        EXPECT_EQ(arc.StoredCenter()->ID, "PT0004") << kind;
    }
    CArc read = Arc(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    // This centre is no longer the middle point, so the arc already has one of its own and a
    // second hidden point would be a duplicate.
    read.SetPCenter(Point({0, 0, 0}, "PT0009"));  // as a record gives it
    read.AddCenterPoint();
    EXPECT_EQ(read.StoredCenter()->ID, "PT0009");
    // Neither this arc nor the five kinds in the loop may add a point or use up a number.
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_EQ(Doc().gIDNum, 0);
}

TEST(CArcSave, WritesTheRecordOfTheDocumentText) {
    CArc arc = Arc(3, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    arc.ID = "AR0007";
    arc.Label = "mark A";
    arc.SetR(0.5f);
    // The mark shares one object as centre and middle point, which is why PT0004 appears twice in
    // the record.
    arc.SetPMid(arc.StoredCenter());
    arc.DrawMode = DrawMode::Own;
    arc.GEColor = 255;
    arc.GELineStyle = 2;
    arc.SetGELineWidth(3);
    arc.AT = 2;
    arc.AddStruP(Point({1, 0, 0}, "PT0011"), 1.5f);
    arc.AddStruP(Point({0, 1, 0}, "PT0012"), 0.1f);
    arc.Selected = true;
    arc.HideLabel = true;
    arc.LKID = "AR0001";
    arc.LKID2 = "PT0005";
    arc.Para1 = 0.25f;
    arc.Para3 = -2;
    arc.MoveType = 2;
    arc.TransType = 1;
    // After the points come DrawMode, kind, colour, line style, width, AT and the number of lying
    // points, followed by an ID and angle pair for each. Selected and HideLabel are the first and
    // third of the next three flags. Then follow four link IDs, of which the last two are empty
    // here, three parameters, MoveType and TransType. A reader must use the count to find where
    // the flags begin.
    EXPECT_EQ(arc.Save(),
              "AR0007 @mark A@ @0.5@ PT0001 PT0002 @PT0004@ @PT0004@ 1 3 255 2 3 2 2 PT0011 1.5 PT0012 0.1 1 0 1 "
              "@AR0001@ @PT0005@ @@ @@ 0.25 0 -2 2 1;;");
}

// The distance from centre to begin point is 5, but the record must carry the stored 0.1. Save
// also changes the arc here: it creates a middle point with an empty ID where there was none.
TEST(CArcSave, WritesStoredValuesOnlyAndMakesAMissingMiddlePoint) {
    CArc arc = Arc(1, {0, 0, 0}, {3, 4, 0}, {0, 1, 0});
    arc.SetR(0.1f);
    arc.SetPMid(nullptr);
    const std::string record = arc.Save();
    EXPECT_EQ(record.substr(0, 36), " @@ @0.1@ PT0001 PT0002 @PT0004@ @@ ");
    ASSERT_NE(arc.pMid(), nullptr);
    // Read from the left: width 2, AT 0, zero lying points, then the three flags.
    EXPECT_TRUE(arc.pMid()->ID.empty());
    // A record with no lying points goes on with Selected.
    EXPECT_NE(record.find(" 2 0 0 0 0 0 @@"), std::string::npos);
}

TEST(CArcSave, MissingPointOrLyingPointIsAnErrorNotACrash) {
    CArc noBegin;
    noBegin.pBegin = nullptr;
    EXPECT_THROW(noBegin.Save(), VbError);
    CArc noCentre;
    noCentre.SetPCenter(nullptr);
    EXPECT_THROW(noCentre.Save(), VbError);
    CArc noLyingPoint;
    // The count promises an entry that was never set, and Save must not skip it quietly.
    noLyingPoint.StruPNum = 1;
    EXPECT_THROW(noLyingPoint.Save(), VbError);
}

// Setting entry 40 extends the storage but does not raise StruPNum, which Save and UpdateStru go
// by. Reading past the end gives null, whereas a negative index is an error for reads and writes
// alike.
TEST(CArc, LyingPointEntriesGrowLeaveTheCountAndRefuseNegativeIndexes) {
    CArc arc;
    const auto p = Point({1, 2, 3}, "PT0001");
    arc.SetStruP(40, p);
    arc.SetStruAngle(40, 2.5f);
    EXPECT_EQ(arc.StruP(40), p);
    EXPECT_EQ(arc.StruAngle(40), 2.5f);
    EXPECT_EQ(arc.StruPNum, 0);
    EXPECT_EQ(arc.StruP(41), nullptr);
    EXPECT_THROW(arc.StruP(-1), SubscriptError);
    EXPECT_THROW(arc.SetStruAngle(-1, 0), SubscriptError);
}

// Both results share the begin and end objects with their source, so moving such a point moves it
// in both arcs. For arc2 the source's stored centre is its middle point (0, 1, 0), and the
// expected (0, 0, 0) shows that the derived centre is taken instead.
TEST(CArc, Arc1TakesTheGivenPointsAndArc2TheCentreReadOfAnotherArc) {
    const auto c = Point({1, 1, 0}), b = Point({2, 1, 0}), e = Point({1, 2, 0});
    const auto first = CArc::Arc1(c, b, e);
    EXPECT_EQ(first->AType, 0);
    EXPECT_EQ(first->StoredCenter(), c);
    EXPECT_EQ(first->pBegin, b);
    EXPECT_EQ(first->pEnd, e);

    const CArc threePoint = Arc(2, {}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    const auto second = CArc::arc2(threePoint);
    EXPECT_EQ(second->AType, 0);
    ExpectPreciselyAt(*second->StoredCenter(), {0, 0, 0});
    EXPECT_EQ(second->pBegin, threePoint.pBegin);
    EXPECT_EQ(second->pEnd, threePoint.pEnd);
    EXPECT_EQ(Doc().gPoints.count(), 0);
}

TEST(CArcs, AddWritesTheTenValuesOnTheGivenPointsAndNothingElse) {
    const auto b = Point({1, 0, 0}, "PT0001"), c = Point({0, 0, 0}, "PT0002"), e = Point({0, 1, 0}, "PT0003");
    const auto m = Point({0.6f, 0.8f, 0}, "PT0004");
    // The values after the ID are AT, width, line style, colour and kind, and the points come as
    // begin, centre, end, middle. The centre stands before the end, so swapped arguments would
    // compile unnoticed. The width 2.5 is rounded to 2.
    const auto arc = Doc().gArcs.Add("AR0005", 3, 2.5f, 2, 255, 2, b, c, e, m, "AR0005");
    ASSERT_EQ(Doc().gArcs.count(), 1);
    EXPECT_EQ(Doc().gArcs.Item("AR0005"), arc);
    EXPECT_EQ(arc->ID, "AR0005");
    EXPECT_EQ(arc->AT, 3);
    EXPECT_EQ(arc->GELineWidth(), 2.0f);
    EXPECT_EQ(arc->GELineStyle, 2);
    EXPECT_EQ(arc->GEColor, 255);
    EXPECT_EQ(arc->AType, ArcKind::ThreePoints);
    EXPECT_EQ(arc->pBegin, b);
    EXPECT_EQ(arc->StoredCenter(), c);
    EXPECT_EQ(arc->pEnd, e);
    EXPECT_EQ(arc->pMid(), m);
    EXPECT_EQ(arc->DrawMode, 0);
    EXPECT_EQ(arc->StoredR(), 0);
    EXPECT_EQ(arc->TransType, 0);
    EXPECT_EQ(Doc().gPoints.count(), 0);  // no hidden centre point unless asked for
}

TEST(CArcs, DuplicateKeyFailsAndAddsNothingAndAnEmptyKeyAddsByPositionOnly) {
    CArcs arcs;
    const auto p = Point({0, 0, 0});
    arcs.Add("AR0001", 1, 2, 1, 0, 1, p, p, p, p, "AR0001");
    EXPECT_THROW(arcs.Add("AR0001", 1, 2, 1, 0, 1, p, p, p, p, "AR0001"), DuplicateKeyError);
    // A width that overflows must fail before the arc joins the collection, just as a duplicate
    // key does.
    EXPECT_THROW(arcs.Add("AR0009", 1, 3e9f, 1, 0, 1, p, p, p, p, "AR0009"), OverflowError);
    EXPECT_EQ(arcs.count(), 1);

    arcs.Add("AR0002", 1, 2, 1, 0, 1, p, p, p, p, "");
    EXPECT_EQ(arcs.count(), 2);
    EXPECT_EQ(arcs.Item(2)->ID, "AR0002");
    // Item with a string looks up keys and not IDs, so this arc can be reached by position only.
    // Positions count from 1 and close up after a removal.
    EXPECT_THROW(arcs.Item("AR0002"), VbError);
    arcs.Remove("AR0001");
    EXPECT_EQ(arcs.Item(1)->ID, "AR0002");
}

TEST(CArcs, ArcsAreFoundByIDAfterTheOtherFiguresAndTheSelectionHoldsCopies) {
    const auto p = Point({0, 0, 0});
    Doc().gPoints.Add("PT0001", 0, 0, 0, 0, "", "", 0, "PT0001");
    Doc().gArcs.Add("AR0001", 1, 2, 1, 0, 1, p, p, p, p, "AR0001");
    Doc().gArcs.Add("AR0002", 1, 2, 1, 0, 1, p, p, p, p, "AR0002");
    const auto selected = Doc().gSelArcs.Add("AR0002", 1, 2, 1, 0, 1, p, p, p, p, "AR0002");
    int32_t index = 0, sub = 0;
    ASSERT_TRUE(DocumentQueries::FindID("AR0002", index, sub));
    EXPECT_EQ(index, 2);
    EXPECT_NE(Doc().gArcs.Item("AR0002"), selected);
    // The selection holds a different object, and the two document arcs differ in nothing but
    // their ID, so the match has to go by ID.
    EXPECT_TRUE(DocumentQueries::IsSelArc(*Doc().gArcs.Item("AR0002")));
    EXPECT_FALSE(DocumentQueries::IsSelArc(*Doc().gArcs.Item("AR0001")));
    ASSERT_TRUE(DocumentQueries::FindSelID("AR0002", index));
    EXPECT_EQ(index, 1);
}
