// The three button dialogs and the Draw menu's button commands: a new button of each kind at the
// overlay cursor with one snapshot, nothing at opening or on Cancel, edits of the button the dialog
// opened on (and of its selection copy), a button gone before OK, a stale edit protocol, and the
// Command Button dialog's two lists; an empty path refused; new buttons placed clear of what stands
// on the overlay.
#include "annotations/ButtonDialog.h"
#include "annotations/ButtonKind.h"
#include "annotations/CommandButtonDialog.h"
#include "annotations/ScrollButtonDialog.h"
#include "document/DialogFields.h"
#include "document/DocumentClearing.h"
#include "document/DocumentWriter.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectAll.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/AnnotationCommands.h"
#include "window/CommandDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ToolTest;

namespace {

// Starts each test with two points and an undo history reset after they are added. The dialogs are
// driven through their fields and methods, and the results are read from the document, the
// snapshot count and the recorded messages.
class ButtonDialogs : public testing::Test {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 1, 0, 0, "B");
        DocumentIO::ResetUndo();
    }

    // The container counts from 1, so its count is the index of the newest button. The shared
    // pointer keeps that button alive even if the document drops it.
    static std::shared_ptr<CButton> Last() { return Doc().gButtons.Item(Doc().gButtons.count()); }

    // Names a button in the edit protocol, as the double click does.
    static void EditProtocol(const std::string& id) {
        // Form_Load takes the button to edit from this pair. The mode is expected back at 0 once
        // the edit ends, so a second edit has to set the pair again.
        Doc().gEditMode = 1;
        Doc().gEditID = id;
    }

    RecordingUserInterface ui;
};

TEST_F(ButtonDialogs, OkMakesEachKindAtTheCursorWithOneSnapshot) {
    const struct {
        int16_t kind;
        bool relative;
        const char* label;
        const char* para1;
        int16_t pathType;
        std::vector<std::string> list;
    } cases[] = {
        {kShowHideButton, false, "SHOW/HIDE", "", kAbsolutePath, {"PT0001", "PT0002"}},
        {kLinkButton, false, "LINK", "https://www.example.org/", kAbsolutePath, {}},
        {kSampleButton, false, "TUTORIAL 1", "/home/user/lesson.qzl", kAbsolutePath, {}},
        {kSampleButton, true, "TUTORIAL 1", "Tutorials/T000.qzl", kRelativePath, {}},
    };
    // The show/hide button takes its list from the selection, so the points must be selected
    // before its dialog opens. The selection stays for the later cases, whose lists must still
    // come out empty.
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectPoints);
    // Follows the overlay cursor: each OK puts the button at the cursor and moves the cursor down
    // by 7, so the fourth button stands 21 below the first.
    float y = Doc().gNotePosY;
    size_t snapshots = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ButtonDialog dialog;
        dialog.Form_Load();
        dialog.PrepareNew(c.kind);
        EXPECT_EQ(Snapshots(), snapshots) << "opening records nothing";
        if (c.kind == kSampleButton) {
            EXPECT_TRUE(dialog.relativePath) << "a sample button starts on the shipped tutorial";
            EXPECT_EQ(dialog.layout, ButtonDialog::Layout::SampleRelative);
        }
        // The sample dialog opens on the relative layout, so only the absolute case has to switch
        // and fill in its own path.
        if (c.kind == kSampleButton && !c.relative) {
            dialog.ChooseAbsolutePath();
            dialog.path = c.para1;
        }
        // The padding must not reach the button: the labels below are expected without the spaces
        // around them.
        dialog.caption = "  " + dialog.caption + " ";
        ASSERT_TRUE(dialog.Ok());
        const auto b = Last();
        EXPECT_EQ(b->BTType, c.kind);
        EXPECT_EQ(b->Label, c.label);
        EXPECT_EQ(b->Para1, c.para1);
        EXPECT_EQ(b->PathType, c.pathType);
        EXPECT_EQ(b->ObjIDs, c.list);
        EXPECT_FLOAT_EQ(b->PosY, y);
        EXPECT_FLOAT_EQ(Doc().gNotePosY, y - 7);
        // Raises the expected count before comparing, so the first OK must leave 1 snapshot and
        // the fourth 4.
        EXPECT_EQ(Snapshots(), ++snapshots);
        y -= 7;
    }
}

TEST_F(ButtonDialogs, AnEditChangesTheButtonItOpenedOnAndItsCopyWithOneSnapshot) {
    ButtonDialog made;
    made.PrepareNew(kSampleButton);
    made.Ok();
    const auto button = Last();
    // The selection holds its own copy of the button, so an edit has to reach both; the loop below
    // checks the two of them.
    DocumentQueries::Select(Doc().gSelButtons, *button);
    const size_t before = Snapshots();

    EditProtocol(button->ID);
    ButtonDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.layout, ButtonDialog::Layout::SampleRelative);
    EXPECT_EQ(dialog.setupPath, "Tutorials/T000.qzl");
    EXPECT_EQ(dialog.caption, "TUTORIAL 1");
    dialog.ChooseRelativePath();
    // The path is expected back exactly as typed, with its leading backslash.
    dialog.setupPath = "\\Models\\Cube.qzl";
    ASSERT_TRUE(dialog.Ok());
    for (const auto& b : {button, Doc().gSelButtons.Item(button->ID)}) {
        EXPECT_EQ(b->PathType, kRelativePath);
        EXPECT_EQ(b->Para1, "\\Models\\Cube.qzl");
    }
    EXPECT_EQ(Snapshots(), before + 1);
    EXPECT_EQ(Doc().gEditMode, 0);

    // The OK above ended the edit, so the protocol is set again. This dialog is confirmed with its
    // fields as loaded.
    EditProtocol(button->ID);
    ButtonDialog unchanged;
    unchanged.Form_Load();
    EXPECT_EQ(unchanged.layout, ButtonDialog::Layout::SampleRelative);
    unchanged.Ok();
    EXPECT_EQ(Snapshots(), before + 1) << "an OK that changed nothing records nothing";
}

// A link or sample button without a path is refused, naming the box left empty; nothing is made or
// changed and the dialog stays.
TEST_F(ButtonDialogs, AnEmptyPathIsRefusedNamingItsBox) {
    ButtonDialog made;
    made.PrepareNew(kLinkButton);
    ASSERT_TRUE(made.Ok());
    const auto link = Last();
    const std::string kIllegal = std::string(DialogFields::kIllegalData) + "\n";
    const struct {
        const char* name;
        std::function<void(ButtonDialog&)> fill;
        std::string message;
    } cases[] = {
        {"sample, relative",
         [](ButtonDialog& d) {
             d.PrepareNew(kSampleButton);
             // A path of spaces only counts as empty.
             d.setupPath = "  ";
         },
         kIllegal + "\"Setup Path +\" is empty."},
        {"sample, absolute",
         [](ButtonDialog& d) {
             d.PrepareNew(kSampleButton);
             // No file path is entered after the switch, and the refusal shows that the relative
             // default does not stand in for it.
             d.ChooseAbsolutePath();
         },
         kIllegal + "\"File Path\" is empty."},
        {"new link",
         [](ButtonDialog& d) {
             d.PrepareNew(kLinkButton);
             // A new link starts with a path already filled in, so it must be cleared to reach the
             // refusal.
             d.path.clear();
         },
         kIllegal + "\"Link\" is empty."},
        {"edited link",
         [&](ButtonDialog& d) {
             // Edits the link made above, whose path must still be the old one after the refusal,
             // as the last check of the test confirms.
             EditProtocol(link->ID);
             d.Form_Load();
             d.path = " ";
         },
         kIllegal + "\"Link\" is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the dialog is filled, so the comparison covers opening and filling it as
        // well as the refused OK.
        const std::string before = DocumentIO::GetUndoVar();
        const size_t snapshots = Snapshots();
        ui.messages.clear();
        ButtonDialog dialog;
        c.fill(dialog);
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, c.message);
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
        EXPECT_EQ(Snapshots(), snapshots);
        // Ends the protocol that the edited link case sets, so that it cannot leak into another
        // case.
        Doc().gEditMode = 0;
    }
    EXPECT_EQ(link->Para1, "https://www.example.org/");
}

TEST_F(ButtonDialogs, AButtonGoneBeforeOkIsToldAndTheNextOkMakesANewOne) {
    ButtonDialog made;
    made.PrepareNew(kLinkButton);
    made.Ok();
    const std::string id = Last()->ID;
    EditProtocol(id);
    ButtonDialog dialog;
    dialog.Form_Load();
    // Removed while the dialog is open, so OK has to notice that the button it was opened on no
    // longer exists.
    Doc().gButtons.Remove(id);
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(Doc().gEditMode, 0);
    // The failed OK also ended the edit, so the same dialog now acts as one for a new button. The
    // count of 1 is that new button, since the old one was removed.
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Doc().gButtons.count(), 1);
    EXPECT_EQ(Last()->BTType, kLinkButton);
}

TEST_F(ButtonDialogs, AStaleEditProtocolNamingAnotherKindEditsNothing) {
    // The ID belongs to a point, not a button. Form_Load must drop the edit, so that OK makes a
    // new command button and leaves the point alone.
    EditProtocol("PT0001");
    CommandButtonDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(Doc().gEditMode, 0);
    dialog.Ok();
    EXPECT_EQ(Last()->BTType, kCommandButton);
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "A");
}

TEST_F(ButtonDialogs, ScrollButtonListsTheObjectsSelectedOneByOne) {
    ScrollButtonDialog dialog;
    dialog.Form_Load();
    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0002"));
    // Each Select adds one entry to the dialog's list from what is selected at that moment. The
    // button itself is made only at OK, hence no snapshot until then.
    dialog.Select();
    DocumentQueries::ClearSelection();
    dialog.Select();  // nothing selected: an empty entry
    EXPECT_EQ(Snapshots(), 0u);
    ASSERT_TRUE(dialog.Ok());
    const auto button = Last();
    EXPECT_EQ(button->BTType, kScrollButton);
    EXPECT_EQ(button->Label, "SHOW");
    EXPECT_EQ(button->ObjIDs, (std::vector<std::string>{"PT0002", ""}));
    EXPECT_EQ(Snapshots(), 1u);

    EditProtocol(button->ID);
    ScrollButtonDialog edit;
    edit.Form_Load();
    EXPECT_EQ(edit.listIndex, 0);
    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0001"));
    // Works on the dialog's own list, so after Cancel the button still has its 2 entries.
    edit.Select();
    edit.Cancel();  // cancelled
    EXPECT_EQ(button->ObjNum(), 2);
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Snapshots(), 1u);
}

TEST_F(ButtonDialogs, TheMoveButtonAddsOnceRemovesAndFollowsTheListClickedLast) {
    CommandButtonDialog dialog;
    dialog.Form_Load();
    ASSERT_EQ(dialog.allCommands.size(), 129u);
    EXPECT_EQ(dialog.allCommands[size_t(dialog.allIndex)], "File-New");
    EXPECT_EQ(dialog.moveCaption, ">>");
    // Finds a command by name and clicks it in the full list, which makes that list the one
    // clicked last, so the next Move adds.
    const auto pick = [&](const char* name) {
        for (size_t i = 0; i < dialog.allCommands.size(); ++i)
            if (dialog.allCommands[i] == name) dialog.SelectInAll(int32_t(i));
    };
    pick("View-Zoom");
    dialog.Move();
    // The command is chosen already, so the second Move adds nothing. It leaves the entry selected
    // on the right and the caption at "<<".
    pick("View-Zoom");
    dialog.Move();
    EXPECT_EQ(dialog.chosenCommands, (std::vector<std::string>{"View-Zoom"}));
    EXPECT_EQ(dialog.chosenIndex, 0);
    EXPECT_EQ(dialog.moveCaption, "<<");
    // Now the right list is the active one, so Move removes its only entry. With nothing left
    // there, the choice returns to the full list, on its last command.
    dialog.Move();
    EXPECT_TRUE(dialog.chosenCommands.empty());
    EXPECT_EQ(dialog.allCommands[size_t(dialog.allIndex)], "Animation-Add a Locus");
    EXPECT_EQ(dialog.moveCaption, ">>");

    for (const char* name : {"File-New", "Edit-Undo", "View-ISO"}) {
        pick(name);
        dialog.Move();
    }
    // The list is File-New, Edit-Undo, View-ISO. Removing index 2 leaves two entries and selects
    // index 1; removing index 0 then leaves Edit-Undo, with the selection at 0.
    dialog.SelectInChosen(2);
    dialog.Move();
    EXPECT_EQ(dialog.chosenIndex, 1) << "the new last entry";
    dialog.SelectInChosen(0);
    dialog.Move();
    EXPECT_EQ(dialog.chosenCommands, (std::vector<std::string>{"Edit-Undo"}));
    EXPECT_EQ(dialog.chosenIndex, 0);
}

TEST_F(ButtonDialogs, ANewCommandButtonTakesEveryCommandChosen) {
    CommandButtonDialog dialog;
    dialog.Form_Load();
    for (int32_t i = 0; i < 129; ++i) {
        // Needed before every Move: after an addition the right list is active, and another Move
        // would take the command out again.
        dialog.SelectInAll(i);
        dialog.Move();
        ASSERT_EQ(dialog.chosenIndex, i) << "the command just added is the one chosen on the right";
    }
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(Last()->ObjNum(), 129);
    EXPECT_EQ(Last()->ObjIDs.back(), "Animation-Add a Locus");
}

TEST_F(ButtonDialogs, TheDrawMenuCommandsOpenTheirWindowsForNewButtonsOnly) {
    CommandDispatcher dispatcher;
    AnnotationCommands::Bind(dispatcher);
    // Nothing is selected yet, so the show/hide command gives a message and opens no window. The
    // points are selected further down, before it is run again.
    dispatcher.Run("mnuDrawShowBtn");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Please select at lease 1 object first.");
    EXPECT_TRUE(ui.dialogs.empty());

    const struct {
        const char* item;
        const char* form;
        bool modal;
    } cases[] = {
        {"mnuDrawShowBtn", "ShowHideButtonDialog", true}, {"mnuDrawLinkBtn", "LinkButtonDialog", true},
        {"mnuDrawSampleBtn", "SampleButtonDialog", true}, {"mnuDrawScrollBtn", "ScrollButtonDialog", false},
        {"mnuDrawCmdBtn", "CommandButtonDialog", true},
    };
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectPoints);
    const float y = Doc().gNotePosY;
    for (const auto& c : cases) {
        EditProtocol("BT0404");  // left over: a command for a new button ends it
        dispatcher.Run(c.item);
        ASSERT_FALSE(ui.dialogs.empty());
        EXPECT_EQ(ui.dialogs.back().name, c.form);
        // The scroll button's window is the one not modal; its list is built by selecting objects
        // in the document between presses of Select.
        EXPECT_EQ(ui.dialogs.back().modal, c.modal);
        EXPECT_EQ(ui.dialogs.back().editMode, 0);
    }
    EXPECT_EQ(Snapshots(), 0u) << "windows cancelled: no snapshot";
    EXPECT_FLOAT_EQ(Doc().gNotePosY, y) << "and the cursor stays";
}

}  // namespace
