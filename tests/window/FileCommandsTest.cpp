// New, Open, the tutorial and the save question, with a recording user interface.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentSaving.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/FileCommands.h"
#include "window/ProgramFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

// Drives the file commands on the shared document, with answers and file names queued in advance
// in place of a user. Change makes the document count as modified, which is what leads New, Open
// and ConfirmDiscard to ask about saving. Answers must be queued before the command that uses
// them, and a file dialog with no queued name counts as cancelled. The tests then check the
// document, its undo list and its file state.
class FileCommandsTest : public testing::Test {
protected:
    // NextID gives each call its own point, so two calls leave two points. The last label is set
    // to "A" so that a later reset to "0" can be seen.
    void Change() {
        AddPoint(Doc().NextID("PT"), 1, 2, 0, "A");
        Doc().gLastLabel = "A";
        DocumentIO::PushUndo();
    }
    std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }

    RecordingUserInterface ui;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(FileCommandsTest, NewOnAnEmptyDocumentAsksNothing) {
    // False here means no new document was started, as there was nothing to replace.
    EXPECT_FALSE(FileCommands::New());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommandsTest, NewAnsweredNoStartsAnEmptyBase) {
    Change();
    ui.QueueAnswer(UserInterface::No);
    ASSERT_TRUE(FileCommands::New());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Save changes to file?");
    EXPECT_EQ(ui.messages[0].title, "Note");
    EXPECT_EQ(Doc().gPoints.count(), 0);
    // The ID counter starts again too, not just the collections.
    EXPECT_EQ(Doc().NextID("PT"), "PT0001");
    EXPECT_EQ(Doc().gLastLabel, "0");
    EXPECT_FALSE(Doc().undo.CanUndo());
    EXPECT_FALSE(Doc().files.modified);
}

// After an earlier save, a save that does not happen now still keeps the document.
TEST_F(FileCommandsTest, NewKeepsTheDocumentWhenItsSaveDoesNotHappen) {
    Change();
    ASSERT_TRUE(DocumentIO::SaveFile(PathOf("a.qzl")));
    Change();
    Doc().files.path.clear();  // Save asks for a name, and the dialog is cancelled
    // Yes alone is not enough: no file name is queued, so the save fails and New must keep both
    // points.
    ui.QueueAnswer(UserInterface::Yes);
    EXPECT_FALSE(FileCommands::New());
    EXPECT_EQ(Doc().gPoints.count(), 2);
    ui.QueueAnswer(UserInterface::Cancel);
    EXPECT_FALSE(FileCommands::New());
    EXPECT_EQ(Doc().gPoints.count(), 2);
}

TEST_F(FileCommandsTest, OpenAsksFirstAndACancelChangesNothing) {
    Change();
    const size_t snapshots = Doc().undo.gUndoNum();
    ui.QueueAnswer(UserInterface::Cancel);
    EXPECT_FALSE(FileCommands::Open());
    // Cancel stops Open before its file dialog appears.
    EXPECT_TRUE(ui.fileDialogTitles.empty());
    ui.QueueAnswer(UserInterface::No);  // then the dialog is cancelled
    EXPECT_FALSE(FileCommands::Open());
    EXPECT_EQ(ui.fileDialogTitles.size(), 1u);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    // Answering No discards nothing by itself; the document and its undo list stay until a file is
    // chosen.
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots);
}

TEST_F(FileCommandsTest, ConfirmDiscardAsksOnlyForUnsavedChanges) {
    EXPECT_TRUE(FileCommands::ConfirmDiscard());
    EXPECT_TRUE(ui.messages.empty());
    Change();
    struct Case {
        UserInterface::Answer answer;
        // Yes gives false because the save dialog is cancelled. No leaves the document modified,
        // otherwise the Yes case after it would not ask and would return true.
        bool goOn;
    } cases[] = {{UserInterface::Cancel, false}, {UserInterface::No, true}, {UserInterface::Yes, false}};
    for (const Case& c : cases) {
        ui.QueueAnswer(c.answer);
        EXPECT_EQ(FileCommands::ConfirmDiscard(), c.goOn) << c.answer;
    }
    ui.QueueAnswer(UserInterface::Yes);
    ui.QueueFileName(PathOf("b.qzl"));
    EXPECT_TRUE(FileCommands::ConfirmDiscard());
    EXPECT_FALSE(Doc().files.modified);
}

TEST_F(FileCommandsTest, TheTutorialIsADocumentOfTextsAndFiguresWithoutAFile) {
    ASSERT_TRUE(FileCommands::Tutorial());
    const DocumentContainer& doc = Doc();
    // The counts are lower limits, so the tutorial can gain figures without breaking the test.
    EXPECT_GE(doc.gLines.count(), 3);
    EXPECT_GE(doc.gCircles.count(), 1);
    EXPECT_GE(doc.gTexts.count(), 5);
    // The streamed prompt is evaluated only on failure, so the empty list is not indexed when the
    // check passes.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;  // read completely
    EXPECT_TRUE(doc.files.path.empty());
    EXPECT_FALSE(doc.undo.CanUndo());
    // The program folder is cut off the front, which keeps the check independent of where the
    // program lies.
    EXPECT_EQ(ProgramFolder::TutorialPath().substr(ProgramFolder::Path().size()), "/Tutorials/T000.qzl");
}

TEST_F(FileCommandsTest, TheTitleNamesTheFileAndUnsavedChanges) {
    EXPECT_EQ(FileCommands::WindowTitle(), "Nelvora");
    Change();
    EXPECT_EQ(FileCommands::WindowTitle(), "Nelvora *");
    ASSERT_TRUE(DocumentIO::SaveFile(PathOf("c.qzl")));
    // Saving drops the star and adds the file name without its folder.
    EXPECT_EQ(FileCommands::WindowTitle(), "Nelvora - c.qzl");
}
