// Clicks on canvas buttons: show/hide toggling whatever the objects were, the scroll order, a
// command list run from a copy even when a command clears the document, and the snapshots.
#include "annotations/ButtonClick.h"

#include "annotations/ButtonKind.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "tools/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ToolTest;

// Adds two points, PT0002 of them hidden, and a line between them, then resets the undo history so
// that Snapshots() counts only what the test itself does.
class ButtonClickTest : public testing::Test {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 1, 0, 0, "B")->Hide = true;
        AddLine("LN0003", "PT0001", "PT0002");
        DocumentIO::ResetUndo();
    }

    // The document owns the button, so the reference must not be used once the document's buttons
    // are cleared.
    static CButton& Button(int16_t kind, std::vector<std::string> list) {
        const std::string id = Doc().TakeNextID("BT");
        return *Doc().gButtons.Add(id, kind, 5, 90, false, std::move(list), "B", 1, "", id);
    }

    // One character per object in the order PT0001, PT0002, LN0003, '+' for shown and '-' for
    // hidden: "+--" means that only the first point shows.
    static std::string Shown() {
        std::string shown;
        for (const char* id : {"PT0001", "PT0002"}) shown += Doc().gPoints.Item(id)->Hide ? '-' : '+';
        return shown + (Doc().gLines.Item("LN0003")->Hide ? '-' : '+');
    }

    static void NoCommand(const std::string&) { FAIL() << "no command expected"; }
};

TEST_F(ButtonClickTest, ShowHideHidesFirstWhateverTheObjectsWereThenShows) {
    CButton& button = Button(kShowHideButton, {"PT0002", "LN0003", "PT0404"});
    // PT0002 is hidden already, yet the first click hides the listed objects instead of toggling
    // each. PT0001 is not listed and stays shown, and PT0404, which names no object, is passed
    // over.
    EXPECT_EQ(ButtonClick::Click(button, NoCommand), ButtonClick::Effect::Changed);
    EXPECT_EQ(Shown(), "+--");
    ButtonClick::Click(button, NoCommand);
    EXPECT_EQ(Shown(), "+++");
    EXPECT_EQ(Snapshots(), 2u);
}

TEST_F(ButtonClickTest, AScrollButtonRevealsOneMorePerClickThenStartsAgain) {
    CButton& button = Button(kScrollButton, {"PT0001", "PT0002", "LN0003"});
    std::vector<std::string> seen;
    for (int click = 0; click < 5; ++click) {
        ButtonClick::Click(button, NoCommand);
        seen.push_back(Shown());
    }
    // Three objects make a cycle of four clicks: the first hides them all, the next three show one
    // more each in list order, and the fifth hides them all again.
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "+--", "++-", "+++", "---"}));
    EXPECT_EQ(Snapshots(), 5u);
}

TEST_F(ButtonClickTest, AButtonWithoutObjectsChangesNothingAndPushesNothing) {
    for (int16_t kind : {kShowHideButton, kScrollButton, kLinkButton}) {
        CButton& button = Button(kind, {});
        EXPECT_EQ(ButtonClick::Click(button, NoCommand), ButtonClick::Effect::None);
    }
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(ButtonClickTest, ACommandListRunsACopyAndEndsThePassWhenTheDocumentGoes) {
    CButton& button = Button(kCommandButton, {"Edit-Select All", "Edit-Delete All", "View-Show All"});
    std::vector<std::string> run;
    const auto runner = [&](const std::string& name) {
        run.push_back(name);
        // This clears the clicked button along with its list. The third name is still run, which
        // holds only if the loop reads a copy.
        if (name == "Edit-Delete All") DocumentQueries::DeleteAll();
    };
    EXPECT_EQ(ButtonClick::Click(button, runner), ButtonClick::Effect::Replaced);
    EXPECT_EQ(run, (std::vector<std::string>{"Edit-Select All", "Edit-Delete All", "View-Show All"}));
    EXPECT_EQ(Doc().gButtons.count(), 0);

    // The first button is gone by now, so a new one is made. Its command leaves the document
    // standing, and the click reports None although a command ran.
    CButton& kept = Button(kCommandButton, {"Edit-Select All"});
    EXPECT_EQ(ButtonClick::Click(kept, [](const std::string&) {}), ButtonClick::Effect::None);
}

TEST_F(ButtonClickTest, ACommandThatChangesTheButtonsListLeavesTheRunningListAlone) {
    CButton& button = Button(kCommandButton, {"Edit-Select All", "View-Show All"});
    std::vector<std::string> run;
    const auto runner = [&](const std::string& name) {
        run.push_back(name);
        // Going from 2 entries to 40 can move the list's storage, so a loop over the live list
        // could read freed memory or run the new names.
        button.ObjIDs.assign(40, "View-ISO");  // as an edit of this button would
    };
    ButtonClick::Click(button, runner);
    EXPECT_EQ(run, (std::vector<std::string>{"Edit-Select All", "View-Show All"}));
}

}  // namespace
