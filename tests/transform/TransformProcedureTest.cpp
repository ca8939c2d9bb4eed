// The transformation dialogs' OK over points, lines, circles, arcs and polygons: coordinates as
// stored, new IDs in order, image labels, link records and records, in place and as images.
#include "document/DialogFields.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/SelectAll.h"
#include "figures/CircleKind.h"
#include "figures/DrawMode.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "transform/MirrorDialog.h"
#include "transform/RotateDialog.h"
#include "transform/ScaleDialog.h"
#include "transform/TranslateDialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace ToolTest;

namespace {

// Every test starts from an emptied shared document and a fresh recording user interface, fills
// the document with the ToolTest helpers, sets up a dialog and lets Run press OK. The tests then
// read the results back from the same global document, so the order matters: objects first, then
// the dialog, then the checks.
class TransformTest : public ::testing::Test {
protected:
    // The document is one global object that outlives a test, so it is emptied here. The IDs
    // spelled out in the expectations, such as PT0009, hold only while numbering continues from
    // the objects the test itself added.
    void SetUp() override {
        Doc().Reset();
        ui_ = std::make_unique<RecordingUserInterface>();
    }
    void TearDown() override { ui_.reset(); }

    // The listed objects and the mode; OK must close the dialog.
    static void Run(TransformDialog& dialog, std::vector<std::string> objects, bool generate) {
        // The two mode flags are set as opposites, as the dialog's own modes are: generate true
        // makes images, false moves the listed objects themselves.
        dialog.objects = std::move(objects);
        dialog.transformItself = !generate;
        dialog.generateNew = generate;
        // A fatal assertion in a helper leaves only the helper. The calling test runs on after a
        // refused OK, so later failures in the same test may merely follow from this one.
        ASSERT_TRUE(dialog.Ok());
    }
    // Gives the prompts in the order they were raised, so a comparison with a one-element vector
    // also proves that no second message came.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : ui_->messages) texts.push_back(m.prompt);
        return texts;
    }

    std::unique_ptr<RecordingUserInterface> ui_;
};

// With the default tolerance of 0 the coordinates must match exactly, which suits results made of
// small whole numbers. Cases that go through a sine, cosine or square root pass a tolerance of
// their own.
void ExpectAt(const Position& p, float x, float y, float z, float tolerance = 0) {
    EXPECT_NEAR(p.x, x, tolerance) << p.ID;
    EXPECT_NEAR(p.y, y, tolerance) << p.ID;
    EXPECT_NEAR(p.z, z, tolerance) << p.ID;
}

// One point transformed by each dialog, in place and as an image.
struct PointCase {
    const char* name;
    // A function and not a ready dialog: the table is built before any test has set up its
    // document, and each test that uses the case needs a new dialog with untouched fields.
    std::function<std::unique_ptr<TransformDialog>()> dialog;
    float x, y, z;           // the listed point A
    float ex, ey, ez;        // where its image lies
    float tolerance;
    // The number an image stores for the dialog that made it: in the table below 1 is translation,
    // 2 rotation, 3 scaling and 4 mirror.
    int32_t transType;
};

// The type must be chosen before the values are set, because choosing one fills the fields: Polar,
// for instance, puts "90" in the first. The meaning of t1 and t2 follows the type: dx and dy,
// angle and distance, or the IDs of the vector's start and end points.
std::unique_ptr<TransformDialog> Translate(MoveType type, std::string t1, std::string t2, std::string t3 = "0") {
    auto d = std::make_unique<TranslateDialog>();
    d->ChooseType(type);
    d->firstValue = std::move(t1);
    d->secondValue = std::move(t2);
    d->dz = std::move(t3);
    return d;
}
std::unique_ptr<TransformDialog> Rotate(std::string angle, std::string element) {
    auto d = std::make_unique<RotateDialog>();
    d->angle = std::move(angle);
    // The leading space copies what the dialog's select button writes, for example " LN0005". An
    // empty element therefore leaves a field holding just a space, which the refusal cases use.
    d->centreOrAxis = " " + element;
    return d;
}
std::unique_ptr<TransformDialog> Scale(std::string factor) {
    auto d = std::make_unique<ScaleDialog>();
    d->scale = std::move(factor);
    return d;
}
std::unique_ptr<TransformDialog> Mirror(std::string element) {
    auto d = std::make_unique<MirrorDialog>();
    d->centreOrAxis = " " + element;
    return d;
}

// The document of the point cases: A is listed; O = (0, 0, 0), X = (1, 0, 0), V = (1, 1, 0) and
// W = (2, 3, 0) serve as centre, axis, vector; the segment OX lies on the x axis and the
// triangle OXY in the plane z = 0.
void ElementsDocument(float x, float y, float z) {
    // The eight objects take the serials 1 to 8, so the first image made from this document is
    // number 9. Adding an object here shifts the ID that the image test looks up.
    AddPoint("PT0001", x, y, z, "A");
    AddPoint("PT0002", 0, 0, 0, "O");
    AddPoint("PT0003", 1, 0, 0, "X");
    AddPoint("PT0004", 0, 1, 0, "Y");
    AddPoint("PT0005", 1, 1, 0, "V");
    AddPoint("PT0006", 2, 3, 0, "W");
    // The axis for the line cases, and below it the polygon whose plane is the mirror; the table
    // names both by these IDs.
    AddLine("LN0007", "PT0002", "PT0003");
    AddRegion("RG0008", {"PT0002", "PT0003", "PT0004"});
}

// Each row holds the dialog, A, the expected place, the tolerance and the recorded number. A right
// angle is carried as 1.5708, slightly more than half of pi, so the polar move by 4 lands at x = 4
// cos(1.5708), about -0.0000145, and not at 0. The vector from V (1, 1) to W (2, 3) is (1, 2),
// which takes (1, 1) to (2, 3). Mirroring (3, 5, 1) in V gives (2 - 3, 2 - 5, 0 - 1) = (-1, -3,
// -1).
const PointCase kPointCases[] = {
    {"Cartesian", [] { return Translate(MoveType::Cartesian, "0", "3", "0"); }, 1, 2, 5, 1, 5, 5, 0, 1},
    {"Polar", [] { return Translate(MoveType::Polar, "90", "4"); }, 0, 0, 7, -0.0000145f, 4, 7, 2e-7f, 1},
    {"PolarFromOne", [] { return Translate(MoveType::Polar, "90", "4"); }, 1, 0, 7, 0.9999855f, 4, 7, 2e-7f, 1},
    {"Vector", [] { return Translate(MoveType::Vector, "PT0005", "PT0006"); }, 1, 1, 0, 2, 3, 0, 0, 1},
    {"RotateAboutPoint", [] { return Rotate("90", "PT0002"); }, 1, 0, 0, -0.0000036f, 1, 0, 1e-7f, 2},
    {"RotateAboutPointKeepsZ", [] { return Rotate("0", "PT0002"); }, 1, 2, 5, 1, 2, 5, 0, 2},
    {"RotateAboutLine", [] { return Rotate("90", "LN0007"); }, 1, 2, 0, 1, 0, 2, 2e-5f, 2},
    {"ScaleUp", [] { return Scale("2"); }, 1, 2, 0, 2, 4, 0, 0, 3},
    {"ScaleThroughOrigin", [] { return Scale("-1"); }, 1, 2, 3, -1, -2, -3, 0, 3},
    {"MirrorInPoint", [] { return Mirror("PT0005"); }, 3, 5, 1, -1, -3, -1, 0, 4},
    {"MirrorInLine", [] { return Mirror("LN0007"); }, 1, 2, 0, 1, -2, 0, 0, 4},
    {"MirrorInPlane", [] { return Mirror("RG0008"); }, 1, 2, 3, 1, 2, -3, 0, 4},
};

// Runs each row through both tests below, so one table pins down the geometry of the in-place mode
// and of the image mode alike.
class PointTransformTest : public TransformTest, public ::testing::WithParamInterface<PointCase> {};

// In place, the point keeps its ID and no point is added. TransType stays 0, because a moved point
// is still a free point and must not be derived again from a source.
TEST_P(PointTransformTest, MovesThePointInPlace) {
    const PointCase& c = GetParam();
    ElementsDocument(c.x, c.y, c.z);
    const long points = Doc().gPoints.count();
    auto dialog = c.dialog();
    Run(*dialog, {"PT0001"}, false);
    EXPECT_EQ(Doc().gPoints.count(), points);
    ExpectAt(*PointWithID("PT0001"), c.ex, c.ey, c.ez, c.tolerance);
    EXPECT_EQ(PointWithID("PT0001")->TransType, 0);
}

// As an image, the source must stay exactly where it was and the new point must carry what is
// needed to derive it again: its source in LKID and the kind of transformation. The tie runs both
// ways, since the source also lists the image as its child.
TEST_P(PointTransformTest, GeneratesAnImagePointRecordingTheTransformation) {
    const PointCase& c = GetParam();
    ElementsDocument(c.x, c.y, c.z);
    auto dialog = c.dialog();
    Run(*dialog, {"PT0001"}, true);
    const auto source = PointWithID("PT0001");
    ExpectAt(*source, c.x, c.y, c.z);
    const auto image = PointWithID("PT0009");
    ExpectAt(*image, c.ex, c.ey, c.ez, c.tolerance);
    EXPECT_EQ(image->PLabel, "A'");
    EXPECT_EQ(image->ptype, 10);
    EXPECT_EQ(image->DrawMode, 5);
    EXPECT_EQ(image->TransType, c.transType);
    EXPECT_EQ(image->LKID, "PT0001");
    EXPECT_EQ(source->ChildNum, 1);
    EXPECT_EQ(source->Child(1), "PT0009");
    // The source keeps its own (empty) record.
    EXPECT_EQ(source->LKID2, "");
    EXPECT_EQ(source->Para1, 0);
    EXPECT_EQ(source->MoveType, 0);
}

// The row's name becomes the suffix of the test name, so GoogleTest requires it to be unique
// within the table and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachDialog, PointTransformTest, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Segments AB and BC sharing B, and B listed alone as well.
void TwoSegments() {
    // Each segment holds figure points of its own that carry the IDs of the document points. B
    // therefore exists once in the document and once more in each segment, and the tests check
    // these copies separately.
    AddPoint("PT0001", 1, 2, 0, "A");
    AddPoint("PT0002", 3, 2, 0, "B");
    AddPoint("PT0003", 3, 5, 0, "C");
    AddLine("LN0004", "PT0001", "PT0002");
    AddLine("LN0005", "PT0002", "PT0003");
}

// Keeps the collection's order, so the comparisons check the order in which objects were made as
// well as which ones exist.
std::vector<std::string> IDs(const auto& collection) {
    std::vector<std::string> ids;
    for (const auto& element : collection) ids.push_back(element->ID);
    return ids;
}

// B is reached three times: as the end of AB, by itself and as the begin of BC. Tripling (3, 2)
// once gives (9, 6); a second pass would give (27, 18).
TEST_F(TransformTest, SharedEndpointIsMovedOnce) {
    TwoSegments();
    ScaleDialog dialog;
    dialog.scale = "3";
    Run(dialog, {"LN0004", "PT0002", "LN0005"}, false);
    ExpectAt(*PointWithID("PT0001"), 3, 6, 0);
    ExpectAt(*PointWithID("PT0002"), 9, 6, 0);
    ExpectAt(*PointWithID("PT0003"), 9, 15, 0);
    // The segments follow their points.
    const auto first = Doc().gLines.Item("LN0004"), second = Doc().gLines.Item("LN0005");
    // These are the segments' own copies of B, which would still lie at (3, 2) if only the
    // document point had been moved.
    ExpectAt(*first->pEnd, 9, 6, 0);
    ExpectAt(*second->pBegin, 9, 6, 0);
    EXPECT_EQ(Doc().gPoints.count(), 3);
}

// O holds serial 6, so the run numbers from 7: the line LN0007 with A' = PT0008 and B' = PT0009,
// then the line LN0010 with only C' = PT0011, because B' is used again.
TEST_F(TransformTest, SharedEndpointGetsOneImageTiedToBothImages) {
    TwoSegments();
    MirrorDialog dialog;
    AddPoint("PT0006", 0, 0, 0, "O");
    dialog.centreOrAxis = " PT0006";
    Run(dialog, {"LN0004", "PT0002", "LN0005"}, true);
    // Image line, then its new image points; the lone B gets no second image.
    EXPECT_EQ(IDs(Doc().gLines), (std::vector<std::string>{"LN0004", "LN0005", "LN0007", "LN0010"}));
    EXPECT_EQ(IDs(Doc().gPoints),
              (std::vector<std::string>{"PT0001", "PT0002", "PT0003", "PT0006", "PT0008", "PT0009", "PT0011"}));
    const auto imageB = PointWithID("PT0009");
    EXPECT_EQ(imageB->PLabel, "B'");
    ExpectAt(*imageB, -3, -2, 0);
    // One link for each image segment that B' bounds: Pos 2 as the end of the first, Pos 1 as the
    // begin of the second. Without both records a move of B' would leave one segment behind.
    ASSERT_EQ(imageB->LinkNum, 2);
    EXPECT_EQ(imageB->LinkObjs(1)->ID, "LN0007");
    EXPECT_EQ(imageB->LinkObjs(1)->Pos, 2);
    EXPECT_EQ(imageB->LinkObjs(1)->GEType, 2);
    EXPECT_EQ(imageB->LinkObjs(2)->ID, "LN0010");
    EXPECT_EQ(imageB->LinkObjs(2)->Pos, 1);
    const auto firstImage = Doc().gLines.Item("LN0007"), secondImage = Doc().gLines.Item("LN0010");
    EXPECT_EQ(firstImage->pBegin->ID, "PT0008");
    EXPECT_EQ(firstImage->pEnd->ID, "PT0009");
    EXPECT_EQ(secondImage->pBegin->ID, "PT0009");
    EXPECT_EQ(secondImage->pEnd->ID, "PT0011");
    for (const auto& image : {firstImage, secondImage}) {
        EXPECT_EQ(image->TransType, 4);
        // LKID2 holds the element mirrored in, while LKID holds the source, so an image can be
        // derived again without the dialog.
        EXPECT_EQ(image->LKID2, "PT0006");
        EXPECT_EQ(image->lt, 1);
    }
    EXPECT_EQ(firstImage->LKID, "LN0004");
    EXPECT_EQ(PointWithID("PT0002")->ChildNum, 1);
    // Dragging B moves B' and with it both image segments.
    const auto b = PointWithID("PT0002");
    // The drag sequence used throughout: set the new coordinates, pass the difference (new minus
    // old, here 4 - 3 = 1 in x) to the linked figures, then derive all dependent objects again.
    // The images move only in the last step, so checks on them must come after it.
    b->SetCoordinates(4, 2, 0);
    b->UpdateLinked(1, 0, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    ExpectAt(*imageB, -4, -2, 0);
    ExpectAt(*firstImage->pEnd, -4, -2, 0);
    ExpectAt(*secondImage->pBegin, -4, -2, 0);
}

// A circle's and an arc's image points carry the link kinds each dialog gives them.
struct CircleCase {
    const char* name;
    std::function<std::unique_ptr<TransformDialog>()> dialog;
    // pointKind is the CType expected on the link of the first circle point alone; the links of
    // the other two carry 2 in every case.
    int32_t transType, pointKind;
};

class CircleLinkTest : public TransformTest, public ::testing::WithParamInterface<CircleCase> {};

// A circle through three points: its centre is computed, so its three points stand in the roles,
// with the links the propagation of its kind reads.
TEST_P(CircleLinkTest, ImageOfThreePointCircleTiesItsThreePoints) {
    // P, Q and R lie on the circle about (1, 1) with radius 1. They are added first, so their
    // positions in the point collection, 1 to 3, equal their roles on the circle.
    AddPoint("PT0001", 2, 1, 0, "P");
    AddPoint("PT0002", 1, 2, 0, "Q");
    AddPoint("PT0003", 0, 1, 0, "R");
    AddPoint("PT0004", 5, 0, 0, "S");
    AddLine("LN0005", "PT0003", "PT0004");
    AddCircleThrough("CR0006", "PT0001", "PT0002", "PT0003");
    auto dialog = GetParam().dialog();
    Run(*dialog, {"CR0006"}, true);
    const auto image = Doc().gCircles.Item("CR0007");
    EXPECT_EQ(image->CType, 2);
    EXPECT_EQ(image->TransType, GetParam().transType);
    // The source circle has serial 6, so its image is CR0007 and the image points follow in role
    // order. The computed centre takes no ID.
    const char* ids[] = {"PT0008", "PT0009", "PT0010"};
    const std::shared_ptr<Position> parts[] = {image->PCircleR, image->PCircleR2, image->PCircleR3()};
    for (int16_t role = 1; role <= 3; ++role) {
        SCOPED_TRACE(role);
        const auto point = PointWithID(ids[role - 1]);
        EXPECT_EQ(parts[role - 1]->ID, point->ID);
        ExpectAt(*parts[role - 1], point->x, point->y, point->z);
        // Looked up by its position in the collection, counted from 1, and not by ID. This relies
        // on P, Q and R having been added before S.
        EXPECT_EQ(point->LKID, Doc().gPoints.Item(role)->ID);
        ASSERT_EQ(point->LinkNum, 1);
        EXPECT_EQ(point->LinkObjs(1)->GEType, 3);
        EXPECT_EQ(point->LinkObjs(1)->Pos, role);
        EXPECT_EQ(point->LinkObjs(1)->CType, role == 1 ? GetParam().pointKind : 2);
    }
    // The image circle follows a dragged source point and keeps its radius.
    const auto p = PointWithID("PT0001");
    // (1, 0) lies on the same circle as before, at distance 1 from (1, 1), so the radius must come
    // out as 1 again although the point has moved.
    p->SetCoordinates(1, 0, 0);
    p->UpdateLinked(-1, -1, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    EXPECT_NEAR(image->R(), 1, 1e-5f);
    ExpectAt(*image->PCircleR, PointWithID("PT0008")->x, PointWithID("PT0008")->y, 0);
}

// The factor 1 keeps scaling in line with the others: every row preserves lengths, which the
// test's final check of radius 1 depends on.
const CircleCase kCircleCases[] = {
    {"Translation", [] { return Translate(MoveType::Cartesian, "0", "3"); }, 1, 1},
    {"Rotation", [] { return Rotate("90", "PT0003"); }, 2, 2},
    {"Scaling", [] { return Scale("1"); }, 3, 2},
    {"Mirror", [] { return Mirror("LN0005"); }, 4, 2},
};

INSTANTIATE_TEST_SUITE_P(EachDialog, CircleLinkTest, ::testing::ValuesIn(kCircleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The distance from O to P is 1, so the image radius equals the factor itself, and Para1 keeps
// that factor for deriving the image again.
TEST_F(TransformTest, ScaledCircleHasTheFactorTimesItsRadius) {
    AddPoint("PT0001", 1, 1, 0, "O");
    AddPoint("PT0002", 2, 1, 0, "P");
    AddCircle("CR0003", "PT0001", "PT0002");
    ScaleDialog dialog;
    dialog.scale = "3";
    Run(dialog, {"CR0003"}, true);
    EXPECT_FLOAT_EQ(Doc().gCircles.Item("CR0004")->R(), 3);
    EXPECT_EQ(Doc().gCircles.Item("CR0004")->Para1, 3);
    EXPECT_EQ(Doc().gCircles.Item("CR0004")->TransType, 3);
}

// A flat circle turned about a line is a circle in space whose axis runs from a point below its
// centre: that point stands for no document point (the image is made again from its source when
// read), so the run takes the IDs it would take without it; the image keeps its plane when read
// again and follows its source.
TEST_F(TransformTest, CircleTurnedAboutALineKeepsItsAxisAndFollows) {
    // Turning by 90 degrees about the x axis takes (x, y, z) to (x, -z, y). M goes to (0, 0, 2),
    // and the point one unit below M, (0, 2, -1), goes to (0, 1, 2), where the image's axis
    // starts.
    AddPoint("PT0001", 0, 0, 0, "O");
    AddPoint("PT0002", 1, 0, 0, "X");
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 0, 2, 0, "M");
    AddPoint("PT0005", 1, 2, 0, "P");
    AddCircle("CR0006", "PT0004", "PT0005");
    Run(*Rotate("90", "LN0003"), {"CR0006"}, true);
    // Looks the circle up anew at each call, because the document is read again halfway through
    // and a pointer taken earlier could still refer to the circle from before.
    const auto image = [] { return Doc().gCircles.Item("CR0007"); };
    const auto expectShape = [&](float cz, float r) {
        EXPECT_EQ(image()->CType, 5);
        ExpectAt(*image()->StoredPCenter(), 0, 0, cz, 1e-3f);
        ExpectAt(*image()->PCircleR3(), 0, 0, cz, 1e-3f);
        ExpectAt(*image()->PCircleR, 0, 1, cz, 1e-3f);
        EXPECT_NEAR(image()->R(), r, 1e-3f);
    };
    // The centre's image stands for both centres, the circle point's image for nothing on the circle.
    EXPECT_EQ(image()->StoredPCenter()->ID, "PT0008");
    EXPECT_EQ(image()->PCircleR3()->ID, "PT0008");
    // The empty ID marks the axis start as a point that is not in the document, so no link or
    // lookup by ID may count on it.
    EXPECT_EQ(image()->PCircleR->ID, "");
    ExpectAt(*PointWithID("PT0009"), 1, 0, 2, 1e-3f);
    EXPECT_EQ(PointWithID("PT0009")->LinkNum, 0);
    EXPECT_EQ(Doc().gPoints.count(), 6) << "no point beyond the two images";
    // The circle took 7 and the two image points took 8 and 9. A next serial of 10 proves that the
    // axis start used up no number.
    EXPECT_EQ(Doc().NextID("PT"), "PT0010");
    expectShape(2, 1);
    const std::string text = DocumentIO::GetUndoVar();
    // Reading the text and writing it again must give the same text, and the shape is checked
    // after that, since equal text alone does not show that the circle was rebuilt in its plane.
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    expectShape(2, 1);
    // The circle point moves out: the radius grows; the centre moves up: the image rises.
    const auto p = PointWithID("PT0005");
    // P is now 2 from M = (0, 2), so only the radius changes. When M then rises to (0, 3), the
    // image centre goes to z = 3 and the distance to (2, 2) becomes the square root of 4 + 1.
    p->SetCoordinates(2, 2, 0);
    p->UpdateLinked(1, 0, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    expectShape(2, 2);
    const auto m = PointWithID("PT0004");
    m->SetCoordinates(0, 3, 0);
    m->UpdateLinked(0, 1, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    expectShape(3, std::sqrt(5.0f));
}

// The circle inscribed in a triangle has a computed centre, no document point: its image turned
// about a line keeps its axis, centres and radius through every way the document is read again, and
// still follows the triangle afterwards.
TEST_F(TransformTest, InscribedCircleTurnedAboutALineKeepsItsCentresWhenReadAgain) {
    AddPoint("PT0001", 0, 0, 0, "O");
    AddPoint("PT0002", 1, 0, 0, "X");
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 0, 2, 0, "A");
    AddPoint("PT0005", 4, 2, 0, "B");
    AddPoint("PT0006", 0, 6, 0, "C");
    // Added directly, as the shared helpers build only circles of kinds 1 and 2. The links and the
    // ID counter that those helpers would have set must therefore follow by hand.
    Doc().gCircles.Add("CR0007", false, 2, 1, 0, CircleKind::Inscribed, Position::FigurePoint("PT0004"),
                       Position::FigurePoint("PT0005"), Position::FigurePoint("PT0006"), 0, "CR0007");
    // The roles 1 to 3 belong to PT0004 to PT0006, hence the offset of 3 in the ID.
    for (int16_t role = 1; role <= 3; ++role)
        Link("PT000" + std::to_string(role + 3), "CR0007", 3, role, CircleKind::Inscribed);
    Bump("CR0007");
    // Makes the triangle with its circle the base of the undo history, so that a single undo takes
    // away the image and nothing else.
    DocumentIO::ResetUndo();
    Run(*Rotate("90", "LN0003"), {"CR0007"}, true);
    // The incircle of the right triangle with legs 4: radius 4 - 2 sqrt 2, centre (r, 2 + r, 0),
    // turned to (r, 0, 2 + r) with its axis start one unit from the centre.
    const float r = 4 - 2 * std::sqrt(2.0f);
    // The parameter y is that of the axis start alone; the centres stay at y = 0, because the
    // source lies in the plane z = 0. The axis start comes from (r, 2 + r, -1), which turns to (r,
    // 1, 2 + r).
    const auto expectShape = [](float x, float y, float z, float radius) {
        // Stops the helper before a lookup of a circle that a failed reading may have left out.
        ASSERT_TRUE(Doc().gCircles.Contains("CR0008"));
        const auto image = Doc().gCircles.Item("CR0008");
        EXPECT_EQ(image->CType, CircleKind::Spatial);
        ExpectAt(*image->StoredPCenter(), x, 0, z, 1e-4f);
        ExpectAt(*image->PCircleR2, x, 0, z, 1e-4f);
        ExpectAt(*image->PCircleR3(), x, 0, z, 1e-4f);
        ExpectAt(*image->PCircleR, x, y, z, 1e-4f);
        EXPECT_NEAR(image->R(), radius, 1e-4f);
    };
    expectShape(r, 1, 2 + r, r);
    const std::string text = DocumentIO::GetUndoVar();
    QTemporaryDir folder;
    const std::string path = folder.filePath("turned.qzl").toStdString();
    // Each way ends with the document read again, and the next one starts from that result, so a
    // small drift in any of them would also show in the text comparison of those that follow.
    const struct {
        const char* way;
        std::function<bool()> readAgain;
    } ways[] = {
        {"undo and redo",
         [] { return DocumentIO::Undo() && !Doc().gCircles.Contains("CR0008") && DocumentIO::Redo(); }},
        {"snapshot", [&] { return DocumentIO::OpenUnRe(text); }},
        {"file",
         [&] {
             // The file is opened only if it was written, and only the result Opened counts as
             // success.
             std::string reason;
             return DocumentFileFormat::WriteFile(path, text, reason) &&
                    DocumentIO::OpenFile(path) == DocumentIO::OpenResult::Opened;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_TRUE(way.readAgain());
        expectShape(r, 1, 2 + r, r);
        EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    }
    // B moves to (6, 2): the legs are 6 and 4, r = (6 + 4 - sqrt 52) / 2, centre (r, 2 + r).
    const auto b = PointWithID("PT0005");
    // The image is tested for following only after all the readings, which shows that the ties to
    // the triangle were restored along with the shape.
    b->SetCoordinates(6, 2, 0);
    b->UpdateLinked(2, 0, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    const float r2 = (10 - std::sqrt(52.0f)) / 2;
    expectShape(r2, 1, 2 + r2, r2);
}

// A circle in space stands on the normal line's ends and its centre: each has its role in the
// image, which follows each of them.
TEST_F(TransformTest, ImageOfACircleInSpaceTiesItsThreePoints) {
    // The axis runs from S to E along z, and M is the centre. These are the roles 1, 2 and 3 of a
    // circle of kind 5.
    AddPoint("PT0001", 0, 0, 0, "S");
    AddPoint("PT0002", 0, 0, 1, "E");
    AddPoint("PT0003", 1, 1, 0, "M");
    auto circle = Doc().gCircles.Add("CR0004", false, 2, 1, 0, 5, Position::FigurePoint("PT0001"),
                                     Position::FigurePoint("PT0002"), Position::FigurePoint("PT0003"), 2, "CR0004");
    for (int16_t role = 1; role <= 3; ++role) Link("PT000" + std::to_string(role), "CR0004", 3, role, 5);
    Bump("CR0004");
    Run(*Translate(MoveType::Cartesian, "0", "3"), {"CR0004"}, true);
    const auto image = Doc().gCircles.Item("CR0005");
    EXPECT_EQ(image->CType, 5);
    const std::shared_ptr<Position> parts[] = {image->PCircleR, image->PCircleR2, image->PCircleR3()};
    for (int16_t role = 1; role <= 3; ++role) {
        SCOPED_TRACE(role);
        // Each image point is found through the ID that the image circle carries for that role, so
        // the test does not depend on the order in which the image points were numbered.
        const auto point = PointWithID(parts[role - 1]->ID);
        EXPECT_EQ(point->LKID, "PT000" + std::to_string(role));
        ExpectAt(*parts[role - 1], point->x, point->y, point->z);
        ASSERT_EQ(point->LinkNum, 1);
        EXPECT_EQ(point->LinkObjs(1)->Pos, role);
    }
    const auto m = PointWithID("PT0003");
    m->SetCoordinates(2, 1, 0);
    m->UpdateLinked(1, 0, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    // The centre goes to (2, 1) and then 3 up in y, giving (2, 4). The image of E stays at (0, 3,
    // 1), since moving one defining point must not carry the others along.
    ExpectAt(*image->PCircleR3(), 2, 4, 0);
    ExpectAt(*image->PCircleR2, 0, 3, 1);
}

TEST_F(TransformTest, ArcAndPolygonImagesTieEveryDefiningPoint) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 2, 0, 0, "B");
    AddPoint("PT0003", 2, 2, 0, "C");
    AddPoint("PT0004", 0, 2, 0, "D");
    // All four corners belong to the polygon, and A, B and D also define the arc. Listing both
    // therefore tests that their images are shared between figures of different kinds.
    AddRegion("RG0005", {"PT0001", "PT0002", "PT0003", "PT0004"});
    AddArc("AR0006", "PT0001", "PT0002", "PT0004");  // centre A, from B to D
    auto dialog = Translate(MoveType::Cartesian, "1", "0", "0");
    Run(*dialog, {"RG0005", "AR0006"}, true);
    // The polygon and its four vertices, then the arc, whose points were all imaged already.
    EXPECT_EQ(IDs(Doc().gRegions), (std::vector<std::string>{"RG0005", "RG0007"}));
    EXPECT_EQ(IDs(Doc().gArcs), (std::vector<std::string>{"AR0006", "AR0012"}));
    // Four sources and four images: the arc adds none, so the serials run 7 for the polygon, 8 to
    // 11 for its corners and 12 for the arc.
    EXPECT_EQ(Doc().gPoints.count(), 8);
    const auto region = Doc().gRegions.Item("RG0007");
    EXPECT_EQ(region->RType, 1);
    EXPECT_FLOAT_EQ(region->Alpha, 0.3f);
    // The image shows at once in its own colour, as its source does when not selected.
    EXPECT_EQ(region->DrawMode, DrawMode::Own);
    EXPECT_FLOAT_EQ(static_cast<float>(region->DrawingNow().opacity), 0.3f);
    for (int32_t j = 1; j <= 4; ++j) {
        // Corners are counted from 1, and the polygon's link comes first on each, because the
        // polygon is imaged before the arc.
        const auto vertex = PointWithID(region->Points(j)->ID);
        EXPECT_EQ(vertex->LinkObjs(1)->GEType, 4);
        EXPECT_EQ(vertex->LinkObjs(1)->Pos, j);
    }
    const auto arc = Doc().gArcs.Item("AR0012");
    EXPECT_EQ(arc->pBegin->ID, "PT0009");
    EXPECT_EQ(arc->StoredCenter()->ID, "PT0008");
    EXPECT_EQ(arc->pEnd->ID, "PT0011");
    const auto centre = PointWithID("PT0008");
    // A' is both the first corner of the polygon and the centre of the arc. AddArc writes no links
    // for the source arc, so the second record can come only from the making of the image.
    ASSERT_EQ(centre->LinkNum, 2);
    EXPECT_EQ(centre->LinkObjs(2)->GEType, 5);
    EXPECT_EQ(centre->LinkObjs(2)->Pos, 2);
    EXPECT_EQ(centre->LinkObjs(2)->AType, 1);
    ExpectAt(*arc->pEnd, 1, 2, 0);
}

// "Select" lists the selection kind by kind, whatever order it was made in: points, lines, circles,
// arcs, polygons; OK then makes an image of each, the arc and the circle among them.
TEST_F(TransformTest, SelectListsEverySelectedKindAndOkImagesThem) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 2, 0, 0, "B");
    AddPoint("PT0003", 2, 2, 0, "C");
    AddPoint("PT0004", 0, 2, 0, "D");
    AddLine("LN0005", "PT0001", "PT0002");
    AddCircle("CR0006", "PT0001", "PT0003");
    AddArc("AR0007", "PT0001", "PT0002", "PT0004");
    AddRegion("RG0008", {"PT0001", "PT0002", "PT0003"});
    DocumentContainer& doc = Doc();
    // Selected in the order arc, polygon, circle, line, point, which differs from the expected
    // list, so a list that merely kept the order of selection would fail.
    DocumentQueries::Select(doc.gSelArcs, *doc.gArcs.Item("AR0007"));
    DocumentQueries::Select(doc.gSelRegions, *doc.gRegions.Item("RG0008"));
    DocumentQueries::Select(doc.gSelCircles, *doc.gCircles.Item("CR0006"));
    DocumentQueries::Select(doc.gSelLines, *doc.gLines.Item("LN0005"));
    DocumentQueries::Select(doc.gSelPoints, *doc.gPoints.Item("PT0004"));
    auto dialog = Translate(MoveType::Cartesian, "5", "0", "0");
    // An entry left from before shows that the button replaces the list and does not add to it.
    dialog->objects = {"stale"};
    dialog->SelectObjects();
    EXPECT_EQ(dialog->objects, (std::vector<std::string>{"PT0004", "LN0005", "CR0006", "AR0007", "RG0008"}));
    dialog->transformItself = false;
    dialog->generateNew = true;
    ASSERT_TRUE(dialog->Ok());
    // The counts are fatal checks because the second circle and the second arc are fetched by
    // position below.
    ASSERT_EQ(doc.gCircles.count(), 2);
    ASSERT_EQ(doc.gArcs.count(), 2);
    EXPECT_EQ(doc.gLines.count(), 2);
    EXPECT_EQ(doc.gRegions.count(), 2);
    ExpectAt(*doc.gCircles.Item(2)->PCenter(), 5, 0, 0);
    ExpectAt(*doc.gArcs.Item(2)->pEnd, 5, 2, 0);

    // With nothing selected the list is emptied.
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    dialog->SelectObjects();
    EXPECT_TRUE(dialog->objects.empty());
}

TEST_F(TransformTest, ConstructedSourceAndImageOfImageKeepTheirOwnRecords) {
    // A is given the record of an earlier scaling by hand. Rotating it must write the rotation
    // into the new image and not into A, which would otherwise lose how it was derived.
    AddPoint("PT0001", 1, 0, 0, "A");
    AddPoint("PT0002", 0, 0, 0, "O");
    // A earlier image of O, by a scaling.
    const auto earlier = PointWithID("PT0001");
    earlier->ptype = 10;
    earlier->TransType = 3;
    earlier->LKID = "PT0002";
    earlier->Para1 = 5;
    auto rotate = Rotate("90", "PT0002");
    Run(*rotate, {"PT0001"}, true);
    EXPECT_EQ(earlier->TransType, 3);
    EXPECT_EQ(earlier->Para1, 5);
    // The rotation centre belongs in the image's LKID2; A's own stays empty.
    EXPECT_EQ(earlier->LKID2, "");
    const auto image = PointWithID("PT0003");
    EXPECT_EQ(image->LKID2, "PT0002");
    // The angle is typed in degrees and recorded in radians: 90 becomes 1.5708.
    EXPECT_FLOAT_EQ(image->Para1, 1.5708f);
    auto again = Translate(MoveType::Cartesian, "0", "3");
    Run(*again, {"PT0003"}, true);
    // The source's label gains one more mark, so the image of A' is A''.
    EXPECT_EQ(PointWithID("PT0004")->PLabel, "A''");
    EXPECT_EQ(image->LKID2, "PT0002");
    EXPECT_FLOAT_EQ(image->Para1, 1.5708f);
}

TEST_F(TransformTest, OneSnapshotPerOkUndoneAndRedone) {
    TwoSegments();
    // Sets the base after the segments are in place, so the text taken next is exactly what one
    // undo must bring back.
    DocumentIO::ResetUndo();
    const std::string before = DocumentIO::GetUndoVar();
    auto dialog = Translate(MoveType::Cartesian, "0", "3");
    Run(*dialog, {"LN0004", "LN0005"}, true);
    // Two lines and three points are made, yet there is one snapshot: a step of undo belongs to
    // the OK and not to each object.
    EXPECT_EQ(Snapshots(), 1u);
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
    // The images read back still follow their sources.
    const auto a = PointWithID("PT0001");
    // A goes from (1, 2) to (0, 2), and the recorded shift of 3 in y puts its image at (0, 5). The
    // point and the image line's own copy of it are both checked.
    a->SetCoordinates(0, 2, 0);
    a->UpdateLinked(-1, 0, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    ExpectAt(*PointWithID("PT0007"), 0, 5, 0);
    ExpectAt(*Doc().gLines.Item("LN0006")->pBegin, 0, 5, 0);
}

TEST_F(TransformTest, SavedImagesOpenAgainAndFollow) {
    TwoSegments();
    MirrorDialog dialog;
    dialog.centreOrAxis = " LN0004";
    // C is listed first, yet the line's image is LN0006, the first new serial: lines are imaged
    // before points listed alone, and C then already has its image.
    Run(dialog, {"PT0003", "LN0005"}, true);
    const std::string text = DocumentIO::GetUndoVar();
    // Empties the document and replaces the interface, so whatever the images know afterwards must
    // have come from the text.
    Doc().Reset();
    ui_ = std::make_unique<RecordingUserInterface>();
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    const auto c = PointWithID("PT0003");
    c->SetCoordinates(3, 6, 0);
    c->UpdateLinked(0, 1, 0, 0);
    DerivationOrder::OfDocument().RederiveAll(true);
    // Found through the source's list of children, which shows that this tie was read back too.
    // The mirror line is y = 2, so C at y = 6 has its image at 2 * 2 - 6 = -2.
    const auto image = PointWithID(c->Child(1));
    ExpectAt(*image, 3, -2, 0);
    ExpectAt(*Doc().gLines.Item("LN0006")->pEnd, 3, -2, 0);
}

// OK with nothing listed still closes the dialog, but without a message and without a snapshot;
// otherwise the user would have to undo a step that changed nothing.
TEST_F(TransformTest, EmptyListChangesNothingAndRecordsNoSnapshot) {
    TwoSegments();
    DocumentIO::ResetUndo();
    ScaleDialog dialog;
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_TRUE(ui_->messages.empty());
}

// Input that cannot run: the message, the dialog kept open, the document as it was.
struct RefusalCase {
    const char* name;
    std::function<std::unique_ptr<TransformDialog>()> dialog;
    const char* message;
};

// Three groups of answers: a field that is empty or no number is named in the message; an element
// that is not chosen, does not exist or is of an unsuitable kind gives kObjectGone; an element
// that exists but defines no direction or plane gives kIllegalData.
const RefusalCase kRefusals[] = {
    {"EmptyFactor", [] { return Scale(""); }, "Illegal data exist.\n\"Scale\" is empty."},
    {"WordForFactor", [] { return Scale("two"); }, "Illegal data exist.\n\"Scale\" is not a number."},
    {"EmptyAngle", [] { return Rotate("", "PT0002"); }, "Illegal data exist.\n\"Angle\" is empty."},
    {"EmptyDx", [] { return Translate(MoveType::Cartesian, "", "3"); }, "Illegal data exist.\n\"dx\" is empty."},
    {"EmptyDistance", [] { return Translate(MoveType::Polar, "90", ""); },
     "Illegal data exist.\n\"Distance\" is empty."},
    {"VectorNotChosen",
     [] {
         // Built without the Translate helper, so the fields keep what choosing the type put
         // there, as when the user has picked no points yet.
         auto d = std::make_unique<TranslateDialog>();
         d->ChooseType(MoveType::Vector);
         return d;
     },
     DialogFields::kObjectGone},
    {"VectorToALine", [] { return Translate(MoveType::Vector, "PT0001", "LN0004"); }, DialogFields::kObjectGone},
    {"NoCentre", [] { return Rotate("90", ""); }, DialogFields::kObjectGone},
    {"CentreGone", [] { return Rotate("90", "PT0099"); }, DialogFields::kObjectGone},
    {"RotationAboutACircle", [] { return Rotate("90", "CR0007"); }, DialogFields::kObjectGone},
    {"AxisOfNoLength", [] { return Rotate("90", "LN0006"); }, DialogFields::kIllegalData},
    {"NoMirror", [] { return Mirror(""); }, DialogFields::kObjectGone},
    {"MirrorLineOfNoLength", [] { return Mirror("LN0006"); }, DialogFields::kIllegalData},
    {"MirrorGone", [] { return Mirror("LN0099"); }, DialogFields::kObjectGone},
    {"MirrorPolygonWithoutPlane", [] { return Mirror("RG0008"); }, DialogFields::kIllegalData},
};

class RefusalTest : public TransformTest, public ::testing::WithParamInterface<RefusalCase> {};

// LN0006 runs from B to B and has no length, CR0007 is a circle where a point or line is needed,
// and RG0008 repeats a corner and so spans no plane. The table refers to them by these IDs.
TEST_P(RefusalTest, KeepsTheDialogOpenAndTheDocument) {
    TwoSegments();
    AddLine("LN0006", "PT0002", "PT0002");
    AddCircle("CR0007", "PT0001", "PT0002");
    AddRegion("RG0008", {"PT0001", "PT0002", "PT0002"});
    DocumentIO::ResetUndo();
    const std::string before = DocumentIO::GetUndoVar();
    // Both modes must refuse alike. Each pass builds a new dialog and clears the messages at its
    // end, so the second pass can again expect exactly one.
    for (bool generate : {false, true}) {
        auto dialog = GetParam().dialog();
        // Both listed objects exist, so the refusal can come only from the dialog's settings.
        dialog->objects = {"PT0001", "LN0004"};
        dialog->transformItself = !generate;
        dialog->generateNew = generate;
        EXPECT_FALSE(dialog->Ok());
        EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
        EXPECT_EQ(Snapshots(), 0u);
        ui_->messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(EachInput, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Two of the three IDs are not in the document. They are passed over without using up a serial, so
// the image of C is PT0006, and OK still succeeds.
TEST_F(TransformTest, ListedObjectDeletedAfterSelectIsSkipped) {
    TwoSegments();
    ScaleDialog dialog;
    dialog.scale = "2";
    Run(dialog, {"LN0009", "PT0099", "PT0003"}, true);
    EXPECT_EQ(Doc().gLines.count(), 2);
    ASSERT_EQ(Doc().gPoints.count(), 4);
    EXPECT_EQ(PointWithID("PT0006")->LKID, "PT0003");
}

TEST_F(TransformTest, SelectButtonsTakeTheirEntries) {
    TwoSegments();
    AddRegion("RG0006", {"PT0001", "PT0002", "PT0003"});
    // Entries are put into the selection directly. The buttons read the IDs from there, so the ID
    // must be that of the real object.
    Doc().gSelLines.Add("LN0005", 1, 2, 1, 0, Position::FigurePoint("PT0002"), Position::FigurePoint("PT0003"), 0,
                        "", "", "LN0005");
    Doc().gSelRegions.Add("RG0006", 0, 0.3f, 0, {nullptr}, "RG0006");
    MirrorDialog mirror;
    RotateDialog rotate;
    // With a line and a polygon selected, both dialogs take the line. Once points are selected as
    // well, a point wins over the line, and of several points the last one is taken.
    mirror.SelectCentreOrAxis();
    rotate.SelectCentreOrAxis();
    EXPECT_EQ(mirror.centreOrAxis, " LN0005");
    EXPECT_EQ(rotate.centreOrAxis, " LN0005");
    for (const char* id : {"PT0001", "PT0003"}) Doc().gSelPoints.Add(id, 0, 0, 0, 1, "", "", 0, id);
    mirror.SelectCentreOrAxis();
    rotate.SelectCentreOrAxis();
    EXPECT_EQ(mirror.centreOrAxis, " PT0003");
    EXPECT_EQ(rotate.centreOrAxis, " PT0003");
    mirror.SelectObjects();
    EXPECT_EQ(mirror.objects, (std::vector<std::string>{"PT0001", "PT0003", "LN0005", "RG0006"}));
    TranslateDialog translate;
    translate.ChooseType(MoveType::Vector);
    // The vector's end takes the first selected point, PT0001, unlike the centre, which took the
    // last.
    translate.SelectEnd();
    EXPECT_EQ(translate.secondValue, "PT0001");
    Doc().gSelPoints.Remove("PT0001");
    Doc().gSelPoints.Remove("PT0003");
    // With no point selected the field keeps the hint and a message appears. As it is the only one
    // recorded, none of the earlier button presses raised any.
    translate.SelectStart();
    EXPECT_EQ(translate.firstValue, TranslateDialog::kVectorHint);
    EXPECT_EQ(Messages(), std::vector<std::string>{TranslateDialog::kNoPoint});
}

// Choosing the vector type forces generating and disables the in-place mode. Leaving it for
// another type enables that mode again but does not switch back to it, so the forced choice
// remains until the user changes it.
TEST_F(TransformTest, VectorTypeLeavesOnlyGenerating) {
    TranslateDialog dialog;
    dialog.transformItself = true;
    dialog.generateNew = false;
    dialog.ChooseType(MoveType::Vector);
    EXPECT_TRUE(dialog.generateNew);
    EXPECT_FALSE(dialog.transformItself);
    EXPECT_FALSE(dialog.transformItselfEnabled);
    dialog.ChooseType(MoveType::Polar);
    EXPECT_TRUE(dialog.transformItselfEnabled);
    EXPECT_TRUE(dialog.generateNew);
    EXPECT_EQ(dialog.firstValue, "90");
    EXPECT_EQ(dialog.secondCaption, "Distance");
}

}  // namespace
