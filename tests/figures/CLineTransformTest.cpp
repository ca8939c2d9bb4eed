// Transformations of a line: moving its own points, adding image segments to the document, the
// images computed without registering them, and failures that change nothing.
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"
#include "figures/LineShape.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using FigureTest::IsAt;
using FigureTest::Own;
using FigureTest::Xyz;

// A quarter turn in radians, the unit in which the rotations read their angle. It sends the
// axis-aligned test points to whole-number coordinates.
constexpr float kQuarter = 1.5707963f;

// The document the transformations refer to: the centre PT0001 at (1, 1, 0), the vector from PT0002
// (0, 0, 0) to PT0003 (1, 2, 3), the z axis as the line LN0004, the x axis as the line LN0005, the
// plane z = 2 as the region RG0009, and the counter at 7. The source line LN0006 runs from (1, 0, 0) to (2, 0, 5) and carries every
// transformation field.
class LineTransform : public testing::Test {
protected:
    // The tests that loop over cases call this again after Doc().Reset(). The reset has to come
    // first: the fixed keys would otherwise still be taken and the first Add would throw.
    void SetUp() override {
        auto& doc = Doc();
        doc.gPoints.Add("PT0001", 1, 1, 0, 0, "", "", 0, "PT0001");
        doc.gPoints.Add("PT0002", 0, 0, 0, 0, "", "", 0, "PT0002");
        doc.gPoints.Add("PT0003", 1, 2, 3, 0, "", "", 0, "PT0003");
        // The end points of the lines have IDs but are not entered in gPoints, which holds just
        // the three points above.
        doc.gLines.Add("LN0004", 1, 2, 1, 0, Own("PT0101", {0, 0, 0}), Own("PT0102", {0, 0, 1}), 0, "", "", "LN0004");
        doc.gLines.Add("LN0005", 1, 2, 1, 0, Own("PT0103", {0, 0, 0}), Own("PT0104", {1, 0, 0}), 0, "", "", "LN0005");
        // Corners are counted from 1, so entry 0 is a null filler. The three corners after it fix
        // the plane z = 2.
        doc.gRegions.Add("RG0009", 0, 0.3f, 3, {nullptr, Own("", {0, 0, 2}), Own("", {1, 0, 2}), Own("", {0, 1, 2})},
                         "RG0009");
        // Shape, width, style and colour all differ from a new line's defaults, so an image that
        // copied them from the source would be noticed.
        source = doc.gLines.Add("LN0006", 4, 5, 3, 255, Own("PT0007", {1, 0, 0}), Own("PT0008", {2, 0, 5}), 0, "", "",
                                "LN0006");
        source->DrawMode = DrawMode::Own;
        // The fields serve several transformations at once. Para1 to Para3 are the offsets of a
        // move of type 2, Para1 alone is also the zoom factor or the angle, LKID2 names the
        // centre, axis or mirror, and LKID3 and LKID4 name the start and end of the move vector.
        source->MoveType = 2;
        source->Para1 = 2;
        source->Para2 = 3;
        source->Para3 = 4;
        source->LKID2 = "PT0001";
        source->LKID3 = "PT0002";
        source->LKID4 = "PT0003";
        // An image takes the counter plus one, so the first one becomes LN0008. The lines added
        // above brought their own IDs and did not move the counter.
        doc.gIDNum = 7;
    }

    std::shared_ptr<CLine> source;
};

// One transformation with the fields it reads, and where it sends the source's two points.
struct Case {
    const char* name;
    // Changes just the fields in which a case differs from the fixture. It has to run after SetUp,
    // which builds a new source.
    std::function<void(CLine&)> prepare;
    std::function<void(CLine&, int16_t)> apply;
    // The code stored on an image: 1 for a move, 2 for a rotation, 3 for a zoom and 4 for a
    // mirroring.
    int32_t transType;
    Xyz begin, end;
};

// Results follow from (1, 0, 0) and (2, 0, 5). The Cartesian move adds (2, 3, 4); the zoom doubles
// distances from the origin. A quarter turn about (1, 1) takes the offset (0, -1) to (1, 0),
// giving (2, 1, 0). Mirroring in that point gives 2 * centre - point, so (1, 2, 0). The plane z =
// 2 turns z into 4 - z, so 5 becomes -1.
const Case kCases[] = {
    {"Cartesian move", [](CLine&) {}, [](CLine& l, int16_t f) { l.Move(f); }, 1, {3, 3, 4}, {4, 3, 9}},
    {"polar move",
     [](CLine& l) {
         // Type 1 reads Para1 as the angle and Para2 as the distance. Angle 0 and distance 3 add 3
         // to x, so (1, 0, 0) goes to (4, 0, 0). Para3 is still 4 here, yet z does not change.
         l.MoveType = 1;
         l.Para1 = 0;
     },
     [](CLine& l, int16_t f) { l.Move(f); }, 1, {4, 0, 0}, {5, 0, 5}},
    {"move by a vector", [](CLine& l) { l.MoveType = 3; }, [](CLine& l, int16_t f) { l.Move(f); }, 1, {2, 2, 3},
     {3, 2, 8}},
    {"zoom", [](CLine&) {}, [](CLine& l, int16_t f) { l.Zoom(f); }, 3, {2, 0, 0}, {4, 0, 10}},
    {"rotation about a point", [](CLine& l) { l.Para1 = kQuarter; }, [](CLine& l, int16_t f) { l.RotateP(f); }, 2,
     {2, 1, 0}, {2, 2, 5}},
    {"rotation about an axis line",
     [](CLine& l) {
         // LKID2 now holds a line's ID where the rotation about a point expects a point's. Around
         // the z axis the quarter turn takes +x to +y and leaves z alone, so (2, 0, 5) goes to (0,
         // 2, 5).
         l.LKID2 = "LN0004";
         l.Para1 = kQuarter;
     },
     [](CLine& l, int16_t f) { l.RotL3D(f); }, 2, {0, 1, 0}, {0, 2, 5}},
    {"mirror in a point", [](CLine&) {}, [](CLine& l, int16_t f) { l.MirrorP(f); }, 4, {1, 2, 0}, {0, 2, -5}},
    {"mirror in a line", [](CLine& l) { l.LKID2 = "LN0005"; }, [](CLine& l, int16_t f) { l.MirrorL(f); }, 4,
     {1, 0, 0}, {2, 0, -5}},
    {"mirror in a region's plane", [](CLine& l) { l.LKID2 = "RG0009"; }, [](CLine& l, int16_t f) { l.MirrorR(f); },
     4, {1, 0, 4}, {2, 0, -1}},
};

}  // namespace

TEST_F(LineTransform, FlagOneMovesTheLinesOwnPointsAndAddsNothing) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The transformation moves the source's points in place, so each case needs a freshly
        // built document.
        Doc().Reset();
        SetUp();
        c.prepare(*source);
        // These pointers are taken before the call to show that flag 1 writes new coordinates into
        // the same point objects. Anything else that holds those points sees the move.
        const auto begin = source->pBegin;
        const auto end = source->pEnd;
        const std::string record = source->Save();
        c.apply(*source, 1);
        EXPECT_EQ(source->pBegin, begin);
        EXPECT_EQ(source->pEnd, end);
        EXPECT_TRUE(IsAt(*begin, c.begin));
        EXPECT_TRUE(IsAt(*end, c.end));
        EXPECT_EQ(begin->ID, "PT0007");
        EXPECT_EQ(end->ID, "PT0008");
        EXPECT_EQ(source->Save(), record);  // the record names points only by ID
        EXPECT_EQ(Doc().gLines.count(), 3);
        EXPECT_EQ(Doc().gIDNum, 7);
    }
}

TEST_F(LineTransform, OtherFlagsAddAPlainImageSegmentAndLeaveTheSourceAlone) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        SetUp();
        c.prepare(*source);
        const std::string record = source->Save();
        c.apply(*source, 2);
        auto& lines = Doc().gLines;
        // A fatal check, because Item(4) below has no meaning unless exactly one line was added to
        // the fixture's three.
        ASSERT_EQ(lines.count(), 4);
        const auto image = lines.Item(4);
        // The new ID is also the key, so the image can be found by name as well as at the end of
        // the list.
        EXPECT_EQ(lines.Item("LN0008"), image);
        EXPECT_EQ(Doc().gIDNum, 8);
        EXPECT_EQ(image->ID, "LN0008");
        EXPECT_EQ(image->TransType, c.transType);
        EXPECT_EQ(image->LKID, "LN0006");
        // Always a segment with the default pen, draw mode 0, on two new points without IDs.
        EXPECT_EQ(image->lt, LineShape::Segment);
        EXPECT_EQ(image->GELineWidth(), 2.0f);
        EXPECT_EQ(image->GELineStyle, 1);
        EXPECT_EQ(image->ForeColor, 0);
        EXPECT_EQ(image->DrawMode, 0);
        EXPECT_EQ(image->LType, 0);
        EXPECT_TRUE(IsAt(*image->pBegin, c.begin));
        EXPECT_TRUE(IsAt(*image->pEnd, c.end));
        EXPECT_TRUE(image->pBegin->ID.empty());
        EXPECT_TRUE(image->pEnd->ID.empty());
        EXPECT_NE(image->pBegin, source->pBegin);
        EXPECT_EQ(source->Save(), record);
        EXPECT_TRUE(IsAt(*source->pBegin, {1, 0, 0}));
        // The image's two new points belong to the image alone and are not entered in gPoints, so
        // the count stays at 3.
        EXPECT_EQ(Doc().gPoints.count(), 3);
    }
}

TEST_F(LineTransform, ImageRecordsTheParametersOfItsOwnKindOnly) {
    // Runs a transformation on the shared source and returns the last line of the document, which
    // is the image just added. The document is not reset between calls: with flag 2 the source
    // stays unchanged, so later calls start from the same fields.
    const auto imageOf = [&](const std::function<void(CLine&)>& apply) {
        apply(*source);
        return Doc().gLines.Item(Doc().gLines.count());
    };
    const auto moved = imageOf([](CLine& l) { l.Move(2); });
    EXPECT_EQ(moved->MoveType, 2);
    EXPECT_EQ(moved->Para1, 2);
    EXPECT_EQ(moved->Para2, 3);
    EXPECT_EQ(moved->Para3, 4);
    // A move records LKID3 and LKID4 even for type 2, which takes its offsets from the parameters.
    // LKID2 stays empty although the source has one, because a move does not use it.
    EXPECT_EQ(moved->LKID3, "PT0002");
    EXPECT_EQ(moved->LKID4, "PT0003");
    EXPECT_EQ(moved->LKID2, "");

    const auto turned = imageOf([](CLine& l) { l.RotateP(2); });
    EXPECT_EQ(turned->LKID2, "PT0001");
    // The source's Para1 of 2 is taken as an angle here and as a factor in the zoom below. Para2
    // stays 0 on both images, although it is 3 on the source.
    EXPECT_EQ(turned->Para1, 2);
    EXPECT_EQ(turned->Para2, 0);
    EXPECT_EQ(turned->MoveType, 0);
    EXPECT_EQ(turned->LKID3, "");

    const auto zoomed = imageOf([](CLine& l) { l.Zoom(2); });
    EXPECT_EQ(zoomed->Para1, 2);
    EXPECT_EQ(zoomed->Para2, 0);
    EXPECT_EQ(zoomed->LKID2, "");

    const auto mirrored = imageOf([](CLine& l) { l.MirrorP(2); });
    EXPECT_EQ(mirrored->LKID2, "PT0001");
    EXPECT_EQ(mirrored->Para1, 0);
    EXPECT_EQ(mirrored->MoveType, 0);

    // Each image takes the next counter value.
    EXPECT_EQ(moved->ID, "LN0008");
    // The fourth image since the counter stood at 7, and 7 + 4 = 11.
    EXPECT_EQ(mirrored->ID, "LN0011");
    EXPECT_EQ(Doc().gIDNum, 11);
}

TEST_F(LineTransform, MirrorImageInAPointLeavesItsPointsToBeNamedByTheCaller) {
    // The last points of the document belong to something else and stay unnamed on the image.
    Doc().gPoints.Add("PT0020", 9, 9, 9, 0, "", "", 0, "PT0020");
    Doc().gPoints.Add("PT0021", 9, 9, 9, 0, "", "", 0, "PT0021");
    source->MirrorP(2);
    const auto image = Doc().gLines.Item(4);
    EXPECT_EQ(image->pBegin->ID, "");
    EXPECT_EQ(image->pEnd->ID, "");
    // An unnamed point is written as an empty ID, which leaves three blanks between the line's ID
    // and the empty label. A null point would make Save throw instead.
    EXPECT_EQ(image->Save().substr(0, 11), "LN0008   @@");
}

TEST_F(LineTransform, MoveOfALineSharingItsPointsMovesTheOtherLineToo) {
    const auto twin = CLine::Line2(*source);
    // Line2 shares the points but copies no other field, so the twin needs its own move type and
    // offsets before it can be moved.
    twin->MoveType = 2;
    twin->Para1 = 0;
    twin->Para2 = 3;
    twin->Para3 = 0;
    // Flag 1 adds (0, 3, 0) to the shared points, and the source, which was not called, shows the
    // new position.
    twin->Move(1);
    EXPECT_TRUE(IsAt(*source->pBegin, {1, 3, 0}));
    EXPECT_TRUE(IsAt(*source->pEnd, {2, 3, 5}));
}

TEST_F(LineTransform, ReferenceThatNamesNoObjectOfTheRightKindFailsAndChangesNothing) {
    // An ID is looked up in the one collection that fits the transformation: points for RotateP
    // and MirrorP, lines for RotL3D and MirrorL, regions for MirrorR. LN0004 therefore exists in
    // the document and is still not found when a point or a region is wanted.
    const struct {
        const char* name;
        std::function<void(CLine&)> prepare;
        std::function<void(CLine&, int16_t)> apply;
    } cases[] = {
        {"rotation about a missing point", [](CLine& l) { l.LKID2 = "PT0099"; },
         [](CLine& l, int16_t f) { l.RotateP(f); }},
        {"mirror in a missing point", [](CLine& l) { l.LKID2 = "PT0099"; }, [](CLine& l, int16_t f) { l.MirrorP(f); }},
        {"mirror in a line's ID taken as a point", [](CLine& l) { l.LKID2 = "LN0004"; },
         [](CLine& l, int16_t f) { l.MirrorP(f); }},
        {"axis that is a point", [](CLine& l) { l.LKID2 = "PT0002"; }, [](CLine& l, int16_t f) { l.RotL3D(f); }},
        {"axis that is missing", [](CLine& l) { l.LKID2 = "LN0099"; }, [](CLine& l, int16_t f) { l.RotL3D(f); }},
        {"mirror in a missing line", [](CLine& l) { l.LKID2 = "LN0099"; }, [](CLine& l, int16_t f) { l.MirrorL(f); }},
        {"mirror in a point's ID taken as a line", [](CLine& l) { l.LKID2 = "PT0001"; },
         [](CLine& l, int16_t f) { l.MirrorL(f); }},
        {"mirror in a missing region", [](CLine& l) { l.LKID2 = "RG0099"; }, [](CLine& l, int16_t f) { l.MirrorR(f); }},
        {"mirror in a line's ID taken as a region", [](CLine& l) { l.LKID2 = "LN0004"; },
         [](CLine& l, int16_t f) { l.MirrorR(f); }},
        {"vector from a missing point",
         [](CLine& l) {
             l.MoveType = 3;
             // LKID3 still names a real point and just the vector's end is missing, so one
             // successful lookup is not enough to start the move.
             l.LKID4 = "PT0099";
         },
         [](CLine& l, int16_t f) { l.Move(f); }},
    };
    for (const auto& c : cases) {
        for (int16_t flag : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", flag " + std::to_string(flag));
            Doc().Reset();
            SetUp();
            c.prepare(*source);
            EXPECT_THROW(c.apply(*source, flag), VbError);
            // Both flags have to resolve their references before they touch anything. Otherwise
            // flag 1 could leave one point moved, or flag 2 could use up a counter value for an
            // image that is not made.
            EXPECT_TRUE(IsAt(*source->pBegin, {1, 0, 0}));
            EXPECT_TRUE(IsAt(*source->pEnd, {2, 0, 5}));
            EXPECT_EQ(Doc().gLines.count(), 3);
            EXPECT_EQ(Doc().gIDNum, 7);
        }
    }
}

TEST_F(LineTransform, ImageIDAlreadyTakenFailsAndTheCounterMovesOn) {
    // Takes the ID that the next image will get, as the counter is still at 7.
    Doc().gLines.Add("LN0008", 1, 2, 1, 0, Own("", {0, 0, 0}), Own("", {1, 1, 1}), 0, "", "", "LN0008");
    EXPECT_THROW(source->Zoom(2), DuplicateKeyError);
    EXPECT_EQ(Doc().gLines.count(), 4);
    // The counter is raised before the image is added and is not set back when the add fails. This
    // lets the second Zoom get past the taken ID and use LN0009; with the old value restored, it
    // would meet LN0008 again.
    EXPECT_EQ(Doc().gIDNum, 8);
    source->Zoom(2);
    EXPECT_EQ(Doc().gLines.Item(5)->ID, "LN0009");
}

TEST_F(LineTransform, ZeroVariantsReturnAnUnregisteredImageFromTheirArguments) {
    const std::string record = source->Save();
    // The arguments replace the source's own fields. Naming PT0003 first and PT0002 second
    // reverses the vector to (-1, -2, -3), so (1, 0, 0) goes to (0, -2, -3). The quarter turn
    // about the x axis takes z = 5 to y = -5. Zooming by -1 mirrors in the origin.
    const struct {
        const char* name;
        std::function<std::shared_ptr<CLine>()> compute;
        Xyz begin, end;
    } cases[] = {
        {"move", [&] { return source->Move0(2, 0, 3, 0, "", ""); }, {1, 3, 0}, {2, 3, 5}},
        {"move by a vector", [&] { return source->Move0(3, 0, 0, 0, "PT0003", "PT0002"); }, {0, -2, -3}, {1, -2, 2}},
        {"rotation by 0", [&] { return source->RotateP0("PT0001", 0); }, {1, 0, 0}, {2, 0, 5}},
        {"rotation about an axis", [&] { return source->RotL3D0("LN0005", kQuarter); }, {1, 0, 0}, {2, -5, 0}},
        {"mirror in a point", [&] { return source->MirrorP0("PT0002"); }, {-1, 0, 0}, {-2, 0, -5}},
        {"mirror in a line", [&] { return source->MirrorL0("LN0004"); }, {-1, 0, 0}, {-2, 0, 5}},
        {"mirror in a region's plane", [&] { return source->MirrorR0("RG0009"); }, {1, 0, 4}, {2, 0, -1}},
        {"zoom", [&] { return source->Zoom0(-1); }, {-1, 0, 0}, {-2, 0, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = c.compute();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(IsAt(*image->pBegin, c.begin));
        EXPECT_TRUE(IsAt(*image->pEnd, c.end));
        EXPECT_TRUE(image->ID.empty());
        EXPECT_EQ(image->lt, LineShape::Segment);
        // The result has no transformation code and no link to its source. A caller who wants to
        // keep it in the document has to name and register it.
        EXPECT_EQ(image->TransType, 0);
        EXPECT_TRUE(image->LKID.empty());
        EXPECT_EQ(Doc().gLines.count(), 3);
        EXPECT_EQ(Doc().gIDNum, 7);
        EXPECT_EQ(source->Save(), record);
        EXPECT_TRUE(IsAt(*source->pBegin, {1, 0, 0}));
    }
    // The lookup rules hold here too: PT0001 exists but is a point, so it cannot serve as an axis.
    EXPECT_THROW(source->RotL3D0("PT0001", 1), VbError);
    EXPECT_THROW(source->MirrorP0("PT0099"), VbError);
}
