// Canvas buttons under the selection tool: the body pushed by a press and clicked by the release over
// it, only when this press pushed it; the handle selecting, toggling and dragging; hidden buttons
// neither pushed nor picked; the release pass ending when a click replaced the document.
#include "SelectTestSupport.h"

#include "annotations/ButtonKind.h"
#include "document/DocumentHistory.h"
#include "window/DeleteCommands.h"

#include <string>
#include <vector>

namespace {

using namespace SelectTest;

// The canvas is 100 by 100 logical pixels, so a cursor position is also its percent of the canvas.
class SelectButton : public SelectFixture {
protected:
    void SetUp() override {
        Doc().canvas.logicalWidth = Doc().canvas.logicalHeight = 100;
        AddPoint("PT0001", 500, 500);
        DocumentIO::ResetUndo();
    }

    // A "SHOW" button at (5, 90): handle 5 .. 5.8, body 5.8 .. 10, both 5 .. 10 from the top.
    static std::shared_ptr<CButton> AddButton(int16_t kind, std::vector<std::string> list) {
        const std::string id = Doc().TakeNextID("BT");
        return Doc().gButtons.Add(id, kind, 5, 90, false, std::move(list), "SHOW", 1, "", id);
    }

    void Click(float x, float y) {
        Press(x, y);
        Release(x, y);
    }

    static bool PointHidden() { return Doc().gPoints.Item("PT0001")->Hide; }
};

TEST_F(SelectButton, OnlyABodyThisPressPushedIsClickedAndEveryButtonComesUp) {
    const auto button = AddButton(kShowHideButton, {"PT0001"});
    Press(7, 7);
    EXPECT_TRUE(button->Status);
    EXPECT_FALSE(state.gMoved) << "the body selects nothing";
    Release(7, 7);
    EXPECT_FALSE(button->Status);
    EXPECT_TRUE(PointHidden());
    EXPECT_EQ(Snapshots(), 1u);

    Press(7, 7);
    Release(50, 50);  // released off the body
    EXPECT_FALSE(button->Status);
    EXPECT_TRUE(PointHidden());

    Press(50, 50);
    Release(7, 7);  // released over a body the press did not push
    EXPECT_TRUE(PointHidden());
    EXPECT_EQ(Snapshots(), 1u);

    Click(7, 7);
    EXPECT_FALSE(PointHidden());
    EXPECT_EQ(Snapshots(), 2u);
}

TEST_F(SelectButton, TheHandleSelectsTogglesAndDragsTheButton) {
    const auto button = AddButton(kShowHideButton, {"PT0001"});
    Press(5.4f, 7);
    EXPECT_TRUE(state.gMoved);
    EXPECT_TRUE(button->Selected);
    EXPECT_TRUE(Doc().gSelButtons.Contains(button->ID));
    EXPECT_FALSE(button->Status);
    MoveTo(15.4f, 27);
    Release(15.4f, 27);
    EXPECT_FLOAT_EQ(button->PosX, 15);
    EXPECT_FLOAT_EQ(button->PosY, 70);
    EXPECT_FALSE(PointHidden()) << "a drag by the handle clicks nothing";

    Press(15.4f, 27);
    EXPECT_FALSE(button->Selected);
    EXPECT_FALSE(Doc().gSelButtons.Contains(button->ID));
}

TEST_F(SelectButton, AHiddenButtonIsNeitherPushedNorPicked) {
    const auto button = AddButton(kShowHideButton, {"PT0001"});
    button->Hide = true;
    Click(7, 7);
    Click(5.4f, 7);
    EXPECT_FALSE(PointHidden());
    EXPECT_FALSE(button->Selected);
    EXPECT_FALSE(Doc().gSelButtons.Contains(button->ID));
    EXPECT_FALSE(state.gMoved);
}

TEST_F(SelectButton, ACommandThatEmptiesTheDocumentLeavesNoButtonToClick) {
    AddButton(kCommandButton, {"Edit-Delete All", "View-Show All"});
    const auto second = AddButton(kShowHideButton, {"PT0001"});  // in the same place
    std::vector<std::string> ran;
    state.runCommand = [&](const std::string& name) {
        ran.push_back(name);
        if (name == "Edit-Delete All") EditCommands::EmptyDocument();
    };
    Click(7, 7);
    EXPECT_EQ(ran, (std::vector<std::string>{"Edit-Delete All", "View-Show All"})) << "the list runs from a copy";
    EXPECT_FALSE(second->HideObjs) << "a button the document let go of is not clicked";
    EXPECT_EQ(Doc().gButtons.count(), 0);
}

}  // namespace
