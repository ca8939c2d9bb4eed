// The Parameter dialog: its opener, a new parameter made on a player as one change, the checks of
// the name (one no other variable has) and the range in their order (also when editing), editing that puts the value back to
// the player's step, and undo and redo of both.
#include "commands/CommandTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "annotations/ComputeDialog.h"
#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "common/AppTitle.h"
#include "document/DialogFields.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/DocumentVariables.h"
#include "window/AnimationCommands.h"
#include "window/FunctionCurveDialog.h"
#include "window/ParameterDialog.h"

#include <string>
#include <vector>

namespace {

using namespace CommandTest;

// Drives the dialog as a user would: it fills the text fields, calls Ok and reads the outcome from
// the shared document, the recorded messages and the undo text. Filled hands out a loaded dialog
// with a valid range, so a test changes only the field it is about, and ExpectRefusedWith wraps an
// OK that must change nothing. SetUp ends with ResetUndo, so the snapshots counted later are the
// test's own. EditedParameter extends this fixture with a parameter already made and opens it by
// setting the edit mode and id before Form_Load.
class ParameterDialogTest : public ConstructionTest {
protected:
    // One point and a player AC0002 standing at step 20 of 40; no snapshot yet.
    void SetUp() override {
        // Ids count on from this point: the player becomes AC0002 and the first animation a test
        // makes AN0003, and the tests rely on both.
        AddPoint("PT0001", 0, 0);
        player_ = AnimationCommands::NewPlayer();
        // Half way through the run, so that a value taken from the step could not pass for the
        // minimum: from 0.25 to 3, step 20 of 40 would give 1.625.
        Doc().gPlayers.Item(player_)->Step = 20;
        DocumentIO::ResetUndo();
    }

    // A dialog for a new parameter on the player with these fields.
    ParameterDialog Filled(const std::string& name, const std::string& min = "0", const std::string& max = "1") const {
        ParameterDialog dialog;
        // Loaded before the fields are set, so what is not set here, such as the 2 decimals and
        // the time window, stays as a new dialog has it.
        dialog.Form_Load();
        dialog.player = player_;
        dialog.name = name;
        dialog.minimum = min;
        dialog.maximum = max;
        return dialog;
    }

    // OK refused with this message: the dialog stays, no counter moves, nothing changes.
    void ExpectRefusedWith(ParameterDialog& dialog, const std::string& message) {
        // The counter goes up by one for a parameter made, so a refused one must leave it alone.
        const int32_t vars = Doc().gVarNum;
        ExpectRefused([&] { EXPECT_FALSE(dialog.Ok()); }, message);
        EXPECT_EQ(Doc().gVarNum, vars);
    }

    // Looked up by id at each call instead of being kept, so that a test never reads a player the
    // document no longer holds after Undo or Redo.
    std::shared_ptr<CPlayer> Player() const { return Doc().gPlayers.Item(player_); }

    std::string player_;
};

TEST_F(ParameterDialogTest, TheMenuOpensTheDialogForANewParameterWithoutASnapshot) {
    // Stands for an edit mode left over from before: the opener has to clear it, or the dialog
    // would load as an edit instead of for a new parameter.
    Doc().gEditMode = 1;
    AnimationCommands::Parameter();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].name, "ParameterDialog");
    EXPECT_FALSE(ui.dialogs[0].modal);
    EXPECT_EQ(ui.dialogs[0].editMode, 0);
    EXPECT_EQ(Doc().gAniType, static_cast<int32_t>(AnimationKind::Parameter));
    EXPECT_EQ(Snapshots(), 0u);
    ParameterDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.decimals, "2");
    EXPECT_EQ(dialog.minimum, "0");
    EXPECT_EQ(dialog.maximum, "1");
    // Nothing is preselected, though the document already has the player AC0002.
    EXPECT_EQ(dialog.player, AnimationDialog::kNoPlayer);
    EXPECT_EQ(ParameterDialog::Decimals(),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(ParameterDialogTest, OkMakesTheParameterAtItsMinimumAsOneChange) {
    // The blanks around the name must be cut: Para1, the caption and the variable table all show
    // Speed_2 without them.
    ParameterDialog dialog = Filled("  Speed_2 ", "0.25", "3");
    // Beyond the 0 to 8 that the list offers: the field also takes a typed number and keeps it as
    // it is.
    dialog.decimals = "12";
    const int32_t vars = Doc().gVarNum;
    const std::string before = DocumentIO::GetUndoVar();
    ExpectMade([&] { EXPECT_TRUE(dialog.Ok()); });
    ASSERT_EQ(Player()->AniNum, 1);
    const auto a = Player()->anis(1);
    EXPECT_EQ(a->ID, "AN0003");
    EXPECT_EQ(a->AniType, 20);
    EXPECT_EQ(a->ACID, player_);
    EXPECT_EQ(a->Para1, "Speed_2");
    EXPECT_EQ(a->RangeFrom1, 0.25f);
    EXPECT_EQ(a->RangeTo1, 3.0f);
    EXPECT_EQ(a->RangeFrom2, 12.0f) << "more decimals than the list offers";
    EXPECT_EQ(a->RangeTo2, 0.25f) << "the minimum until the player's next step, though it stands at 20";
    EXPECT_EQ(a->Note, "Speed_2 = 0.250000000000") << "with its decimals, as a step and a reading show it";
    EXPECT_TRUE(a->Para2.empty());
    EXPECT_TRUE(a->Points.empty());
    EXPECT_EQ(a->Step, 20);
    EXPECT_EQ(a->PosY, Player()->PosY - 3);
    EXPECT_EQ(Doc().gVarNum, vars + 1);
    EXPECT_EQ(Doc().gEditMode, 0);
    VariableTable table;
    DocumentQueries::GetVariables(table);
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table.names[0], "Speed_2");
    EXPECT_EQ(table.values[0], 0.25f);

    // Undo and Redo are compared as the whole document's text, so a difference in any written
    // field shows up, not only in those checked by name. The player is fetched again after each of
    // them.
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    EXPECT_EQ(Doc().gPlayers.Item(player_)->AniNum, 0);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
    ASSERT_EQ(Doc().gPlayers.Item(player_)->AniNum, 1);
    EXPECT_EQ(Doc().gPlayers.Item(player_)->anis(1)->Para1, "Speed_2");
    EXPECT_EQ(Doc().gPlayers.Item(player_)->anis(1)->Note, "Speed_2 = 0.250000000000") << "the caption as made";
}

// The document is kept from row to row, so the order of the rows matters: "t" is taken only
// because "T" was accepted before it. Two rows break two rules at once to fix the order of the
// checks: "1T" from 1 to 0 reports its first character, and "T" from 1 to 1 the taken name, not
// the range.
TEST_F(ParameterDialogTest, NamesAndRangesAreCheckedInOrder) {
    const std::string noName = ParameterDialog::kNoName, first = ParameterDialog::kBadFirstCharacter,
                      character = ParameterDialog::kBadCharacter, taken = ParameterDialog::kNameTaken,
                      range = ParameterDialog::kMinimumNotBelow,
                      illegalMin = std::string(DialogFields::kIllegalData) + "\n\"Min\" is not a number.";
    struct Case {
        const char *name, *min, *max;
        std::string message;  // empty: accepted
    };
    // An underscore may begin a name and a digit may only follow, as in T1. The bytes C3 A4 are a
    // letter outside ASCII in UTF-8 and are refused. " _X " meets the earlier "_x" because names
    // are compared trimmed and without regard to case.
    const Case cases[] = {
        {"T", "0", "1", ""},        {"t", "0", "1", taken},       {"T1", "0", "1", ""},
        {"_x", "0", "1", ""},       {"Speed_2", "-1", "1", ""},   {"", "0", "1", noName},
        {"   ", "0", "1", noName},  {"1T", "0", "1", first},      {"1T", "1", "0", first},
        {"A-B", "0", "1", character}, {"A B", "0", "1", character}, {"T\xC3\xA4", "0", "1", character},
        {" _X ", "0", "1", taken},  {"T", "1", "1", taken},       {"U", "1", "1", range},
        {"U", "2", "1", range},     {"U", "zero", "1", illegalMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "' " + c.min + ".." + c.max);
        ParameterDialog dialog = Filled(c.name, c.min, c.max);
        if (c.message.empty()) {
            ExpectMade([&] { EXPECT_TRUE(dialog.Ok()); });
        } else {
            if (c.message == illegalMin) {
                // Emptied right before OK, so that the count of one below is this OK's message
                // alone.
                ui.messages.clear();
                EXPECT_FALSE(dialog.Ok());
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].prompt, c.message);
            } else {
                ExpectRefusedWith(dialog, c.message);
            }
            // Compared with its blanks: the name is trimmed for the checks and the parameter, not
            // in the field itself.
            EXPECT_EQ(dialog.name, c.name) << "the fields stay as typed";
        }
        ui.messages.clear();
    }
    // The accepted rows in the order they were made: T, T1, _x, Speed_2. The index of anis starts
    // at 1, so the third is _x.
    EXPECT_EQ(Player()->AniNum, 4);
    EXPECT_EQ(Player()->anis(1)->Para1, "T");
    EXPECT_EQ(Player()->anis(3)->Para1, "_x");
}

// "Illegal data exist." says on its second line which field holds no number, or that the time
// window is wrong.
TEST_F(ParameterDialogTest, IllegalDataNamesTheField) {
    const std::string illegal = std::string(DialogFields::kIllegalData) + "\n";
    // Each row spoils one field of an otherwise valid dialog through a member pointer, so the
    // message can only be about that field. "1x" must be refused whole, not read as 1. A "To" of 2
    // is a number, so it passes that check and fails on the time window instead.
    const struct {
        std::string ParameterDialog::*field;
        const char* text;
        std::string message;
    } cases[] = {
        {&ParameterDialog::decimals, "two", illegal + "\"Decimal\" is not a number."},
        {&ParameterDialog::minimum, "", illegal + "\"Min\" is empty."},
        {&ParameterDialog::maximum, "1x", illegal + "\"Max\" is not a number."},
        {&ParameterDialog::timeFrom, "start", illegal + "\"Time Control: From\" is not a number."},
        {&ParameterDialog::timeTo, "end", illegal + "\"To\" is not a number."},
        {&ParameterDialog::timeTo, "2", illegal + AnimationDialog::kBadTimeWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ParameterDialog dialog = Filled("T");
        dialog.*c.field = c.text;
        ui.messages.clear();
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, c.message);
        EXPECT_EQ(ui.messages[0].title, "Error");
    }
    // No row made anything, which is also why the name T could be used again in each of them.
    EXPECT_EQ(Player()->AniNum, 0);
}

// A name another variable has, in any case, is refused: a parameter of another player's, a note's
// (measured or computed); a coordinates note's name is no variable.
TEST_F(ParameterDialogTest, ANameAnotherVariableHasIsRefused) {
    // Made on a second player, so a check that looked only at the dialog's own player would miss
    // it.
    ParameterDialog onOther = Filled("k");
    onOther.player = AnimationCommands::NewPlayer();
    ASSERT_TRUE(onOther.Ok());
    const std::string measured = MeasurementCommands::AddNote(kDistanceNote, "PT0001", "PT0001", "")->VarName;
    MeasurementCommands::AddNote(kComputedNote, "1", "", "", "Sum");
    // The name is put on the note directly: it stands in the document and still must not block
    // "where" below.
    MeasurementCommands::AddNote(kCoordinatesNote, "PT0001", "", "")->VarName = "Where";
    for (const std::string& name : {std::string("K"), measured, std::string("sum")}) {
        SCOPED_TRACE(name);
        ParameterDialog dialog = Filled(name);
        ExpectRefusedWith(dialog, ParameterDialog::kNameTaken);
    }
    ui.messages.clear();
    ParameterDialog dialog = Filled("where");
    ExpectMade([&] { EXPECT_TRUE(dialog.Ok()); });
    VariableTable table;
    DocumentQueries::GetVariables(table);
    // Parameters come first, player by player, then the notes. "where" was made last but leads the
    // list, because its player is older than the one that has k.
    EXPECT_EQ(table.names, (std::vector<std::string>{"where", "k", measured, "Sum"}));
}

// Starts its tests from the parameter AN0003. A fatal failure in SetUp keeps GoogleTest from
// running the test body, so the tests need not check again that the parameter exists.
class EditedParameter : public ParameterDialogTest {
protected:
    // The parameter a from 0 to 1 over the whole run, run to step 28 (0.7), its player then at 10.
    void SetUp() override {
        // Has to run first: it makes the player that Filled puts into the dialog.
        ParameterDialogTest::SetUp();
        ParameterDialog dialog = Filled("a");
        dialog.decimals = "1";
        ASSERT_TRUE(dialog.Ok());
        const auto a = Player()->anis(1);
        a->Step = 28;
        a->Update(1);
        ASSERT_EQ(a->Note, "a = 0.7");
        // Set without an Update, so the stored value stays 0.7 while step 10 of 40 stands for
        // 0.25. This gap lets a test tell a value worked out anew from one merely kept.
        a->Step = 10;
        DocumentIO::ResetUndo();
    }
    static void EditOn(ParameterDialog& dialog, const std::string& id) {
        // Both must be set before Form_Load, which takes from them whether to edit and which
        // animation to show.
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        dialog.Form_Load();
    }
};

// The value is worked out from the step and the new range, 0 + (4 - 0) * 10 / 40 = 1. Scaling the
// old value along with the range would give 2.8 instead.
TEST_F(EditedParameter, EditingShowsTheFieldsAndTakesTheValueOfThePlayersStep) {
    ParameterDialog dialog;
    EditOn(dialog, "AN0003");
    ASSERT_TRUE(dialog.Editing());
    EXPECT_EQ(dialog.name, "a");
    EXPECT_EQ(dialog.decimals, "1");
    EXPECT_EQ(dialog.minimum, "0");
    EXPECT_EQ(dialog.maximum, "1");
    EXPECT_EQ(dialog.player, player_);
    dialog.name = " b ";
    dialog.maximum = "4";
    dialog.decimals = "0";
    // An edit changes the animation in place, so neither the id counter nor the variable counter
    // may move.
    const int32_t ids = Doc().gIDNum, vars = Doc().gVarNum;
    const std::string before = DocumentIO::GetUndoVar();
    ExpectMade([&] { EXPECT_TRUE(dialog.Ok()); });
    const auto a = Player()->anis(1);
    EXPECT_EQ(a->Para1, "b");
    EXPECT_EQ(a->RangeTo1, 4.0f);
    EXPECT_EQ(a->RangeTo2, 1.0f) << "step 10 of 40 from 0 to 4";
    // With 0 decimals the caption still keeps its decimal point.
    EXPECT_EQ(a->Note, "b = 1.");
    EXPECT_EQ(Player()->AniNum, 1);
    EXPECT_EQ(Doc().gIDNum, ids);
    EXPECT_EQ(Doc().gVarNum, vars) << "only a new parameter counts";
    EXPECT_EQ(Doc().gEditMode, 0);
    const std::string after = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    EXPECT_EQ(Doc().gPlayers.Item(player_)->anis(1)->Para1, "a");
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), after);
}

// The row "a" from 1 to 1 must get as far as the range check, which shows that a parameter's own
// name does not count as taken. "B" does, because of the other parameter b.
TEST_F(EditedParameter, EditingIsCheckedAsMakingIs) {
    const struct {
        const char *name, *min, *max, *message;
    } cases[] = {
        {"", "0", "1", ParameterDialog::kNoName},
        {"9a", "0", "1", ParameterDialog::kBadFirstCharacter},
        {"a.b", "0", "1", ParameterDialog::kBadCharacter},
        {"a", "1", "1", ParameterDialog::kMinimumNotBelow},
        {"B", "0", "1", ParameterDialog::kNameTaken},
    };
    ParameterDialog other = Filled("b");
    ASSERT_TRUE(other.Ok());
    // Making b was a change of its own; the refusals are measured from here.
    DocumentIO::ResetUndo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ParameterDialog dialog;
        EditOn(dialog, "AN0003");
        dialog.name = c.name;
        dialog.minimum = c.min;
        dialog.maximum = c.max;
        ExpectRefused([&] { EXPECT_FALSE(dialog.Ok()); }, c.message);
        EXPECT_EQ(Player()->anis(1)->Para1, "a");
        // Still 0.7, though step 10 stands for 0.25: a refused OK does not work the value out
        // again either.
        EXPECT_EQ(Player()->anis(1)->Note, "a = 0.7");
        EXPECT_TRUE(dialog.Editing()) << "the dialog stays on the parameter";
    }
}

// The computed note v = 2a, the curve y = x*v and the curve y = x*a over -1..1: an edit of the
// parameter's range gives them its new value at once, as a step would.
TEST_F(EditedParameter, WhatNamesTheParameterTakesTheValueTheEditGivesIt) {
    // Builds a chain in which the first curve depends on the note v, and v on a; the second curve
    // uses a directly.
    ComputeDialog compute;
    compute.variableName = "v";
    compute.expression = "2*a";
    compute.description = "v";
    ASSERT_TRUE(compute.Ok());
    for (const char* y : {"x*v", "x*a"}) {
        FunctionCurveDialog curve;
        curve.Form_Load();
        curve.expression = y;
        curve.minU = "-1";
        curve.maxU = "1";
        // Two steps from -1 to 1 put the last sample at x = 1, where y equals v or a itself.
        curve.stepsU = "2";
        ASSERT_TRUE(curve.Ok());
    }
    ParameterDialog edited;
    EditOn(edited, "AN0003");
    edited.maximum = "4";
    ASSERT_TRUE(edited.Ok());
    ASSERT_EQ(Player()->anis(1)->RangeTo2, 1.0f) << "step 10 of 40 from 0 to 4";
    EXPECT_FLOAT_EQ(Doc().gNotes.Item(1)->Value, 2);
    // Needs the note worked out before the curve: with v still from a = 0.7 this would be 1.4.
    EXPECT_FLOAT_EQ(Doc().gFunCurves.Item(1)->Samples().curve.back().y, 2);
    EXPECT_FLOAT_EQ(Doc().gFunCurves.Item(2)->Samples().curve.back().y, 1);
}

}  // namespace
