// The compiled form of a postfix text: opcodes, number constants and variable indices resolved
// against a table of names, run on a float stack at one point (PostfixProgram.cpp) or over blocks of
// points (PostfixProgramBatch.cpp). Evaluating the same text again only compares it with the one
// compiled: it is not parsed again and nothing is allocated.
#pragma once

#include "expr/VariableTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PostfixProgram {
public:
    // How one run ended. Everything after Empty is a failure that stopped the run.
    enum class Outcome : uint8_t {
        Value,           // the result was written
        Empty,           // the text holds no token
        DivisionByZero,  // a divisor or a reciprocal's denominator too near zero, or 0 to a negative power
        NegativeBase,    // a negative base with a fractional exponent
        LogDomain,  // a logarithm of 0 or less
        LogWindow,  // a logarithm at its floor: above 0 up to 1e-5 for drawing, 0 under a floor of 0
        SqrDomain,
        Illegal,   // an argument outside the domain of an inverse function
        Overflow,  // a value beyond the single-precision range
        Silent,    // a failure that yields the undefined marker without a message
    };

    // The result of one operation that may fail.
    struct Step {
        float value;
        Outcome outcome;
    };

    static constexpr int kFunctionCount = 30;

    // The smallest magnitudes the evaluator takes: a divisor, a logarithm's argument (above it), the
    // denominator of SEC, CSEC, CTAN, CTANH and CSECH and the argument of the logarithms of the inverse
    // hyperbolic functions. Drawing and every analysis keep thresholds of their own; the integral's
    // samples take the arithmetic's alone, where only 0 fails.
    struct Floors {
        double divisor, logarithm, reciprocal, inverseLogarithm;
    };
    static constexpr Floors kDrawingFloors{1e-6, 1e-5, 1e-7, 1e-5};
    static constexpr Floors kArithmeticFloors{0, 0, 0, 0};

    // What a failed evaluation gives with messages off.
    static constexpr float kUndefinedMarker = 0.12345f;

    // Without optimize, every token becomes one instruction and every run is checked: the plain form
    // that the optimized one must agree with.
    explicit PostfixProgram(bool optimize = true, const Floors& floors = kDrawingFloors)
        : optimize_(optimize), floors_(floors) {}

    const Floors& floors() const { return floors_; }

    // Index 0..29 of an upper-case function name, or -1.
    static int FunctionIndex(std::string_view upperName);

    // The message of a failure with a text (empty for the others).
    static const char* FailureText(Outcome outcome);

    // Evaluates a postfix text: compiles it first unless it is the text compiled last and the table's
    // names resolve its variables to the same entries. Raises 1011 where an operator lacks operands,
    // 1002 at an unknown token, and a subscript error when the values do not cover the names used.
    Outcome Evaluate(std::string_view text, const VariableTable& vars, bool degree, float& result);

    // True when this is the text compiled last and the names resolve its variables to the same entries.
    bool Matches(std::string_view text, const std::vector<std::string>& names) const;
    // Reads the text once: tokens up to each blank, what follows the last blank ignored.
    void Compile(std::string_view text, const std::vector<std::string>& names);
    // Runs the compiled form with the table's values: the fast run, and where it does not end with a
    // value the checked run, which finds the failure where it first arose.
    Outcome Run(const std::vector<float>& values, bool degree, float& result) {
        if (values.size() < valuesNeeded_) ThrowUncovered();
        if (!checkedOnly_) {
            const Outcome fast = Execute<false>(values.data(), degree, result);
            if (fast == Outcome::Value || fast == Outcome::Empty) return fast;
        }
        return Execute<true>(values.data(), degree, result);
    }
    // Whether a variable the compiled form reads is not finite in the values: one without a value
    // (a note without one), which a run refuses as it refuses any value beyond the range.
    bool ReadsNoValue(const std::vector<float>& values) const { return EntryWithoutValue(values) >= 0; }
    // The first such entry the compiled form reads (0-based, in the order it reads them); -1 for none.
    int32_t EntryWithoutValue(const std::vector<float>& values) const;
    // Evaluate for a text this already holds compiled; false (nothing run) for any other.
    bool RunIfCompiled(std::string_view text, const VariableTable& vars, bool degree, float& result,
                       Outcome& outcome);

    // Points of a batch run take the values of a column for one table entry.
    struct Column {
        std::size_t entry;     // 0-based entry of the table
        const float* values;   // one value per point
    };

    // Runs the compiled form over count points: the table's values, with each column's entry taking
    // the column's value of the point. Each result is the value, or the undefined marker for any failure
    // (as a run with messages off gives it). Values and outcomes are those of Run at every point; the
    // errors Run raises are raised at the first point that raises. results may be one of the columns.
    // True when every result is a finite value other than the marker (false tells nothing).
    bool RunBatch(const std::vector<float>& values, const Column* columns, std::size_t columnCount,
                  std::size_t count, bool degree, float* results);

private:
    // A program ends with End, or is the single Empty for a text without tokens. Binary operators come in
    // three forms: both operands on the stack, or the right one a constant (C) or a variable (V) fused into
    // the instruction. Square, Cube and Fourth are "^" with the constant 2, 3 or 4, whose double-precision
    // products are exact up to the last rounding. The Var... and Const... operations push the result of an
    // operator whose left operand is a variable or a constant pushed just before.
    enum class Op : uint8_t {
        Const, Var, Neg,
        Add, Sub, Mul, Div, Pow,
        AddC, SubC, MulC, DivC, PowC,
        AddV, SubV, MulV, DivV, PowV,
        Square, Cube, Fourth,
        VarAddC, VarSubC, VarMulC, VarAddV, VarSubV, VarMulV, VarSquare, VarCube, VarFourth,
        ConstAddV, ConstSubV, ConstMulV,
        Sin, Cos, Log, Exp, Abs, Atan, Int, Rnd, Sqr, Tan,
        Sec, Csec, Ctan, Asin, Acos, Asec, Acsec, Actan, Sinh, Cosh,
        Tanh, Ctanh, Sech, Csech, Asinh, Acosh, Atanh, Asech, Acsech, Actanh,
        Underflow, BadToken, Empty, End,
    };

    // The fused forms are found by their offset from the plain operator: keep the rows in step.
    static_assert(int(Op::Pow) - int(Op::Add) == 4 && int(Op::PowC) - int(Op::AddC) == 4 &&
                  int(Op::PowV) - int(Op::AddV) == 4 && int(Op::AddV) - int(Op::AddC) == 5);
    static_assert(int(Op::VarMulC) - int(Op::VarAddC) == 2 && int(Op::VarAddV) - int(Op::VarAddC) == 3 &&
                  int(Op::VarSquare) - int(Op::VarAddC) == 6 && int(Op::ConstMulV) - int(Op::ConstAddV) == 2);
    static_assert(int(Op::Actanh) - int(Op::Sin) == kFunctionCount - 1);

    // Matches for the hot path, inlined where it is defined.
    inline bool Holds(std::string_view text, const std::vector<std::string>& names) const;

    template <bool kChecked>
    Outcome Execute(const float* vars, bool degree, float& result);
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowUncovered();

    // The fast run of one block of count points (at most the block size) with the entries' lanes: the
    // lanes of the result, with those whose run does not end with a value marked in failed (and
    // anyFailed telling whether there is one; the padded lanes fail at most where the last one does).
    const float* ExecuteLanes(const float* const* entries, bool degree, std::size_t count, uint32_t* failed,
                              bool& anyFailed);
    // One point of a batch through Run; the marker for any failure.
    float RunPoint(const std::vector<float>& values, const Column* columns, std::size_t columnCount,
                   std::size_t point, bool degree);

    struct Instruction {
        Op op;
        int32_t index;  // variable entry (the left one of two), or bad-token number
        int32_t right;  // the right variable entry of Var...V
        float value;    // number constant
    };

    void Emit(Op op, int32_t index = 0, float value = 0);
    void CompileToken(std::string_view token, const std::vector<std::string>& names);
    void EmitBinary(Op op);
    void FuseLeft();
    static bool IsSinglePush(Op op);
    // One of the functions whose rules only this holds; SIN, COS, TAN, ATAN, ABS, SQR, LOG, EXP, SINH,
    // COSH and TANH are not among them (their rules are in PostfixArithmetic, which both runs call).
    static Step Function(Op op, float x, bool degree, const Floors& floors);

    bool optimize_;
    Floors floors_;
    std::string text_;
    std::vector<std::string> names_;  // the entries the variable resolution depends on
    bool dependsOnAllNames_ = true;   // an unresolved token depends on every entry, present or added
    bool compiled_ = false;
    bool stopped_ = false;            // an error token was emitted; later tokens are never reached
    bool checkedOnly_ = true;         // the fast run may not be used
    int32_t depth_ = 0;               // stack depth while compiling
    std::size_t valuesNeeded_ = 0;    // values the variables read
    std::vector<int32_t> entriesRead_;  // the entries the variables read, each once
    std::vector<Instruction> code_;
    std::vector<std::string> badTokens_;
    std::vector<float> stack_;        // the values below the top
    // Scratch of batch runs: the stack of lanes, the entries spread over lanes (or a column's short
    // block, padded), one point's values.
    std::vector<float> laneStack_;
    std::vector<float> laneFixed_;
    std::vector<const float*> laneEntries_;  // the lanes of each entry in the block
    std::vector<float> point_;
};

// What a failed evaluation gives with messages off; samplers mark a missing sample with it.
inline constexpr float kUndefinedMarker = PostfixProgram::kUndefinedMarker;
