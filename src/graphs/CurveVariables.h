// The variable table of a curve's sampling, drawing or analysis: the document's named values, then
// the curve's own U, V, X, Y, A and R at 0; converts texts with it and evaluates them.
#pragma once

#include "expr/Expression.h"
#include "expr/VariableTable.h"

#include <cstdint>
#include <string>

class CFunCurve;

class CurveVariables {
public:
    enum Name : int32_t { U = 0, V, X, Y, A, R };

    // Reads the document's variables now.
    CurveVariables();

    // Converts an infix text (the engine may show its syntax message) and prepares it; false on an error.
    bool Convert(Expression& expression, const std::string& infix, PreparedExpression& prepared);
    // The value with messages off: the marker for a failure.
    float Evaluate(PreparedExpression& prepared);
    // The first name the prepared text reads that has no value (a note without one); empty for none.
    std::string NameWithoutValue(const PreparedExpression& prepared) const;

    void Set(Name name, float value) { table_.values[static_cast<size_t>(first_ + name)] = value; }
    // The running variable of the curve's form: U for a parametric curve, A for an explicit polar
    // one, X otherwise.
    void SetRunning(const CFunCurve& curve, float t);
    // The second variable (V, R or Y) of the form, as the analyses set it.
    void SetSecond(const CFunCurve& curve, float value);
    const VariableTable& Table() const { return table_; }

private:
    VariableTable table_;
    int32_t first_ = 0;  // index of U
};
