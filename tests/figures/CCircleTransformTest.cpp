// Circle transformations: image circles added to the document, moves of the circle itself, the
// unregistered images of the operations ending in 0, and references that name nothing fitting.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CCircle.h"
#include "figures/CCircles.h"
#include "figures/CircleKind.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::Of;
using FigureTest::Own;
using FigureTest::Xyz;

// The tolerance is wide enough for float rounding and for the shortened value of pi used by the
// half turn.
void ExpectNear(Xyz actual, Xyz expected, const std::string& what) {
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << what << ", coordinate " << i;
}

// A document with points, lines and a polygon to refer to, and circles to transform.
class CircleTransforms : public testing::Test {
protected:
    // The references used by the operations must exist before a circle is transformed, since they
    // are looked up by ID in the document.
    void SetUp() override {
        Doc().gPoints.Add("PT0002", 0, 0, 0, 0, "", "", 0, "PT0002");
        Doc().gPoints.Add("PT0003", 1, 1, 0, 0, "", "", 0, "PT0003");
        AddLine("LN0010", {0, 0, 0}, {1, 0, 0});   // the x axis
        AddLine("LN0012", {0, 0, -1}, {0, 0, 2});  // the z axis, upwards
        // Corners count from 1, so slot 0 stays null and the count passed below is 3, not the size
        // 4 of the vector.
        std::vector<std::shared_ptr<Position>> wall = {nullptr, Own("", {0, 0, 0}), Own("", {0, 1, 0}),
                                                       Own("", {0, 0, 1})};
        Doc().gRegions.Add("RG0011", 0, 0.3f, 3, wall, "RG0011");  // the plane x = 0
        // An image takes the next number, so the first one made after this is CR0042.
        Doc().gIDNum = 41;
    }

    static void AddLine(const std::string& id, Xyz begin, Xyz end) {
        Doc().gLines.Add(id, 1, 2, 1, 0, Own("", begin), Own("", end), 0, "", "", id);
    }

    // A circle of the document made as the collection makes it, drawn in its own colours.
    static std::shared_ptr<CCircle> Source(int32_t kind, Xyz p1, Xyz centre, Xyz p3 = {}, float r = 0) {
        // Filled, width 3, style 2 and colour 255 all differ from what an image gets, so a look
        // copied from the source would be noticed. The fixed key means that a second source needs
        // the circles cleared first, or the collection refuses it as a duplicate.
        auto circle = Doc().gCircles.Add("CR0020", true, 3, 2, 255, kind, Own("PT0005", p1), Own("PT0004", centre),
                                         Own("PT0006", p3), r, "CR0020");
        circle->DrawMode = DrawMode::Own;
        return circle;
    }

    // Images are appended and positions count from 1, so the newest one sits at the count.
    static std::shared_ptr<CCircle> Last() { return Doc().gCircles.Item(Doc().gCircles.count()); }
};

// One operation of a circle with the parameters it reads from the circle's fields.
struct Operation {
    const char* name;
    // Writes the parameters into the circle's fields; the operation itself takes nothing but the
    // flag.
    std::function<void(CCircle&)> setUp;
    // The flag 1 transforms the circle itself; other values add an image to the document and leave
    // the source in place.
    void (CCircle::*apply)(int16_t);
    // The value expected on the image: 1 for moves, 2 for rotations, 3 for scaling and 4 for all
    // three mirrors.
    int32_t transType;
};

// With MoveType 2 the three parameters are the offsets in x, y and z.
const Operation kMoveBy12 = {"move by (1, 2, 0)",
                             [](CCircle& c) {
                                 c.MoveType = 2;
                                 c.Para1 = 1;
                                 c.Para2 = 2;
                                 c.Para3 = 0;
                             },
                             &CCircle::Move, 1};
// With MoveType 1 the first parameter is the angle and the second the distance, so the centre (1,
// 1, 0) goes to (4, 1, 0).
const Operation kMovePolar = {"move 3 along the angle 0",
                              [](CCircle& c) {
                                  c.MoveType = 1;
                                  c.Para1 = 0;
                                  c.Para2 = 3;
                              },
                              &CCircle::Move, 1};
// With MoveType 3 the offset comes from two points of the document: from (0, 0, 0) to (1, 1, 0),
// it adds 1 to both x and y.
const Operation kMoveByVector = {"move by the vector from PT0002 to PT0003",
                                 [](CCircle& c) {
                                     c.MoveType = 3;
                                     c.LKID3 = "PT0002";
                                     c.LKID4 = "PT0003";
                                 },
                                 &CCircle::Move, 1};
// The angle is in radians. 3.1416 exceeds pi by about 0.000007, which shifts points a few units
// away by far less than the tolerance of 0.0001.
const Operation kHalfTurn = {"half turn about PT0002",
                             [](CCircle& c) {
                                 c.LKID2 = "PT0002";
                                 c.Para1 = 3.1416f;
                             },
                             &CCircle::RotateP, 2};
const Operation kMirrorPoint = {"mirror through PT0003", [](CCircle& c) { c.LKID2 = "PT0003"; }, &CCircle::MirrorP, 4};
// In space this mirror is a half turn about the line: y and z both change sign, while x stays.
const Operation kMirrorLine = {"mirror in the x axis", [](CCircle& c) { c.LKID2 = "LN0010"; }, &CCircle::MirrorL, 4};
const Operation kMirrorPlane = {"mirror in the plane x = 0", [](CCircle& c) { c.LKID2 = "RG0011"; }, &CCircle::MirrorR,
                                4};
// The line's direction sets the sense of the turn. As LN0012 runs upwards, (1, 0, 0) turns to (0,
// 1, 0); with its ends swapped the turn would go the other way.
const Operation kQuarterAboutZ = {"quarter turn about the z axis",
                                  [](CCircle& c) {
                                      c.LKID2 = "LN0012";
                                      c.Para1 = 1.5707963f;
                                  },
                                  &CCircle::RotL3D, 2};
// The scaling is about the origin, not about the circle's centre, so the centre moves as well: (1,
// 1, 0) goes to (2, 2, 0).
const Operation kDouble = {"scale by 2", [](CCircle& c) { c.Para1 = 2; }, &CCircle::Zoom, 3};

}  // namespace

TEST_F(CircleTransforms, ImageOfACentreAndPointCircleIsABlackSolidCircleOnTheImagesOfBoth) {
    const struct {
        Operation op;
        Xyz centre, point;
    } cases[] = {
        {kMoveBy12, {2, 3, 0}, {3, 3, 0}},         {kMovePolar, {4, 1, 0}, {5, 1, 0}},
        {kMoveByVector, {2, 2, 0}, {3, 2, 0}},     {kHalfTurn, {-1, -1, 0}, {-2, -1, 0}},
        {kMirrorPoint, {1, 1, 0}, {0, 1, 0}},      {kMirrorLine, {1, -1, 0}, {2, -1, 0}},
        {kMirrorPlane, {-1, 1, 0}, {-2, 1, 0}},    {kDouble, {2, 2, 0}, {4, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op.name);
        // Clearing frees the key of the source, and resetting the counter makes the image CR0042
        // in each case.
        Doc().gCircles.Clear();
        Doc().gIDNum = 41;
        const auto source = Source(1, {2, 1, 0}, {1, 1, 0});
        c.op.setUp(*source);
        (source.get()->*c.op.apply)(2);

        ASSERT_EQ(Doc().gCircles.count(), 2);
        const auto image = Last();
        EXPECT_EQ(image->ID, "CR0042");
        EXPECT_EQ(Doc().gIDNum, 42);
        EXPECT_EQ(Doc().gCircles.Item("CR0042"), image);
        EXPECT_EQ(image->CType, CircleKind::CentreAndPoint);
        EXPECT_EQ(image->TransType, c.op.transType);
        EXPECT_EQ(image->LKID, "CR0020");
        EXPECT_FALSE(image->Filled);
        EXPECT_EQ(image->GELineWidth(), 2);
        EXPECT_EQ(image->GELineStyle, 1);
        EXPECT_EQ(image->ForeColor, 0);
        EXPECT_EQ(image->DrawMode, 0);
        // The radius of this kind comes from its two points, so nothing is stored. The source's
        // third point is not passed on either, as the kind does not use it.
        EXPECT_EQ(image->StoredR(), 0);
        EXPECT_FALSE(image->HasPCircleR3());
        // The image shares one centre object between both fields, as circles made by the
        // collection do. Later moves in place rely on this to shift the centre once.
        EXPECT_EQ(image->StoredPCenter(), image->PCircleR2);
        ExpectNear(Of(*image->PCenter()), c.centre, "centre");
        ExpectNear(Of(*image->PCircleR), c.point, "point");
        // The image's points are named by whoever adds the image points.
        EXPECT_TRUE(image->PCenter()->ID.empty());
        EXPECT_TRUE(image->PCircleR->ID.empty());
        // The source stays as it was.
        ExpectNear(Of(*source->PCenter()), {1, 1, 0}, "source centre");
        // Unmoved coordinates show that the image was built on new points, not on the source's
        // own.
        ExpectNear(Of(*source->PCircleR), {2, 1, 0}, "source point");
    }
}

// The source carries parameters for several operations at once, so the checks show which of them
// each image takes over and which it leaves empty.
TEST_F(CircleTransforms, ImagesKeepTheParametersThatMadeThem) {
    const auto source = Source(1, {2, 1, 0}, {1, 1, 0});
    source->MoveType = 3;
    source->Para1 = 4;
    source->Para2 = 5;
    source->Para3 = 6;
    source->LKID2 = "PT0003";
    source->LKID3 = "PT0002";
    source->LKID4 = "PT0003";

    source->Move(2);
    auto image = Last();
    // A move keeps all its parameters, whichever MoveType is used: the three numbers are copied
    // although MoveType 3 takes its offset from LKID3 and LKID4. LKID2 belongs to other operations
    // and stays empty.
    EXPECT_EQ(image->MoveType, 3);
    EXPECT_EQ(image->Para1, 4);
    EXPECT_EQ(image->Para2, 5);
    EXPECT_EQ(image->Para3, 6);
    EXPECT_EQ(image->LKID3, "PT0002");
    EXPECT_EQ(image->LKID4, "PT0003");
    EXPECT_TRUE(image->LKID2.empty());
    // The translation is written on the source's two points too.
    EXPECT_EQ(source->StoredPCenter()->MoveType, 3);
    EXPECT_EQ(source->PCircleR->LKID4, "PT0003");
    // The operation ending in 0 redoes the image from these fields.
    const auto redone = source->Move0(image->MoveType, image->Para1, image->Para2, image->Para3, image->LKID3,
                                      image->LKID4);
    ExpectNear(Of(*redone->PCenter()), Of(*image->PCenter()), "centre");
    ExpectNear(Of(*redone->PCircleR), Of(*image->PCircleR), "point");

    // The same field now serves as an angle, and further down as a scale factor; its meaning
    // depends on the operation called.
    source->Para1 = 0.5f;
    source->RotateP(2);
    image = Last();
    EXPECT_EQ(image->LKID2, "PT0003");
    EXPECT_EQ(image->Para1, 0.5f);
    // The source still has MoveType 3 and LKID3 set from the move, but a rotation does not pass
    // them on.
    EXPECT_EQ(image->MoveType, 0);
    EXPECT_TRUE(image->LKID3.empty());

    source->MirrorP(0);  // any flag but 1 adds an image
    image = Last();
    EXPECT_EQ(image->LKID2, "PT0003");
    // The source still holds 0.5 here; a mirror has no numeric parameter and leaves the image's at
    // 0.
    EXPECT_EQ(image->Para1, 0);

    source->Zoom(2);
    image = Last();
    EXPECT_EQ(image->Para1, 0.5f);
    EXPECT_TRUE(image->LKID2.empty());
    // One source and four images, each of which took one number from the counter: 41 + 4 = 45.
    EXPECT_EQ(Doc().gCircles.count(), 5);
    EXPECT_EQ(Doc().gIDNum, 45);
}

// Circles whose stored centre is not their centre, and circles in space, give the right circle.
TEST_F(CircleTransforms, ImageIsTheTransformedCircleOfEveryKind) {
    // All these circles have their centre in the plane z = 0, at (1, 1, 0) or (1, 2, 0), even the
    // upright one and the one about an axis. This lets one simple formula per operation predict
    // the image's centre.
    const struct {
        const char* name;
        int32_t kind;
        Xyz p1, p2, p3;
        float r;
    } sources[] = {
        {"through three points", 2, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, 0},
        {"upright through three points", 2, {1, 1, 1}, {1, 2, 0}, {1, 1, -1}, 0},
        {"incircle", 4, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, 0},
        {"stored radius", 3, {9, 9, 9}, {1, 1, 0}, {}, 1.5f},
        {"about an axis", 5, {0, 0, 0}, {1, 1, 1}, {1, 2, 0}, 2},
    };
    // The image of a point of the plane z = 0 under each operation, and the scale of lengths.
    const struct {
        Operation op;
        std::function<Xyz(Xyz)> image;
        // Lengths change only under the scaling; the other operations must keep the radius.
        float scale;
    } operations[] = {
        {kMoveBy12, [](Xyz p) { return Xyz{p[0] + 1, p[1] + 2, p[2]}; }, 1},
        {kHalfTurn, [](Xyz p) { return Xyz{-p[0], -p[1], p[2]}; }, 1},
        {kMirrorPoint, [](Xyz p) { return Xyz{2 - p[0], 2 - p[1], -p[2]}; }, 1},
        {kMirrorLine, [](Xyz p) { return Xyz{p[0], -p[1], -p[2]}; }, 1},
        {kMirrorPlane, [](Xyz p) { return Xyz{-p[0], p[1], p[2]}; }, 1},
        {kQuarterAboutZ, [](Xyz p) { return Xyz{-p[1], p[0], p[2]}; }, 1},
        {kDouble, [](Xyz p) { return Xyz{2 * p[0], 2 * p[1], 2 * p[2]}; }, 2},
    };
    for (const auto& s : sources) {
        for (const auto& o : operations) {
            SCOPED_TRACE(testing::Message() << s.name << ", " << o.op.name);
            Doc().gCircles.Clear();
            const auto source = Source(s.kind, s.p1, s.p2, s.p3, s.r);
            // The centre is read by kind before the operation. The stored one would mislead: for
            // the first source it is the second point (1, 2, 0), while the centre is (1, 1, 0).
            const Xyz centre = Of(*source->PCenter());
            const float r = source->R();
            o.op.setUp(*source);
            (source.get()->*o.op.apply)(2);
            const auto image = Last();
            ExpectNear(Of(*image->PCenter()), o.image(centre), "centre");
            EXPECT_NEAR(image->R(), r * o.scale, 1e-4);
            // The incircle keeps to its triangle only under flat transformations.
            if (s.kind == 4 && o.op.apply != &CCircle::RotL3D) {
                // The image is again an incircle, on the transformed corners. Scaled by 2 they are
                // (0, 0), (8, 0) and (0, 6), whose incircle has the centre (2, 2) and the radius
                // (8 + 6 - 10) / 2 = 2, as the scaled source requires.
                EXPECT_EQ(image->CType, CircleKind::Inscribed);
            }
        }
    }
}

TEST_F(CircleTransforms, RotationAboutALineMakesACircleInSpace) {
    // A circle of this kind is flat, so the centre's height 5 must drop out before the turn.
    const auto source = Source(1, {2, 1, 0}, {1, 1, 5});  // drawn in the plane z = 0
    source->LKID2 = "LN0010";
    source->Para1 = 1.5707963f;  // the x axis: the plane z = 0 turns into the plane y = 0
    source->RotL3D(2);
    const auto image = Last();
    EXPECT_EQ(image->CType, CircleKind::Spatial);
    EXPECT_EQ(image->TransType, 2);
    EXPECT_EQ(image->LKID2, "LN0010");
    EXPECT_EQ(image->Para1, 1.5707963f);
    // The flat centre (1, 1, 0) turns about the x axis to (1, 0, 1). Had the height 5 been kept, y
    // would come out as -5.
    ExpectNear(Of(*image->PCircleR3()), {1, 0, 1}, "centre");
    EXPECT_EQ(image->PCenter(), image->PCircleR3());
    EXPECT_FLOAT_EQ(image->R(), 1);
    image->RecordOutline();
    // A polyline of SegNum segments has one more point than segments, and the points count from 1.
    for (int32_t i = 1; i <= image->SegNum() + 1; ++i) {
        const auto p = image->CachePoint(i);
        EXPECT_NEAR(p[1], 0, 1e-5);
        // Together with y = 0 this places the whole drawn outline on the circle of radius 1 around
        // (1, 0, 1), not just the centre.
        EXPECT_NEAR(std::hypot(p[0] - 1, p[2] - 1), 1, 1e-4);
    }
}

// With the flag 1 the points that define the circle's kind are changed in place, so no image is
// added and no number is taken from the counter.
TEST_F(CircleTransforms, FlagOneMovesTheDefiningPointsAndAddsNothing) {
    const auto source = Source(1, {2, 1, 0}, {1, 1, 0});
    const auto third = source->PCircleR3();
    // A third point and a stored radius are given values that kind 1 does not use. Both must come
    // through unscaled.
    third->x = 7;
    source->SetR(3);
    source->Para1 = 2;
    source->Zoom(1);
    ExpectNear(Of(*source->PCenter()), {2, 2, 0}, "centre");
    // The centre is one object held in two fields and must be scaled once. Scaling it through both
    // fields would give (4, 4, 0).
    ExpectNear(Of(*source->PCircleR2), {2, 2, 0}, "the same object as the centre");
    ExpectNear(Of(*source->PCircleR), {4, 2, 0}, "point");
    EXPECT_EQ(third->x, 7);
    EXPECT_EQ(source->StoredR(), 3);
    EXPECT_EQ(Doc().gCircles.count(), 1);
    EXPECT_EQ(Doc().gIDNum, 41);

    // Every defining point of a circle through three points moves.
    const auto throughThree = Doc().gCircles.Add("CR0030", false, 2, 1, 0, 2, Own("", {2, 1, 0}), Own("", {1, 2, 0}),
                                                 Own("", {0, 1, 0}), 0, "CR0030");
    // Kind 2 stores its second point as the centre too, so the shared object is again at risk of
    // moving twice. That would distort the circle and change its radius from 1.
    throughThree->MoveType = 2;
    throughThree->Para1 = 1;
    throughThree->Para2 = 2;
    throughThree->Move(1);
    ExpectNear(Of(*throughThree->PCenter()), {2, 3, 0}, "centre through three points");
    EXPECT_NEAR(throughThree->R(), 1, 1e-5);

    // A circle of its own radius scales it.
    const auto inSpace = Doc().gCircles.Add("CR0031", false, 2, 1, 0, 5, Own("", {0, 0, 0}), Own("", {0, 0, 1}),
                                            Own("", {1, 1, 1}), 1.5f, "CR0031");
    // A negative factor reflects through the origin, so (1, 1, 1) goes to (-2, -2, -2), but the
    // radius takes its absolute value: 1.5 * 2 = 3.
    inSpace->Para1 = -2;
    inSpace->Zoom(1);
    ExpectNear(Of(*inSpace->PCenter()), {-2, -2, -2}, "centre in space");
    EXPECT_EQ(inSpace->R(), 3);
}

// The selection tool re-places an image from the operation ending in 0: for every kind, flat or in
// space, it gives the very circle the image was made as, on new points in no collection.
TEST_F(CircleTransforms, OperationsEndingInZeroGiveTheImageTheyRePlace) {
    const struct {
        const char* name;
        int32_t kind;
        Xyz p1, p2, p3;
        float r;
    } sources[] = {
        {"centre and point", 1, {2, 1, 0}, {1, 1, 0}, {}, 0},
        {"centre and point in space", 1, {2, 1, 3}, {1, 1, 3}, {}, 0},
        {"through three points", 2, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, 0},
        {"upright through three points", 2, {1, 1, 1}, {1, 2, 0}, {1, 1, -1}, 0},
        {"stored radius", 3, {9, 9, 9}, {1, 1, 0}, {}, 1.5f},
        {"incircle", 4, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, 0},
        {"about an axis", 5, {0, 0, 0}, {1, 1, 1}, {1, 2, 0}, 2},
        {"read as centre and point", 10, {2, 1, 0}, {1, 1, 0}, {}, 0},
    };
    // Each operation with the flag, from the circle's fields, and ending in 0, from the same values.
    const struct {
        Operation op;
        // The circle is passed as const and the values as arguments, so these operations do not
        // depend on the parameter fields set up for the flagged call.
        std::function<std::shared_ptr<CCircle>(const CCircle&)> zero;
    } operations[] = {
        {kMoveBy12, [](const CCircle& c) { return c.Move0(2, 1, 2, 0, "", ""); }},
        {kMoveByVector, [](const CCircle& c) { return c.Move0(3, 0, 0, 0, "PT0002", "PT0003"); }},
        {kHalfTurn, [](const CCircle& c) { return c.RotateP0("PT0002", 3.1416f); }},
        {kMirrorPoint, [](const CCircle& c) { return c.MirrorP0("PT0003"); }},
        {kMirrorLine, [](const CCircle& c) { return c.MirrorL0("LN0010"); }},
        {kMirrorPlane, [](const CCircle& c) { return c.MirrorR0("RG0011"); }},
        {kQuarterAboutZ, [](const CCircle& c) { return c.RotL3D0("LN0012", 1.5707963f); }},
        {kDouble, [](const CCircle& c) { return c.Zoom0(2); }},
    };
    for (const auto& s : sources) {
        for (const auto& o : operations) {
            SCOPED_TRACE(testing::Message() << s.name << ", " << o.op.name);
            Doc().gCircles.Clear();
            Doc().gIDNum = 41;
            // The source is filled, wide and coloured as before; the comparison below covers
            // geometry and kind, not the look.
            const auto source = Source(s.kind, s.p1, s.p2, s.p3, s.r);
            o.op.setUp(*source);
            // Made before the flagged call, so that the two checks after it can show that neither
            // the collection nor the counter has moved.
            const auto free = o.zero(*source);
            EXPECT_EQ(Doc().gCircles.count(), 1);
            EXPECT_EQ(Doc().gIDNum, 41);
            (source.get()->*o.op.apply)(2);
            const auto image = Last();

            EXPECT_TRUE(free->ID.empty());
            // The free image carries no TransType, unlike the registered one; the caller has to
            // know which operation made it.
            EXPECT_EQ(free->TransType, 0);
            EXPECT_EQ(free->CType, image->CType);
            ExpectNear(Of(*free->PCircleR), Of(*image->PCircleR), "PCircleR");
            ExpectNear(Of(*free->PCircleR2), Of(*image->PCircleR2), "PCircleR2");
            ExpectNear(Of(*free->StoredPCenter()), Of(*image->StoredPCenter()), "stored centre");
            // This must come before the third points are read, because reading one that is not
            // held creates it. The condition on the next line avoids that as well.
            EXPECT_EQ(free->HasPCircleR3(), image->HasPCircleR3());
            if (image->HasPCircleR3()) ExpectNear(Of(*free->PCircleR3()), Of(*image->PCircleR3()), "PCircleR3");
            EXPECT_EQ(free->StoredR(), image->StoredR());
            ExpectNear(Of(*free->PCenter()), Of(*image->PCenter()), "centre read");
            EXPECT_NEAR(free->R(), image->R(), 1e-5);
            // The flagged call left the source in place, so its radius still serves as the
            // measure; only the scaling by 2 changes it.
            EXPECT_NEAR(free->R(), source->R() * (o.op.apply == &CCircle::Zoom ? 2 : 1), 1e-4);
        }
    }
}

TEST_F(CircleTransforms, MirrorThroughAPointNamesNoImagePoints) {
    // With a single point in the document, an image point that was registered would show in the
    // count at the end.
    Doc().gPoints.Clear();
    Doc().gPoints.Add("PT0003", 1, 1, 0, 0, "", "", 0, "PT0003");  // the only point of the document
    const auto source = Source(1, {2, 1, 0}, {3, 1, 0});
    source->LKID2 = "PT0003";
    source->MirrorP(2);
    const auto image = Last();
    // Mirrored through (1, 1, 0), x becomes 2 - 3 = -1, while y stays at 2 - 1 = 1.
    ExpectNear(Of(*image->PCenter()), {-1, 1, 0}, "centre");
    EXPECT_TRUE(image->PCenter()->ID.empty());
    EXPECT_TRUE(image->PCircleR->ID.empty());
    EXPECT_EQ(Doc().gPoints.count(), 1);
}

TEST_F(CircleTransforms, ReferenceToNothingFittingRaisesOneErrorAndChangesNothing) {
    // References are looked up in the collection that suits the operation. LN0010 and PT0002 do
    // exist, but not as a point and a line, so they fail just as missing IDs do.
    const struct {
        const char* name;
        std::function<void(CCircle&)> setUp;
        void (CCircle::*apply)(int16_t);
    } cases[] = {
        {"rotation about a missing point", [](CCircle& c) { c.LKID2 = "PT0099"; }, &CCircle::RotateP},
        {"mirror in a point that is a line", [](CCircle& c) { c.LKID2 = "LN0010"; }, &CCircle::MirrorP},
        {"mirror in a line that is a point", [](CCircle& c) { c.LKID2 = "PT0002"; }, &CCircle::MirrorL},
        {"mirror in a missing polygon", [](CCircle& c) { c.LKID2 = "RG0099"; }, &CCircle::MirrorR},
        {"rotation about a circle", [](CCircle& c) { c.LKID2 = "CR0020"; }, &CCircle::RotL3D},
        {"vector to a missing point",
         [](CCircle& c) {
             // The first end exists and the second does not, so one valid reference must not be
             // enough to start the move.
             c.MoveType = 3;
             c.LKID3 = "PT0002";
             c.LKID4 = "PT0099";
         },
         &CCircle::Move},
        {"unknown kind of translation", [](CCircle& c) { c.MoveType = 7; }, &CCircle::Move},
    };
    for (const auto& c : cases) {
        // Both flags are tried because they could leave different traces: 1 changes points in
        // place, while 2 takes a number and adds a circle.
        for (int16_t flag : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", flag " << flag);
            Doc().gCircles.Clear();
            const auto source = Source(2, {2, 1, 0}, {1, 2, 0}, {0, 1, 0});
            c.setUp(*source);
            EXPECT_THROW((source.get()->*c.apply)(flag), VbError);
            EXPECT_EQ(Doc().gCircles.count(), 1);
            // The reference has to be resolved before the counter is raised, or a failed call
            // would use up a number.
            EXPECT_EQ(Doc().gIDNum, 41);
            ExpectNear(Of(*source->PCircleR), {2, 1, 0}, "first point");
            ExpectNear(Of(*source->PCircleR2), {1, 2, 0}, "second point");
            ExpectNear(Of(*source->PCircleR3()), {0, 1, 0}, "third point");
            // A successful move writes its parameters on the defining points, so 0 here shows that
            // the failure comes before that step too.
            EXPECT_EQ(source->PCircleR->MoveType, 0);
        }
    }
}

// The number is taken before the collection checks the key: the counter goes from 41 to 42, CR0042
// is refused, and the counter is not set back. A second attempt would therefore use 43 instead of
// meeting the same circle again.
TEST_F(CircleTransforms, ImageIDTakenAlreadyIsRefusedAndTheCounterMovesOn) {
    Doc().gCircles.Add("CR0042", false, 2, 1, 0, 1, Own("", {}), Own("", {}), nullptr, 0, "CR0042");
    const auto source = Source(1, {2, 1, 0}, {1, 1, 0});
    source->Para1 = 2;
    EXPECT_THROW(source->Zoom(2), DuplicateKeyError);
    // The source and the circle that already held the key; the refused image is not among them.
    EXPECT_EQ(Doc().gCircles.count(), 2);
    EXPECT_EQ(Doc().gIDNum, 42);
    ExpectNear(Of(*source->PCenter()), {1, 1, 0}, "centre");
}
