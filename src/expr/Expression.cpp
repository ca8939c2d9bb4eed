// Infix-to-postfix conversion with syntax messages, and evaluation of postfix texts.
#include "expr/Expression.h"

#include "common/UserInterface.h"
#include "expr/LatinCase.h"
#include "expr/ValueStack.h"

#include <algorithm>

namespace {

// What the last token read leaves room for.
enum class Last { Start, Operand, Open, Sign, Function };

bool IsOperatorChar(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// A comma counts as a decimal mark just like a point, so "2,5" is one number; it goes to the
// output as written.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

}  // namespace

// One conversion: reads the text once from the left, keeping pending operators on a ValueStack.
class Expression::Conversion {
public:
    // Keeps references to all three arguments, so they must outlive the object. Tokens are added
    // after whatever the buffer already holds, and a failed run leaves those written before the
    // error.
    Conversion(const std::string& text, const VariableTable& vars, std::string& buffer)
        : text_(text), vars_(vars), buffer_(buffer) {}

    // 0 when the whole text was converted, else the error position (never 0), with Message() set.
    int32_t Run() {
        // Number and Name advance i themselves; the one-character handlers get the old index
        // through i++. Blanks leave last_ alone, so "2 x" multiplies like "2x", while "2 3" fails
        // with "Operator expected".
        std::size_t i = 0;
        while (i < text_.size()) {
            const char c = text_[i];
            bool ok = true;
            if (c == '(') {
                ok = OpenParenthesis(i++);
            } else if (c == ')') {
                ok = CloseParenthesis(i++);
            } else if (IsOperatorChar(c)) {
                ok = Operator(i++);
            } else if (IsNumberChar(c)) {
                ok = Number(i);
            } else if (static_cast<unsigned char>(c) <= 0x20) {
                // The cast to unsigned char keeps bytes from 0x80 up, negative where char is
                // signed, from being skipped as blanks.
                ++i;
            } else if (IsIdentStart(std::string_view(text_).substr(i, 1))) {
                ok = Name(i);
            } else {
                ok = Fail(running_, "Unexpected character encountered");
            }
            if (!ok) return errorPosition_;
        }
        return Finish() ? 0 : errorPosition_;
    }

    const std::string& Message() const { return message_; }

private:
    // i is 0-based; positions reported count from 1.
    bool OpenParenthesis(std::size_t i) {
        if (last_ == Last::Operand) ImplicitMultiply();
        // Leaving the Sign state allows a new sign inside the parenthesis: "2+(-3)" is accepted,
        // "2+-3" is not.
        if (last_ == Last::Sign || last_ == Last::Function) last_ = Last::Open;
        stack_.Push(std::string("("));
        ++openCount_;
        running_ = Position(i);
        return true;
    }

    bool CloseParenthesis(std::size_t i) {
        if (last_ != Last::Operand) return Fail(running_, "Operand expected");
        if (openCount_ == 0) return Fail(running_, "Closing parenthesis without matching open parenthesis");
        // The count checked above guarantees a "(" to stop at. last_ stays Operand, since the
        // closed group is itself an operand for what follows.
        for (std::string top = PopText(); top != "("; top = PopText()) Append(top);
        --openCount_;
        running_ = Position(i);
        return true;
    }

    bool Operator(std::size_t i) {
        const char c = text_[i];
        if (last_ == Last::Operand) {
            const std::string op(1, c);
            // Reducing entries of equal priority too makes all binary operators group to the left,
            // "^" included: "2^3^2" gives "2 3 ^ 2 ^ ", which is (2^3)^2.
            Reduce(GetPriority(op));
            stack_.Push(op);
            // Open lets one sign follow "*", "/" or "^", as in "2*-3"; Sign rules out a second one
            // after "+" or "-".
            last_ = (c == '+' || c == '-') ? Last::Sign : Last::Open;
        } else if (last_ == Last::Sign || (c != '+' && c != '-')) {
            return Fail(running_, "Operand expected");
        } else {
            // A unary minus is stacked without reducing, because its operand is still to come:
            // "2^-3" gives "2 3 (-) ^ ". A unary plus leaves no token.
            if (c == '-') stack_.Push(std::string("(-)"));
            last_ = Last::Sign;
        }
        running_ = Position(i);
        return true;
    }

    bool Number(std::size_t& i) {
        if (last_ == Last::Operand) return Fail(running_, "Operator expected");
        std::size_t end = i;
        int decimalMarks = 0;
        for (; end < text_.size() && IsNumberChar(text_[end]); ++end) {
            if (text_[end] == '.' || text_[end] == ',') ++decimalMarks;
        }
        if (decimalMarks > 1) return Fail(running_, "Operand contains multiple decimal points");
        const int32_t beforeEnd = Position(end - 1) - 1;
        if (end - i == 1 && decimalMarks == 1) return Fail(beforeEnd, "Invalid operand");
        // After a function name, a variable or a sign is accepted without parentheses, but a bare
        // number is not.
        if (last_ == Last::Function) return Fail(beforeEnd, "Open parenthesis expected");
        Append(text_.substr(i, end - i));
        last_ = Last::Operand;
        running_ = beforeEnd;
        i = end;
        return true;
    }

    bool Name(std::size_t& i) {
        std::size_t end = i + 1;
        while (end < text_.size() && IsIdentChar(std::string_view(text_).substr(end, 1))) ++end;
        const std::string_view name = std::string_view(text_).substr(i, end - i);
        const int32_t beforeStart = Position(i) - 1;
        if (last_ == Last::Operand) ImplicitMultiply();
        const std::string upper = LatinCase::UpperCase(name);
        i = end;
        // Functions are looked up first, then PI, then the table, so a variable with one of those
        // names is never reached. The function waits on the stack and is written after its
        // argument.
        if (PostfixProgram::FunctionIndex(upper) >= 0) {
            stack_.Push(upper);
            last_ = Last::Function;
        } else if (upper == "PI") {
            Append("3.1415926");
            last_ = Last::Operand;
        } else if (const std::string* variable = FindVariable(upper)) {
            Append(LatinCase::UpperCase(*variable));
            last_ = Last::Operand;
        } else {
            return Fail(beforeStart, "Undefined symbol : '" + std::string(name) + "'");
        }
        running_ = beforeStart;
        return true;
    }

    bool Finish() {
        const int32_t length = static_cast<int32_t>(text_.size());
        // Start is not among these states: blank text succeeds with no tokens, and a lone "(" gets
        // the message about the closing parenthesis.
        const bool operandMissing = last_ == Last::Open || last_ == Last::Sign || last_ == Last::Function;
        if (operandMissing) return Fail(length, "Operand expected");
        // Must come before the stack is emptied, which would otherwise write the open "(" as a
        // token.
        if (openCount_ > 0) return Fail(length, "Closing parenthesis expected");
        while (stack_.StackSize() > 0) Append(PopText());
        return true;
    }

    const std::string* FindVariable(const std::string& upper) const {
        for (const std::string& name : vars_.names) {
            if (LatinCase::EqualsNoCase(name, upper)) return &name;
        }
        return nullptr;
    }

    // Emits the stacked entries of at least this priority.
    void Reduce(int32_t priority) {
        // A "(" has priority 0 and callers pass at least 1, so reduction never crosses an open
        // parenthesis.
        while (stack_.StackSize() > 0 && GetPriority(std::get<std::string>(stack_.GetPopValue())) >= priority) {
            Append(PopText());
        }
    }

    // The product ranks like a written "*", so "1/2x" gives "1 2 / X * ", which is (1/2)*x.
    void ImplicitMultiply() {
        Reduce(GetPriority("*"));
        stack_.Push(std::string("*"));
        last_ = Last::Open;
    }

    // std::get throws for any other type, so the conversion must push nothing but std::string.
    std::string PopText() { return std::get<std::string>(stack_.Pop()); }

    void Append(std::string_view token) {
        buffer_ += token;
        buffer_ += ' ';
    }

    static int32_t Position(std::size_t index) { return static_cast<int32_t>(index + 1); }

    // A position of 0 would read as success, so an error at the very start reports 1.
    bool Fail(int32_t position, std::string message) {
        errorPosition_ = std::max(position, 1);
        message_ = std::move(message);
        return false;
    }

    const std::string& text_;
    const VariableTable& vars_;
    std::string& buffer_;
    ValueStack stack_;
    Last last_ = Last::Start;
    int32_t openCount_ = 0;
    // The position most errors report. It belongs to the last accepted token, not the failing one:
    // the character itself for an operator or parenthesis, the one before a name's first or a
    // number's last character. "2+*3" reports 2.
    int32_t running_ = 1;
    int32_t errorPosition_ = 0;
    std::string message_;
};

// ErrText is set on failure only; after a success it keeps its former text.
int32_t Expression::InfixToPostfix(const std::string& sExpression, const VariableTable& vars, std::string& sBuffer) {
    Conversion conversion(sExpression, vars, sBuffer);
    const int32_t position = conversion.Run();
    if (position != 0) {
        ErrText = conversion.Message();
        Ui().MsgBox("Character " + std::to_string(position) + ":  " + ErrText, UserInterface::Critical,
                    "Syntax Error");
    }
    return position;
}

// The unary minus ranks between "*" and "^", so "-x^2" gives "X 2 ^ (-) ", while "-x*2" negates x
// first.
int32_t Expression::GetPriority(const std::string& token) {
    if (token == "+" || token == "-") return 1;
    if (token == "*" || token == "/") return 2;
    if (token == "(-)") return 3;
    if (token == "^") return 4;
    return PostfixProgram::FunctionIndex(token) >= 0 ? 5 : 0;
}

bool Expression::IsIdentStart(std::string_view text) {
    if (text.empty()) return false;
    const char c = LatinCase::Upper(text.front());
    return (c >= 'A' && c <= 'Z') || c == '_';
}

bool Expression::IsIdentChar(std::string_view text) {
    if (text.empty()) return false;
    const char c = LatinCase::Upper(text.front());
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

Expression::Expression() {
    // Fills every slot, so that FindOrCompile can dereference them without a null check.
    for (std::shared_ptr<PostfixProgram>& program : programs_) program = std::make_shared<PostfixProgram>();
}

// The program is created outside programs_, so later calls of FindOrCompile cannot recompile it.
PreparedExpression Expression::Prepare(const std::string& sExpression, const VariableTable& vars,
                                       const PostfixProgram::Floors& floors) {
    auto program = std::make_shared<PostfixProgram>(true, floors);
    program->Compile(sExpression, vars.names);
    return PreparedExpression(std::move(program));
}

// Slots are reused in a ring, and a hit does not renew its slot. The returned reference is to the
// slot itself, which a later miss may refill; copy the pointer to keep the program.
const std::shared_ptr<PostfixProgram>& Expression::FindOrCompile(const std::string& text, const VariableTable& vars) {
    for (std::size_t i = 0; i < programs_.size(); ++i) {
        if (programs_[i]->Matches(text, vars.names)) return programs_[last_ = i];
    }
    last_ = oldest_;
    oldest_ = (oldest_ + 1) % programs_.size();
    std::shared_ptr<PostfixProgram>& program = programs_[last_];
    // Another owner still holds this program; compiling in place would change it under that owner,
    // so the slot gets a new one.
    if (program.use_count() > 1) program = std::make_shared<PostfixProgram>();
    program->Compile(text, vars.names);
    return program;
}
