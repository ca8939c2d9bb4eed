// Transformations of an arc: in place, as image arcs of the document and as free images; the drawn
// piece of circle kept under mirrors, three-point arcs and corner marks; failures that change nothing.
#include "document/DocumentContainer.h"
#include "figures/ArcKind.h"
#include "figures/CArc.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::ExpectAt;
using FigureTest::Point;
using FigureTest::Xyz;

// Where the drawn arc runs: its first, middle and last samples.
void ExpectDrawnThrough(const CArc& arc, Xyz first, Xyz middle, Xyz last) {
    // Sample 0 is the start, 25 the middle and 50 the end of the sweep. The middle one matters
    // most: two arcs with the same ends on opposite sides of the circle differ there.
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> samples;
    arc.Points(count, samples);
    ExpectAt(*samples[0], first);
    ExpectAt(*samples[25], middle);
    ExpectAt(*samples[50], last);
}

// A document with reference objects: points at the origin and at (1, 1, 0), the x axis and the
// z axis as lines, and squares in the planes x = 0 and z = 0.
class ArcTransform : public testing::Test {
protected:
    void SetUp() override {
        Doc().gPoints.Add("PT0101", 0, 0, 0, 0, "", "", 0, "PT0101");
        Doc().gPoints.Add("PT0102", 1, 1, 0, 0, "", "", 0, "PT0102");
        Doc().gLines.Add("LN0201", 1, 2, 1, 0, Point({0, 0, 0}), Point({1, 0, 0}), 0, "", "", "LN0201");
        Doc().gLines.Add("LN0202", 1, 2, 1, 0, Point({0, 0, 0}), Point({0, 0, 1}), 0, "", "", "LN0202");
        // Corners count from 1, so entry 0 is a null placeholder and the 4 is the number of real
        // corners.
        Doc().gRegions.Add("RG0301", 0, 0.3f, 4,
                           {nullptr, Point({0, 0, 0}), Point({0, 1, 0}), Point({0, 1, 1}), Point({0, 0, 1})}, "RG0301");
        Doc().gRegions.Add("RG0302", 0, 0.3f, 4,
                           {nullptr, Point({0, 0, 0}), Point({1, 0, 0}), Point({1, 1, 0}), Point({0, 1, 0})}, "RG0302");
        // With the counter at 41, the next figure that draws a number gets 42.
        Doc().gIDNum = 41;
    }

    // The quarter circle around (1, 0, 0) from (2, 0, 0) to (1, 1, 0), counter-clockwise.
    static CArc Quarter() {
        CArc arc;
        arc.ID = "AR0009";
        arc.AType = ArcKind::CentreAndEnds;
        arc.pBegin = Point({2, 0, 0}, "PT0001");
        arc.pEnd = Point({1, 1, 0}, "PT0002");
        arc.SetPCenter(Point({1, 0, 0}, "PT0004"));
        return arc;
    }

    // The lower half of the unit circle through (1, 0, 0), (0, -1, 0) and (-1, 0, 0), holding its
    // middle point as its centre as its construction leaves it.
    static CArc LowerHalfThroughThreePoints() {
        CArc arc;
        arc.ID = "AR0010";
        arc.AType = ArcKind::ThreePoints;
        arc.pBegin = Point({1, 0, 0}, "PT0001");
        arc.pEnd = Point({-1, 0, 0}, "PT0002");
        arc.SetPMid(Point({0, -1, 0}, "PT0003"));
        // The centre slot holds (0, -1, 0) and not the true centre (0, 0, 0). A transformation
        // that moved this stored point as the centre would give the wrong circle.
        arc.SetPCenter(arc.pMid());
        return arc;
    }

    // A corner mark of radius 0.5 at the vertex (1, 1, 0) between the directions x and y.
    static CArc CornerMark() {
        CArc arc;
        arc.ID = "AR0011";
        arc.AType = ArcKind::CornerMark;
        arc.pBegin = Point({5, 1, 0}, "PT0001");
        arc.pEnd = Point({1, 5, 0}, "PT0002");
        arc.SetPCenter(Point({1, 1, 0}, "PT0004"));
        // Centre and middle point are one object in a corner mark. Transforming both without
        // regard to that would move the vertex twice.
        arc.SetPMid(arc.StoredCenter());
        arc.SetR(0.5f);
        return arc;
    }

    // Positions count from 1, so the count is also the index of the newest arc. The collection
    // must not be empty.
    static const CArc& LastArc() { return *Doc().gArcs.Item(Doc().gArcs.count()); }
};

// One transformation three ways: by the arc's fields in place and as an image, and by arguments.
struct ArcOperation {
    const char* name;
    std::function<void(CArc&)> setFields;
    // The second argument is the flag: 1 changes the arc itself, another value adds an image to
    // the document.
    std::function<void(CArc&, int16_t)> apply;
    std::function<std::shared_ptr<CArc>(const CArc&)> apply0;
    // The code written into an image: 1 for translation, 2 for rotation, 3 for scaling and 4 for
    // mirroring.
    int32_t transType;
    Xyz begin, end, centre;  // of the image, begin and end exchanged where orientation turns
};

}  // namespace

TEST_F(ArcTransform, ImageIsABlackSolidPlainArcOfWidthTwoUnderTheNextIDAndRecordsItsSource) {
    CArc source = Quarter();
    // Centre, begin and end become (1, 1), (2, 1) and (1, 2), a quarter of radius 1 that lies off
    // both axes, so scaling about the origin shifts the centre in x and in y.
    source.SetPCenter(Point({1, 1, 0}, "PT0004"));
    source.pBegin->x = 2;
    source.pBegin->y = 1;
    source.pEnd->y = 2;
    source.GEColor = 255;
    source.GELineStyle = 2;
    source.SetGELineWidth(5);
    source.AT = 2;
    source.DrawMode = DrawMode::Own;
    source.Para1 = 2;
    // This 2 is the flag for an image and not the factor, which comes from Para1. The two only
    // happen to be equal here.
    source.Zoom(2);

    ASSERT_EQ(Doc().gArcs.count(), 1);
    const auto& image = Doc().gArcs.Item("AR0042");
    EXPECT_EQ(image->ID, "AR0042");
    EXPECT_EQ(Doc().gIDNum, 42);
    ExpectAt(*image->StoredCenter(), {2, 2, 0});
    ExpectAt(*image->pBegin, {4, 2, 0});
    ExpectAt(*image->pEnd, {2, 4, 0});
    EXPECT_FLOAT_EQ(image->R(), 2);
    EXPECT_EQ(image->AType, ArcKind::CentreAndEnds);
    // The source has AT 2, colour 255, style 2, width 5 and its own draw mode. None of these pass
    // to the image, which starts from fixed defaults.
    EXPECT_EQ(image->AT, 1);
    EXPECT_EQ(image->GEColor, 0);
    EXPECT_EQ(image->GELineStyle, 1);
    EXPECT_EQ(image->GELineWidth(), 2.0f);
    EXPECT_EQ(image->DrawMode, 0);
    EXPECT_EQ(image->StoredR(), 0);
    // TransType, LKID and Para1 together say which transformation of which arc made this image.
    EXPECT_EQ(image->TransType, 3);
    EXPECT_EQ(image->LKID, "AR0009");
    EXPECT_EQ(image->Para1, 2);
    // The image's points are new objects without IDs.
    EXPECT_NE(image->pBegin, source.pBegin);
    EXPECT_TRUE(image->pBegin->ID.empty() && image->pEnd->ID.empty() && image->StoredCenter()->ID.empty());
    ExpectAt(*source.pBegin, {2, 1, 0});

    // Any flag but 1 adds an image.
    source.Zoom(0);
    // The second image draws a number of its own, 43, and the first one is not replaced.
    EXPECT_EQ(Doc().gArcs.count(), 2);
    EXPECT_EQ(LastArc().ID, "AR0043");
}

// A kind 1 arc runs counter-clockwise from begin to end, so a mirror that reverses the orientation
// must exchange the ends. In the x axis, (2, 0) stays and (1, 1) goes to (1, -1). The arc must now
// run from (1, -1) to (2, 0), because the old order would draw the other 270 degrees. A mirror in
// the z axis is a half turn within the plane, and one in the plane z = 0 leaves the arc as it is,
// so neither exchanges anything.
TEST_F(ArcTransform, EveryTransformationKeepsTheQuarterArcInPlaceAsAnImageAndByArguments) {
    const ArcOperation operations[] = {
        {"translation by offsets", [](CArc& a) { a.MoveType = 2; a.Para1 = 1; a.Para2 = 2; },
         [](CArc& a, int16_t t) { a.Move(t); }, [](const CArc& a) { return a.Move0(2, 1, 2, 0, "", ""); }, 1,
         {3, 2, 0}, {2, 3, 0}, {2, 2, 0}},
        {"translation by a vector", [](CArc& a) { a.MoveType = 3; a.LKID3 = "PT0101"; a.LKID4 = "PT0102"; },
         [](CArc& a, int16_t t) { a.Move(t); }, [](const CArc& a) { return a.Move0(3, 0, 0, 0, "PT0101", "PT0102"); },
         1, {3, 1, 0}, {2, 2, 0}, {2, 1, 0}},
        {"rotation about a point", [](CArc& a) { a.LKID2 = "PT0101"; a.Para1 = 3.1416f; },
         [](CArc& a, int16_t t) { a.RotateP(t); }, [](const CArc& a) { return a.RotateP0("PT0101", 3.1416f); }, 2,
         {-2, 0, 0}, {-1, -1, 0}, {-1, 0, 0}},
        {"rotation about the z axis", [](CArc& a) { a.LKID2 = "LN0202"; a.Para1 = 1.5708f; },
         [](CArc& a, int16_t t) { a.RotL3D(t); }, [](const CArc& a) { return a.RotL3D0("LN0202", 1.5708f); }, 2,
         {0, 2, 0}, {-1, 1, 0}, {0, 1, 0}},
        {"mirror in a point", [](CArc& a) { a.LKID2 = "PT0101"; }, [](CArc& a, int16_t t) { a.MirrorP(t); },
         [](const CArc& a) { return a.MirrorP0("PT0101"); }, 4, {-2, 0, 0}, {-1, -1, 0}, {-1, 0, 0}},
        {"mirror in the x axis: ends exchanged", [](CArc& a) { a.LKID2 = "LN0201"; },
         [](CArc& a, int16_t t) { a.MirrorL(t); }, [](const CArc& a) { return a.MirrorL0("LN0201"); }, 4,
         {1, -1, 0}, {2, 0, 0}, {1, 0, 0}},
        {"mirror in the z axis turns within the plane", [](CArc& a) { a.LKID2 = "LN0202"; },
         [](CArc& a, int16_t t) { a.MirrorL(t); }, [](const CArc& a) { return a.MirrorL0("LN0202"); }, 4,
         {-2, 0, 0}, {-1, -1, 0}, {-1, 0, 0}},
        {"mirror in the plane x = 0: ends exchanged", [](CArc& a) { a.LKID2 = "RG0301"; },
         [](CArc& a, int16_t t) { a.MirrorR(t); }, [](const CArc& a) { return a.MirrorR0("RG0301"); }, 4,
         {-1, 1, 0}, {-2, 0, 0}, {-1, 0, 0}},
        {"mirror in the plane z = 0 changes nothing drawn", [](CArc& a) { a.LKID2 = "RG0302"; },
         [](CArc& a, int16_t t) { a.MirrorR(t); }, [](const CArc& a) { return a.MirrorR0("RG0302"); }, 4,
         {2, 0, 0}, {1, 1, 0}, {1, 0, 0}},
        {"scaling by -1", [](CArc& a) { a.Para1 = -1; }, [](CArc& a, int16_t t) { a.Zoom(t); },
         [](const CArc& a) { return a.Zoom0(-1); }, 3, {-2, 0, 0}, {-1, -1, 0}, {-1, 0, 0}},
    };
    for (const ArcOperation& op : operations) {
        SCOPED_TRACE(op.name);
        // Only the arcs are cleared. The ID counter runs on from case to case, so the image is
        // fetched as the last arc and not by a fixed ID.
        Doc().gArcs.Clear();

        CArc source = Quarter();
        op.setFields(source);
        // Image and free copy come first because both must leave the source as it was. The call
        // with flag 1 further down moves the source itself and so has to be last.
        op.apply(source, 2);
        ASSERT_EQ(Doc().gArcs.count(), 1);
        const CArc& image = LastArc();
        ExpectAt(*image.pBegin, op.begin);
        ExpectAt(*image.pEnd, op.end);
        ExpectAt(*image.StoredCenter(), op.centre);
        // A quarter turn here proves the order of the ends: if they were not exchanged after a
        // reversing mirror, the sweep would be 4.7124.
        EXPECT_NEAR(image.RadiusAngle(), 1.5708, 2e-3);
        EXPECT_EQ(image.TransType, op.transType);
        EXPECT_EQ(image.LKID, "AR0009");
        EXPECT_EQ(image.LKID2, source.LKID2);
        EXPECT_EQ(image.Para1, op.transType == 4 ? 0 : source.Para1);
        ExpectAt(*source.pBegin, {2, 0, 0});

        const auto free = op.apply0(source);
        // The free image of a kind 1 arc has no kind, so a caller who wants to draw or measure it
        // must set one.
        EXPECT_EQ(free->AType, 0);
        ExpectAt(*free->pBegin, op.begin);
        ExpectAt(*free->pEnd, op.end);
        ExpectAt(*free->StoredCenter(), op.centre);
        EXPECT_EQ(Doc().gArcs.count(), 1);
        ExpectAt(*source.pEnd, {1, 1, 0});

        // Working in place creates no figure, so it may not use up a number.
        const int32_t counter = Doc().gIDNum;
        op.apply(source, 1);
        EXPECT_EQ(Doc().gArcs.count(), 1);
        EXPECT_EQ(Doc().gIDNum, counter);
        ExpectAt(*source.pBegin, op.begin);
        ExpectAt(*source.pEnd, op.end);
        ExpectAt(*source.StoredCenter(), op.centre);
        EXPECT_NEAR(source.RadiusAngle(), 1.5708, 2e-3);
        EXPECT_EQ(source.AType, ArcKind::CentreAndEnds);
        // The arc changed in place is not the image of another arc, so it records no
        // transformation.
        EXPECT_EQ(source.TransType, 0);
    }
}

// Ends alone cannot prove what is drawn. The middle sample does: the mirrored arc runs from -90 to
// 0 degrees around (1, 0), so it passes (1 + 0.7071, -0.7071) halfway.
TEST_F(ArcTransform, MirroredQuarterArcIsDrawnAsTheMirroredQuarter) {
    CArc source = Quarter();
    source.LKID2 = "LN0201";
    source.MirrorL(2);
    ExpectDrawnThrough(LastArc(), {1, -1, 0}, {1.7071f, -0.7071f, 0}, {2, 0, 0});
    // The free image has no kind; drawn as the kind 1 image it keeps up to date.
    const auto free = source.MirrorL0("LN0201");
    // Without a kind the samples would all lie at the origin. As the ends are already exchanged,
    // setting kind 1 is enough to draw the right quarter.
    free->AType = ArcKind::CentreAndEnds;
    ExpectDrawnThrough(*free, {1, -1, 0}, {1.7071f, -0.7071f, 0}, {2, 0, 0});
    source.MirrorL(1);
    ExpectDrawnThrough(source, {1, -1, 0}, {1.7071f, -0.7071f, 0}, {2, 0, 0});
}

TEST_F(ArcTransform, TranslatedImageCarriesWhatReproducesItsPoints) {
    CArc source = Quarter();
    source.MoveType = 2;
    source.Para1 = 0.5f;
    source.Para2 = -1;
    source.Para3 = 3;
    // MoveType 2 uses the three offsets only. The two point IDs of the vector have no effect on
    // the position, but the image must still carry them.
    source.LKID3 = "PT0101";
    source.LKID4 = "PT0102";
    source.Move(2);
    const CArc& image = LastArc();
    EXPECT_EQ(image.TransType, 1);
    EXPECT_EQ(image.LKID, "AR0009");
    EXPECT_EQ(image.MoveType, 2);
    EXPECT_EQ(image.Para1, 0.5f);
    EXPECT_EQ(image.Para2, -1);
    EXPECT_EQ(image.Para3, 3);
    EXPECT_EQ(image.LKID3, "PT0101");
    EXPECT_EQ(image.LKID4, "PT0102");

    // Repeats the translation from nothing but the image's own fields and the source, which is how
    // an image can be brought up to date later. The offsets (0.5, -1, 3) take the centre from (1,
    // 0, 0) to (1.5, -1, 3).
    const auto again = source.Move0(image.MoveType, image.Para1, image.Para2, image.Para3, image.LKID3, image.LKID4);
    ExpectAt(*again->pBegin, {image.pBegin->x, image.pBegin->y, image.pBegin->z});
    ExpectAt(*again->pEnd, {image.pEnd->x, image.pEnd->y, image.pEnd->z});
    ExpectAt(*again->StoredCenter(), {1.5f, -1, 3});
    // The quarter arc was never given a middle point, so its default one at the origin is moved
    // along with the others.
    ExpectAt(*again->pMid(), {0.5f, -1, 3});
    EXPECT_EQ(Doc().gArcs.count(), 1);
    // The free image has used no number: 42 belongs to the image made by Move.
    EXPECT_EQ(Doc().gIDNum, 42);
}

// The image has kind 1, which knows no middle point to choose the side, so the order of its ends
// must do it. The lower half runs clockwise from (1, 0) to (-1, 0). Moved by 1, its ends are
// exchanged, and the image runs counter-clockwise from (0, 0) through (1, -1) to (2, 0). The upper
// half is already counter-clockwise and keeps its order.
TEST_F(ArcTransform, ThreePointArcImageIsAKindOneArcAroundItsDerivedCentreOnTheSameSide) {
    const struct {
        const char* name;
        Xyz mid;
        Xyz begin, end, middleSample;
    } cases[] = {
        {"lower half, clockwise from the begin", {0, -1, 0}, {0, 0, 0}, {2, 0, 0}, {1, -1, 0}},
        {"upper half, counter-clockwise", {0, 1, 0}, {2, 0, 0}, {0, 0, 0}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().gArcs.Clear();
        CArc source = LowerHalfThroughThreePoints();
        *source.pMid() = *Point(c.mid, "PT0003");
        source.MoveType = 2;
        source.Para1 = 1;
        source.Move(2);
        const CArc& image = LastArc();
        EXPECT_EQ(image.AType, ArcKind::CentreAndEnds);
        // The derived centre (0, 0, 0) has been moved here. Moving the stored one, which is the
        // middle point, would have given (1, -1, 0) or (1, 1, 0).
        ExpectAt(*image.StoredCenter(), {1, 0, 0});
        ExpectAt(*image.pBegin, c.begin);
        ExpectAt(*image.pEnd, c.end);
        ExpectAt(*image.pMid(), {c.mid[0] + 1, c.mid[1], 0});
        EXPECT_NEAR(image.RadiusAngle(), 3.1416, 2e-3);
        int32_t count = 0;
        std::vector<std::shared_ptr<Position>> samples;
        image.Points(count, samples);
        ExpectAt(*samples[25], c.middleSample);

        const auto free = source.Move0(2, 1, 0, 0, "", "");
        ExpectAt(*free->StoredCenter(), {1, 0, 0});
        ExpectAt(*free->pBegin, c.begin);
        ExpectAt(*free->pEnd, c.end);
    }
}

// In place the arc stays a three-point arc, and its middle point alone decides the side. The ends
// are therefore not exchanged, and PT0001 is still the begin point after the mirror.
TEST_F(ArcTransform, ThreePointArcMirroredInPlaceKeepsItsKindAndFollowsItsMiddlePoint) {
    CArc arc = LowerHalfThroughThreePoints();
    arc.LKID2 = "LN0201";
    arc.MirrorL(1);
    EXPECT_EQ(arc.AType, ArcKind::ThreePoints);
    EXPECT_EQ(arc.pBegin->ID, "PT0001");
    ExpectAt(*arc.pMid(), {0, 1, 0});
    ExpectDrawnThrough(arc, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    // An image of the mirrored lower half is the upper half, counter-clockwise from the begin point.
    CArc lower = LowerHalfThroughThreePoints();
    lower.LKID2 = "LN0201";
    // Two reasons to exchange the ends cancel out here: the source runs clockwise, and the mirror
    // reverses it. The image therefore begins at (1, 0), where the source begins.
    lower.MirrorL(2);
    ExpectAt(*LastArc().pBegin, {1, 0, 0});
    ExpectDrawnThrough(LastArc(), {1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
}

// The radius of a corner mark is stored and does not follow from its points, so scaling has to
// treat it separately. The factor -2 turns 0.5 into 1 and not into -1, while the vertex (1, 1)
// goes to (-2, -2). The mirror exchanges the ends as for kind 1, so the image begins at the
// reflected end point (1, -5).
TEST_F(ArcTransform, CornerMarkStaysACornerMarkWithItsRadiusScaledByTheSizeOfTheFactor) {
    const struct {
        const char* name;
        std::function<void(CArc&, int16_t)> apply;
        std::function<std::shared_ptr<CArc>(const CArc&)> apply0;
        float radius;
        Xyz vertex, begin;
    } cases[] = {
        {"scaling by -2", [](CArc& a, int16_t t) { a.Para1 = -2; a.Zoom(t); },
         [](const CArc& a) { return a.Zoom0(-2); }, 1, {-2, -2, 0}, {-10, -2, 0}},
        {"rotation", [](CArc& a, int16_t t) { a.LKID2 = "PT0101"; a.Para1 = 3.1416f; a.RotateP(t); },
         [](const CArc& a) { return a.RotateP0("PT0101", 3.1416f); }, 0.5f, {-1, -1, 0}, {-5, -1, 0}},
        {"mirror in the x axis", [](CArc& a, int16_t t) { a.LKID2 = "LN0201"; a.MirrorL(t); },
         [](const CArc& a) { return a.MirrorL0("LN0201"); }, 0.5f, {1, -1, 0}, {1, -5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().gArcs.Clear();
        CArc mark = CornerMark();
        c.apply(mark, 2);
        const CArc& image = LastArc();
        EXPECT_EQ(image.AType, ArcKind::CornerMark);
        EXPECT_FLOAT_EQ(image.R(), c.radius);
        ExpectAt(*image.StoredCenter(), c.vertex);
        ExpectAt(*image.pBegin, c.begin);
        // Centre and middle point must remain one object, as in the source, and not become two
        // equal copies.
        EXPECT_EQ(image.pMid(), image.StoredCenter());
        EXPECT_NEAR(image.RadiusAngle(), 1.5708, 2e-3);

        const auto free = c.apply0(mark);
        // Unlike a kind 1 arc, a corner mark keeps its kind in the free image. Without it the
        // stored radius would not be used.
        EXPECT_EQ(free->AType, ArcKind::CornerMark);
        EXPECT_FLOAT_EQ(free->R(), c.radius);
        ExpectAt(*free->pBegin, c.begin);

        c.apply(mark, 1);
        EXPECT_EQ(mark.AType, ArcKind::CornerMark);
        EXPECT_FLOAT_EQ(mark.R(), c.radius);
        ExpectAt(*mark.StoredCenter(), c.vertex);
        ExpectAt(*mark.pBegin, c.begin);
        EXPECT_EQ(mark.pMid(), mark.StoredCenter());
        EXPECT_NEAR(mark.RadiusAngle(), 1.5708, 2e-3);
    }
}

// A point in the document keeps a record of each figure that uses it, with Pos 1 for the begin, 2
// for the centre and 3 for the end of an arc. When an arc's ends change places, these records must
// change too, or the points would name the wrong role.
TEST_F(ArcTransform, EndsExchangedInPlaceTakeTheLinkRecordsOfTheDocumentPointsAlong) {
    const auto link = [](const std::string& figure, int16_t pos) {
        auto record = std::make_shared<CLinkObj>();
        record->ID = figure;
        record->GEType = 5;
        record->Pos = pos;
        record->AType = ArcKind::CentreAndEnds;
        return record;
    };
    const auto begin = Doc().gPoints.Add("PT0001", 2, 0, 0, 0, "", "", 0, "PT0001");
    const auto end = Doc().gPoints.Add("PT0002", 1, 1, 0, 0, "", "", 0, "PT0002");
    const auto centre = Doc().gPoints.Add("PT0004", 1, 0, 0, 0, "", "", 0, "PT0004");
    begin->AddLinkObj(link("AR0009", 1));
    // Another arc also begins at this point. Its record must keep Pos 1, so records are to be
    // picked by figure ID and not changed for the whole point.
    begin->AddLinkObj(link("AR0077", 1));
    end->AddLinkObj(link("AR0009", 3));
    centre->AddLinkObj(link("AR0009", 2));

    // The arc has its own point objects, which share only their IDs with the document's points.
    CArc arc = Quarter();
    const auto beginObject = arc.pBegin;
    arc.LKID2 = "LN0201";
    arc.MirrorL(1);
    // The point objects themselves change places and not just their coordinates, so each ID stays
    // with its own point: PT0002 is now the begin, moved from (1, 1) to (1, -1).
    EXPECT_EQ(arc.pEnd, beginObject);
    EXPECT_EQ(arc.pBegin->ID, "PT0002");
    EXPECT_EQ(arc.pEnd->ID, "PT0001");
    ExpectAt(*arc.pBegin, {1, -1, 0});
    ExpectAt(*arc.pEnd, {2, 0, 0});
    EXPECT_EQ(begin->LinkObjs(1)->Pos, 3);
    EXPECT_EQ(begin->LinkObjs(2)->Pos, 1);
    EXPECT_EQ(end->LinkObjs(1)->Pos, 1);
    EXPECT_EQ(centre->LinkObjs(1)->Pos, 2);
    // The saved record must name the ends in the new order as well, or reading it back would
    // restore the old roles.
    EXPECT_EQ(arc.Save().substr(0, 27), "AR0009 @@ @0@ PT0002 PT0001");
}

// With PT0102 gone the document holds a single point. It must still hold just that one afterwards,
// because the image's points belong to the arc and are not added to the document.
TEST_F(ArcTransform, MirrorImageLeavesItsPointsUnnamedWhateverTheDocumentHolds) {
    Doc().gPoints.Remove("PT0102");
    CArc source = Quarter();
    source.LKID2 = "PT0101";
    source.MirrorP(2);
    const CArc& image = LastArc();
    EXPECT_TRUE(image.pBegin->ID.empty());
    EXPECT_TRUE(image.pEnd->ID.empty());
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(image.LKID2, "PT0101");
}

// The references are wrong in different ways: the ID is missing, or it names an object of another
// type, or the kind of translation is unknown. All of them must raise the same error type, in
// place, as an image and as a free image.
TEST_F(ArcTransform, ReferenceThatNamesNoObjectOfTheKindRaisesOneErrorAndChangesNothing) {
    const struct {
        const char* name;
        std::function<void(CArc&, int16_t)> apply;
        std::function<void(const CArc&)> apply0;
    } cases[] = {
        {"rotation about a missing point", [](CArc& a, int16_t t) { a.LKID2 = "PT0999"; a.RotateP(t); },
         [](const CArc& a) { a.RotateP0("PT0999", 1); }},
        {"rotation about a line", [](CArc& a, int16_t t) { a.LKID2 = "LN0201"; a.RotateP(t); },
         [](const CArc& a) { a.RotateP0("LN0201", 1); }},
        {"mirror in a line taken for a point", [](CArc& a, int16_t t) { a.LKID2 = "LN0201"; a.MirrorP(t); },
         [](const CArc& a) { a.MirrorP0("LN0201"); }},
        {"mirror in a point taken for a line", [](CArc& a, int16_t t) { a.LKID2 = "PT0101"; a.MirrorL(t); },
         [](const CArc& a) { a.MirrorL0("PT0101"); }},
        {"axis that is a polygon", [](CArc& a, int16_t t) { a.LKID2 = "RG0301"; a.Para1 = 1; a.RotL3D(t); },
         [](const CArc& a) { a.RotL3D0("RG0301", 1); }},
        {"plane of a line", [](CArc& a, int16_t t) { a.LKID2 = "LN0201"; a.MirrorR(t); },
         [](const CArc& a) { a.MirrorR0("LN0201"); }},
        {"vector from a missing point", [](CArc& a, int16_t t) { a.MoveType = 3; a.LKID3 = "PT0999"; a.Move(t); },
         [](const CArc& a) { a.Move0(3, 0, 0, 0, "PT0999", "PT0101"); }},
        {"unknown kind of translation", [](CArc& a, int16_t t) { a.MoveType = 7; a.Move(t); },
         [](const CArc& a) { a.Move0(7, 1, 1, 1, "", ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t flag : {1, 2}) {
            CArc arc = Quarter();
            const std::string before = arc.Save();
            EXPECT_THROW(c.apply(arc, flag), VbError) << flag;
            ExpectAt(*arc.pBegin, {2, 0, 0});
            ExpectAt(*arc.pEnd, {1, 1, 0});
            ExpectAt(*arc.StoredCenter(), {1, 0, 0});
            // The first 30 characters reach past the IDs of both ends. The rest cannot be compared
            // in full because it holds the link and parameter fields that the case itself has just
            // set.
            EXPECT_EQ(arc.Save().substr(0, 30), before.substr(0, 30));
            EXPECT_EQ(Doc().gArcs.count(), 0);
            // The reference has to be resolved before an ID is drawn, or each failed attempt would
            // leave a gap in the numbering.
            EXPECT_EQ(Doc().gIDNum, 41);
        }
        EXPECT_THROW(c.apply0(Quarter()), VbError);
    }
}

// Here the number is drawn before the collision is noticed, so the counter stays at 42 after the
// failure. That lets a repeated call succeed with 43. AddCenterPoint behaves differently and steps
// over taken IDs within one call.
TEST_F(ArcTransform, ImageIDAlreadyTakenFailsWithoutAddingAndTheNextTryTakesTheNextNumber) {
    Doc().gArcs.Add("AR0042", 1, 2, 1, 0, 1, Point({0, 0, 0}), Point({0, 0, 0}), Point({0, 0, 0}), Point({0, 0, 0}),
                    "AR0042");
    CArc source = Quarter();
    source.Para1 = 2;
    EXPECT_THROW(source.Zoom(2), DuplicateKeyError);
    EXPECT_EQ(Doc().gArcs.count(), 1);
    EXPECT_EQ(Doc().gIDNum, 42);
    ExpectAt(*source.pBegin, {2, 0, 0});
    source.Zoom(2);
    EXPECT_EQ(Doc().gArcs.Item(2)->ID, "AR0043");
}
