// The compiled form of a postfix text: opcodes, number constants and variable indices resolved
// against a table of names, run on a float stack. Evaluating the same text again only compares it
// with the one compiled: it is not parsed again and nothing is allocated.
#pragma once

#include "expr/VariableTable.h"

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
        LogDomain,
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

    // Without optimize, every token becomes one instruction and every run is checked: the plain form
    // that the optimized one must agree with.
    explicit PostfixProgram(bool optimize = true) : optimize_(optimize) {}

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
    // Runs the compiled form with the table's values.
    Outcome Run(const std::vector<float>& values, bool degree, float& result);
    // Evaluate for a text this already holds compiled; false (nothing run) for any other.
    bool RunIfCompiled(std::string_view text, const VariableTable& vars, bool degree, float& result,
                       Outcome& outcome);

private:
    enum class Op : uint8_t;

    // Matches for the hot path, inlined where it is defined.
    inline bool Holds(std::string_view text, const std::vector<std::string>& names) const;

    template <bool kChecked>
    Outcome Execute(const float* vars, bool degree, float& result);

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
    static Step Function(Op op, float x, bool degree);

    bool optimize_;
    std::string text_;
    std::vector<std::string> names_;  // the entries the variable resolution depends on
    bool dependsOnAllNames_ = true;   // an unresolved token depends on every entry, present or added
    bool compiled_ = false;
    bool stopped_ = false;            // an error token was emitted; later tokens are never reached
    bool checkedOnly_ = true;         // the fast run may not be used
    int32_t depth_ = 0;               // stack depth while compiling
    std::size_t valuesNeeded_ = 0;    // values the variables read
    std::vector<Instruction> code_;
    std::vector<std::string> badTokens_;
    std::vector<float> stack_;        // the values below the top
};
