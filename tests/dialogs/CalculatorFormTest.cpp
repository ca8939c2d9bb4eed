// The Expression Calculator driven through its keypad, function list and buttons.
#include "dialogs/DialogFormTestSupport.h"
#include "expr/ui/CalculatorForm.h"
#include "support/RecordingUserInterface.h"

#include <QListWidget>

using namespace FormTest;

namespace {

// Takes one calculator form through a session: an expression is composed from keys and a list
// entry, tidied on Return, refused on Calculate, then emptied and closed. The order matters, since
// the early steps build on the text already in the field.
TEST(CalculatorFormTest, KeypadListAndButtonsComposeAndCleanTheExpression) {
    RecordingUserInterface ui;
    CalculatorForm form;
    Show(form);
    Screenshot(form, "expression-calculator");
    EXPECT_EQ(form.windowTitle(), "Expression Calculator");
    auto& expression = Find<QLineEdit>(form, "expression");
    for (const char* key : {"key2", "keyTimes", "keyPoint", "key5"}) Click(form, key);
    EXPECT_EQ(expression.text(), "2*.5");
    expression.setCursorPosition(2);
    auto& functions = Find<QListWidget>(form, "functions");
    EXPECT_EQ(functions.count(), 28);
    functions.setCurrentRow(6);
    Click(form, "insert");
    // The entry goes in at the cursor, not at the end: position 2 plus the five characters of
    // "sin()" gives 7, so Backspace next deletes the closing bracket.
    EXPECT_EQ(expression.text(), "2*sin().5");
    EXPECT_EQ(expression.cursorPosition(), 7);
    Click(form, "keyBackspace");
    EXPECT_EQ(expression.text(), "2*sin(.5");

    expression.setText("1 , 5");
    // Return tidies the text, dropping blanks and turning the comma into a point, and must not
    // close the dialog.
    QTest::keyClick(&expression, Qt::Key_Return);
    EXPECT_EQ(expression.text(), "1.5");
    EXPECT_TRUE(form.isVisible());

    expression.setText("1#");
    Click(form, "calculate");
    EXPECT_EQ(expression.text(), "1#");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Illegal expression exist.");

    Find<QLineEdit>(form, "result").setText("r");
    Click(form, "reset");
    EXPECT_TRUE(expression.text().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>(form, "result").text().isEmpty());
    Click(form, "cancel");
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
