// The expression class: converts infix expression texts to postfix texts and evaluates them.
#pragma once

#include "expr/VariableTable.h"

#include <cstdint>
#include <string>

class Cls6 {
public:
    // Converts sExpression to postfix tokens appended to sBuffer. Returns 0 on success, else the
    // (non-zero) error position after showing the syntax message.
    int32_t InfixToPostfix(const std::string& sExpression, const VariableTable& vars, std::string& sBuffer);

    // Evaluates a postfix text. True when sngResult was written (a value or the undefined marker).
    bool DoEvaluate(const std::string& sExpression, bool bolDegree, const VariableTable& vars, float& sngResult);

    // Message of the last syntax error found.
    std::string ErrText;
};
