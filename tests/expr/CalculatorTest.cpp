// The Expression Calculator's logic: inserting at the cursor, backspace, cleaning with the
// evaluator's messages switched on only meanwhile, and Reset.
#include "document/DocumentContainer.h"
#include "expr/CalculatorDialog.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

namespace {

// Drives the calculator through its public state: a test sets the expression and the cursor, calls
// one action and reads back the text, the cursor, the focus flag or the result. The recording
// interface collects the messages in place of a user. It is declared before the calculator, so it
// is constructed first and destroyed last.
class CalculatorTest : public testing::Test {
protected:
    RecordingUserInterface ui_;
    CalculatorDialog calculator_;
};

TEST_F(CalculatorTest, TheFunctionListHasTwentyEightEntries) {
    const QStringList& list = CalculatorDialog::Functions();
    ASSERT_EQ(list.size(), 28);
    EXPECT_EQ(list.front(), "abs()");
    EXPECT_EQ(list.back(), "actanh()");
    EXPECT_FALSE(list.contains("sech()"));
}

TEST_F(CalculatorTest, InsertPutsTheTextAtTheCursorAndTheCursorAfterIt) {
    calculator_.Expression = "2*x";
    calculator_.SelStart = 2;
    calculator_.InsertAtCursor("sin()");
    EXPECT_EQ(calculator_.Expression, "2*sin()x");
    // The cursor moves from 2 by the five characters of "sin()" to 7, behind the closing
    // parenthesis and before the x.
    EXPECT_EQ(calculator_.SelStart, 7);
    EXPECT_TRUE(calculator_.Focused);
    calculator_.InsertAtCursor("");
    EXPECT_EQ(calculator_.Expression, "2*sin()x");
}

TEST_F(CalculatorTest, BackspaceDeletesTheCharacterBeforeTheCursor) {
    calculator_.Expression = "12+3";
    // Position 3 lies behind the plus sign, so that is the character deleted, and the cursor steps
    // back to 2.
    calculator_.SelStart = 3;
    calculator_.Backspace();
    EXPECT_EQ(calculator_.Expression, "123");
    EXPECT_EQ(calculator_.SelStart, 2);
    calculator_.SelStart = 0;
    // Cleared first to show that a Backspace with nothing before the cursor does not set the focus
    // flag either.
    calculator_.Focused = false;
    calculator_.Backspace();
    EXPECT_EQ(calculator_.Expression, "123");
    EXPECT_FALSE(calculator_.Focused);
}

TEST_F(CalculatorTest, CalculateCleansTheExpression) {
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    for (const Case c : {Case{"", "0"}, Case{" ", "0"}, Case{"1,5", "1.5"}, Case{"sin( x ) + 2", "sin(x)+2"}}) {
        SCOPED_TRACE(c.typed);
        calculator_.Expression = c.typed;
        EXPECT_TRUE(calculator_.Calculate());
        EXPECT_EQ(calculator_.Expression, c.cleaned);
    }
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_FALSE(Doc().gShowErr);
}

TEST_F(CalculatorTest, ARefusedCharacterLeavesTheExpressionAsTyped) {
    calculator_.Expression = "2#x";
    // Filled beforehand so that a refused calculation can be seen to leave the earlier result
    // alone.
    calculator_.Result = "kept";
    EXPECT_FALSE(calculator_.Calculate());
    EXPECT_EQ(calculator_.Expression, "2#x");
    EXPECT_EQ(calculator_.Result, "kept");
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Illegal expression exist.");
    EXPECT_EQ(ui_.messages[0].title, "Error");
    EXPECT_EQ(ui_.messages[0].style, UserInterface::Exclamation);
    // The message switch has to be off again after a failure too, not only after a successful
    // calculation.
    EXPECT_FALSE(Doc().gShowErr);
    calculator_.Reset();
    EXPECT_TRUE(calculator_.Expression.isEmpty());
    EXPECT_TRUE(calculator_.Result.isEmpty());
}

}  // namespace
