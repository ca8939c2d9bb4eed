// Note values and captions computed outside the drawing: every kind on small fixtures, decimals,
// values published to expressions, notes following their objects, and degenerate or failing notes.
#include "annotations/NoteValues.h"

#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "document/DocumentContainer.h"
#include "document/DocumentVariables.h"
#include "document/SelectAll.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace ToolTest;

// Builds a small drawing in the shared document, adds notes to it and checks what they show, hold
// and publish. Value tests add notes directly through Note, run NoteValues::UpdateAll, and then
// read the caption, the value and, through Published, the variable that expressions see. Command
// tests instead fill the selection sets and call MeasurementCommands, which picks the objects,
// makes the note and moves the counters. Both paths act on the same Doc(), so notes add up within
// a test unless it removes them, and messages gather in ui until they are cleared.
class NoteValuesTest : public testing::Test {
protected:
    // The coordinates are chosen for results that can be worked out by hand. A to B is a 3-4-5
    // triangle, and C lies 2 above the line DE on the x axis. Line FG runs along y at height 2, so
    // it passes DE at distance 2 and at a right angle. A and O share one position, which gives the
    // degenerate angle. The tests name these objects by ID, so a changed coordinate or ID shifts
    // expected values further down.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 3, 4, 0, "B");
        AddPoint("PT0003", 1, 2, 0, "C");
        AddPoint("PT0004", -5, 0, 0, "D");
        AddPoint("PT0005", 5, 0, 0, "E");
        AddLine("LN0006", "PT0004", "PT0005")->LLabel = "m";
        AddPoint("PT0007", 0, -5, 2, "F");
        AddPoint("PT0008", 0, 5, 2, "G");
        AddLine("LN0009", "PT0007", "PT0008")->LLabel = "g";
        AddPoint("PT0010", 1, 2.5f, 3, "P");
        AddRegion("RG0011", {"PT0001", "PT0005", "PT0008"})->Label = "R";  // not flat: z 0, 0, 2
        AddPoint("PT0012", 0, 0, 0, "O");
        AddPoint("PT0013", 1, 0, 0, "H");
        AddCircle("CR0014", "PT0012", "PT0013")->CLabel = "k";
        AddPoint("PT0015", 2, 0, 0, "I");
        // At radius 2 and angle 1.5 radians from I, so the arc is 2 * 1.5 = 3 long and spans 85.94
        // degrees.
        AddPoint("PT0016", 2 * std::cos(1.5f), 2 * std::sin(1.5f), 0, "J");
        AddArc("AR0017", "PT0012", "PT0015", "PT0016")->Label = "a";
        AddPoint("PT0018", 2, -1, 0, "V");
        AddPoint("PT0019", 2, 3, 0, "W");
        AddLine("LN0020", "PT0018", "PT0019")->LLabel = "v";
        AddPoint("PT0021", 0, 1, 0, "K");
        AddPoint("PT0022", -2.5f, -0.004f, -0.005f, "N");
    }

    // Adds a note without the selection, the prompts or the variable counter that the measurement
    // commands use. p1 to p3 become Para1 to Para3; for a computed note p1 is the expression and
    // p3 the name its caption shows. The value is not computed until UpdateAll runs, so a test can
    // still change the note first. Use the returned reference only while the note is in the
    // document.
    static CNote& Note(int32_t kind, const std::string& p1, const std::string& p2 = {}, const std::string& p3 = {},
                       int16_t decimals = 2) {
        const std::string id = Doc().TakeNextID("NT");
        // Numbered from 10 by the count of notes, so the first is VAR10. Removing a note frees its
        // number for the next one, so two notes could share a name if an earlier one were removed
        // while later ones stay.
        const std::string name = "VAR" + std::to_string(Doc().gNotes.count() + 10);
        auto note = Doc().gNotes.Add(id, 5, 90, decimals, name, kind, p1, p2, p3, id);
        return *note;
    }

    // Looks a name up, in its exact letter case, in a variable table filled afresh by each call.
    // NAN stands for a name that is not published, and since NAN is near no number, a missing
    // variable also fails an EXPECT_NEAR.
    static float Published(const std::string& name) {
        VariableTable vars;
        DocumentQueries::GetVariables(vars);
        for (int i = 0; i < vars.count(); ++i)
            if (vars.names[size_t(i)] == name) return vars.values[size_t(i)];
        return NAN;
    }

    RecordingUserInterface ui;
};

TEST_F(NoteValuesTest, EveryKindGivesItsCaptionValueAndUnit) {
    // The value is held unrounded and the decimals shape only the caption: 0 decimals still leave
    // the point, as in "5.". An angle given by three points is held in radians, one between two
    // lines in degrees, though both captions show degrees. The line v is vertical, x = 2 at both
    // ends, and its slope is held as 10000. K is 0.4 / sqrt(1 + 0.4 * 0.4) = 0.371391 away from
    // R's plane z = 0.4 y.
    const struct {
        int32_t kind;
        const char *p1, *p2, *p3;
        int16_t decimals;
        const char* caption;
        float value;
    } cases[] = {
        {kDistanceNote, "PT0001", "PT0002", "", 2, "dis AB = 5.00", 5},
        {kDistanceNote, "PT0001", "PT0002", "", 0, "dis AB = 5.", 5},
        {kDistanceNote, "PT0003", "LN0006", "", 2, "dis C(DE) = 2.00", 2},
        {kDistanceNote, "PT0021", "RG0011", "", 2, "dis K(R) = 0.37", 0.371391f},
        {kDistanceNote, "LN0006", "LN0009", "", 2, "dis m(g) = 2.00", 2},
        {kLengthNote, "LN0006", "", "", 2, "len m = 10.00", 10},
        {kSlopeNote, "LN0020", "", "", 2, "slope v = 10000.00", 10000},
        {kAngleNote, "PT0013", "PT0012", "PT0021", 2, "angle HOK = 90.00", 1.5708038f},  // radians, shown in degrees
        {kAngleNote, "PT0004", "PT0012", "PT0005", 2, "angle DOE = 180.00", 3.1416f},
        {kAngleNote, "PT0005", "PT0004", "PT0012", 2, "angle EDO = 0.00", 0},
        {kAngleNote, "LN0006", "LN0009", "", 2, "angle mg = 90.00", 89.9998f},  // degrees
        {kRadiusNote, "CR0014", "", "", 2, "r k = 1.00", 1},
        {kCircumferenceNote, "CR0014", "", "", 2, "circum k = 6.28", 6.2832f},
        {kAreaNote, "CR0014", "", "", 2, "area k = 3.14", 3.1416f},
        {kArcAngleNote, "AR0017", "", "", 2, "radius angle a = 85.94", 1.5f},
        {kArcLengthNote, "AR0017", "", "", 2, "arc length a = 3.00", 3},
        {kCoordinateXNote, "PT0010", "", "", 2, "CoordX P: x= 1.00", 1},
        {kCoordinateYNote, "PT0010", "", "", 1, "CoordY P: y= 2.5", 2.5f},
        {kCoordinateZNote, "PT0010", "", "", 0, "CoordZ P: z= 3.", 3},
        {kCoordinateXNote, "PT0022", "", "", 0, "CoordX N: x= -3.", -2.5f},  // halves away from zero
        {kCoordinateYNote, "PT0022", "", "", 2, "CoordY N: y= 0.00", -0.004f},  // never -0.00
        {kCoordinateZNote, "PT0022", "", "", 2, "CoordZ N: z= -0.01", -0.005f},
    };
    for (const auto& c : cases) {
        CNote& note = Note(c.kind, c.p1, c.p2, c.p3, c.decimals);
        // Recomputes the notes of the earlier rows too, since they stay in the document.
        NoteValues::UpdateAll();
        EXPECT_EQ(note.Caption, c.caption);
        // The tolerance grows with the value but does not fall below 2e-5: it is 0.2 for the slope
        // of 10000 and 0.00002 for the angle of 0.
        EXPECT_NEAR(note.Value, c.value, 2e-5f * std::max(1.f, std::fabs(c.value))) << c.caption;
        EXPECT_NEAR(Published(note.VarName), c.value, 2e-5f * std::max(1.f, std::fabs(c.value))) << c.caption;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NoteValuesTest, CoordinatesShowAllThreeAndPublishNothing) {
    CNote& note = Note(kCoordinatesNote, "PT0010");
    NoteValues::UpdateAll();
    EXPECT_EQ(note.Caption, "Coord P: x= 1.00  y= 2.50  z= 3.00");
    // NAN here means that the name is missing from the table: three coordinates give no single
    // value to publish.
    EXPECT_TRUE(std::isnan(Published(note.VarName)));
}

TEST_F(NoteValuesTest, NotesFollowTheirObjectsAndComputedNotesChain) {
    CNote& distance = Note(kDistanceNote, "PT0001", "PT0002");
    CNote& sum = Note(kComputedNote, distance.VarName + " + 1", "", "Sum", 4);
    // Renamed before the first pass, because the next expression refers to the note as S and not
    // by the name Note gave it.
    sum.VarName = "S";
    CNote& twice = Note(kComputedNote, "S * 2", "", "Twice");
    NoteValues::UpdateAll();
    EXPECT_EQ(sum.Caption, "Sum = 6.00");  // always two decimals
    EXPECT_EQ(twice.Caption, "Twice = 12.00");

    // Moving B to (6, 8) makes the distance 10, so S becomes 11 and the last note 22. A single
    // pass has to carry the change through both computed notes.
    PointWithID("PT0002")->x = 6;
    PointWithID("PT0002")->y = 8;
    NoteValues::UpdateAll();
    EXPECT_EQ(distance.Caption, "dis AB = 10.00");
    EXPECT_EQ(twice.Caption, "Twice = 22.00");
    EXPECT_FLOAT_EQ(Published("S"), 11);
}

// A polygon's plane comes from all its vertices: the first three may lie on one line.
TEST_F(NoteValuesTest, APolygonWhoseFirstThreeVerticesAreCollinearIsMeasuredInItsPlane) {
    // D, A and E all lie on the x axis, so a normal taken from these three alone would be zero.
    // Only G, at y = 5 and z = 2, tilts the plane.
    AddRegion("RG0030", {"PT0004", "PT0001", "PT0005", "PT0008"})->Label = "S";  // R's plane, z = 0.4 y
    AddRegion("RG0031", {"PT0001", "PT0005", "PT0002"})->Label = "T";            // z = 0
    CNote& distance = Note(kDistanceNote, "PT0021", "RG0030");
    CNote& angle = Note(kAngleNote, "RG0030", "RG0031");
    NoteValues::UpdateAll();
    EXPECT_NEAR(distance.Value, 0.371391f, 1e-5);
    // The planes z = 0.4 y and z = 0 meet at atan(0.4), about 21.80 degrees. acos(-1) supplies pi
    // for the conversion, as the value of this kind of angle is in degrees.
    EXPECT_NEAR(angle.Value, std::atan(0.4) * 180 / std::acos(-1.0), 1e-3);
    EXPECT_TRUE(ui.messages.empty());
}

// A polygon without a label is named in a caption by its vertices' labels, as a line by its ends.
TEST_F(NoteValuesTest, APolygonWithoutALabelIsNamedByItsVertices) {
    AddRegion("RG0030", {"PT0001", "PT0005", "PT0008"});  // A, E, G: R's vertices
    AddRegion("RG0031", {"PT0001", "PT0005", "PT0002"})->Label = "T";
    // The labels of the two objects are joined without a separator, so "AEGT" is the polygon AEG
    // followed by T. Line m lies on the x axis, which is within the plane of AEG, hence its angle
    // of 0.
    const struct {
        int32_t kind;
        const char *p1, *p2;
        const char* caption;
    } cases[] = {
        {kDistanceNote, "PT0021", "RG0030", "dis K(AEG) = 0.37"},
        {kAngleNote, "LN0006", "RG0030", "angle mAEG = 0.00"},
        {kAngleNote, "RG0030", "RG0031", "angle AEGT = 21.80"},
        {kAngleNote, "RG0031", "RG0011", "angle TR = 21.80"},
    };
    for (const auto& c : cases) {
        CNote& note = Note(c.kind, c.p1, c.p2);
        NoteValues::UpdateAll();
        EXPECT_EQ(note.Caption, c.caption);
    }
    // The name follows a vertex renamed.
    Doc().gPoints.Item("PT0005")->PLabel = "Q";
    NoteValues::UpdateAll();
    // Notes are counted from 1, so this is the note of the first case. Its Para2 still holds the
    // polygon's ID; only the label of vertex E has changed.
    EXPECT_EQ(Doc().gNotes.Item(1)->Caption, "dis K(AQG) = 0.37");
    EXPECT_TRUE(ui.messages.empty());
}

// A note that gets no value holds none, as the note read from its text does: never the value it
// had, which no record holds.
TEST_F(NoteValuesTest, DegenerateNotesSayUndefinedAndHoldNoValue) {
    CNote& atVertex = Note(kAngleNote, "PT0001", "PT0012", "PT0002");  // A lies on the vertex O
    // The same line twice is a valid distance of 0 and not a degenerate note, unlike the angle
    // above, whose side from O to A has no length.
    CNote& parallel = Note(kDistanceNote, "LN0006", "LN0006");
    CNote& deleted = Note(kDistanceNote, "PT0001", "PT0002");
    NoteValues::UpdateAll();
    EXPECT_EQ(atVertex.Caption, "angle AOB = undefined");
    EXPECT_FALSE(atVertex.HasValue()) << atVertex.Value;
    EXPECT_EQ(parallel.Caption, "dis m(m) = 0.00");
    // Removed only after a first pass, so that the distance note had a value of 5 to lose.
    Doc().gPoints.Remove("PT0002");
    NoteValues::UpdateAll();
    EXPECT_EQ(deleted.Caption, deleted.VarName + " = undefined") << "its objects are gone: its name";
    EXPECT_FALSE(deleted.HasValue()) << "not the 5 it had: " << deleted.Value;
    // These two notes are made after the point is gone, so they fail without having had a value
    // before.
    CNote& coordinates = Note(kCoordinatesNote, "PT0002");
    CNote& x = Note(kCoordinateXNote, "PT0002");
    NoteValues::UpdateAll();
    EXPECT_EQ(coordinates.Caption, coordinates.VarName + " = undefined");
    // The caption of a single coordinate has no space before the equals sign, unlike the other
    // undefined captions.
    EXPECT_EQ(x.Caption, x.VarName + "= undefined");
    // A missing object or a degenerate angle shows in the caption only; no message box is raised
    // for it.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NoteValuesTest, AFailingNoteSaysUndefinedAndTellsOncePerChange) {
    // A point with a line fits none of the forms an angle note can take, so this note fails by its
    // choice of objects.
    CNote& angle = Note(kAngleNote, "PT0001", "LN0006");
    CNote& bad = Note(kComputedNote, "1 +", "", "Bad");
    CNote& zero = Note(kComputedNote, "1 / 0", "", "Zero");
    // Planted by hand so that a value left over from earlier would be noticed after the failed
    // pass.
    zero.Value = 7;
    NoteValues::UpdateAll();
    NoteValues::UpdateAll();
    EXPECT_EQ(angle.Caption, angle.VarName + " = undefined");
    EXPECT_EQ(bad.Caption, "Bad = undefined");
    EXPECT_EQ(zero.Caption, "Zero = undefined");
    EXPECT_FALSE(zero.HasValue()) << "not the 7 it had: " << zero.Value;
    ASSERT_EQ(ui.messages.size(), 1u) << "one box for the pass, none on the second pass";
    // The box lists the failures in note order, one to a line. A measured note goes by its
    // variable name, a computed one by its caption name, here "Bad" and not its VAR name. The
    // position counts characters from 1: "1 +" ends at character 3, where the operand is missing.
    EXPECT_EQ(ui.messages[0].prompt, angle.VarName + ": Please select objects first.\n"
                                     "Bad: The expression is invalid: character 3, Operand expected.\n"
                                     "Zero: The expression is invalid: division by zero.");

    // A pass that succeeds in between ends the earlier failure, so going back to the very same
    // text "1 / 0" counts as a new one and is told.
    zero.Para1 = "2 / 4";
    NoteValues::UpdateAll();
    EXPECT_EQ(zero.Caption, "Zero = 0.50");
    zero.Para1 = "1 / 0";
    NoteValues::UpdateAll();
    ASSERT_EQ(ui.messages.size(), 2u) << "told again after it was mended in between";
    EXPECT_EQ(ui.messages[1].prompt, "Zero: The expression is invalid: division by zero.");
    // This time no good pass comes between: the changed text alone causes the third message, and
    // the second pass adds none.
    zero.Para1 = "2 / 0";
    NoteValues::UpdateAll();
    NoteValues::UpdateAll();
    ASSERT_EQ(ui.messages.size(), 3u) << "a new expression failing the same way is told once";
}

// A computed note given an expression naming itself, in any letter case, has no value: never its
// own last value (3 here, then 10, 101), which no record holds.
TEST_F(NoteValuesTest, ANoteRedefinedToNameItselfDoesNotReadItsLastValue) {
    for (const char* expression : {"Self^2 + 1", "self^2 + 1", "SELF^2 + 1"}) {
        SCOPED_TRACE(expression);
        CNote& note = Note(kComputedNote, "3", "", "Self");
        // The name has to be set before the expression that uses it, as Note gives a numbered
        // name. The expressions then vary only in the letter case of this name.
        note.VarName = "Self";
        NoteValues::UpdateAll();
        ASSERT_EQ(note.Caption, "Self = 3.00");
        // Given after a good pass, so there is a 3 that the expression could wrongly pick up. Two
        // passes follow because a value read back once would grow again on the second.
        note.Para1 = expression;
        NoteValues::UpdateAll();
        NoteValues::UpdateAll();
        EXPECT_FALSE(note.HasValue()) << note.Value;
        EXPECT_EQ(note.Caption, "Self = undefined");
        // The ID is copied so that the argument of Remove does not belong to the note being
        // removed. Removing it leaves the name Self free for the next round.
        const std::string id = note.ID;
        Doc().gNotes.Remove(id);
    }
}

// A computed note's one box names why it has no value, whether its text is refused or its value
// cannot be computed.
TEST_F(NoteValuesTest, AFailingComputedNoteNamesItsReasonInOneBox) {
    // The first expression is refused for its text and so has a character position. The other
    // three are well formed and fail only when computed, so their messages give the reason alone.
    const struct {
        const char* expression;
        const char* message;
    } cases[] = {
        {"foo + 1", "The expression is invalid: character 1, Undefined symbol : 'foo'."},
        {"1 / 0", "The expression is invalid: division by zero."},
        {"sqr(0 - 1)", "The expression is invalid: SQR of a number below 0."},
        {"log(0)", "The expression is invalid: LOG of a number not larger than 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        // Cleared for each expression, so that the one message expected below comes from this
        // note.
        ui.messages.clear();
        CNote& note = Note(kComputedNote, c.expression, "", "Bad");
        NoteValues::UpdateAll();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, std::string("Bad: ") + c.message);
        const std::string id = note.ID;
        Doc().gNotes.Remove(id);
    }
}

// Another note changes the names every expression sees: a failing note whose text stayed is not told
// again, and one that names the new note computes.
TEST_F(NoteValuesTest, ANewNoteTellsNoOldFailureAgain) {
    CNote& bad = Note(kComputedNote, "1 +", "", "Bad");
    // Fails at first because no note is called LATER yet; it is mended by the new note without a
    // change to its own text.
    CNote& waiting = Note(kComputedNote, "LATER * 2", "", "Waiting");
    NoteValues::UpdateAll();
    const size_t told = ui.messages.size();
    ASSERT_EQ(told, 1u) << "one box naming both";
    // The last argument sets the variable name LATER, the one before it the caption name. The new
    // note stands after the one that uses it, and the test runs two passes before it reads the
    // result, 3 * 2 = 6.
    MeasurementCommands::AddNote(kComputedNote, "3", "", "Later", "LATER");
    NoteValues::UpdateAll();
    NoteValues::UpdateAll();
    // The set of known names has changed, but "1 +" has not, so the count stays at the one box
    // from before.
    EXPECT_EQ(ui.messages.size(), told);
    EXPECT_EQ(bad.Caption, "Bad = undefined");
    EXPECT_EQ(waiting.Caption, "Waiting = 6.00");
}

TEST_F(NoteValuesTest, AHiddenNoteKeepsItsValue) {
    CNote& note = Note(kDistanceNote, "PT0001", "PT0002");
    // Hidden before the first pass, so the note has not been computed yet. The pass leaves it so,
    // with no value and an empty caption, although both its points exist.
    note.Hide = true;
    NoteValues::UpdateAll();
    EXPECT_FALSE(note.HasValue()) << "none before it is computed: " << note.Value;
    EXPECT_EQ(note.Caption, "");
}

TEST_F(NoteValuesTest, MeasurementCommandsNameTheSelectionAndLowerTheCursor) {
    // The counter holds the last number used, so the next note made by a command is VAR03.
    Doc().gVarNum = 2;
    const long notes = Doc().gNotes.count();
    EXPECT_FALSE(MeasurementCommands::Distance());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Please select at least 2 points, 1 segment or 1 polygon. ");
    // A refused command must not use up a number, or the first note below would be VAR04.
    EXPECT_EQ(Doc().gVarNum, 2);

    // One point, one line and one polygon are enough for both commands: Distance takes the point
    // with the line, and Angle takes the line with the polygon. No circle is selected, so the area
    // is refused in between.
    DocumentQueries::Select(Doc().gSelPoints, *PointWithID("PT0003"));
    DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item("LN0006"));
    DocumentQueries::Select(Doc().gSelRegions, *Doc().gRegions.Item("RG0011"));
    const size_t snapshots = Snapshots();
    ASSERT_TRUE(MeasurementCommands::Distance());
    ASSERT_TRUE(MeasurementCommands::Angle());  // the line and the polygon, line first
    EXPECT_FALSE(MeasurementCommands::SingleObject(kAreaNote));
    EXPECT_EQ(ui.messages.back().prompt, "Please select at least one circle. ");
    ASSERT_EQ(Doc().gNotes.count(), notes + 2);
    const auto first = Doc().gNotes.Item(notes + 1), second = Doc().gNotes.Item(notes + 2);
    EXPECT_EQ(first->VarName, "VAR03");
    // The text ends in a comma because Para3 is empty.
    EXPECT_EQ(first->Para1 + "," + first->Para2 + "," + first->Para3, "PT0003,LN0006,");
    EXPECT_EQ(second->Para1 + "," + second->Para2, "LN0006,RG0011");
    EXPECT_EQ(second->VarName, "VAR04");
    // Each new note lowers the cursor by 5: the first stands at 90, the second at 85, and the next
    // would start at 80.
    EXPECT_FLOAT_EQ(first->PosY, 90);
    EXPECT_FLOAT_EQ(second->PosY, 85);
    EXPECT_FLOAT_EQ(Doc().gNotePosY, 80);
    // Two notes make two snapshots; the refused area adds none.
    EXPECT_EQ(Snapshots(), snapshots + 2);
}

// A reopened document starts the cursor at the top again: a new note goes below the notes there, and
// a note beside the column or clear of the cursor does not hold it back.
TEST_F(NoteValuesTest, ANewNoteIsPlacedClearOfTheNotesThere) {
    struct Case {
        const char* what;
        std::vector<std::array<float, 2>> notes;
        float placed;
    };
    // The cursor starts at (5, 90) and goes down in steps of 5 until the place is free. A note at
    // (9, 88.5) is close enough to block 90 but leaves 85 free, while one at x = 20 blocks
    // nothing. With notes at 90 and 80 the new one takes 85, so a note further down does not push
    // it lower.
    const Case cases[] = {
        {"two notes at the top", {{5, 90}, {5, 85}}, 80},
        {"a note dragged a little", {{9, 88.5f}}, 85},
        {"beside the column", {{20, 90}}, 90},
        {"a gap the note fits in", {{5, 90}, {5, 80}}, 85},
        {"no notes", {}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notes left from the previous case would block places too, so each case starts without
        // them.
        Doc().gNotes.Clear();
        for (const auto& [x, y] : c.notes) {
            CNote& there = Note(kDistanceNote, "PT0001", "PT0002");
            there.PosX = x;
            there.PosY = y;
        }
        Doc().gNotePosX = 5;
        Doc().gNotePosY = 90;
        const auto note = MeasurementCommands::AddNote(kDistanceNote, "PT0001", "PT0002", "");
        EXPECT_FLOAT_EQ(note->PosY, c.placed);
        // The cursor ends one step below the note actually placed, not one step below where it
        // started: placed at 80, it moves on to 75.
        EXPECT_FLOAT_EQ(Doc().gNotePosY, c.placed - 5);
    }
}

// Selects the objects by ID, each in the set of its kind, in the order given.
void SelectByID(const std::vector<const char*>& ids) {
    DocumentContainer& d = Doc();
    for (const std::string id : ids) {
        // The first two letters of an ID tell its kind. An ID with another prefix is passed over
        // without an error, and an ID with a listed prefix must exist, as the item found is
        // dereferenced.
        const std::string tag = id.substr(0, 2);
        if (tag == "PT") DocumentQueries::Select(d.gSelPoints, *d.gPoints.Item(id));
        if (tag == "LN") DocumentQueries::Select(d.gSelLines, *d.gLines.Item(id));
        if (tag == "RG") DocumentQueries::Select(d.gSelRegions, *d.gRegions.Item(id));
        if (tag == "CR") DocumentQueries::Select(d.gSelCircles, *d.gCircles.Item(id));
        if (tag == "AR") DocumentQueries::Select(d.gSelArcs, *d.gArcs.Item(id));
    }
}

// Each single-object measurement reads its own kind of selection: without one it prompts (whatever
// else is selected) and changes nothing; with one it names the first selected.
TEST_F(NoteValuesTest, EachMeasurementPromptsForItsOwnKindOfObject) {
    struct Case {
        NoteKind kind;
        const char* prompt;
        const char* measured;  // the first of its kind selected below
    };
    // The prompts are compared to the letter, and their wording differs between kinds: the radius
    // asks for "1 circle", the area for "one circle".
    const Case cases[] = {
        {kLengthNote, "Please select at least 1 segment. ", "LN0009"},
        {kSlopeNote, "Please select at least 1 segment. ", "LN0009"},
        {kRadiusNote, "Please select at least 1 circle. ", "CR0014"},
        {kCircumferenceNote, "Please select at least 1 circle. ", "CR0014"},
        {kArcAngleNote, "Please select at least 1 arc. ", "AR0017"},
        {kAreaNote, "Please select at least one circle. ", "CR0014"},
        {kArcLengthNote, "Please select at least 1 arc. ", "AR0017"},
        {kCoordinatesNote, "Please select 1 point first. ", "PT0003"},
        {kCoordinateXNote, "Please select a point first. ", "PT0003"},
        {kCoordinateYNote, "Please select a point first. ", "PT0003"},
        {kCoordinateZNote, "Please select a point first. ", "PT0003"},
    };
    // One object of every kind; each case takes away the kind it measures.
    const std::vector<const char*> all = {"PT0003", "PT0001", "LN0009", "LN0006", "RG0011", "CR0014", "AR0017"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt + std::to_string(c.kind));
        const std::string measuredTag = std::string(c.measured).substr(0, 2);
        // Drops the selection left by the previous case, which held an object of the measured
        // kind.
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        for (const char* id : all)
            if (std::string(id).substr(0, 2) != measuredTag) SelectByID({id});
        ui.messages.clear();
        const long notes = Doc().gNotes.count();
        // Taken before the refused call, which must use up neither a variable number nor an ID.
        const int32_t vars = Doc().gVarNum, ids = Doc().gIDNum;
        const size_t snapshots = Snapshots();
        EXPECT_FALSE(MeasurementCommands::SingleObject(c.kind));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, c.prompt);
        EXPECT_EQ(ui.messages[0].style, UserInterface::OkOnly);
        EXPECT_EQ(std::make_tuple(Doc().gNotes.count(), Doc().gVarNum, Doc().gIDNum, Snapshots()),
                  std::make_tuple(notes, vars, ids, snapshots));

        // The measured kind is selected only now, in the order of the list, so LN0009 comes before
        // LN0006 and PT0003 before PT0001. The expected object is therefore the first selected,
        // not the one with the lowest ID.
        for (const char* id : all) SelectByID({id});
        ui.messages.clear();
        ASSERT_TRUE(MeasurementCommands::SingleObject(c.kind));
        EXPECT_TRUE(ui.messages.empty());
        // Items are counted from 1, so the count is the index of the newest note.
        const auto note = Doc().gNotes.Item(Doc().gNotes.count());
        EXPECT_EQ(note->NoteType, c.kind);
        EXPECT_EQ(note->Para1, c.measured);
        EXPECT_EQ(Snapshots(), snapshots + 1);
    }
}

// Angle takes the first case that fits: three points, two lines, two polygons, a line and a polygon
// (the line first); anything else gets its prompt.
TEST_F(NoteValuesTest, AngleTakesTheFirstCaseThatFits) {
    // The fixture has only one polygon, and the cases with two need another.
    AddRegion("RG0030", {"PT0001", "PT0002", "PT0003"});
    struct Case {
        std::vector<const char*> selected;
        const char* measured;  // Para1,Para2,Para3; empty for the prompt
    };
    // Three points win even when two lines were selected before them, two lines win over two
    // polygons, and two polygons win over a line with a polygon. Two points alone fit nothing and
    // do not stop a later case. Extra objects of the chosen kind are ignored: of four points the
    // first three count, in selection order.
    const Case cases[] = {
        {{"PT0001", "PT0002", "PT0003"}, "PT0001,PT0002,PT0003"},
        {{"PT0002", "PT0001", "PT0003", "PT0010"}, "PT0002,PT0001,PT0003"},
        {{"LN0006", "LN0009", "PT0001", "PT0002", "PT0003"}, "PT0001,PT0002,PT0003"},
        {{"PT0001", "PT0002", "LN0009", "LN0006"}, "LN0009,LN0006,"},
        {{"RG0011", "RG0030", "LN0006", "LN0009"}, "LN0006,LN0009,"},
        {{"RG0030", "RG0011", "LN0006"}, "RG0030,RG0011,"},
        {{"RG0011", "LN0006", "PT0001", "PT0002"}, "LN0006,RG0011,"},
        {{"PT0001", "PT0002", "LN0006"}, ""},
        {{"RG0011", "CR0014", "AR0017"}, ""},
        {{"LN0006"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measured);
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        SelectByID(c.selected);
        ui.messages.clear();
        const long notes = Doc().gNotes.count();
        const bool made = MeasurementCommands::Angle();
        // Wrapped in a string to compare the text; two plain character pointers would compare
        // addresses.
        EXPECT_EQ(made, std::string(c.measured) != "");
        if (!made) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt,
                      "Please select 3 points, or 2 segments, or 2 polygons, or 1 polygon and 1 segment first.");
            EXPECT_EQ(Doc().gNotes.count(), notes);
            // Without a new note, the last one in the document belongs to an earlier case and must
            // not be checked against this one.
            continue;
        }
        const auto note = Doc().gNotes.Item(Doc().gNotes.count());
        EXPECT_EQ(note->NoteType, kAngleNote);
        EXPECT_EQ(note->Para1 + "," + note->Para2 + "," + note->Para3, c.measured);
    }
}

// Distance takes the first case that fits: two points, else one point with a segment, else one point
// with a polygon; no point gets the first prompt, one point alone (or with circles only) the second.
TEST_F(NoteValuesTest, DistanceTakesTheFirstCaseThatFits) {
    constexpr const char* kNoPoints = "Please select at least 2 points, 1 segment or 1 polygon. ";
    constexpr const char* kOnePoint = "Please select 1 segment or 1 polygon. ";
    struct Case {
        std::vector<const char*> selected;
        const char* measured;  // Para1,Para2,Para3
        const char* prompt;    // when nothing is made
    };
    // With one point, a segment wins over a polygon even if the polygon was selected first, and of
    // two segments the first selected is taken. The prompt depends on the points alone: without
    // one it is the first text whatever else is selected.
    const Case cases[] = {
        {{"PT0002", "PT0001", "PT0003"}, "PT0002,PT0001,", nullptr},
        {{"PT0001", "PT0002", "LN0006", "RG0011"}, "PT0001,PT0002,", nullptr},
        {{"PT0003", "RG0011", "LN0009", "LN0006"}, "PT0003,LN0009,", nullptr},
        {{"PT0010", "RG0011", "CR0014"}, "PT0010,RG0011,", nullptr},
        {{"LN0006"}, nullptr, kNoPoints},
        {{"RG0011"}, nullptr, kNoPoints},
        {{"LN0006", "RG0011", "CR0014"}, nullptr, kNoPoints},
        {{"PT0003"}, nullptr, kOnePoint},
        {{"PT0003", "CR0014", "AR0017"}, nullptr, kOnePoint},
    };
    for (const Case& c : cases) {
        // Rows that expect a prompt have a null measured, so their prompt names the case instead.
        SCOPED_TRACE(c.measured ? c.measured : c.prompt);
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        SelectByID(c.selected);
        ui.messages.clear();
        const long notes = Doc().gNotes.count();
        const int32_t vars = Doc().gVarNum;
        const size_t snapshots = Snapshots();
        const bool made = MeasurementCommands::Distance();
        // Fatal, because a wrong result would lead into the branch whose expected text is null in
        // this row.
        ASSERT_EQ(made, c.measured != nullptr);
        if (!made) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, c.prompt);
            EXPECT_EQ(ui.messages[0].style, UserInterface::OkOnly);
            // The refusal must leave the notes, the variable counter and the undo snapshots as
            // they were.
            EXPECT_EQ(std::make_tuple(Doc().gNotes.count(), Doc().gVarNum, Snapshots()),
                      std::make_tuple(notes, vars, snapshots));
            continue;
        }
        EXPECT_TRUE(ui.messages.empty());
        const auto note = Doc().gNotes.Item(Doc().gNotes.count());
        EXPECT_EQ(note->NoteType, kDistanceNote);
        EXPECT_EQ(note->Para1 + "," + note->Para2 + "," + note->Para3, c.measured);
        EXPECT_EQ(Snapshots(), snapshots + 1);
    }
}

}  // namespace
