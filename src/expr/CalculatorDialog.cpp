// The Expression Calculator's logic.
#include "expr/CalculatorDialog.h"

#include "document/DocumentContainer.h"
#include "expr/ExpressionText.h"

#include <algorithm>

namespace {

// Switches the evaluator's messages on for its lifetime.
class MessagesOn {
public:
    MessagesOn() { Doc().gShowErr = true; }
    // Sets the flag to false whatever it was before, so a scope opened inside another one would
    // switch the messages off for the rest of the outer one.
    ~MessagesOn() { Doc().gShowErr = false; }
    MessagesOn(const MessagesOn&) = delete;
    MessagesOn& operator=(const MessagesOn&) = delete;
};

}  // namespace

const QStringList& CalculatorDialog::Functions() {
    static const QStringList list = {
        "abs()",  "int()",   "exp()",   "log()",  "sqr()",  "rnd()",    "sin()",   "cos()",   "tan()",   "ctan()",
        "sec()",  "csec()",  "asin()",  "acos()", "atan()", "actan()",  "asec()",  "acsec()", "sinh()",  "cosh()",
        "tanh()", "ctanh()", "asinh()", "acosh()", "atanh()", "asech()", "acsech()", "actanh()"};
    return list;
}

void CalculatorDialog::InsertAtCursor(const QString& s) {
    // SelStart is a public field and may lie outside the text, hence the clamp: with "2+" and
    // SelStart 9, "sin()" goes in at 2 and the cursor ends at 7, behind the closing parenthesis.
    const int p = std::clamp(SelStart, 0, static_cast<int>(Expression.size()));
    Expression.insert(p, s);
    Focused = true;
    SelStart = p + static_cast<int>(s.size());
}

void CalculatorDialog::Backspace() {
    const int p = std::clamp(SelStart, 0, static_cast<int>(Expression.size()));
    if (p == 0) return;
    Expression.remove(p - 1, 1);
    Focused = true;
    SelStart = p - 1;
}

bool CalculatorDialog::Calculate() {
    // Lives outside the try block, so the flag is cleared on each way out, the caught exception
    // included.
    MessagesOn messages;
    std::string input = Expression.toStdString(), cleaned;
    try {
        if (!ExpressionText::CleanExpressionText(input, cleaned)) {
            Ui().MsgBox("Illegal expression exist.", UserInterface::Exclamation, "Error");
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    Expression = QString::fromStdString(cleaned);
    // If the cleaned text is shorter than the typed one, the cursor is pulled back to its end.
    SelStart = std::min(SelStart, static_cast<int>(Expression.size()));
    return true;
}

void CalculatorDialog::Reset() {
    Expression.clear();
    Result.clear();
    SelStart = 0;
}
