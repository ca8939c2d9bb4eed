// Point transformations: the images they compute, in-place moves and new image points, and
// references that name no object of the expected kind.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "figures/Position.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A document with a few points to transform and to refer to.
class PointTransforms : public testing::Test {
protected:
    // Rebuilds the five points and three lines that every case refers to by ID. Tests that loop
    // over cases call it again after Doc().Reset(), because gtest itself runs it just once per
    // test.
    void SetUp() override {
        source_ = Add("PT0001", 1, 2, 3, "A");
        Add("PT0002", 0, 0, 0, "O");
        Add("PT0003", 1, 1, 0, "C");
        Add("PT0004", 1, 0, 1, "D");
        Add("PT0005", 2, 3, 5, "E");
        AddLine("LN0010", 0, 0, 0, 1, 0, 0);  // the x axis
        AddLine("LN0011", 0, 0, 0, 1, 1, 0);  // y = x in the plane z = 0
        // The axis starts below the origin, so a turn about it must work from the line's direction
        // and not from its first point alone. Pointing upwards, it makes a positive quarter turn
        // take (1, 0, 5) to (0, 1, 5).
        AddLine("LN0012", 0, 0, -1, 0, 0, 2);  // the z axis, upwards
        // The points above get their IDs by hand, so the counter is set to match: the next image
        // takes number 6 and becomes PT0006.
        Doc().gIDNum = 5;
    }

    // The two end points are made here and are not added to gPoints, so the document still counts
    // five points after three lines.
    static void AddLine(const std::string& id, float x1, float y1, float z1, float x2, float y2, float z2) {
        auto begin = std::make_shared<Position>();
        begin->x = x1;
        begin->y = y1;
        begin->z = z1;
        auto end = std::make_shared<Position>();
        end->x = x2;
        end->y = y2;
        end->z = z2;
        Doc().gLines.Add(id, 1, 2, 1, 0, begin, end, 0, "", "", id);
    }

    // Adds a free point with a label and the draw mode Own. An image gets Constructed instead, so
    // the tests can tell a fresh image from a copy of its source.
    static std::shared_ptr<Position> Add(const std::string& id, float x, float y, float z, const std::string& label) {
        auto point = Doc().gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id);
        point->PLabel = label;
        point->DrawMode = DrawMode::Own;
        return point;
    }

    // The tolerance has to cover the rounded angles in the tables. 3.1416 is about 7e-6 more than
    // pi, which shifts a point two units from the centre by about 1.5e-5, well below 1e-4.
    static void ExpectAt(const Position& p, float x, float y, float z, const std::string& what) {
        EXPECT_NEAR(p.x, x, 1e-4) << what;
        EXPECT_NEAR(p.y, y, 1e-4) << what;
        EXPECT_NEAR(p.z, z, 1e-4) << what;
    }

    // The point PT0001 at (1, 2, 3). Each SetUp assigns a new one, so a reference to it has to be
    // taken after SetUp.
    std::shared_ptr<Position> source_;
};

}  // namespace

// Checks the transformations that return their image by value. They run on a point outside the
// document and look up centres, axes and vector ends in it by ID; the result carries coordinates
// but no identity, and neither the source nor the document changes.
TEST_F(PointTransforms, ImagesOfTheCoordinates) {
    struct Case {
        const char* what;
        float x, y, z;
        std::function<Position(const Position&)> transform;
        float ex, ey, ez;
    };
    // Move takes its kind first: 1 is an angle and a distance in the xy plane, 2 is three offsets,
    // 3 is the vector between two points. Values a kind does not need are filled in to show that
    // they have no effect: the 9 in the move along x leaves z at 1, and the 7s do not disturb the
    // vector from (1, 1, 0) to (2, 3, 5), which is (1, 2, 5). Mirroring in a point gives twice the
    // centre minus the point, so D at (1, 0, 1) sends the origin to (2, 0, 2).
    const Case cases[] = {
        {"Cartesian move", 0, 0, 5, [](const Position& p) { return p.Move(2, 1, 2, 0, "", ""); }, 1, 2, 5},
        {"polar move along x", 1, 1, 1, [](const Position& p) { return p.Move(1, 0, 3, 9, "", ""); }, 4, 1, 1},
        {"polar move up", 0, 0, 4, [](const Position& p) { return p.Move(1, 1.5708f, 2, 0, "", ""); }, 0, 2, 4},
        {"move by the vector C to E", 0, 0, 0, [](const Position& p) { return p.Move(3, 7, 7, 7, "PT0003", "PT0005"); },
         1, 2, 5},
        {"scale by 2", 1, 2, 3, [](const Position& p) { return p.Zoom(2); }, 2, 4, 6},
        {"scale by -1", 1, 2, 3, [](const Position& p) { return p.Zoom(-1); }, -1, -2, -3},
        {"quarter turn about O keeps z", 1, 0, 7, [](const Position& p) { return p.RotateP("PT0002", 1.5708f); }, 0, 1,
         7},
        {"half turn about C", 2, 1, 5, [](const Position& p) { return p.RotateP("PT0003", 3.1416f); }, 0, 1, 5},
        {"mirror through C", 0, 0, 0, [](const Position& p) { return p.MirrorP("PT0003"); }, 2, 2, 0},
        {"mirror through D in space", 0, 0, 0, [](const Position& p) { return p.MirrorP("PT0004"); }, 2, 0, 2},
        {"mirror of the centre itself", 1, 1, 0, [](const Position& p) { return p.MirrorP("PT0003"); }, 1, 1, 0},
        {"mirror in the x axis", 2, 3, 4, [](const Position& p) { return p.MirrorL("LN0010"); }, 2, -3, -4},
        {"mirror in y = x", 1, 0, 0, [](const Position& p) { return p.MirrorL("LN0011"); }, 0, 1, 0},
        {"mirror of a point on the line", 5, 5, 0, [](const Position& p) { return p.MirrorL("LN0011"); }, 5, 5, 0},
        {"quarter turn about the z axis", 1, 0, 5, [](const Position& p) { return p.RotL3D("LN0012", 1.5708f); }, 0, 1,
         5},
        {"quarter turn about the x axis", 0, 1, 0, [](const Position& p) { return p.RotL3D("LN0010", 1.5708f); }, 0, 0,
         1},
        {"turn about y = x keeps its points", 2, 2, 0, [](const Position& p) { return p.RotL3D("LN0011", 1); }, 2, 2,
         0},
    };
    for (const Case& c : cases) {
        Position p;
        p.x = c.x;
        p.y = c.y;
        p.z = c.z;
        // The source needs an ID and a label here, or the check that the image has neither would
        // pass even if the transformation copied them.
        p.ID = "PT0099";
        p.PLabel = "P";
        const Position image = c.transform(p);
        ExpectAt(image, c.ex, c.ey, c.ez, c.what);
        EXPECT_TRUE(image.ID.empty() && image.PLabel.empty()) << c.what;
        EXPECT_EQ(image.DrawMode, 0) << c.what;
        ExpectAt(p, c.x, c.y, c.z, std::string(c.what) + ": source unchanged");
    }
    // Five points and an unchanged counter after all the cases show that no image was entered in
    // the document and no ID was used up.
    EXPECT_EQ(Doc().gPoints.count(), 5);
    EXPECT_EQ(Doc().gIDNum, 5);
}

// Checks the methods that read their parameters from the point's own fields. Flag 1 moves the
// point itself; the other flags tried leave it in place and add an image to the document, linked
// to its source in both directions.
TEST_F(PointTransforms, OwnTransformationInPlaceOrAsANewImagePoint) {
    // setUp stores the parameters in the source, apply runs the method with a flag, and the
    // expected position holds for both ways of applying it. checkCopied looks at the image alone,
    // as moving in place makes none.
    struct Case {
        const char* what;
        std::function<void(Position&)> setUp;
        std::function<void(Position&, int16_t)> apply;
        // Both rotations share the value 2 and both mirrors the value 4, so this number does not
        // tell a centre from an axis; the ID kept in LKID2 does.
        int32_t transType;
        float ex, ey, ez;
        std::function<void(const Position& image)> checkCopied;
    };
    const Case cases[] = {
        {"Move0 Cartesian",
         [](Position& p) {
             p.MoveType = 2;
             p.Para1 = 1;
             p.Para2 = -1;
             p.Para3 = 0.5f;
             // A move by offsets needs no reference, yet Move0 passes this one on to the image.
             // LKID2, which it does not use, stays empty.
             p.LKID3 = "PT0003";
         },
         [](Position& p, int16_t flag) { p.Move0(flag); }, 1, 2, 1, 3.5f,
         [](const Position& image) {
             EXPECT_EQ(image.MoveType, 2);
             EXPECT_EQ(image.Para1, 1);
             EXPECT_EQ(image.Para2, -1);
             EXPECT_EQ(image.Para3, 0.5f);
             EXPECT_EQ(image.LKID3, "PT0003");
             EXPECT_EQ(image.LKID2, "");
         }},
        {"Move0 by a vector",
         [](Position& p) {
             p.MoveType = 3;
             p.LKID3 = "PT0002";
             p.LKID4 = "PT0004";
             // Has no part in the result, since (1, 2, 3) plus the vector (1, 0, 1) is (2, 2, 4),
             // but it is still copied to the image with the other move parameters.
             p.Para1 = 9;
         },
         [](Position& p, int16_t flag) { p.Move0(flag); }, 1, 2, 2, 4,
         [](const Position& image) {
             EXPECT_EQ(image.MoveType, 3);
             EXPECT_EQ(image.LKID3, "PT0002");
             EXPECT_EQ(image.LKID4, "PT0004");
             EXPECT_EQ(image.Para1, 9);
         }},
        {"Zoom0",
         [](Position& p) {
             p.Para1 = 2;
             // A leftover reference that scaling must ignore. Doubling about the origin gives (2,
             // 4, 6), while doubling about PT0003 would give (1, 3, 6); the image must not keep
             // the ID either.
             p.LKID2 = "PT0003";
         },
         [](Position& p, int16_t flag) { p.Zoom0(flag); }, 3, 2, 4, 6,
         [](const Position& image) {
             EXPECT_EQ(image.Para1, 2);
             EXPECT_EQ(image.LKID2, "");
             EXPECT_EQ(image.MoveType, 0);
         }},
        {"RotateP0",
         [](Position& p) {
             p.LKID2 = "PT0002";
             p.Para1 = 3.1416f;
             // A stray value: the rotation reads its angle from Para1 alone, and the image must
             // show 0 here.
             p.Para2 = 4;
         },
         [](Position& p, int16_t flag) { p.RotateP0(flag); }, 2, -1, -2, 3,
         [](const Position& image) {
             EXPECT_EQ(image.LKID2, "PT0002");
             EXPECT_EQ(image.Para1, 3.1416f);
             EXPECT_EQ(image.Para2, 0);
         }},
        {"MirrorP0",
         [](Position& p) {
             p.LKID2 = "PT0003";
             // A mirror has no numeric parameter, so this value must not reach the image.
             p.Para1 = 5;
         },
         [](Position& p, int16_t flag) { p.MirrorP0(flag); }, 4, 1, 0, -3,
         [](const Position& image) {
             EXPECT_EQ(image.LKID2, "PT0003");
             EXPECT_EQ(image.Para1, 0);
         }},
        {"MirrorL0",
         [](Position& p) {
             p.LKID2 = "LN0010";
             p.Para1 = 5;
         },
         [](Position& p, int16_t flag) { p.MirrorL0(flag); }, 4, 1, -2, -3,
         [](const Position& image) {
             EXPECT_EQ(image.LKID2, "LN0010");
             EXPECT_EQ(image.Para1, 0);
         }},
        {"RotL3D0",
         [](Position& p) {
             p.LKID2 = "LN0012";
             // A negative angle turns clockwise seen from above: (1, 2) becomes (2, -1) and z
             // stays 3.
             p.Para1 = -1.5708f;
         },
         [](Position& p, int16_t flag) { p.RotL3D0(flag); }, 2, 2, -1, 3,
         [](const Position& image) {
             EXPECT_EQ(image.LKID2, "LN0012");
             EXPECT_EQ(image.Para1, -1.5708f);
         }},
    };
    for (const Case& c : cases) {
        // 0 and 7 stand beside 2 to show that a new image is not tied to one particular flag.
        for (int16_t flag : {2, 0, 7}) {
            // Each pass needs the five original points, the counter at 5 and an unmoved source, or
            // the image would not be PT0006.
            Doc().Reset();
            SetUp();
            Position& source = *source_;
            c.setUp(source);
            // With one child already there, the image has to be appended as the second. The
            // image's own child count must still be 0, which shows that the list is not copied
            // from the source.
            source.AddChild("PT0002");
            // Size and colour differ from the 2 and 255 expected below, so an image that inherited
            // its source's look would fail.
            source.Size = 9;
            source.ForeColor = 0x00FF00;
            const std::string what = std::string(c.what) + ", flag " + std::to_string(flag);
            c.apply(source, flag);

            // This has to stop the test when it fails, because the sixth point is dereferenced
            // next. Items are counted from 1.
            ASSERT_EQ(Doc().gPoints.count(), 6) << what;
            EXPECT_EQ(Doc().gIDNum, 6) << what;
            const Position& image = *Doc().gPoints.Item(6);
            // Position and ID must lead to the same object, so the image is also entered under its
            // new ID.
            EXPECT_EQ(Doc().gPoints.Item("PT0006").get(), &image) << what;
            EXPECT_EQ(image.ID, "PT0006") << what;
            ExpectAt(image, c.ex, c.ey, c.ez, what);
            EXPECT_EQ(image.PLabel, "A'") << what;
            EXPECT_EQ(image.ptype, 10) << what;
            EXPECT_EQ(image.DrawMode, DrawMode::Constructed) << what;
            EXPECT_EQ(image.TransType, c.transType) << what;
            // The image names its source here, and the source lists the image among its children
            // below; both links are needed to follow the dependency either way.
            EXPECT_EQ(image.LKID, "PT0001") << what;
            EXPECT_EQ(image.Pos, 0) << what;
            EXPECT_EQ(image.ForeColor, 255) << what;
            EXPECT_EQ(image.Size, 2) << what;
            EXPECT_EQ(image.Symbol, 1) << what;
            EXPECT_EQ(image.LinkNum, 0) << what;
            EXPECT_EQ(image.ChildNum, 0) << what;
            c.checkCopied(image);
            ExpectAt(source, 1, 2, 3, what + ": source stays");
            EXPECT_EQ(source.ChildNum, 2) << what;
            EXPECT_EQ(source.Child(2), "PT0006") << what;
        }

        // The in-place run starts from a fresh document and without the extra child, so a child
        // count of 0 shows that nothing was linked.
        Doc().Reset();
        SetUp();
        c.setUp(*source_);
        c.apply(*source_, 1);
        const std::string what = std::string(c.what) + " in place";
        ExpectAt(*source_, c.ex, c.ey, c.ez, what);
        EXPECT_EQ(Doc().gPoints.count(), 5) << what;
        EXPECT_EQ(Doc().gIDNum, 5) << what;
        EXPECT_EQ(source_->ChildNum, 0) << what;
        EXPECT_EQ(source_->PLabel, "A") << what;
        // Moving in place leaves the point as it was in kind: it is not marked as the result of a
        // transformation.
        EXPECT_EQ(source_->TransType, 0) << what;
    }
}

TEST_F(PointTransforms, EachImageTakesTheNextIDAndImagesOfImagesAddAMark) {
    // Starts just below the largest four-digit number, so the second image shows that an ID grows
    // to five digits and is not cut or wrapped.
    Doc().gIDNum = 9998;
    source_->Para1 = 2;
    source_->Zoom0(2);
    source_->Zoom0(2);
    ASSERT_EQ(Doc().gPoints.count(), 7);
    EXPECT_EQ(Doc().gPoints.Item(6)->ID, "PT9999");
    EXPECT_EQ(Doc().gPoints.Item(7)->ID, "PT10000");
    EXPECT_EQ(source_->ChildNum, 2);
    EXPECT_EQ(source_->Child(1), "PT9999");
    EXPECT_EQ(source_->Child(2), "PT10000");

    auto image = Doc().gPoints.Item(7);
    // Needs no setup, because the image took over the factor 2 from its source. It stands at (2,
    // 4, 6), so its own image lands at (4, 8, 12).
    image->Zoom0(2);
    const auto second = Doc().gPoints.Item(8);
    EXPECT_EQ(second->PLabel, "A''");
    // The link names the direct parent and not the point at the start of the chain, while the
    // label gains one mark per generation.
    EXPECT_EQ(second->LKID, "PT10000");
    ExpectAt(*second, 4, 8, 12, "image of an image");
    EXPECT_EQ(image->Child(1), second->ID);
}

// The child list must grow past thirty entries. A factor of 1 is enough, as only the links matter:
// child k gets number k + 5, so the 31st is PT0036 and the 35th PT0040.
TEST_F(PointTransforms, MoreThanThirtyImagesOfOnePointAreAllRecordedAsChildren) {
    source_->Para1 = 1;
    for (int i = 0; i < 35; ++i) source_->Zoom0(2);
    EXPECT_EQ(source_->ChildNum, 35);
    EXPECT_EQ(source_->Child(31), "PT0036");
    EXPECT_EQ(source_->Child(35), "PT0040");
    // The saved record holds the number of children followed by their IDs, so the full count has
    // to reach the text too.
    EXPECT_NE(source_->Save().find(" 35 PT0006 "), std::string::npos);
}

// A reference that cannot be used must raise VbError before anything is written, both in place and
// when an image is asked for.
TEST_F(PointTransforms, AReferenceToNoObjectOfTheExpectedKindFailsAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Position&)> setUp;
        std::function<void(Position&, int16_t)> apply;
    };
    // The references fail in different ways: an empty ID, an ID that nothing has, and an ID that
    // exists but belongs to another kind, such as the line LN0010 given as a centre. For vectors
    // each end is missing in turn, so finding one end must not be enough to start moving.
    const Case cases[] = {
        {"rotation about a missing point", [](Position& p) { p.LKID2 = "PT0042"; },
         [](Position& p, int16_t flag) { p.RotateP0(flag); }},
        {"rotation about no point", [](Position& p) { p.LKID2 = ""; }, [](Position& p, int16_t flag) { p.RotateP0(flag); }},
        {"mirror through a line ID", [](Position& p) { p.LKID2 = "LN0001"; },
         [](Position& p, int16_t flag) { p.MirrorP0(flag); }},
        {"vector to a missing point",
         [](Position& p) {
             p.MoveType = 3;
             p.LKID3 = "PT0002";
             p.LKID4 = "PT0077";
         },
         [](Position& p, int16_t flag) { p.Move0(flag); }},
        {"vector from a missing point",
         [](Position& p) {
             p.MoveType = 3;
             p.LKID3 = "";
             p.LKID4 = "PT0002";
         },
         [](Position& p, int16_t flag) { p.Move0(flag); }},
        {"unknown kind of translation",
         [](Position& p) {
             // The kinds used elsewhere are 1, 2 and 3. Any other has to be refused and not taken
             // as a move by nothing.
             p.MoveType = 0;
             p.Para1 = 1;
         },
         [](Position& p, int16_t flag) { p.Move0(flag); }},
        {"rotation about a line taken for a point", [](Position& p) { p.LKID2 = "LN0010"; },
         [](Position& p, int16_t flag) { p.RotateP0(flag); }},
        {"mirror in a line without its points",
         [](Position& p) {
             const auto line = Doc().gLines.Add("LN0013", 1, 2, 1, 0, std::make_shared<Position>(),
                                                std::make_shared<Position>(), 0, "", "", "LN0013");
             // The line is found under its ID but has no end points, so a successful lookup is not
             // enough: the method must check the ends before it reads their coordinates.
             line->pBegin = nullptr;
             line->pEnd = nullptr;
             p.LKID2 = "LN0013";
         },
         [](Position& p, int16_t flag) { p.MirrorL0(flag); }},
        {"mirror in a missing line", [](Position& p) { p.LKID2 = "LN0001"; },
         [](Position& p, int16_t flag) { p.MirrorL0(flag); }},
        {"mirror in a point taken for a line", [](Position& p) { p.LKID2 = "PT0002"; },
         [](Position& p, int16_t flag) { p.MirrorL0(flag); }},
        {"rotation about a missing axis", [](Position& p) { p.LKID2 = "LN0001"; },
         [](Position& p, int16_t flag) { p.RotL3D0(flag); }},
        {"mirror in a missing region", [](Position& p) { p.LKID2 = "RG0001"; },
         [](Position& p, int16_t flag) { p.MirrorR0(flag); }},
    };
    for (const Case& c : cases) {
        for (int16_t flag : {1, 2}) {
            Doc().Reset();
            SetUp();
            c.setUp(*source_);
            // Taken after setUp, so the prepared fields belong to the state that has to survive
            // the failure.
            const std::string before = source_->Save();
            EXPECT_THROW(c.apply(*source_, flag), VbError) << c.what << ", flag " << flag;
            EXPECT_EQ(source_->Save(), before) << c.what << ", flag " << flag;
            // With flag 2 this shows that no half-made image stays behind, and the counter below
            // that the failed attempt used up no ID.
            EXPECT_EQ(Doc().gPoints.count(), 5) << c.what << ", flag " << flag;
            EXPECT_EQ(Doc().gIDNum, 5) << c.what << ", flag " << flag;
        }
    }
}
