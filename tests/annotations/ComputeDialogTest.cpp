// The Compute dialog's OK: one snapshot for the note it made, none for a refused name, and the name
// rules with their messages (a name another variable has, in any case, is refused), and the
// measurement counter moving on for a computed note as for a measured one.
#include "annotations/ComputeDialog.h"
#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"

#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

TEST(ComputeDialog, OkRecordsOneSnapshotForTheNoteAndNoneForARefusedName) {
    RecordingUserInterface ui;
    DocumentIO::ResetUndo();
    const struct {
        const char* name;
        const char* message;  // empty: accepted
    } cases[] = {
        {"   ", "Illegal data exist.\n\"Parameter Name\" is empty."},
        {"1a", "The name is invalid, the first letter must be written in capitals. "},
        {"A-B",
         "The name is invalid, invalid character exists. The name must be composed of characters and numbers, the "
         "first letter must be written in capitals. "},
        {" _x1 ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        ComputeDialog dialog;
        dialog.variableName = c.name;
        dialog.expression = "1 + 2";
        const bool accepted = *c.message == '\0';
        const int32_t vars = Doc().gVarNum;
        EXPECT_EQ(dialog.Ok(), accepted);
        EXPECT_EQ(Snapshots(), accepted ? 1u : 0u);
        EXPECT_EQ(Doc().gVarNum, vars + (accepted ? 1 : 0)) << "the measurement counter moves on for a note made";
        if (!accepted) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, c.message);
        }
    }
    ASSERT_EQ(Doc().gNotes.count(), 1);
    EXPECT_EQ(Doc().gNotes.Item(1)->VarName, "_x1");

    ui.messages.clear();
    ComputeDialog taken;
    taken.variableName = "_X1";
    taken.expression = "2";
    EXPECT_FALSE(taken.Ok());
    EXPECT_EQ(Snapshots(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The name is invalid, another note or parameter has it. Please input another name. ");
    ASSERT_EQ(Doc().gNotes.count(), 1);
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gNotes.count(), 0) << "undo takes back exactly the note";
    Doc().Reset();
}

// The next measurement after a computed note takes the number after the one the note counted.
TEST(ComputeDialog, TheMeasurementAfterAComputedNoteTakesTheNextNumber) {
    RecordingUserInterface ui;
    Doc().Reset();
    MeasurementCommands::AddNote(kDistanceNote, "PT0001", "PT0002", "");
    ComputeDialog dialog;
    dialog.variableName = "Twice";
    dialog.expression = "2 * VAR01";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(MeasurementCommands::AddNote(kDistanceNote, "PT0001", "PT0002", "")->VarName, "VAR03");
    Doc().Reset();
}

}  // namespace
