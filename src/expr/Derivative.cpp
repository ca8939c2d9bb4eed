// Token lists for the differentiation: the infix parser, the writer back to infix text and the
// list helpers that cut operands out of a list.
#include "expr/Derivative.h"

#include "common/UserInterface.h"
#include "common/VbError.h"
#include "expr/DecimalText.h"
#include "expr/LatinCase.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Derivative {

namespace {

constexpr std::array<std::string_view, 25> kFunctionNames = {
    "EXP",  "SQR",  "LOG",  "SIN",   "COS",   "TAN",   "CTAN",  "SEC",   "CSEC",  "ASIN",   "ACOS",   "ATAN", "ACTAN",
    "SINH", "COSH", "TANH", "CTANH", "SECH", "CSECH", "ASINH", "ACOSH", "ATANH", "ASECH", "ACSECH", "ACTANH"};

constexpr std::array<std::string_view, 5> kVariableNames = {"X", "Y", "A", "R", "U"};

constexpr std::string_view kTokenEnd = "+-*/^()#";
constexpr std::string_view kParenthesisText = "Closing parenthesis without matching open parenthesis";

// State of one parse: the upper-case text closed by "#", the reading position (0-based) and the
// two lists.
struct ParseState {
    std::string text;
    size_t i = 0;
    bool operandExpected = true;
    int32_t openParens = 0;
    PostfixList stack;
    PostfixList output;
    std::string error;
};

std::string PositionText(size_t i) { return " " + std::to_string(i + 1); }

bool Contains(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

template <size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, const std::string& token) {
    return std::find(names.begin(), names.end(), token) != names.end();
}

bool Fail(ParseState& s, std::string error) {
    s.error = std::move(error);
    return false;
}

void Push(ParseState& s, int16_t rank, const std::string& data) {
    s.stack.Append(rank, data);
    ReduceStack(s.stack, s.output);
}

void SkipBlanks(ParseState& s) {
    while (s.text[s.i] == ' ') ++s.i;
}

bool ReadNumber(ParseState& s) {
    const size_t length = DecimalText::NumberPrefixLength(std::string_view(s.text).substr(s.i));
    double value = 0;
    if (!DecimalText::ReadUnsigned(std::string_view(s.text).substr(s.i, length), value))
        return Fail(s, "Expression is illegal.");
    s.i += length;
    Push(s, 5, DecimalText::Fixed(value, 15));
    s.operandExpected = false;
    return true;
}

// A number written with "," as its point and no digit before it (",5"): kept as written.
bool ReadCommaNumber(ParseState& s) {
    const size_t end = s.text.find_first_not_of("0123456789", s.i + 1);
    if (end == s.i + 1) return Fail(s, "Illegal symbol  " + PositionText(end));
    Push(s, 5, s.text.substr(s.i, end - s.i));
    s.i = end;
    s.operandExpected = false;
    return true;
}

// A name: everything up to the next operator, parenthesis or "#", without trailing blanks.
bool ReadName(ParseState& s) {
    const size_t end = s.text.find_first_of(kTokenEnd, s.i);
    std::string token = s.text.substr(s.i, end - s.i);
    token.erase(token.find_last_not_of(' ') + 1);
    s.i = end;
    if (IsOneOf(kVariableNames, token)) {
        Push(s, 5, LatinCase::LowerCase(token));
        s.operandExpected = false;
    } else if (IsOneOf(kFunctionNames, token)) {
        Push(s, 4, LatinCase::LowerCase(token));
    } else if (token == "PI") {
        Push(s, 5, "3.1415926");
        s.operandExpected = false;
    } else {
        Ui().MsgBox("Can not find derivative of " + token, UserInterface::Exclamation, "Error");
        return false;
    }
    return true;
}

// The unary minus: its "0" goes straight to the output and its "-" waits on the stack without
// reducing, so that it applies to the operand that follows and not to the operator before it.
void ReadSign(ParseState& s) {
    s.output.Append(5, "0");
    s.stack.Append(2, "-");
    ++s.i;
}

bool ReadOperand(ParseState& s) {
    const char c = s.text[s.i];
    if (c == '#') return Fail(s, "Expression is illegal.");
    if (c == '-') {
        ReadSign(s);
        return true;
    }
    if (Contains("+*/^)", c)) return Fail(s, "Lack of parameter at " + PositionText(s.i));
    if (c == '(') {
        ++s.openParens;
        ++s.i;
        Push(s, 6, "(");
        return true;
    }
    if ((c >= '0' && c <= '9') || c == '.') return ReadNumber(s);
    if (c == ',') return ReadCommaNumber(s);
    return ReadName(s);
}

int16_t OperatorRank(char c) {
    if (c == '+' || c == '-') return 1;
    if (c == '*' || c == '/') return 2;
    return 3;
}

bool ReadOperator(ParseState& s) {
    const char c = s.text[s.i];
    if (c == ')') {
        if (s.openParens == 0) return Fail(s, std::string(kParenthesisText));
        --s.openParens;
        ++s.i;
        Push(s, 0, ")");
        return true;
    }
    if (!Contains("+-*/^", c)) return Fail(s, "Illegal symbol  " + PositionText(s.i));
    ++s.i;
    Push(s, OperatorRank(c), std::string(1, c));
    s.operandExpected = true;
    return true;
}

// Reads the whole text; false on the first failure.
bool Scan(ParseState& s) {
    for (;;) {
        SkipBlanks(s);
        if (s.operandExpected) {
            if (!ReadOperand(s)) return false;
        } else if (s.text[s.i] == '#') {
            if (s.openParens != 0) return Fail(s, std::string(kParenthesisText));
            return true;
        } else if (!ReadOperator(s)) {
            return false;
        }
    }
}

bool PrecheckFails(const std::string& expression, std::string& sErr) {
    if (std::count(expression.begin(), expression.end(), '(') != std::count(expression.begin(), expression.end(), ')')) {
        sErr = kParenthesisText;
        return true;
    }
    if (expression.find("--") != std::string::npos) {
        sErr = "Double - exist.";
        return true;
    }
    return false;
}

// A node of the expression a list stands for, with the writer's decisions: the rank it counts with,
// whether its text starts with a minus sign of its own, and which operands are wrapped.
struct InfixNode {
    int32_t item;
    int32_t left;   // -1 for operands and functions
    int32_t right;  // the argument of a function; -1 for operands
    int16_t rank;
    bool signedStart;
    bool wrapLeft;
    bool wrapRight;
};

// A function's argument is always wrapped. For an operator, a right operand of equal or lower rank
// and a left operand of lower rank are wrapped; so is a signed left operand of "^". A subtraction
// counts with rank 1 whatever rank it came with.
std::vector<InfixNode> InfixTree(const PostfixList& list, std::vector<int32_t>& roots) {
    std::vector<InfixNode> nodes;
    nodes.reserve(static_cast<size_t>(list.ElementCount()));
    for (int32_t k = 0; k < list.ElementCount(); ++k) {
        const int16_t rank = list.GetRank(k);
        const std::string& data = list.GetData(k);
        const int32_t index = static_cast<int32_t>(nodes.size());
        if (rank == 5) {
            nodes.push_back({k, -1, -1, 5, !data.empty() && data.front() == '-', false, false});
            roots.push_back(index);
        } else if (rank == 4) {
            if (roots.empty()) throw SubscriptError();
            nodes.push_back({k, -1, roots.back(), 4, data == "MIN", false, true});
            roots.back() = index;
        } else {
            if (roots.size() < 2) throw SubscriptError();
            const int32_t rightIndex = roots.back();
            roots.pop_back();
            const InfixNode& right = nodes[static_cast<size_t>(rightIndex)];
            const InfixNode& left = nodes[static_cast<size_t>(roots.back())];
            const bool wrapLeft = left.rank < rank || (data == "^" && left.signedStart);
            const bool wrapRight = right.rank <= rank;
            const int16_t counted = (data == "+" || data == "-") ? std::min<int16_t>(rank, 1) : rank;
            const bool signedStart = left.signedStart && !wrapLeft;
            const InfixNode node{k, roots.back(), rightIndex, counted, signedStart, wrapLeft, wrapRight};
            nodes.push_back(node);
            roots.back() = index;
        }
    }
    return nodes;
}

// Position of the first item of the sub-expression that ends at p - 1.
int32_t OperandStart(const PostfixList& list, int32_t p) {
    int32_t k = p;
    int32_t need = 1;
    while (need != 0) {
        --k;
        const int16_t rank = list.GetRank(k);
        if (rank == 5) {
            --need;
        } else if (rank != 4) {
            ++need;
        }
    }
    return k;
}

}  // namespace

std::optional<PostfixList> InfixToPolish(const std::string& sExpression, std::string& sErr, bool& bolSuccess) {
    bolSuccess = false;
    if (PrecheckFails(sExpression, sErr)) return std::nullopt;
    ParseState s;
    s.text = LatinCase::UpperCase(sExpression) + "#";
    if (!Scan(s)) {
        if (!s.error.empty()) sErr = s.error;
        return std::nullopt;
    }
    for (int32_t k = s.stack.ElementCount() - 1; k >= 0; --k) s.output.Append(s.stack.GetRank(k), s.stack.GetData(k));
    bolSuccess = true;
    return s.output;
}

void ReduceStack(PostfixList& stack, PostfixList& output) {
    while (stack.ElementCount() >= 2) {
        const int32_t top = stack.ElementCount() - 1;
        const int16_t topRank = stack.GetRank(top);
        const int16_t belowRank = stack.GetRank(top - 1);
        if (belowRank == 6 && topRank == 0) {
            stack.Kill(top - 1, 2);
            return;
        }
        if (belowRank == 6 || topRank > belowRank) return;
        output.Append(belowRank, stack.GetData(top - 1));
        stack.Kill(top - 1, 1);
    }
}

std::string PolishToInfix(const PostfixList& list) {
    std::vector<int32_t> roots;
    const std::vector<InfixNode> nodes = InfixTree(list, roots);
    if (roots.empty()) return std::string();
    // Written without recursion: a step writes a node (item >= 0 with node set), a node's own token
    // (the item) or one character.
    struct Step {
        int32_t node;  // -1: write the item's text, or the character when item is -1
        int32_t item;
        char character;
    };
    std::string text;
    std::vector<Step> pending = {{roots.front(), -1, 0}};
    const auto later = [&pending](std::initializer_list<Step> steps) {
        for (auto step = steps.end(); step != steps.begin();) pending.push_back(*--step);
    };
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (step.node < 0) {
            if (step.item < 0 && step.character != 0) text += step.character;
            else if (step.item >= 0) text += list.GetData(step.item) == "MIN" ? std::string("-") : list.GetData(step.item);
            continue;
        }
        const InfixNode& node = nodes[static_cast<size_t>(step.node)];
        if (node.right < 0) {
            text += list.GetData(node.item);
        } else if (node.left < 0) {
            later({{-1, node.item, 0}, {-1, -1, '('}, {node.right, -1, 0}, {-1, -1, ')'}});
        } else {
            const Step open{-1, -1, '('};
            const Step close{-1, -1, ')'};
            const Step none{-1, -1, 0};
            later({node.wrapLeft ? open : none, {node.left, -1, 0}, node.wrapLeft ? close : none,
                   {-1, node.item, 0}, node.wrapRight ? open : none, {node.right, -1, 0},
                   node.wrapRight ? close : none});
        }
    }
    return text;
}

PostfixList CopyPolish(const PostfixList& list, int32_t first, int32_t last) {
    PostfixList copy;
    for (int32_t k = first; k <= last; ++k) copy.Append(list.GetRank(k), list.GetData(k));
    return copy;
}

PostfixList GetOperand(const PostfixList& list, int32_t p, int32_t w) {
    const int32_t start = OperandStart(list, p);
    if (w == 1) return CopyPolish(list, start, p - 1);
    return CopyPolish(list, OperandStart(list, start), start - 1);
}

}  // namespace Derivative
