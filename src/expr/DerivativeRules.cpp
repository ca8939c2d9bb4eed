// The derivative of a token list: one rule per operator and function, applied bottom-up over the
// postfix list. A rule does not copy its operands: it joins pieces (runs of the input list, created
// tokens, the derivatives of the operands) that are written out once at the end, so the work is in
// proportion to the input and the output, and an output beyond the limit is refused unwritten.
#include "expr/Derivative.h"

#include "common/UserInterface.h"
#include "expr/DecimalText.h"
#include "expr/LatinCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Derivative {

namespace {

// Rules as the sequence of their pieces: A, B, dA, dB stand for the operands and their derivatives,
// every other word is a created token.
struct NamedRule {
    std::string_view name;
    std::string_view pieces;
};

// B' times (or over) the outer derivative, with "MIN" where the outer derivative is negative.
constexpr std::array<NamedRule, 26> kFunctionRules = {{
    {"MIN", "dB MIN"},
    {"sqr", "dB 1 2 / B sqr / *"},
    {"exp", "dB B exp *"},
    {"log", "dB B /"},
    {"sin", "dB B cos *"},
    {"cos", "dB MIN B sin *"},
    {"tan", "dB B sec 2 ^ *"},
    {"ctan", "dB MIN B csec 2 ^ *"},
    {"sec", "dB B tan * B sec *"},
    {"csec", "dB MIN B ctan * B csec *"},
    {"asin", "dB 1 B 2 ^ - 0.5 ^ /"},
    {"acos", "dB MIN 1 B 2 ^ - 0.5 ^ /"},
    {"atan", "dB 1 B 2 ^ + /"},
    {"actan", "dB MIN 1 B 2 ^ + /"},
    {"sinh", "dB B cosh *"},
    {"cosh", "dB B sinh *"},
    {"tanh", "dB B cosh 2 ^ /"},
    {"ctanh", "dB MIN B sinh 2 ^ /"},
    {"sech", "dB MIN B sech * B tanh *"},
    {"csech", "dB MIN B csech * B ctanh *"},
    {"asinh", "dB 1 B 2 ^ + 0.5 ^ /"},
    {"acosh", "dB -1 B 2 ^ + 0.5 ^ /"},
    {"atanh", "dB 1 B 2 ^ - /"},
    {"actanh", "dB 1 B 2 ^ - /"},
    {"asech", "dB MIN B 1 B 2 ^ - sqr * /"},
    // |B| is written sqr(B^2): the text must parse again for a second derivative, and abs has no rule.
    {"acsech", "dB MIN B 2 ^ sqr 1 B 2 ^ + sqr * /"},
}};

constexpr std::string_view kSumRule = "dA dB +";
constexpr std::string_view kDifferenceRule = "dA dB -";
constexpr std::string_view kProductRule = "dA B * A dB * +";
constexpr std::string_view kQuotientRule = "dA B * A dB * - B 2 ^ /";
// A'·n·A^m with m = n - 1: an exponent of numbers alone (3, -2, 1/3, -(1/2)), n its value.
constexpr std::string_view kConstantPowerRule = "dA n * A m ^ *";
// (B'·Log(A) + A'·B/A)·A^B: any other exponent.
constexpr std::string_view kGeneralPowerRule = "dB A Log * dA B * A / + A B ^ *";

// The rank of a created token by its class.
int16_t CreatedRank(std::string_view token) {
    if (token == "+" || token == "-") return 1;
    if (token == "*" || token == "/") return 2;
    if (token == "^") return 3;
    const bool number = (token.front() >= '0' && token.front() <= '9') || (token.size() > 1 && token.front() == '-');
    return number ? 5 : 4;
}

bool IsBinary(int16_t rank, const std::string& data) {
    return rank >= 1 && rank <= 3 && (data == "+" || data == "-" || data == "*" || data == "/" || data == "^");
}

// A rule read into words: an operand or derivative slot, a number of the power rule, or a created token.
struct RuleWord {
    enum Slot : int8_t { A, B, dA, dB, n, m, Created } slot;
    int16_t rank;
    std::string_view text;
};

std::vector<RuleWord> ReadRule(std::string_view rule) {
    std::vector<RuleWord> words;
    for (size_t start = 0; start < rule.size();) {
        size_t end = rule.find(' ', start);
        if (end == std::string_view::npos) end = rule.size();
        const std::string_view word = rule.substr(start, end - start);
        start = end + 1;
        if (word == "A") words.push_back({RuleWord::A, 0, word});
        else if (word == "B") words.push_back({RuleWord::B, 0, word});
        else if (word == "dA") words.push_back({RuleWord::dA, 0, word});
        else if (word == "dB") words.push_back({RuleWord::dB, 0, word});
        else if (word == "n") words.push_back({RuleWord::n, 5, word});
        else if (word == "m") words.push_back({RuleWord::m, 5, word});
        else words.push_back({RuleWord::Created, CreatedRank(word), word});
    }
    return words;
}

// Every rule read once; the function rules in the order of kFunctionRules, then the binary ones.
struct ReadRules {
    ReadRules() {
        for (const NamedRule& rule : kFunctionRules) functions.push_back(ReadRule(rule.pieces));
    }
    std::vector<std::vector<RuleWord>> functions;
    std::vector<RuleWord> sum = ReadRule(kSumRule);
    std::vector<RuleWord> difference = ReadRule(kDifferenceRule);
    std::vector<RuleWord> product = ReadRule(kProductRule);
    std::vector<RuleWord> quotient = ReadRule(kQuotientRule);
    std::vector<RuleWord> constantPower = ReadRule(kConstantPowerRule);
    std::vector<RuleWord> generalPower = ReadRule(kGeneralPowerRule);
};

const ReadRules& Rules() {
    static const ReadRules rules;
    return rules;
}

// Builds one derivative from pieces. A piece is a run of input items, one created token or the join of
// other pieces; each knows the items and the text it stands for, so the output is measured before it is
// written. A created token is one piece however often it is used.
class DerivativeBuilder {
public:
    // Text bytes of the output (each token and a blank) beyond which the derivative is refused.
    static constexpr int64_t kMaxTextBytes = 1 << 20;

    DerivativeBuilder(const PostfixList& input, std::string variable) : input_(input), variable_(std::move(variable)) {
        bytesBefore_.reserve(static_cast<size_t>(input.ElementCount()) + 1);
        bytesBefore_.push_back(0);
        for (int32_t k = 0; k < input.ElementCount(); ++k)
            bytesBefore_.push_back(bytesBefore_.back() + static_cast<int64_t>(input.GetData(k).size()) + 1);
    }

    // The derivative; an empty list when it is refused, "0" when the input is not well formed.
    PostfixList Run() {
        for (int32_t k = 0; k < input_.ElementCount(); ++k) {
            if (!Apply(k)) return Zero();
        }
        if (terms_.size() != 1) return Zero();
        const Piece& root = pieces_[static_cast<size_t>(terms_.front().derivative)];
        if (root.bytes > kMaxTextBytes) return Refuse();
        return Write(terms_.front().derivative);
    }

private:
    enum class Kind : uint8_t { Run, Token, Join };

    struct Piece {
        std::string_view text;  // Token: its text
        int64_t bytes;          // text bytes, capped
        int32_t first;          // Run: first input item; Join: first entry in parts_
        int32_t last;           // Run: last input item; Join: one past the last entry in parts_
        int32_t items;          // items, capped
        int16_t rank;           // Token: its rank
        Kind kind;
    };

    // A sub-expression of the input read so far (a run of items) and the piece of its derivative.
    struct Term {
        int32_t first;
        int32_t last;
        int32_t derivative;
        std::optional<float> value;  // a term of numbers and + - * / alone: its value
    };

    // Sizes grow at most quadratically with the input; the caps keep their sums from overflowing.
    static int64_t CappedBytes(int64_t bytes) { return std::min<int64_t>(bytes, int64_t{1} << 50); }
    static int32_t CappedItems(int64_t items) { return static_cast<int32_t>(std::min<int64_t>(items, 1 << 30)); }

    int32_t Add(const Piece& piece) {
        pieces_.push_back(piece);
        return static_cast<int32_t>(pieces_.size() - 1);
    }

    int32_t RunOf(const Term& term) {
        const int64_t bytes =
            bytesBefore_[static_cast<size_t>(term.last) + 1] - bytesBefore_[static_cast<size_t>(term.first)];
        return Add({{}, bytes, term.first, term.last, term.last - term.first + 1, 0, Kind::Run});
    }

    // The piece of a token created from a text that outlives the builder (the rules'), made once.
    int32_t Token(int16_t rank, std::string_view text) {
        for (const auto& [known, piece] : tokens_) {
            if (known == text && pieces_[static_cast<size_t>(piece)].rank == rank) return piece;
        }
        const int32_t piece = Add({text, static_cast<int64_t>(text.size()) + 1, 0, 0, 1, rank, Kind::Token});
        tokens_.emplace_back(text, piece);
        return piece;
    }

    // A number written by the power rule, kept by the builder.
    int32_t Number(std::string text) {
        numbers_.push_back(std::make_unique<std::string>(std::move(text)));
        const std::string_view kept = *numbers_.back();
        return Add({kept, static_cast<int64_t>(kept.size()) + 1, 0, 0, 1, 5, Kind::Token});
    }

    // The pieces of a rule joined; A and B are the operands' runs, made once per rule; n and m the
    // pieces of the power rule's numbers.
    int32_t Rule(const std::vector<RuleWord>& rule, const Term* A, const Term& B, int32_t n = -1, int32_t m = -1) {
        const int32_t first = static_cast<int32_t>(parts_.size());
        int32_t runA = -1;
        int32_t runB = -1;
        for (const RuleWord& word : rule) {
            switch (word.slot) {
            case RuleWord::A: parts_.push_back(runA >= 0 ? runA : (runA = RunOf(*A))); break;
            case RuleWord::B: parts_.push_back(runB >= 0 ? runB : (runB = RunOf(B))); break;
            case RuleWord::dA: parts_.push_back(A->derivative); break;
            case RuleWord::dB: parts_.push_back(B.derivative); break;
            case RuleWord::n: parts_.push_back(n); break;
            case RuleWord::m: parts_.push_back(m); break;
            case RuleWord::Created: parts_.push_back(Token(word.rank, word.text)); break;
            }
        }
        return JoinFrom(first);
    }

    // Joins the entries of parts_ from first on.
    int32_t JoinFrom(int32_t first) {
        int64_t bytes = 0;
        int64_t items = 0;
        for (size_t p = static_cast<size_t>(first); p < parts_.size(); ++p) {
            const Piece& part = pieces_[static_cast<size_t>(parts_[p])];
            bytes = CappedBytes(bytes + part.bytes);
            items += part.items;
        }
        return Add({{}, bytes, first, static_cast<int32_t>(parts_.size()), CappedItems(items), 0, Kind::Join});
    }

    // The value of a number token in single precision; nothing for a name or a number beyond the range.
    static std::optional<float> NumberValue(const std::string& data) {
        double number = 0;
        if (!DecimalText::ReadSigned(data, number)) return std::nullopt;
        const auto single = static_cast<float>(number);
        if (!std::isfinite(single)) return std::nullopt;
        return single;
    }

    // The value of a term of numbers joined by + - * /, in single precision as the evaluator computes
    // it; nothing for "^", a name or function inside, a division by almost 0 or an overflow.
    static std::optional<float> JoinedValue(const std::string& sign, const Term& A, const Term& B) {
        if (!A.value || !B.value) return std::nullopt;
        const float a = *A.value, b = *B.value;
        float joined = 0;
        if (sign == "+") joined = a + b;
        else if (sign == "-") joined = a - b;
        else if (sign == "*") joined = a * b;
        else if (sign == "/" && std::fabs(b) >= 1e-6f) joined = a / b;
        else return std::nullopt;
        if (!std::isfinite(joined)) return std::nullopt;
        return joined;
    }

    // An exponent of numbers takes the power rule, with n and m = n - 1 in single precision (the
    // exponent 0 gives 0); any other exponent the general rule.
    int32_t PowerDerivative(const Term& A, const Term& B) {
        const std::optional<float> n = B.value;
        if (!n) return Rule(Rules().generalPower, &A, B);
        if (*n == 0) return Token(5, "0");
        const float m = *n - 1.0f;
        return Rule(Rules().constantPower, &A, B, Number(DecimalText::Fixed(*n, 7)), Number(DecimalText::Fixed(m, 7)));
    }

    int32_t BinaryDerivative(const std::string& sign, const Term& A, const Term& B) {
        if (sign == "+") return Rule(Rules().sum, &A, B);
        if (sign == "-") return Rule(Rules().difference, &A, B);
        if (sign == "*") return Rule(Rules().product, &A, B);
        if (sign == "/") return Rule(Rules().quotient, &A, B);
        return PowerDerivative(A, B);
    }

    int32_t FunctionDerivative(const std::string& name, const Term& B) {
        const auto found = std::find_if(kFunctionRules.begin(), kFunctionRules.end(),
                                        [&](const NamedRule& rule) { return rule.name == name; });
        if (found == kFunctionRules.end()) return Token(5, "0");
        return Rule(Rules().functions[static_cast<size_t>(found - kFunctionRules.begin())], nullptr, B);
    }

    // Reads item k onto the stack of terms; false when the list is not well formed there.
    bool Apply(int32_t k) {
        const int16_t rank = input_.GetRank(k);
        const std::string& data = input_.GetData(k);
        if (rank == 5) {
            terms_.push_back({k, k, Token(5, data == variable_ ? "1" : "0"), NumberValue(data)});
            return true;
        }
        if (rank == 4 && !terms_.empty()) {
            Term& operand = terms_.back();
            operand.derivative = FunctionDerivative(data, operand);
            operand.last = k;
            operand.value.reset();
            return true;
        }
        if (IsBinary(rank, data) && terms_.size() >= 2) {
            const Term right = terms_.back();
            terms_.pop_back();
            Term& left = terms_.back();
            left.derivative = BinaryDerivative(data, left, right);
            left.last = k;
            left.value = JoinedValue(data, left, right);
            return true;
        }
        return false;
    }

    // Writes the pieces out in order, without recursion.
    PostfixList Write(int32_t root) const {
        PostfixList list;
        list.Reserve(pieces_[static_cast<size_t>(root)].items);
        std::vector<int32_t> pending = {root};
        while (!pending.empty()) {
            const Piece& piece = pieces_[static_cast<size_t>(pending.back())];
            pending.pop_back();
            if (piece.kind == Kind::Token) {
                list.Append(piece.rank, std::string(piece.text));
            } else if (piece.kind == Kind::Run) {
                for (int32_t k = piece.first; k <= piece.last; ++k) list.Append(input_.GetRank(k), input_.GetData(k));
            } else {
                for (int32_t p = piece.last - 1; p >= piece.first; --p) pending.push_back(parts_[static_cast<size_t>(p)]);
            }
        }
        return list;
    }

    static PostfixList Zero() {
        PostfixList zero;
        zero.Append(5, "0");
        return zero;
    }

    static PostfixList Refuse() {
        Ui().MsgBox("The derivative is too long to be computed.", UserInterface::Exclamation, "Error");
        return PostfixList();
    }

    const PostfixList& input_;
    const std::string variable_;
    std::vector<int64_t> bytesBefore_;  // text bytes of the input items before each position
    std::vector<Piece> pieces_;
    std::vector<int32_t> parts_;        // the pieces of every join, each join's in a row
    std::vector<std::pair<std::string_view, int32_t>> tokens_;  // created tokens and their pieces
    std::vector<std::unique_ptr<std::string>> numbers_;         // texts of the power rule's numbers
    std::vector<Term> terms_;
};

}  // namespace

PostfixList Derivative(const PostfixList& list, const std::string& variable) {
    return PartialDerivative(list, variable);
}

PostfixList PartialDerivative(const PostfixList& list, const std::string& variable) {
    return DerivativeBuilder(list, LatinCase::LowerCase(variable)).Run();
}

}  // namespace Derivative
