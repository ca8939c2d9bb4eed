// The four construction dialogs of the Draw menu through their logic: what OK makes (fields, IDs,
// labels, link records, one snapshot), the refusals that keep a dialog open with the document and the
// ID counter unchanged, and how the made objects follow a dragged parent.
#include "CommandTestSupport.h"

#include "commands/DivisionPointDialog.h"
#include "commands/EquidistantPointsDialog.h"
#include "commands/FlexiblePointDialog.h"
#include "commands/SpaceCircleDialog.h"
#include "document/DialogFields.h"
#include "document/DocumentHistory.h"
#include "figures/ArcKind.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace CommandTest;

// Base of all dialog tests here. The set-up uses up the IDs 0001 to 0004 and the label C, so the
// first object a dialog makes gets the number 0005, whatever its kind, and the first labelled
// point is D. Adding anything to SetUp shifts the IDs the tests below spell out.
class DialogTest : public ConstructionTest {
protected:
    // S (0, 0), E (4, 0), C (1, 2); the segment SE.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "S");
        AddPoint("PT0002", 4, 0, 0, "E");
        AddPoint("PT0003", 1, 2, 0, "C");
        AddLine("LN0004", "PT0001", "PT0002");
        // Sets where labelling goes on: the next labelled point is expected to be D.
        Doc().gLastLabel = "C";
        // Brings the snapshot count back to zero, which ExpectClosedWithOneSnapshot relies on
        // because it compares with 1 and not with an earlier count.
        DocumentIO::ResetUndo();
    }
    // An OK that must refuse: the message once, the dialog open, nothing changed.
    void ExpectKeptOpen(const std::function<bool()>& ok, const std::string& message) {
        const int32_t ids = Doc().gIDNum;
        const size_t snapshots = Snapshots();
        const std::string before = DocumentIO::GetUndoVar();
        // Messages from earlier steps of the same test would spoil the count of one below.
        ui.messages.clear();
        EXPECT_FALSE(ok());
        // Must be an ASSERT: with no message recorded, reading messages[0] on the next line would
        // be out of range.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, message);
        EXPECT_EQ(Doc().gIDNum, ids);
        EXPECT_EQ(Snapshots(), snapshots);
        // Comparing the whole document text also catches changes that use no ID and take no
        // snapshot, such as a link record left on a parent point.
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    }
    // Returns IDs and not pointers, so that a caller can look the points up afresh after a drag.
    // It goes through ExpectClosedWithOneSnapshot, so the undo history must have been reset since
    // the last snapshot.
    std::vector<std::string> EquidistantOn(const std::function<void()>& select, const char* count);
    // An OK that closes the dialog after making something: no message, one snapshot.
    void ExpectClosedWithOneSnapshot(const std::function<bool()>& ok) {
        EXPECT_TRUE(ok());
        // The streamed text is evaluated only when the check fails, that is when there is a
        // message, so the index is in range.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_EQ(Snapshots(), 1u);
    }
};

// Compares each coordinate by itself and names the point's ID on failure. Callers pass a wider
// tolerance where the expected place comes from angles or square roots.
void ExpectAt(const Position& p, float x, float y, float z, float tolerance = 1e-5f) {
    EXPECT_NEAR(p.x, x, tolerance) << p.ID;
    EXPECT_NEAR(p.y, y, tolerance) << p.ID;
    EXPECT_NEAR(p.z, z, tolerance) << p.ID;
}

// Equidistant points

TEST_F(DialogTest, EquidistantPointsDivideTheTwoSelectedPoints) {
    EquidistantPointsDialog dialog;
    EXPECT_EQ(dialog.partCount, "3");
    EXPECT_EQ(EquidistantPointsDialog::Entries().front(), "3");
    EXPECT_EQ(EquidistantPointsDialog::Entries().back(), "10");
    // Three points are selected, but only the first two may count: PT0003 must not appear among
    // the parents checked below.
    SelectPoints({"PT0001", "PT0002", "PT0003"});
    ExpectClosedWithOneSnapshot([&] { return dialog.Ok(); });
    const auto first = PointWithID("PT0005"), second = PointWithID("PT0006");
    // Three parts need two points: from (0, 0) to (4, 0) they stand at 4/3 and 8/3, and the ends
    // themselves get no new point.
    ExpectAt(*first, 4.0f / 3, 0, 0);
    ExpectAt(*second, 8.0f / 3, 0, 0);
    // The point keeps what it needs to be placed again: both parents, the number of parts in Para1
    // and its own place in the row in Pos, here 1 of 3 parts.
    EXPECT_EQ(std::make_tuple(first->ptype, first->LKID, first->LKID2, first->Para1, first->Pos, first->PLabel),
              std::make_tuple(9, std::string("PT0001"), std::string("PT0002"), 3.0f, int16_t(1), std::string("D")));
    // Moves E from (4, 0) to (6, 0). The second point stays at two thirds of the way, so 2 * 6 / 3
    // = 4.
    Drag(4, 0, {{5, 0}, {6, 0}});
    ExpectAt(*PointWithID("PT0006"), 4, 0, 0);
}

TEST_F(DialogTest, EquidistantCountsAreCheckedBeforeTheSelection) {
    struct Case {
        const char* text;
        // A count of n parts makes n - 1 points.
        int32_t made;       // -1: refused as illegal
        const char* field;  // then the second line of the message
    };
    const char* kRange = "\"Number of The Equidistant Points\" must be a whole number from 2 to 32767.";
    // Fractions are rounded before the range is checked, halves to the even neighbour: 2.5 gives 2
    // parts and 1 point, 3.5 gives 4 parts and 3 points, while 1.4 becomes 1 and is refused.
    for (const Case& c : {Case{"2.5", 1, ""},
                          {"3.5", 3, ""},
                          {"1", -1, kRange},
                          {"1.4", -1, kRange},
                          {"-4", -1, kRange},
                          {"0", -1, kRange},
                          {"x", -1, "\"Number of The Equidistant Points\" is not a number."},
                          {"", -1, "\"Number of The Equidistant Points\" is empty."},
                          {"40000", -1, kRange}}) {
        SCOPED_TRACE(c.text);
        ui.messages.clear();
        SelectNothing();
        SelectLine("LN0004");
        EquidistantPointsDialog dialog;
        dialog.partCount = c.text;
        if (c.made < 0) {
            ExpectKeptOpen([&] { return dialog.Ok(); }, std::string(DialogFields::kIllegalData) + "\n" + c.field);
            continue;
        }
        // The cases share one document, so points made by "2.5" are still on the line when "3.5"
        // runs. That is why IDs, points on the line and snapshots are compared as differences.
        const int32_t ids = Doc().gIDNum, lying = Doc().gLines.Item("LN0004")->StruPNum;
        const size_t snapshots = Snapshots();
        EXPECT_TRUE(dialog.Ok());
        EXPECT_EQ(Doc().gIDNum - ids, c.made);
        // Dividing a segment also enters each new point with the line, so its StruPNum grows by
        // the same number as the ID counter.
        EXPECT_EQ(Doc().gLines.Item("LN0004")->StruPNum - lying, c.made);
        // One OK is one undo step, however many points it makes.
        EXPECT_EQ(Snapshots() - snapshots, c.made > 0 ? 1u : 0u);
    }
}

TEST_F(DialogTest, EquidistantPointsWithoutAFittingSelectionKeepTheDialogOpen) {
    // A single point gives nothing to divide; the count is left at its valid default, so the
    // refusal can only come from the selection.
    SelectPoints({"PT0001"});
    EquidistantPointsDialog dialog;
    ExpectKeptOpen([&] { return dialog.Ok(); }, EquidistantPointsDialog::kPrompt);
}

// The points an OK of the Equidistant Points dialog makes for the selection and count, in order.
std::vector<std::string> DialogTest::EquidistantOn(const std::function<void()>& select, const char* count) {
    // New points are appended and the collection counts from 1, so those made by this OK are at
    // before + 1 up to the new count.
    const long before = Doc().gPoints.count();
    SelectNothing();
    select();
    EquidistantPointsDialog dialog;
    dialog.partCount = count;
    ExpectClosedWithOneSnapshot([&] { return dialog.Ok(); });
    std::vector<std::string> ids;
    for (long i = before + 1; i <= Doc().gPoints.count(); ++i) ids.push_back(PointAt(i)->ID);
    return ids;
}

void ExpectPlaces(const std::vector<std::string>& ids, const std::vector<std::pair<float, float>>& places) {
    // Ends this helper when the sizes differ, so the loop cannot index past the shorter list.
    ASSERT_EQ(ids.size(), places.size());
    for (size_t k = 0; k < ids.size(); ++k) ExpectAt(*PointWithID(ids[k]), places[k].first, places[k].second, 0, 1e-3f);
}

// On a circle the points divide it from its point counter-clockwise and follow a drag of that point.
TEST_F(DialogTest, EquidistantPointsOnACircleFollowItsPoint) {
    // Centre S and a point at E give radius 4.
    AddCircle("CR0005", "PT0001", "PT0002");
    DocumentIO::ResetUndo();
    const auto made = EquidistantOn([] { SelectCircle("CR0005"); }, "4");
    // Four parts of 90 degrees starting at E (4, 0): the new points are at 90, 180 and 270
    // degrees, and E itself serves as the fourth.
    ExpectPlaces(made, {{0, 4}, {-4, 0}, {0, -4}});
    // E moves out to (5, 0), so the radius becomes 5 and the points move out with it at unchanged
    // angles.
    Drag(4, 0, {{4.5f, 0}, {5, 0}});
    ExpectPlaces(made, {{0, 5}, {-5, 0}, {0, -5}});
}

// On an arc they divide it from its begin to its end and stay equal when its end is dragged.
TEST_F(DialogTest, EquidistantPointsOnAnArcStayEqualAfterItsEndIsDragged) {
    AddPoint("PT0005", 0, 4, 0, "F");
    AddArc("AR0006", "PT0001", "PT0002", "PT0005");
    // The arc's link records are set up by hand so that a dragged point finds its arc. Role 1 is
    // the begin E, role 2 the centre S and role 3 the end F.
    for (const auto& [point, role] : {std::pair{"PT0002", 1}, {"PT0001", 2}, {"PT0005", 3}}) {
        Link(point, "AR0006", 5, static_cast<int16_t>(role));
        // LinkNum is the index of the newest link, so this completes the record that the line
        // above has just added.
        PointWithID(point)->LinkObjs(PointWithID(point)->LinkNum)->AType = ArcKind::CentreAndEnds;
    }
    DocumentIO::ResetUndo();
    // Equals 4 * cos 30°, about 3.46, the longer coordinate of a point at 30 or 60 degrees on
    // radius 4.
    const float h = 2 * std::sqrt(3.0f);
    const auto made = EquidistantOn([] { SelectArc("AR0006"); }, "3");
    // The quarter from (4, 0) to (0, 4) in three parts puts points at 30 and 60 degrees.
    ExpectPlaces(made, {{h, 2}, {2, h}});
    // F goes through 120 degrees to 180 degrees. The arc is then a half circle, whose thirds lie
    // at 60 and 120 degrees.
    Drag(0, 4, {{-2, h}, {-4, 0}});
    ExpectPlaces(made, {{2, h}, {-2, h}});
}

// The spatial circle

TEST_F(DialogTest, SpaceCircleSelectTakesTheLastEntryOrPrompts) {
    SpaceCircleDialog dialog;
    dialog.centrePoint = "old";
    dialog.SelectCentre();
    // With no point selected the button empties the field besides prompting, so an old ID does not
    // stay behind. The division point dialog differs: it keeps its text.
    EXPECT_EQ(dialog.centrePoint, "");
    dialog.SelectNormalLine();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Please select a point.");
    EXPECT_EQ(ui.messages[1].prompt, "Please select a normal line.");
    SelectPoints({"PT0001", "PT0003"});
    SelectLine("LN0004");
    dialog.SelectCentre();
    dialog.SelectNormalLine();
    // Of the two selected points the later one is taken.
    EXPECT_EQ(dialog.centrePoint, "PT0003");
    EXPECT_EQ(dialog.normalLine, "LN0004");
}

TEST_F(DialogTest, SpaceCircleIsMadeOnTheLineAndCentreAndFollowsThem) {
    SpaceCircleDialog dialog;
    dialog.radius = "2";
    // The blanks around the ID must be trimmed before the line is looked up.
    dialog.normalLine = " LN0004 ";
    dialog.centrePoint = "PT0003";
    ExpectClosedWithOneSnapshot([&] { return dialog.Ok(); });
    const auto circle = Doc().gCircles.Item("CR0005");
    EXPECT_EQ(std::make_tuple(circle->CType, circle->R(), circle->GELineWidth(), circle->Filled),
              std::make_tuple(5, 2.0f, 2.0f, false));
    // The circle does not refer to the line itself but to its two end points, with the centre as
    // third parent. These three must carry the link records checked next.
    EXPECT_EQ(circle->PCircleR->ID, "PT0001");
    EXPECT_EQ(circle->PCircleR2->ID, "PT0002");
    EXPECT_EQ(circle->PCircleR3()->ID, "PT0003");
    // E and S already hold a link as ends of LN0004, so the circle is their second; C is on no
    // line and holds it as its first. Pos tells the roles apart: 1 and 2 for the axis ends, 3 for
    // the centre.
    EXPECT_EQ(LinkOf("PT0001", 2), std::make_tuple(std::string("CR0005"), int16_t(3), int16_t(1), 5, 0));
    EXPECT_EQ(LinkOf("PT0002", 2), std::make_tuple(std::string("CR0005"), int16_t(3), int16_t(2), 5, 0));
    EXPECT_EQ(LinkOf("PT0003", 1), std::make_tuple(std::string("CR0005"), int16_t(3), int16_t(3), 5, 0));
    // The document is read back from its text, so the circle is looked up again below and the
    // earlier pointer is no longer used.
    Reopen();
    Drag(1, 2, {{2, 2}, {3, 3}});
    ExpectAt(*Doc().gCircles.Item("CR0005")->PCircleR3(), 3, 3, 0);
    // The radius was typed as a number, so moving the centre must not change it.
    EXPECT_EQ(Doc().gCircles.Item("CR0005")->R(), 2.0f);
}

TEST_F(DialogTest, SpaceCircleRefusesBadFields) {
    // Stands exactly where E does, which gives LN0006 no direction to serve as a normal.
    AddPoint("PT0005", 4, 0, 0, "F");
    AddLine("LN0006", "PT0002", "PT0005");  // no length
    struct Case {
        const char *radius, *line, *centre;
        std::string message;
    };
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    // An ID of the wrong kind, an empty field and an unknown ID all end in the same message; only
    // a line that exists but has no length gets its own.
    for (const Case& c : {Case{"r", "LN0004", "PT0003", kIllegal + "\"Radius\" is not a number."},
                          {"", "LN0004", "PT0003", kIllegal + "\"Radius\" is empty."},
                          {"2", "PT0001", "PT0003", DialogFields::kObjectGone},
                          {"2", "LN0004", "LN0004", DialogFields::kObjectGone},
                          {"2", "", "PT0003", DialogFields::kObjectGone},
                          {"2", "LN0099", "PT0003", DialogFields::kObjectGone},
                          {"2", "LN0006", "PT0003", kIllegal + "The \"Normal Line\" has no length."}}) {
        SCOPED_TRACE(std::string(c.radius) + " " + c.line + " " + c.centre);
        SpaceCircleDialog dialog;
        dialog.radius = c.radius;
        dialog.normalLine = c.line;
        dialog.centrePoint = c.centre;
        ExpectKeptOpen([&] { return dialog.Ok(); }, c.message);
    }
}

// Epitaxial and interpolated points

struct DivisionCase {
    // One way to place a point on the line from S to E. The number is a distance if absolute is
    // set, otherwise a factor of the length; x and y are the place before E is dragged.
    const char* name;
    bool epitaxial, absolute, segment;
    const char* number;
    float x, y;
};

class DivisionTest : public DialogTest, public ::testing::WithParamInterface<DivisionCase> {};

TEST_P(DivisionTest, PlacesThePointAndKeepsItsNumbers) {
    const DivisionCase& c = GetParam();
    DivisionPointDialog dialog;
    // Each choice is held as two opposite flags, so both must be set together.
    dialog.epitaxial = c.epitaxial;
    dialog.interpolated = !c.epitaxial;
    dialog.absoluteDistance = c.absolute;
    dialog.relativeDistance = !c.absolute;
    (c.absolute ? dialog.distance : dialog.lengthFactor) = c.number;
    dialog.fromTwoPoints = !c.segment;
    dialog.fromSegment = c.segment;
    // The fields of both forms are filled in, so the result shows that the flags decide which are
    // read. The blanks must be trimmed.
    dialog.startPoint = " PT0001";
    dialog.endPoint = "PT0002 ";
    dialog.segmentLine = "LN0004";
    ExpectClosedWithOneSnapshot([&] { return dialog.Ok(); });
    const auto p = PointWithID("PT0005");
    ExpectAt(*p, c.x, c.y, 0);
    // The segment form keeps the line as its only parent and leaves LKID2 empty; the other form
    // keeps the two points.
    EXPECT_EQ(std::make_tuple(p->ptype, p->LKID, p->LKID2, p->PLabel),
              std::make_tuple(6, std::string(c.segment ? "LN0004" : "PT0001"), std::string(c.segment ? "" : "PT0002"),
                              std::string("D")));
    // Para1 is 1 for epitaxial and 2 for interpolated, Para2 is 1 for absolute and 2 for related,
    // and Para3 holds the number as typed.
    EXPECT_EQ(std::make_tuple(p->Para1, p->Para2, p->Para3),
              std::make_tuple(c.epitaxial ? 1.0f : 2.0f, c.absolute ? 1.0f : 2.0f, std::stof(c.number)));
    // E moved to (8, 0): a related point keeps its ratio, an absolute one its distance.
    Reopen();
    Drag(4, 0, {{6, 0}, {8, 0}});
    // A factor is multiplied by the new length 8: 0.25 gives 2 and 0.5 gives 4, while the absolute
    // 6 stays 6.
    const float length = 8, d = std::stof(c.number) * (c.absolute ? 1 : length);
    // Epitaxial points are measured onward from E, the others from S. So the epitaxial distance 1
    // ends at 8 + 1 = 9 and the epitaxial factor 1 at 8 + 8 = 16.
    ExpectAt(*PointWithID("PT0005"), c.epitaxial ? length + d : d, 0, 0, 1e-4f);
}

// The x values hold for E at (4, 0): factor 1 past the end gives 4 + 4 = 8, and 0.25 along the
// segment gives 1.
const DivisionCase kDivisionCases[] = {
    {"EpitaxialAbsolute", true, true, false, "1", 5, 0},
    {"EpitaxialRelatedMirrorsTheStart", true, false, false, "1", 8, 0},
    {"InterpolatedRelatedHalf", false, false, false, "0.5", 2, 0},
    {"InterpolatedAbsoluteBeyondTheEnd", false, true, false, "6", 6, 0},
    {"SegmentForm", false, false, true, "0.25", 1, 0},
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EachKind, DivisionTest, ::testing::ValuesIn(kDivisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, DivisionPointSelectButtonsTakeTheFirstEntry) {
    DivisionPointDialog dialog;
    dialog.startPoint = "kept";
    dialog.SelectStart();
    dialog.SelectLine();
    EXPECT_EQ(dialog.startPoint, "kept");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "Please select a point first.");
    EXPECT_EQ(ui.messages[1].prompt, "Please select a line first.");
    SelectPoints({"PT0002", "PT0001"});
    SelectLine("LN0004");
    dialog.SelectStart();
    // Start and end both read the first selected point, so without a new selection in between both
    // fields get PT0002.
    dialog.SelectEnd();
    dialog.SelectLine();
    EXPECT_EQ(std::make_tuple(dialog.startPoint, dialog.endPoint, dialog.segmentLine),
              std::make_tuple(std::string("PT0002"), std::string("PT0002"), std::string("LN0004")));
}

TEST_F(DialogTest, DivisionPointRefusesBadFields) {
    struct Case {
        const char *distance, *start, *end;
        bool segment;
        std::string message;
    };
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    for (const Case& c : {Case{"1,5x", "PT0001", "PT0002", false, kIllegal + "\"Absolute Distance\" is not a number."},
                          {"", "PT0001", "PT0002", false, kIllegal + "\"Absolute Distance\" is empty."},
                          {"1", "PT0001", "", false, DialogFields::kObjectGone},
                          {"1", "LN0004", "PT0002", false, DialogFields::kObjectGone},
                          {"1", "PT0001", "PT0001", false, kIllegal + "The two points coincide."},
                          {"1", "", "", true, DialogFields::kObjectGone}}) {
        SCOPED_TRACE(std::string(c.distance) + " " + c.start + " " + c.end);
        // The kind of distance is not set, so these cases run on the dialog's default, which the
        // expected messages show to be the absolute one.
        DivisionPointDialog dialog;
        dialog.distance = c.distance;
        dialog.startPoint = c.start;
        dialog.endPoint = c.end;
        dialog.segmentLine = "PT0001";  // a point where the segment form asks a line
        dialog.fromTwoPoints = !c.segment;
        dialog.fromSegment = c.segment;
        ExpectKeptOpen([&] { return dialog.Ok(); }, c.message);
    }
}

// The 2D flexible point

TEST_F(DialogTest, FlexiblePointAndItsHelperStandAtTheBaseHeight) {
    // Raises the base only. C stays at height 0 and is selected third, so it must have no effect
    // on the result.
    for (const char* id : {"PT0001", "PT0002"}) PointWithID(id)->z = 2;
    SelectPoints({"PT0001", "PT0002", "PT0003"});
    FlexiblePointDialog dialog;
    EXPECT_EQ(dialog.angle, "90");
    ExpectClosedWithOneSnapshot([&] { return dialog.Ok(); });
    const auto f = PointWithID("PT0005"), h = PointWithID("PT0006");
    // The point stands 3 from S, turned 90 degrees from the direction to E. The helper lies 500
    // further along the same ray, at 503.
    ExpectAt(*f, 0, 3, 2, 1e-4f);
    ExpectAt(*h, 0, 503, 2, 1e-2f);
    EXPECT_EQ(std::make_tuple(f->ptype, f->LKID, f->LKID2, f->LKID3, f->Para2, f->PLabel),
              std::make_tuple(11, std::string("PT0001"), std::string("PT0002"), std::string("PT0006"), 3.0f,
                              std::string("D")));
    // With 3.1416 for pi the angle is about 3.7e-6 more than a right angle. At a distance of 503
    // that amounts to nearly 0.002, hence the wider tolerance for the helper.
    EXPECT_FLOAT_EQ(f->Para1, 90 * 3.1416f / 180);
    // The helper is hidden and has no label, so it does not use one up: the last label remains D.
    EXPECT_EQ(std::make_tuple(h->ptype, h->Hide, h->PLabel), std::make_tuple(2, true, std::string()));
    EXPECT_EQ(PointWithID("PT0001")->LKID4, "PT0005");
    EXPECT_EQ(PointWithID("PT0002")->LKID4, "PT0005");
    EXPECT_EQ(Doc().gLastLabel, "D");
}

TEST_F(DialogTest, FlexiblePointRefusals) {
    FlexiblePointDialog dialog;
    SelectPoints({"PT0001"});
    ExpectKeptOpen([&] { return dialog.Ok(); }, FlexiblePointDialog::kPrompt);
    // Adds to the selection made above, so two points are selected now and the angle is the only
    // thing wrong.
    SelectPoints({"PT0002"});
    dialog.angle = "right";
    ExpectKeptOpen([&] { return dialog.Ok(); }, std::string(DialogFields::kIllegalData) + "\n\"Angle\" is not a number.");
    AddPoint("PT0005", 0, 0, 0, "F");
    SelectNothing();
    SelectPoints({"PT0001", "PT0005"});
    dialog.angle = "45";
    ExpectKeptOpen([&] { return dialog.Ok(); },
                   std::string(DialogFields::kIllegalData) + "\nThe two selected points coincide.");
    // Two heights: the kernel's message, nothing made, and the dialog closes.
    PointWithID("PT0003")->z = 1;
    SelectNothing();
    SelectPoints({"PT0001", "PT0003"});
    const int32_t ids = Doc().gIDNum;
    ui.messages.clear();
    // Here OK returns true although nothing was made, so ExpectKeptOpen does not fit and the
    // checks are written out.
    EXPECT_TRUE(dialog.Ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The start point and end point of the given line must have the same z value.");
    EXPECT_EQ(Doc().gIDNum, ids);
    EXPECT_EQ(Snapshots(), 0u);
}

// A base point carrying two flexible points moves both, by drag and after reopening; LKID4 names
// only the newest.
TEST_F(DialogTest, EveryFlexiblePointOnADraggedBaseFollowsIt) {
    FlexiblePointDialog dialog;
    SelectPoints({"PT0001", "PT0002"});
    ASSERT_TRUE(dialog.Ok());
    SelectNothing();
    SelectPoints({"PT0001", "PT0003"});
    // At 0 degrees the second point lies on the ray from S to C itself. It becomes PT0007, as the
    // first took PT0005 and its helper PT0006.
    dialog.angle = "0";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(PointWithID("PT0001")->LKID4, "PT0007");
    Reopen();
    Drag(0, 0, {{-1, 0}, {-2, 0}});
    ExpectAt(*PointWithID("PT0005"), -2, 3, 0, 1e-4f);
    // From S at (-2, 0) to C at (1, 2) is (3, 2), of length √13. Three units along it lead to
    // about (0.50, 1.66).
    const float d = std::hypot(3.0f, 2.0f);
    ExpectAt(*PointWithID("PT0007"), -2 + 3 * 3 / d, 3 * 2 / d, 0, 1e-4f);
}

}  // namespace
