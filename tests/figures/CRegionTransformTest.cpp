// Polygon transformations: image polygons and what they record, transforming in place, the variants
// that only compute, references that name nothing, and a point mirrored in a polygon's plane.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CRegion.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::IsAt;
using FigureTest::Vertex;
using FigureTest::Xyz;

// The angle is in radians. As a float it is not exactly a quarter turn: its cosine is about -4e-8
// instead of 0, so turned coordinates can be off by about that much.
constexpr float kQuarterTurn = 1.5707964f;

// Parameters a transformation reads from the polygon, or an image copies.
struct Fields {
    // The defaults equal those of a new polygon, so a field left out of a row stands for one that
    // is not set or not copied.
    int32_t MoveType = 0;
    float Para1 = 0, Para2 = 0, Para3 = 0;
    std::string LKID2, LKID3, LKID4;
};

// LKID, TransType and RType are left out on purpose: they describe an image and are not input to a
// transformation.
void Write(CRegion& r, const Fields& f) {
    r.MoveType = f.MoveType;
    r.Para1 = f.Para1;
    r.Para2 = f.Para2;
    r.Para3 = f.Para3;
    r.LKID2 = f.LKID2;
    r.LKID3 = f.LKID3;
    r.LKID4 = f.LKID4;
}

// Floats are compared exactly because an image copies the parameters without calculating with
// them.
void ExpectFields(const CRegion& r, const Fields& f) {
    EXPECT_EQ(r.MoveType, f.MoveType);
    EXPECT_EQ(r.Para1, f.Para1);
    EXPECT_EQ(r.Para2, f.Para2);
    EXPECT_EQ(r.Para3, f.Para3);
    EXPECT_EQ(r.LKID2, f.LKID2);
    EXPECT_EQ(r.LKID3, f.LKID3);
    EXPECT_EQ(r.LKID4, f.LKID4);
}

// A document with points, axis lines and a mirror polygon to refer to, and the triangle RG0010 with
// the vertices A (1, 0, 0), B (0, 1, 0), C (1, 2, 3). The counter stands at 41.
class RegionTransforms : public testing::Test {
protected:
    // Besides the call before each test, the loops below call this by hand for each case. They
    // must reset the document first, or the keys added here would already be taken.
    void SetUp() override {
        auto& doc = Doc();
        doc.gPoints.Add("PT0001", 0, 0, 0, PointKind::Free, "", "", 0, "PT0001");
        doc.gPoints.Add("PT0002", 1, 1, 0, PointKind::Free, "", "", 0, "PT0002");
        doc.gPoints.Add("PT0003", 1, 2, 3, PointKind::Free, "", "", 0, "PT0003");
        doc.gLines.Add("LN0004", 1, 2, 1, 0, Vertex({0, 0, 0}), Vertex({1, 0, 0}), 0, "", "", "LN0004");  // x axis
        doc.gRegions.Add("RG0006", 0, 0.5f, 3, {nullptr, Vertex({0, 0, 1}), Vertex({1, 0, 1}), Vertex({0, 1, 1})},
                         "RG0006");  // the plane z = 1
        // These vertices have IDs but are not added to the document points, so a transformation
        // reaches them only through the polygon.
        vertices_ = {nullptr, Vertex({1, 0, 0}, "PT0011"), Vertex({0, 1, 0}, "PT0012"), Vertex({1, 2, 3}, "PT0013")};
        // Colour, alpha and label differ from what an image gets, so copying them by mistake would
        // show.
        source_ = doc.gRegions.Add("RG0010", 0xFF, 0.8f, 3, vertices_, "RG0010");
        source_->DrawMode = DrawMode::Own;
        source_->Label = "roof";
        // The next ID drawn is number 42, so the image is RG0042.
        doc.gIDNum = 41;
    }

    // Kept next to the polygon so that a test can tell whether a vertex is still the same object
    // or a copy.
    std::vector<std::shared_ptr<Position>> vertices_;
    std::shared_ptr<CRegion> source_;
};

// One transformation: the fields it reads, the images of A, B and C, and what an image copies.
struct Transform {
    const char* name;
    Fields given;
    // The argument is the flag: 1 moves the polygon itself, while 0 and 2 add an image.
    void (CRegion::*apply)(int16_t);
    std::function<std::shared_ptr<CRegion>(const CRegion&)> compute;  // the variant ending in 0
    std::array<Xyz, 3> images;
    // In the table below 1 stands for translation, 2 for rotation, 3 for scaling and 4 for
    // mirroring.
    int32_t transType;
    Fields copied;
};

// Noise in the fields an operation does not read shows whether an image copies too much.
const std::string kNoise3 = "PT0002", kNoise4 = "PT0003";

std::vector<Transform> Transforms() {
    // Angle 0 and distance 3 shift by (3, 0, 0). The vector from PT0001 to PT0002 shifts by (1, 1,
    // 0) and ignores 5, 6 and 7. The turn about the origin maps (x, y) to (-y, x), so C goes to
    // (-2, 1, 3); the turn about the x axis maps (y, z) to (-z, y), so C goes to (1, -3, 2). The
    // mirror in z = 1 maps z to 2 - z. A translation copies every parameter but LKID2, a rotation
    // its angle and LKID2, a mirror just LKID2, and scaling just the factor.
    return {
        {"translation by dx, dy, dz", {2, 1, 2, 3, "PT0003", "PT0001", "PT0002"},
         &CRegion::Move,
         [](const CRegion& r) { return r.Move0(2, 1, 2, 3, "PT0001", "PT0002"); },
         {{{2, 2, 3}, {1, 3, 3}, {2, 4, 6}}}, 1, {2, 1, 2, 3, "", "PT0001", "PT0002"}},
        {"translation by angle and distance", {1, 0, 3, 9, "", "", ""},
         &CRegion::Move,
         [](const CRegion& r) { return r.Move0(1, 0, 3, 9, "", ""); },
         {{{4, 0, 0}, {3, 1, 0}, {4, 2, 3}}}, 1, {1, 0, 3, 9, "", "", ""}},
        {"translation by a vector", {3, 5, 6, 7, "", "PT0001", "PT0002"},
         &CRegion::Move,
         [](const CRegion& r) { return r.Move0(3, 5, 6, 7, "PT0001", "PT0002"); },
         {{{2, 1, 0}, {1, 2, 0}, {2, 3, 3}}}, 1, {3, 5, 6, 7, "", "PT0001", "PT0002"}},
        {"rotation about a point keeps z", {2, kQuarterTurn, 7, 8, "PT0001", kNoise3, kNoise4},
         &CRegion::RotateP,
         [](const CRegion& r) { return r.RotateP0("PT0001", kQuarterTurn); },
         {{{0, 1, 0}, {-1, 0, 0}, {-2, 1, 3}}}, 2, {0, kQuarterTurn, 0, 0, "PT0001", "", ""}},
        {"rotation about a line", {2, kQuarterTurn, 7, 8, "LN0004", kNoise3, kNoise4},
         &CRegion::RotL3D,
         [](const CRegion& r) { return r.RotL3D0("LN0004", kQuarterTurn); },
         {{{1, 0, 0}, {0, 0, 1}, {1, -3, 2}}}, 2, {0, kQuarterTurn, 0, 0, "LN0004", "", ""}},
        {"mirror in a point", {2, 6, 7, 8, "PT0001", kNoise3, kNoise4},
         &CRegion::MirrorP,
         [](const CRegion& r) { return r.MirrorP0("PT0001"); },
         {{{-1, 0, 0}, {0, -1, 0}, {-1, -2, -3}}}, 4, {0, 0, 0, 0, "PT0001", "", ""}},
        {"mirror in a line", {2, 6, 7, 8, "LN0004", kNoise3, kNoise4},
         &CRegion::MirrorL,
         [](const CRegion& r) { return r.MirrorL0("LN0004"); },
         {{{1, 0, 0}, {0, -1, 0}, {1, -2, -3}}}, 4, {0, 0, 0, 0, "LN0004", "", ""}},
        {"mirror in a polygon's plane", {2, 6, 7, 8, "RG0006", kNoise3, kNoise4},
         &CRegion::MirrorR,
         [](const CRegion& r) { return r.MirrorR0("RG0006"); },
         {{{1, 0, 2}, {0, 1, 2}, {1, 2, -1}}}, 4, {0, 0, 0, 0, "RG0006", "", ""}},
        {"scaling", {2, 2, 7, 8, "PT0001", kNoise3, kNoise4},
         &CRegion::Zoom,
         [](const CRegion& r) { return r.Zoom0(2); },
         {{{2, 0, 0}, {0, 2, 0}, {2, 4, 6}}}, 3, {0, 2, 0, 0, "", "", ""}},
    };
}

}  // namespace

TEST_F(RegionTransforms, AnyFlagButOneAddsAFixedBlackImageThatRecordsHowItWasMade) {
    for (const Transform& t : Transforms()) {
        // Both values must act alike, since only 1 is special.
        for (int16_t flag : {0, 2}) {
            SCOPED_TRACE(std::string(t.name) + ", flag " + std::to_string(flag));
            Doc().Reset();
            SetUp();
            Write(*source_, t.given);
            // Taken after the parameters are written, so it covers them when compared below.
            const std::string before = source_->Save();
            ((*source_).*t.apply)(flag);

            EXPECT_EQ(source_->Save(), before);
            EXPECT_EQ(Doc().gIDNum, 42);
            // The mirror polygon, the source and the new image.
            ASSERT_EQ(Doc().gRegions.count(), 3);
            const auto image = Doc().gRegions.Item(3);
            EXPECT_EQ(Doc().gRegions.Item("RG0042"), image);
            EXPECT_EQ(image->ID, "RG0042");
            EXPECT_EQ(image->RType, 1);
            EXPECT_EQ(image->TransType, t.transType);
            // LKID names the source, which together with the recorded parameters allows the image
            // to be computed again.
            EXPECT_EQ(image->LKID, "RG0010");
            ExpectFields(*image, t.copied);
            EXPECT_EQ(image->ForeColor, 0);
            EXPECT_EQ(image->Alpha, 0.3f);
            EXPECT_EQ(image->DrawMode, 1);  // shown in its own colour at once
            EXPECT_EQ(image->Label, "");
            EXPECT_EQ(image->StruPNum, 0);
            ASSERT_EQ(image->PTNum(), 3);
            for (int32_t i = 1; i <= 3; ++i) {
                EXPECT_TRUE(IsAt(*image->Points(i), t.images[size_t(i - 1)])) << "vertex " << i;
                // The source's vertices have IDs. An image that copied them would seem, in its
                // record, to be built on the source's points.
                EXPECT_EQ(image->Points(i)->ID, "");
                EXPECT_NE(image->Points(i), vertices_[size_t(i)]);
            }
        }
    }
}

TEST_F(RegionTransforms, FlagOneMovesTheVerticesAndNothingElse) {
    for (const Transform& t : Transforms()) {
        SCOPED_TRACE(t.name);
        Doc().Reset();
        SetUp();
        Write(*source_, t.given);
        ((*source_).*t.apply)(1);
        // No ID is drawn when nothing is added.
        EXPECT_EQ(Doc().gIDNum, 41);
        EXPECT_EQ(Doc().gRegions.count(), 2);
        for (int32_t i = 1; i <= 3; ++i) {
            // Anything else that holds these vertices moves along with the polygon.
            EXPECT_EQ(source_->Points(i), vertices_[size_t(i)]);  // the same objects, moved
            EXPECT_TRUE(IsAt(*vertices_[size_t(i)], t.images[size_t(i - 1)])) << "vertex " << i;
        }
        EXPECT_EQ(vertices_[1]->ID, "PT0011");
        // A polygon transformed in place stays an ordinary one and does not record the step. Its
        // parameters also stay, so a second call would apply the same transformation again.
        EXPECT_EQ(source_->TransType, 0);
        EXPECT_EQ(source_->RType, 0);
        ExpectFields(*source_, t.given);
    }
}

TEST_F(RegionTransforms, TheVariantsEndingInZeroOnlyComputeAndReproduceTheImages) {
    for (const Transform& t : Transforms()) {
        SCOPED_TRACE(t.name);
        Doc().Reset();
        SetUp();
        const std::string before = source_->Save();
        // The source's parameters are still at their defaults here, so the result can depend only
        // on the arguments.
        const auto image = t.compute(*source_);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(source_->Save(), before);
        EXPECT_EQ(Doc().gIDNum, 41);
        EXPECT_EQ(Doc().gRegions.count(), 2);
        // The record is that of a new polygon but for the three vertices: no ID, colour, source or
        // kind. A caller that wants to keep the result has to fill these in.
        EXPECT_EQ(image->Save(), " @@ 0 0 0 3    0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 @@ 0;;");
        for (int32_t i = 1; i <= 3; ++i)
            EXPECT_TRUE(IsAt(*image->Points(i), t.images[size_t(i - 1)])) << "vertex " << i;
    }
}

TEST_F(RegionTransforms, AnImageFollowingItsSourceIsRederivedFromTheFieldsItRecorded) {
    Write(*source_, {3, 0, 0, 0, "", "PT0001", "PT0002"});
    source_->Move(2);
    const auto image = Doc().gRegions.Item("RG0042");
    // The image has its own vertices, so it does not follow by itself and has to be computed
    // again.
    vertices_[3]->z = 10;  // the source moved
    const auto again =
        source_->Move0(image->MoveType, image->Para1, image->Para2, image->Para3, image->LKID3, image->LKID4);
    // C is now (1, 2, 10) and the recorded vector is (1, 1, 0), which gives (2, 3, 10).
    EXPECT_TRUE(IsAt(*again->Points(3), {2, 3, 10}));
}

TEST_F(RegionTransforms, TheImageRecordHasAnEmptyFieldForEachVertex) {
    source_->Para1 = 2;
    source_->Zoom(2);
    // The empty fields hold neither coordinates nor IDs. What remains of the geometry is the
    // source RG0010, the factor 2 and the transformation 3.
    EXPECT_EQ(Doc().gRegions.Item("RG0042")->Save(),
              "RG0042 @@ 0 0.3 1 3    0 0 0 0 @RG0010@ @@ @@ @@ 2 0 0 0 3 @@ 1;;");  // drawn in its own colour
}

TEST_F(RegionTransforms, ARotationAboutAPointKeepsAPolygonAtItsHeight) {
    // Entry 0 of the list is null and has to be skipped.
    for (const auto& v : vertices_)
        if (v) v->z = 5;
    source_->LKID2 = "PT0001";
    source_->Para1 = kQuarterTurn;
    source_->RotateP(2);
    const auto image = Doc().gRegions.Item("RG0042");
    // The centre PT0001 lies at z = 0, so a rotation that took its height from the centre would
    // give 0 instead of 5.
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(image->Points(i)->z, 5);
    EXPECT_EQ(source_->RotateP0("PT0001", kQuarterTurn)->Points(2)->z, 5);
}

TEST_F(RegionTransforms, ReferencesThatNameNoObjectOfTheKindChangeNothing) {
    // LN0004 and PT0001 do exist, but as a line and a point: a reference is looked up only among
    // objects of the kind the operation needs.
    const struct {
        const char* name;
        Fields given;
        void (CRegion::*apply)(int16_t);
    } cases[] = {
        {"vector from a missing point", {3, 0, 0, 0, "", "PT0099", "PT0002"}, &CRegion::Move},
        {"rotation about a line taken for a point", {0, 1, 0, 0, "LN0004", "", ""}, &CRegion::RotateP},
        {"rotation about a point taken for a line", {0, 1, 0, 0, "PT0001", "", ""}, &CRegion::RotL3D},
        {"mirror in a missing point", {0, 0, 0, 0, "PT0099", "", ""}, &CRegion::MirrorP},
        {"mirror in a missing line", {0, 0, 0, 0, "LN0099", "", ""}, &CRegion::MirrorL},
        {"mirror in a point taken for a region", {0, 0, 0, 0, "PT0001", "", ""}, &CRegion::MirrorR},
        {"mirror in a missing region", {0, 0, 0, 0, "RG0099", "", ""}, &CRegion::MirrorR},
    };
    for (const auto& c : cases) {
        // Both ways are tried, because one could fail after moving vertices and the other after
        // drawing an ID.
        for (int16_t flag : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", flag " + std::to_string(flag));
            Doc().Reset();
            SetUp();
            Write(*source_, c.given);
            const std::string before = source_->Save();
            EXPECT_THROW(((*source_).*c.apply)(flag), VbError);
            EXPECT_EQ(source_->Save(), before);
            EXPECT_TRUE(IsAt(*vertices_[3], {1, 2, 3}));
            EXPECT_EQ(Doc().gRegions.count(), 2);
            // The reference is resolved before an ID is drawn, so a failed call leaves no gap in
            // the numbering.
            EXPECT_EQ(Doc().gIDNum, 41);
        }
    }
}

TEST_F(RegionTransforms, ATakenImageIDFailsWithTheCounterRaisedAndTheSourceUnchanged) {
    // Takes the ID that the counter, standing at 41, will give next.
    Doc().gRegions.Add("RG0042", 0, 0, 3, vertices_, "RG0042");
    source_->Para1 = 2;
    const std::string before = source_->Save();
    EXPECT_THROW(source_->Zoom(2), DuplicateKeyError);
    // The ID is drawn before the image is added and is not given back when adding fails, so
    // another try would go on to the next number.
    EXPECT_EQ(Doc().gIDNum, 42);
    // The two polygons of the fixture and the one added above; no image is left over.
    EXPECT_EQ(Doc().gRegions.count(), 3);
    EXPECT_EQ(source_->Save(), before);
}

TEST_F(RegionTransforms, APointIsMirroredInThePlaneOfADocumentPolygon) {
    const auto point = Doc().gPoints.Item("PT0003");  // (1, 2, 3)
    point->LKID2 = "RG0006";                          // the plane z = 1
    // For a point the names are the other way round than for a polygon: MirrorR0 takes the flag
    // and acts on the document, while MirrorR only computes and returns the result.
    point->MirrorR0(2);
    const auto image = Doc().gPoints.Item("PT0042");
    // The height 3 is 2 above the plane z = 1, so the image is 2 below it, at -1.
    EXPECT_TRUE(IsAt(*image, {1, 2, -1}));
    EXPECT_EQ(image->LKID2, "RG0006");

    // The source triangle spans the tilted plane 3x + 3y - 2z = 3; the origin's image is 6 n / |n|^2
    // with n = (3, 3, -2).
    const Position mirrored = Doc().gPoints.Item("PT0001")->MirrorR("RG0010");
    EXPECT_TRUE(IsAt(mirrored, {9.0f / 11, 9.0f / 11, -6.0f / 11}));

    // Flag 1 moves the document point itself, as it does for polygons.
    point->MirrorR0(1);  // in place
    EXPECT_TRUE(IsAt(*point, {1, 2, -1}));
}
