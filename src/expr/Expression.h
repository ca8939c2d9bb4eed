// The expression class: converts infix expression texts to postfix texts and evaluates them.
#pragma once

#include "expr/PostfixProgram.h"
#include "expr/PreparedExpression.h"
#include "expr/VariableTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Expression {
public:
    Expression();

    // Converts sExpression to postfix tokens appended to sBuffer. Returns 0 on success, else the
    // (non-zero) error position after showing the syntax message.
    int32_t InfixToPostfix(const std::string& sExpression, const VariableTable& vars, std::string& sBuffer);

    // Evaluates a postfix text. True when sngResult was written (a value or the undefined marker).
    // Defined here so that the evaluation of a converted text costs a single call.
    bool DoEvaluate(const std::string& sExpression, bool bolDegree, const VariableTable& vars, float& sngResult) {
        float value = 0;
        PostfixProgram::Outcome outcome;
        if (!programs_[last_]->RunIfCompiled(sExpression, vars, bolDegree, value, outcome))
            outcome = FindOrCompile(sExpression, vars)->Run(vars.values, bolDegree, value);
        if (outcome != PostfixProgram::Outcome::Value) return PreparedExpression::ReportFailure(outcome, sngResult);
        sngResult = value;
        return true;
    }

    // The compiled form of a postfix text for a caller that evaluates it many times, with tables of the
    // names of vars in the same order; shared with this instance's own compiled forms.
    PreparedExpression Prepare(const std::string& sExpression, const VariableTable& vars) {
        return PreparedExpression(FindOrCompile(sExpression, vars));
    }

    // The same under other floors than the drawing's (PostfixProgram::Floors): a compiled form of its own.
    PreparedExpression Prepare(const std::string& sExpression, const VariableTable& vars,
                               const PostfixProgram::Floors& floors);

    // Message of the last syntax error found.
    std::string ErrText;

    // How a name is read: its first character is a Latin letter or "_", every other one a Latin
    // letter, a digit or "_".
    static bool IsIdentStart(std::string_view text);
    static bool IsIdentChar(std::string_view text);

private:
    class Conversion;

    // Priority of an operator-stack entry: "+" "-" 1, "*" "/" 2, "(-)" 3, "^" 4, functions 5, else 0.
    static int32_t GetPriority(const std::string& token);

    // The compiled forms of the last few texts evaluated; a text not among them replaces the oldest,
    // so callers that sample x, y and z texts in turn compile each once. A form a prepared expression
    // holds is left to it, and a new one takes its place.
    const std::shared_ptr<PostfixProgram>& FindOrCompile(const std::string& text, const VariableTable& vars);

    std::array<std::shared_ptr<PostfixProgram>, 4> programs_;
    std::size_t last_ = 0;    // the program used last
    std::size_t oldest_ = 0;  // the program a new text replaces
};
