// Trapezoid integration of an expression text, converted and prepared once and evaluated per sample.
#include "expr/Integration.h"

#include "expr/Expression.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace Integration {

namespace {

// Estimates this close relative to their size are as equal as single precision can tell.
constexpr float kResolution = 1e-6f;

// An integrand ready for sampling: its prepared form and the table entry of its running variable.
struct Integrand {
    VariableTable vars;
    PreparedExpression prepared;
    int slot = -1;
    bool converted = false;
};

// The running variable of the kind first (X for 1, A for 2), then the document's variables, then the
// other names of U, V, X, Y, A, R at 0: only the running variable hides a document variable.
VariableTable IntegrandTable(int32_t kind, const VariableTable& documentVariables) {
    const char* running = kind == 2 ? "A" : "X";
    VariableTable table;
    table.Add(running, 0);
    const size_t count = std::min(documentVariables.names.size(), documentVariables.values.size());
    for (size_t k = 0; k < count; ++k) table.Add(documentVariables.names[k], documentVariables.values[k]);
    for (const char* name : {"U", "V", "X", "Y", "A", "R"}) {
        if (std::string_view(name) != running) table.Add(name, 0);
    }
    return table;
}

void Prepare(Integrand& f, const std::string& expression, int32_t kind, const VariableTable& documentVariables) {
    f.vars = IntegrandTable(kind, documentVariables);
    f.slot = (kind == 1 || kind == 2) ? 0 : -1;
    Expression evaluator;
    std::string postfix;
    f.converted = evaluator.InfixToPostfix(expression, f.vars, postfix) == 0;
    if (f.converted) f.prepared = evaluator.Prepare(postfix, f.vars);
}

// The integrand at x; nothing when the evaluation failed or left the single range.
std::optional<float> Sample(Integrand& f, float x) {
    if (f.slot < 0) return 0.0f;
    f.vars.values[static_cast<size_t>(f.slot)] = x;
    float result = 0;
    if (!f.prepared.Evaluate(f.vars.values, false, result)) return std::nullopt;
    if (result == kUndefined || !std::isfinite(result)) return std::nullopt;
    return result;
}

// Sum of the integrand at the midpoints of n panels of width h from lower on.
std::optional<float> MidpointSum(Integrand& f, float lower, float h, int32_t n) {
    float sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        const std::optional<float> value = Sample(f, (static_cast<float>(i) + 0.5f) * h + lower);
        if (!value) return std::nullopt;
        sum = sum + *value;
    }
    return sum;
}

float Trapezoid(Integrand& f, float lower, float upper, float tolerance) {
    const std::optional<float> fa = Sample(f, lower);
    if (!fa) return kUndefined;
    const std::optional<float> fb = Sample(f, upper);
    if (!fb) return kUndefined;
    float h = upper - lower;
    int32_t n = 1;
    float estimate = (*fb + *fa) * h / 2;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        const std::optional<float> sum = MidpointSum(f, lower, h, n);
        if (!sum) return kUndefined;
        const float next = (h * *sum + estimate) / 2;
        const float difference = std::fabs(estimate - next);
        estimate = next;
        h = h / 2;
        n = 2 * n;
        if (!std::isfinite(estimate)) return kUndefined;
        if (difference < tolerance || difference <= std::fabs(estimate) * kResolution) break;
    }
    return estimate;
}

}  // namespace

float Integrate(float sngLower, float sngUpper, float sngTolerance, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    return Trapezoid(f, sngLower, sngUpper, sngTolerance);
}

float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    return Sample(f, sngX).value_or(kUndefined);
}

}  // namespace Integration
