// The compiled form of a postfix text and its single-precision evaluation.
#include "expr/PostfixProgram.h"

#include "expr/PostfixArithmetic.h"

#include "common/VbError.h"
#include "expr/LatinCase.h"
#include "expr/ValueStack.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

using namespace PostfixArithmetic;

namespace {

constexpr std::array<std::string_view, PostfixProgram::kFunctionCount> kFunctionNames = {
    "SIN", "COS", "LOG", "EXP", "ABS", "ATAN", "INT", "RND", "SQR", "TAN",
    "SEC", "CSEC", "CTAN", "ASIN", "ACOS", "ASEC", "ACSEC", "ACTAN", "SINH", "COSH",
    "TANH", "CTANH", "SECH", "CSECH", "ASINH", "ACOSH", "ATANH", "ASECH", "ACSECH", "ACTANH",
};

template <class Word>
Word Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Byte equality of short texts with a few overlapping word loads.
inline bool SameBytes(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (Load<uint64_t>(p + i) != Load<uint64_t>(q + i)) return false;
        }
        return Load<uint64_t>(p + size - 8) == Load<uint64_t>(q + size - 8);
    }
    if (size >= 4) {
        return Load<uint32_t>(p) == Load<uint32_t>(q) && Load<uint32_t>(p + size - 4) == Load<uint32_t>(q + size - 4);
    }
    if (size == 0) return true;
    return p[0] == q[0] && p[size / 2] == q[size / 2] && p[size - 1] == q[size - 1];
}

double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// RND draws from one sequence for the whole program run, seeded once with a fixed value and never
// reseeded (a function-local static, so all expressions share it).
float NextRandom() {
    static std::mt19937 generator(0x4e656c76u);
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number token read as far as it forms digits with one ".": "1,5" reads 1, "." reads 0.
double ReadNumber(std::string_view token) {
    std::size_t end = 0;
    bool nonZeroWhole = false;
    while (end < token.size() && IsDigit(token[end])) nonZeroWhole |= token[end++] != '0';
    if (end < token.size() && token[end] == '.') {
        ++end;
        while (end < token.size() && IsDigit(token[end])) ++end;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + end, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) return nonZeroWhole ? HUGE_VAL : 0.0;
    return ec == std::errc() ? value : 0.0;
}


[[noreturn, gnu::noinline, gnu::cold]] void ThrowUnderflow() {
    throw ObjectError(ValueStack::kPopOnEmpty, "Pop method invoked on empty stack");
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowBadToken(const std::string& token) {
    throw ObjectError(1002, "Bad token in Evaluate: " + token);
}

}  // namespace

int PostfixProgram::FunctionIndex(std::string_view upperName) {
    const auto found = std::find(kFunctionNames.begin(), kFunctionNames.end(), upperName);
    return found == kFunctionNames.end() ? -1 : static_cast<int>(found - kFunctionNames.begin());
}

const char* PostfixProgram::FailureText(Outcome outcome) {
    switch (outcome) {
    case Outcome::DivisionByZero: return "Devision by zero.";
    case Outcome::NegativeBase: return "A^B, B must be a integer if A is negative.";
    case Outcome::LogDomain:
    case Outcome::LogWindow: return "The parameter of function LOG must be larger than 0.";
    case Outcome::SqrDomain: return "The parameter of function SQR must be larger than or equal to 0.";
    case Outcome::Illegal: return "The expression is illegal.";
    case Outcome::Overflow: return "Overflow.";
    default: return "";
    }
}

bool PostfixProgram::Matches(std::string_view text, const std::vector<std::string>& names) const {
    return Holds(text, names);
}

[[gnu::always_inline]] inline bool PostfixProgram::Holds(std::string_view text,
                                                          const std::vector<std::string>& names) const {
    if (!compiled_ || !SameBytes(text, text_)) return false;
    if (dependsOnAllNames_ ? names.size() != names_.size() : names.size() < names_.size()) return false;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!SameBytes(names[i], names_[i])) return false;
    }
    return true;
}

void PostfixProgram::Compile(std::string_view text, const std::vector<std::string>& names) {
    text_.assign(text);
    code_.clear();
    badTokens_.clear();
    names_.clear();
    dependsOnAllNames_ = false;
    stopped_ = false;
    depth_ = 0;
    valuesNeeded_ = 0;
    entriesRead_.clear();
    std::size_t stackSize = 0;
    // Each token ends at a blank; what follows the last blank is ignored.
    for (std::size_t start = 0, blank = text.find(' '); !stopped_ && blank != std::string_view::npos;
         start = blank + 1, blank = text.find(' ', start)) {
        CompileToken(text.substr(start, blank - start), names);
        stackSize = std::max(stackSize, static_cast<std::size_t>(depth_));
    }
    if (dependsOnAllNames_) names_ = names;
    // A run with RND must not be repeated, nor one that leaves values unused below the top.
    const bool random = std::any_of(code_.begin(), code_.end(), [](const Instruction& in) { return in.op == Op::Rnd; });
    checkedOnly_ = !optimize_ || depth_ != 1 || random;
    Emit(code_.empty() ? Op::Empty : Op::End);
    stack_.assign(stackSize, 0.0f);
    compiled_ = true;
}

void PostfixProgram::Emit(Op op, int32_t index, float value) { code_.push_back({op, index, 0, value}); }

void PostfixProgram::CompileToken(std::string_view token, const std::vector<std::string>& names) {
    int arity = 0;
    Op op = Op::Var;
    int32_t index = -1;
    if (!token.empty() && std::string_view("1234567890.,").find(token.front()) != std::string_view::npos) {
        op = Op::Const;
    } else if (token.size() == 1 && std::string_view("+-*/^").find(token.front()) != std::string_view::npos) {
        static constexpr Op kBinary[] = {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Pow};
        op = kBinary[std::string_view("+-*/^").find(token.front())];
        arity = 2;
    } else if (const int function = FunctionIndex(token); function >= 0) {
        op = static_cast<Op>(static_cast<int>(Op::Sin) + function);
        arity = 1;
    } else if (token == "(-)") {
        op = Op::Neg;
        arity = 1;
    } else {
        for (std::size_t i = 0; i < names.size() && index < 0; ++i) {
            if (LatinCase::EqualsNoCase(names[i], token)) index = static_cast<int32_t>(i);
        }
    }

    if (depth_ < arity) {
        Emit(Op::Underflow);
        stopped_ = true;
        return;
    }
    depth_ += 1 - arity;
    if (op == Op::Const) {
        Emit(op, 0, ToSingle(ReadNumber(token)));
    } else if (op == Op::Var && index < 0) {
        Emit(Op::BadToken, static_cast<int32_t>(badTokens_.size()));
        badTokens_.emplace_back(token);
        dependsOnAllNames_ = true;
        stopped_ = true;
    } else if (op == Op::Var) {
        Emit(op, index);
        valuesNeeded_ = std::max(valuesNeeded_, static_cast<std::size_t>(index) + 1);
        if (std::find(entriesRead_.begin(), entriesRead_.end(), index) == entriesRead_.end())
            entriesRead_.push_back(index);
        if (!dependsOnAllNames_ && names_.size() <= static_cast<std::size_t>(index)) {
            names_.assign(names.begin(), names.begin() + index + 1);
        }
    } else if (!optimize_) {
        Emit(op);
    } else if (op == Op::Neg && code_.back().op == Op::Const) {
        code_.back().value = -code_.back().value;  // a negated constant keeps its kind
    } else if (arity == 2) {
        EmitBinary(op);
    } else {
        Emit(op);
    }
}

// Fuses a binary operator with a right operand pushed just before it. A constant left operand of "+"
// or "*" whose right operand is a single push changes sides first: both are commutative, exactly, and
// the push of a constant cannot fail.
void PostfixProgram::EmitBinary(Op op) {
    const std::size_t size = code_.size();
    if ((op == Op::Add || op == Op::Mul) && size >= 2 && IsSinglePush(code_[size - 1].op) &&
        code_[size - 2].op == Op::Const && Finite(code_[size - 2].value)) {
        std::swap(code_[size - 2], code_[size - 1]);
    }
    Instruction& right = code_.back();
    const int offset = static_cast<int>(op) - static_cast<int>(Op::Add);
    if (right.op == Op::Var) {
        right.op = static_cast<Op>(static_cast<int>(Op::AddV) + offset);
    } else if (right.op == Op::Const && Finite(right.value)) {
        if (op == Op::Pow && (right.value == 2 || right.value == 3 || right.value == 4)) {
            right.op = right.value == 2 ? Op::Square : (right.value == 3 ? Op::Cube : Op::Fourth);
        } else {
            right.op = static_cast<Op>(static_cast<int>(Op::AddC) + offset);
        }
    } else {
        Emit(op);
        return;
    }
    if (code_.size() >= 2) FuseLeft();
}

// An instruction that only pushes one value.
bool PostfixProgram::IsSinglePush(Op op) {
    return op == Op::Const || op == Op::Var || (op >= Op::VarAddC && op <= Op::ConstMulV);
}

// Merges a fused "+", "-", "*" or small power with the push of its left operand just before it; with
// a constant on both sides the value is computed now when it stays within the range.
void PostfixProgram::FuseLeft() {
    const Instruction right = code_.back();
    Instruction& left = code_[code_.size() - 2];
    const auto merge = [&](Op op, int32_t index, int32_t rightIndex, float value) {
        left = {op, index, rightIndex, value};
        code_.pop_back();
    };
    const int cOffset = static_cast<int>(right.op) - static_cast<int>(Op::AddC);
    const int vOffset = static_cast<int>(right.op) - static_cast<int>(Op::AddV);
    const int powerOffset = static_cast<int>(right.op) - static_cast<int>(Op::Square);
    const bool byConstant = cOffset >= 0 && cOffset < 3;  // AddC, SubC, MulC
    const bool byVariable = vOffset >= 0 && vOffset < 3;  // AddV, SubV, MulV
    const bool smallPower = powerOffset >= 0 && powerOffset < 3;
    const auto shifted = [](Op first, int offset) { return static_cast<Op>(static_cast<int>(first) + offset); };
    if (left.op == Op::Var) {
        if (byConstant) merge(shifted(Op::VarAddC, cOffset), left.index, 0, right.value);
        else if (byVariable) merge(shifted(Op::VarAddV, vOffset), left.index, right.index, 0);
        else if (smallPower) merge(shifted(Op::VarSquare, powerOffset), left.index, 0, 0);
    } else if (left.op == Op::Const && Finite(left.value)) {
        const float a = left.value;
        if (byVariable) {
            merge(shifted(Op::ConstAddV, vOffset), right.index, 0, a);
        } else if (byConstant || smallPower) {
            const float b = right.value;
            const float value = byConstant ? (cOffset == 0 ? a + b : (cOffset == 1 ? a - b : a * b))
                                           : SmallPower(2 + powerOffset, a).value;
            if (Finite(value)) merge(Op::Const, 0, 0, value);
        }
    }
}

// The top of the stack is kept in a register; the values below it are spilled to stack_.
template <bool kChecked>
PostfixProgram::Outcome PostfixProgram::Execute(const float* vars, bool degree, float& result) {
    float* below = stack_.data();
    float top = 0;
    const auto push = [&](float value) {
        *below++ = top;
        top = value;
    };
    const auto pop = [&below] { return *--below; };
    // Sets the top to the result of "+", "-" or "*"; false when the checked run finds it beyond the range.
    const auto arith = [&top](float value) {
        top = value;
        return !kChecked || Finite(top);
    };
    // Each operation jumps straight to the next one's code (threaded dispatch, a GCC and Clang
    // extension), by the code addresses of the operations in the order of Op.
    static constexpr const void* kCode[] = {
        &&DoConst, &&DoVar, &&DoNeg, &&DoAdd, &&DoSub, &&DoMul, &&DoDiv, &&DoPow, &&DoAddC, &&DoSubC,
        &&DoMulC, &&DoDivC, &&DoPowC, &&DoAddV, &&DoSubV, &&DoMulV, &&DoDivV, &&DoPowV, &&DoSquare, &&DoCube,
        &&DoFourth, &&DoVarAddC, &&DoVarSubC, &&DoVarMulC, &&DoVarAddV, &&DoVarSubV, &&DoVarMulV,
        &&DoVarSquare, &&DoVarCube, &&DoVarFourth, &&DoConstAddV, &&DoConstSubV, &&DoConstMulV, &&DoSin,
        &&DoCos, &&DoLog, &&DoExp, &&DoAbs, &&DoAtan, &&DoInt, &&DoRnd, &&DoSqr, &&DoTan, &&DoSec, &&DoCsec,
        &&DoCtan, &&DoAsin, &&DoAcos, &&DoAsec, &&DoAcsec, &&DoActan, &&DoSinh, &&DoCosh, &&DoTanh, &&DoCtanh,
        &&DoSech, &&DoCsech, &&DoAsinh, &&DoAcosh, &&DoAtanh, &&DoAsech, &&DoAcsech, &&DoActanh,
        &&DoUnderflow, &&DoBadToken, &&DoEmpty, &&DoEnd,
    };
    static_assert(std::size(kCode) == static_cast<std::size_t>(Op::End) + 1);
    const Instruction* in = code_.data();
    Step step;  // the result of an operation that may fail
    goto *kCode[static_cast<std::size_t>(in->op)];
Next:
    ++in;
    goto *kCode[static_cast<std::size_t>(in->op)];
Stepped:
    if (step.outcome != Outcome::Value) return step.outcome;
    top = step.value;
    goto Next;
    DoConst: push(in->value); goto Next;
    DoVar: push(vars[in->index]); goto Next;
    DoNeg: top = -top; goto Next;
    DoAdd: if (!arith(pop() + top)) return Outcome::Overflow; goto Next;
    DoSub: if (!arith(pop() - top)) return Outcome::Overflow; goto Next;
    DoMul: if (!arith(pop() * top)) return Outcome::Overflow; goto Next;
    DoAddC: if (!arith(top + in->value)) return Outcome::Overflow; goto Next;
    DoSubC: if (!arith(top - in->value)) return Outcome::Overflow; goto Next;
    DoMulC: if (!arith(top * in->value)) return Outcome::Overflow; goto Next;
    DoAddV: if (!arith(top + vars[in->index])) return Outcome::Overflow; goto Next;
    DoSubV: if (!arith(top - vars[in->index])) return Outcome::Overflow; goto Next;
    DoMulV: if (!arith(top * vars[in->index])) return Outcome::Overflow; goto Next;
    DoDiv: {
        const float b = top;
        step = Divide<kChecked>(pop(), b, floors_);
        goto Stepped;
    }
    DoDivC: step = Divide<kChecked>(top, in->value, floors_); goto Stepped;
    DoDivV: step = Divide<kChecked>(top, vars[in->index], floors_); goto Stepped;
    DoPow: {
        const float b = top;
        step = Power(pop(), b);
        goto Stepped;
    }
    DoPowC: step = Power(top, in->value); goto Stepped;
    DoPowV: step = Power(top, vars[in->index]); goto Stepped;
    DoSquare: step = SmallPower(2, top); goto Stepped;
    DoCube: step = SmallPower(3, top); goto Stepped;
    DoFourth: step = SmallPower(4, top); goto Stepped;
    DoVarAddC: push(vars[in->index]); if (!arith(top + in->value)) return Outcome::Overflow; goto Next;
    DoVarSubC: push(vars[in->index]); if (!arith(top - in->value)) return Outcome::Overflow; goto Next;
    DoVarMulC: push(vars[in->index]); if (!arith(top * in->value)) return Outcome::Overflow; goto Next;
    DoVarAddV: push(vars[in->index]); if (!arith(top + vars[in->right])) return Outcome::Overflow; goto Next;
    DoVarSubV: push(vars[in->index]); if (!arith(top - vars[in->right])) return Outcome::Overflow; goto Next;
    DoVarMulV: push(vars[in->index]); if (!arith(top * vars[in->right])) return Outcome::Overflow; goto Next;
    DoVarSquare: push(vars[in->index]); step = SmallPower(2, top); goto Stepped;
    DoVarCube: push(vars[in->index]); step = SmallPower(3, top); goto Stepped;
    DoVarFourth: push(vars[in->index]); step = SmallPower(4, top); goto Stepped;
    DoConstAddV: push(in->value); if (!arith(top + vars[in->index])) return Outcome::Overflow; goto Next;
    DoConstSubV: push(in->value); if (!arith(top - vars[in->index])) return Outcome::Overflow; goto Next;
    DoConstMulV: push(in->value); if (!arith(top * vars[in->index])) return Outcome::Overflow; goto Next;
    // The most used functions, whose rules both runs share.
    DoSin: step = Sine(top, degree); goto Stepped;
    DoCos: step = Cosine(top, degree); goto Stepped;
    DoTan: step = Tangent(top, degree); goto Stepped;
    DoAtan: step = ArcTangent(top, degree); goto Stepped;
    DoAbs: step = Absolute(top); goto Stepped;
    DoSqr: step = SquareRoot(top); goto Stepped;
    DoLog: step = Logarithm(top, floors_); goto Stepped;
    DoExp: step = Exponential<kChecked>(top); goto Stepped;
    DoSinh: step = HyperbolicSine<kChecked>(top); goto Stepped;
    DoCosh: step = HyperbolicCosine<kChecked>(top); goto Stepped;
    DoTanh: step = HyperbolicTangent<kChecked>(top); goto Stepped;
    DoInt: DoRnd: DoSec: DoCsec: DoCtan:
    DoAsin: DoAcos: DoAsec: DoAcsec: DoActan:
    DoCtanh: DoSech: DoCsech: DoAsinh:
    DoAcosh: DoAtanh: DoAsech: DoAcsech: DoActanh:
        step = Function(in->op, top, degree, floors_);
        goto Stepped;
    // The fast run leaves raising errors to the checked one, which may fail earlier.
    DoUnderflow:
        if (!kChecked) return Outcome::Overflow;
        ThrowUnderflow();
    DoBadToken:
        if (!kChecked) return Outcome::Overflow;
        ThrowBadToken(badTokens_[static_cast<std::size_t>(in->index)]);
    DoEmpty: return Outcome::Empty;
    DoEnd:
        if (!Finite(top)) return Outcome::Overflow;
        result = top;
        return Outcome::Value;
}

// The fast run leaves out the overflow tests of "+", "-" and "*": a value beyond the range that they
// make stays infinite or NaN through them and is caught where it is next taken, as every other
// operation tests its operands and the end tests the result. When the fast run does not end with a
// value, the checked run repeats the evaluation and finds the failure where it first arose.
PostfixProgram::Outcome PostfixProgram::Evaluate(std::string_view text, const VariableTable& vars, bool degree,
                                                 float& result) {
    if (!Holds(text, vars.names)) Compile(text, vars.names);
    return Run(vars.values, degree, result);
}

bool PostfixProgram::RunIfCompiled(std::string_view text, const VariableTable& vars, bool degree, float& result,
                                   Outcome& outcome) {
    if (!Holds(text, vars.names)) return false;
    outcome = Run(vars.values, degree, result);
    return true;
}

void PostfixProgram::ThrowUncovered() { throw SubscriptError(); }

int32_t PostfixProgram::EntryWithoutValue(const std::vector<float>& values) const {
    const auto found = std::find_if(entriesRead_.begin(), entriesRead_.end(), [&](int32_t i) {
        return static_cast<size_t>(i) < values.size() && !Finite(values[static_cast<size_t>(i)]);
    });
    return found == entriesRead_.end() ? -1 : *found;
}

template PostfixProgram::Outcome PostfixProgram::Execute<false>(const float* vars, bool degree, float& result);
template PostfixProgram::Outcome PostfixProgram::Execute<true>(const float* vars, bool degree, float& result);

namespace {

// ln of an argument that must stay above the floor; at or below it the failure is silent.
Outcome SilentLog(double argument, double floor, double scale, double& r) {
    if (argument <= floor || argument <= 0) return Outcome::Silent;
    r = std::log(argument) * scale;
    return Outcome::Value;
}

}  // namespace

PostfixProgram::Step PostfixProgram::Function(Op op, float argument, bool degree, const Floors& floors) {
    if (!Finite(argument)) return {0, Outcome::Overflow};
    const double x = argument;
    double r = 0;
    Outcome outcome = Outcome::Value;
    switch (op) {
    case Op::Int: r = std::floor(x); break;
    case Op::Rnd: r = NextRandom(); break;
    case Op::Sec:
    case Op::Csec:
    case Op::Ctan: {
        const double angle = Angle(argument, degree);
        const double d = op == Op::Sec ? std::cos(angle) : (op == Op::Csec ? std::sin(angle) : std::tan(angle));
        if (Below(std::fabs(d), floors.reciprocal)) return {0, Outcome::DivisionByZero};
        r = 1 / d;
        break;
    }
    case Op::Asin:
    case Op::Acos: {
        const double d = 1 - x * x;
        if (std::fabs(d) < 1e-7) {
            if (op == Op::Asin) r = x > 0 ? kQuarterTurn : -kQuarterTurn;
            else r = x < 0 ? 3.1416 : 0.0;
        } else if (d < 0) {
            return {0, Outcome::Illegal};
        } else {
            r = op == Op::Asin ? std::atan(x / std::sqrt(d)) : std::atan(-x / std::sqrt(d)) + kRightAngle;
        }
        break;
    }
    case Op::Asec:
    case Op::Acsec: {
        const double d = x * x - 1;
        if (std::fabs(d) < 1e-7 || d < 0) return {0, Outcome::Illegal};
        r = op == Op::Asec ? std::acos(1 / x) : std::asin(1 / x);
        break;
    }
    case Op::Actan: r = std::atan(-x) + kRightAngle; break;
    // Forms that stay accurate where exp(x) alone would leave the range: CTANH tends to +-1, SECH and
    // CSECH to 0.
    case Op::Sech: r = 1 / std::cosh(x); break;
    case Op::Ctanh:
    case Op::Csech:
        if (Below(std::fabs(2 * std::sinh(x)), floors.reciprocal)) return {0, Outcome::Silent};
        r = op == Op::Ctanh ? 1 / std::tanh(x) : 1 / std::sinh(x);
        break;
    case Op::Asinh: r = std::asinh(x); break;  // the logarithm formula cancels for large negative x
    case Op::Acosh:
        outcome = x * x - 1 < 0 ? Outcome::Silent : SilentLog(x + std::sqrt(x * x - 1), floors.inverseLogarithm, 1, r);
        break;
    case Op::Atanh: outcome = x == 1 ? Outcome::Silent : SilentLog((x + 1) / (1 - x), floors.inverseLogarithm, 0.5, r); break;
    case Op::Actanh: outcome = x == 1 ? Outcome::Silent : SilentLog((x + 1) / (x - 1), floors.inverseLogarithm, 0.5, r); break;
    case Op::Asech:
        outcome = (x == 0 || 1 - x * x < 0) ? Outcome::Silent : SilentLog((std::sqrt(1 - x * x) + 1) / x, floors.inverseLogarithm, 1, r);
        break;
    case Op::Acsech:
        outcome = x == 0 ? Outcome::Silent : SilentLog((Sgn(x) * std::sqrt(x * x + 1) + 1) / x, floors.inverseLogarithm, 1, r);
        break;
    default: break;
    }
    if (outcome != Outcome::Value) return {0, outcome};
    if (!std::isfinite(r)) return {0, Outcome::Overflow};
    return {ToSingle(r), Outcome::Value};
}
