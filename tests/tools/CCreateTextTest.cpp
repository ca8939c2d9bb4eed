// The text tool and the Text dialog's logic.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "support/RecordingUserInterface.h"
#include "tools/CCreateText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ToolTest;

// Plays the user in the dialog: fills it and presses OK, or Cancel.
class ScriptedPrompt : public TextPrompt {
public:
    // Records what the dialog held on opening, then answers. The return value is Ok()'s own, so a
    // script whose content Ok() turns down reports a refusal just as Cancel does.
    bool Show(TextDialog& dialog) override {
        ++shown;
        // The index counts from 0 and sizes from 1, so index 2 reads as size 3. It is taken before
        // fill runs, since fill may choose another size.
        loadedSize = dialog.FontSizeIndex + 1;
        if (!answer) {
            dialog.Cancel();
            return false;
        }
        fill(dialog);
        return dialog.Ok();
    }

    bool answer = true;
    // The blanks around the words are deliberate: the stored text must come out trimmed, as "Hello
    // world".
    std::function<void(TextDialog&)> fill = [](TextDialog& d) { d.Content = "  Hello world "; };
    int shown = 0;
    int loadedSize = 0;
};

class TextTool : public testing::Test {
protected:
    void SetUp() override {
        Doc().gCommandType = ToolMode::Text;
        Doc().canvas.logicalWidth = 800;
        Doc().canvas.logicalHeight = 600;
    }
    ScriptedPrompt prompt;
    // Declared after prompt because members are built in order and the tool needs the prompt at
    // construction. The tool keeps using that same object, so a test may change the script between
    // presses.
    CCreateText tool{prompt};
};

TEST_F(TextTool, APressPlacesTheTextInPercentOfTheCanvas) {
    // The number in an ID is shared by all kinds of object: after point 3 the text becomes TT0004.
    AddPoint("PT0003", 0, 0);
    Press(tool, 200, 150);
    const auto text = Doc().gTexts.Item("TT0004");
    // 200 of 800 pixels is 25 percent. Pixels count down from the top but PosY counts up from the
    // bottom, so 150 of 600 gives 100 - 25 = 75.
    EXPECT_FLOAT_EQ(text->PosX, 25);
    EXPECT_FLOAT_EQ(text->PosY, 75);
    EXPECT_EQ(text->PosZ, 0);
    EXPECT_EQ(text->TType, 1);
    EXPECT_EQ(text->Content, "Hello world");
    // The script leaves the size alone, so this is the one a new dialog starts with.
    EXPECT_EQ(text->FontSize, 3);
    EXPECT_EQ(text->ForeColor, 0);  // black
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
    EXPECT_EQ(Snapshots(), 1u);
}

TEST_F(TextTool, TheCornersOfTheCanvas) {
    Press(tool, 0, 0);
    // The press goes straight to the tool, so the return to Selection mode after the first text
    // does not stop a second one.
    Press(tool, 800, 600);
    EXPECT_EQ(std::make_pair(Doc().gTexts.Item(1)->PosX, Doc().gTexts.Item(1)->PosY), std::make_pair(0.0f, 100.0f));
    EXPECT_EQ(std::make_pair(Doc().gTexts.Item(2)->PosX, Doc().gTexts.Item(2)->PosY), std::make_pair(100.0f, 0.0f));
}

// The canvas is measured at the press: a resize between presses moves nothing already placed.
TEST_F(TextTool, PositionsFollowTheCanvasSizeAtEachPress) {
    Press(tool, 200, 150);
    Doc().canvas.logicalWidth = 400;
    Doc().canvas.logicalHeight = 300;
    // The same pixel now lies halfway across and halfway down: 200 of 400 and 150 of 300, hence
    // (50, 50).
    Press(tool, 200, 150);
    EXPECT_EQ(std::make_pair(Doc().gTexts.Item(1)->PosX, Doc().gTexts.Item(1)->PosY), std::make_pair(25.0f, 75.0f));
    EXPECT_EQ(std::make_pair(Doc().gTexts.Item(2)->PosX, Doc().gTexts.Item(2)->PosY), std::make_pair(50.0f, 50.0f));
}

TEST_F(TextTool, ACanvasOfNoSizeAddsNothing) {
    // With no width there is no percentage to compute. The press must leave document and history
    // alone, yet still hand over to the selection tool.
    Doc().canvas.logicalWidth = 0;
    Press(tool, 10, 10);
    EXPECT_EQ(Doc().gTexts.count(), 0);
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
}

TEST_F(TextTool, ACancelledOrEmptyDialogAddsNothing) {
    prompt.answer = false;
    Press(tool, 10, 10);
    prompt.answer = true;
    // Blanks alone count as empty, because the content is trimmed first.
    prompt.fill = [](TextDialog& d) { d.Content = "   "; };
    Press(tool, 10, 10);
    EXPECT_EQ(Doc().gTexts.count(), 0);
    // A refused text must not use up an ID either.
    EXPECT_EQ(Doc().gIDNum, 0);
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
}

TEST_F(TextTool, TheDialogAlwaysOpensForANewText) {
    // The edit state is left pointing at an existing text. A press must ignore it: the dialog
    // opens with the new-text size 3, not the 7 stored here, and a second text is added beside the
    // old one.
    Doc().gTexts.Add("TT0001", 5, 5, 0, 1, "old", 7, 255, "TT0001");
    Doc().gIDNum = 1;
    Doc().gEditMode = 1;
    Doc().gEditID = "TT0001";
    Press(tool, 10, 10);
    EXPECT_EQ(prompt.loadedSize, 3);
    EXPECT_EQ(Doc().gTexts.Item("TT0001")->Content, "old");
    EXPECT_EQ(Doc().gTexts.count(), 2);
}

class TextDialogTest : public testing::Test {
protected:
    void SetUp() override {
        Doc().SetUi(&ui);
        auto text = Doc().gTexts.Add("TT0001", 5, 5, 0, 1, "old", 7, 255, "TT0001");
        Doc().gSelTexts.Add("TT0001", 5, 5, 0, 1, "old", 7, 255, "TT0001");
        Doc().gEditMode = 1;
        Doc().gEditID = "TT0001";
    }
    // The fixture's members are destroyed after TearDown, so the document has to drop its pointer
    // to ui here.
    void TearDown() override { Doc().SetUi(nullptr); }

    RecordingUserInterface ui;
    TextDialog dialog;
};

TEST_F(TextDialogTest, EditingShowsTheTextAndOkWritesItAndItsSelectedCopy) {
    // Form_Load finds the text through gEditMode and gEditID, so both must be set before it runs.
    dialog.Form_Load();
    EXPECT_EQ(dialog.Content, "old");
    // Size 7 is the entry at index 6.
    EXPECT_EQ(dialog.FontSizeIndex, 6);
    EXPECT_EQ(dialog.SwatchColour, 255);
    dialog.Content = " new text ";
    dialog.FontSizeIndex = 0;
    EXPECT_TRUE(dialog.Ok());
    // The selection holds its own copy under the same ID, so OK has to write both or they would
    // drift apart.
    for (const auto* texts : {&Doc().gTexts, &Doc().gSelTexts}) {
        EXPECT_EQ(texts->Item(1)->Content, "new text");
        EXPECT_EQ(texts->Item(1)->FontSize, 1);
    }
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Snapshots(), 1u);
}

TEST_F(TextDialogTest, OkThatChangesNothingRecordsNoSnapshot) {
    dialog.Form_Load();
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Snapshots(), 0u);
}

// A document may hold a size the list lacks: the dialog shows no size, and OK keeps the text's size
// unless the user chose one.
TEST_F(TextDialogTest, ASizeOutsideTheListIsKeptUnlessAnotherIsChosen) {
    // 40000 exceeds the 16-bit maximum of 32767, so a size narrowed to that width on its way
    // through the dialog would not come back intact.
    for (const int32_t size : {0, 11, 24, -2, 40000}) {
        SCOPED_TRACE(size);
        for (const bool choose : {false, true}) {
            for (auto* texts : {&Doc().gTexts, &Doc().gSelTexts}) texts->Item(1)->FontSize = size;
            // OK ends the edit by clearing this flag, so each round sets it again before a new
            // dialog loads.
            Doc().gEditMode = 1;
            TextDialog opened;
            opened.Form_Load();
            EXPECT_EQ(opened.FontSizeIndex, -1);
            // Index 4 is size 5, which both copies must then carry.
            if (choose) opened.FontSizeIndex = 4;
            EXPECT_TRUE(opened.Ok());
            for (const auto* texts : {&Doc().gTexts, &Doc().gSelTexts})
                EXPECT_EQ(texts->Item(1)->FontSize, choose ? 5 : size) << (choose ? "chosen" : "unchanged");
        }
    }
}

TEST_F(TextDialogTest, OkOnATextThatIsGoneTellsTheUserAndStaysOpen) {
    dialog.Form_Load();
    // Only the document's text goes; the selected copy stays and must not be enough for OK to
    // succeed.
    Doc().gTexts.Remove("TT0001");
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(Doc().gEditMode, 0);
    // The failed OK already ended the edit, so a second one has no text to look for and can close
    // the dialog.
    EXPECT_TRUE(dialog.Ok());
}

TEST_F(TextDialogTest, CancelLeavesTheTextAndForgetsTheValues) {
    dialog.Form_Load();
    dialog.FontSizeIndex = 0;
    dialog.Cancel();
    EXPECT_EQ(Doc().gTexts.Item(1)->FontSize, 7);
    // The dialog's stored values return to empty and zero, so nothing from the cancelled edit is
    // left in it.
    EXPECT_EQ(std::make_tuple(dialog.TextContent, dialog.TextSize, dialog.TextColor),
              std::make_tuple(std::string(), int16_t(0), 0));
    EXPECT_EQ(Doc().gEditMode, 0);
}

}  // namespace
