// Routing canvas events to the tools by the tool mode, and the reset of a figure in progress when
// the tool mode or the scene mode changes.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "tools/CanvasTools.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTest;

// Refuses each text but counts the requests, so a test can tell that a press reached the text tool
// without anything being added.
class NoText : public TextPrompt {
public:
    bool Show(TextDialog&) override {
        ++shown;
        return false;
    }
    int shown = 0;
};

// Counts what reaches the selection tool.
class CountingTool : public CCommand {
public:
    // The counter belongs to the test and is shared by reference: several tools made in turn add
    // to one total, and it must outlive them.
    explicit CountingTool(int& count) : count_(count) {}
    void LButtonDown(Position&, Position&, float, float, const Position&, const Position&) override { ++count_; }
    void MouseMove(Position&, Position&, float, float, const Position&, const Position&) override { ++count_; }
    void RButtonDown(Position&, Position&, float, float, const Position&, const Position&) override { ++count_; }

private:
    int& count_;
};

class Routing : public testing::Test {
protected:
    void Left(float x, float y) {
        // A fresh cursor for each event, because the tools take the first two positions by
        // non-const reference and may write to them.
        Cursor c(x, y);
        tools.LButtonDown(c.posP0, c.posP, c.x, c.y, c.far, c.near);
    }
    void Right() {
        Cursor c(0, 0);
        tools.RButtonDown(c.posP0, c.posP, c.x, c.y, c.far, c.near);
    }
    void Moved(float x, float y) {
        Cursor c(x, y);
        tools.MouseMove(c.posP0, c.posP, c.x, c.y, c.far, c.near);
    }

    NoText prompt;
    CanvasTools tools{prompt};
};

TEST(PlainCommand, DoesNothing) {
    CCommand plain;
    Press(plain, 1, 1);
    Move(plain, 1, 1);
    RightPress(plain);
    EXPECT_EQ(Doc().gPoints.count(), 0);
    // A creation tool's hover pass would have moved the marker to 1, so the 0 shows that the base
    // class ignored the move.
    EXPECT_EQ(Doc().gSnapPoint->x, 0);
}

TEST_F(Routing, EachModeHasItsTool) {
    Doc().gCommandType = ToolMode::Point;
    Left(1, 1);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    Doc().gCommandType = ToolMode::Circle;
    Left(5, 5);
    // One click means the circle has its first press and waits for the next.
    EXPECT_EQ(tools.mCircleTool.ClickNum(), 1);
    Doc().gCommandType = ToolMode::Line;
    Left(9, 9);
    EXPECT_EQ(tools.mLineTool.ClickNum(), 1);
    Doc().gCommandType = ToolMode::Text;
    Left(9, 9);
    EXPECT_EQ(prompt.shown, 1);
}

TEST_F(Routing, InTextModeMovesGoToTheLineToolAndPressesToTheTextTool) {
    Doc().gCommandType = ToolMode::Text;
    Moved(2.6f, 0);
    // 2.6 snaps to 3, which shows that the line tool's hover pass ran although the mode is Text.
    EXPECT_EQ(Doc().gSnapPoint->x, 3);
    Left(2, 2);
    EXPECT_EQ(prompt.shown, 1);
    EXPECT_EQ(Doc().gLines.count(), 0);
}

TEST_F(Routing, APressInAModeWithoutAToolGoesToThePreviousTool) {
    Doc().gCommandType = ToolMode::Point;
    Left(1, 1);
    // No tool answers to this mode, so the point tool used last takes the press and adds a second
    // point.
    Doc().gCommandType = 99;
    Left(3, 3);
    EXPECT_EQ(Doc().gPoints.count(), 2);
}

TEST_F(Routing, TheSelectionToolIsMadeForEveryEventAndKeptForTheRightPress) {
    int made = 0, events = 0;
    tools.SetSelectionTool([&] {
        ++made;
        return std::make_shared<CountingTool>(events);
    });
    Doc().gCommandType = ToolMode::Selection;
    Left(0, 0);
    Moved(1, 1);
    Right();
    // The press and the move each ask the factory for a tool. The right press reuses the one the
    // move left, so three events need only two tools.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(events, 3);
}

TEST_F(Routing, ChangingTheToolOrTheSceneModeCancelsTheFigureInProgress) {
    Doc().gCommandType = ToolMode::Line;
    Left(0, 0);
    // The first press already puts a line into the document, so cancelling has to remove it as
    // well as reset the click count.
    ASSERT_EQ(Doc().gLines.count(), 1);
    Doc().gCommandType = ToolMode::Point;
    // Setting the mode is a plain assignment that notifies nobody. The change is noticed at the
    // next canvas event, here a mere move.
    Moved(5, 5);
    EXPECT_EQ(Doc().gLines.count(), 0);
    EXPECT_EQ(Doc().gPoints.count(), 0);
    Doc().gCommandType = ToolMode::Line;
    Left(0, 0);
    EXPECT_EQ(tools.mLineTool.ClickNum(), 1);  // a new first press

    Doc().gCommandType = ToolMode::Circle;
    Left(3, 3);
    // The tool mode stays Circle; the changed scene mode alone must cancel the circle at the next
    // move.
    Doc().view.gDimType = 3;
    Moved(4, 4);
    EXPECT_EQ(Doc().gCircles.count(), 0);
    EXPECT_EQ(tools.mCircleTool.ClickNum(), 0);
}

}  // namespace
