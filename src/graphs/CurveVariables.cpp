// The variable table of a curve.
#include "graphs/CurveVariables.h"

#include "graphs/CFunCurve.h"
#include "common/VbError.h"
#include "document/DocumentVariables.h"

#include <cmath>

// Keeps one table of names and values with which a curve's texts are converted and later
// evaluated. The document's variables come first, then six entries whose order must match the Name
// enum, because Set finds them at first_ plus the enum value. A text is converted once, then
// evaluated again after each change of the running variable.
CurveVariables::CurveVariables() {
    DocumentQueries::GetVariables(table_);
    first_ = table_.count();
    for (const char* name : {"U", "V", "X", "Y", "A", "R"}) table_.Add(name, 0);
}

bool CurveVariables::Convert(Expression& expression, const std::string& infix, PreparedExpression& prepared) {
    std::string postfix;
    if (expression.InfixToPostfix(infix, table_, postfix) != 0) return false;
    prepared = expression.Prepare(postfix, table_);
    return true;
}

float CurveVariables::Evaluate(PreparedExpression& prepared) {
    float value = PostfixProgram::kUndefinedMarker;
    try {
        // Failure can show as a false return, a VbError or a value that is infinite or not a
        // number; all three become the marker, so callers have one value to test.
        if (!prepared.Evaluate(table_.values, false, value)) return PostfixProgram::kUndefinedMarker;
    } catch (const VbError&) {
        return PostfixProgram::kUndefinedMarker;
    }
    return std::isfinite(value) ? value : PostfixProgram::kUndefinedMarker;
}

std::string CurveVariables::NameWithoutValue(const PreparedExpression& prepared) const {
    const int32_t entry = prepared.EntryWithoutValue(table_.values);
    return entry < 0 ? std::string() : table_.names[static_cast<size_t>(entry)];
}

void CurveVariables::SetRunning(const CFunCurve& curve, float t) {
    if (curve.Form() == CurveForm::Parametric)
        Set(U, t);
    else if (curve.IsPolar())
        Set(A, t);
    else
        Set(X, t);
}

void CurveVariables::SetSecond(const CFunCurve& curve, float value) {
    if (curve.Form() == CurveForm::Parametric)
        Set(V, value);
    else if (curve.IsPolar())
        Set(R, value);
    else
        Set(Y, value);
}
