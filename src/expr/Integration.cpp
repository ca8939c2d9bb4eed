// Adaptive Gauss-Kronrod integration of an expression text, converted and prepared once and
// evaluated per sample.
#include "expr/Integration.h"

#include "expr/Expression.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Integration {

namespace {

// A piece that cannot be halved keeps its estimate when its error stays below this share of the
// magnitude; above it the integral has no value (a pole, a divergent end). Such are pieces too
// narrow for single precision (an end of sqr(x-1)) and end pieces whose halves reach where the
// integrand fails (log x fails below 1e-5).
constexpr double kUnrefinedAccuracy = 1e-4;

// An end piece may stop short of where the integrand fails only when it is this share of the range
// or less: an integrand undefined on a wider part of the range has no integral.
constexpr double kEndPieceShare = 1e-2;

// Abscissas of the 15-point Kronrod rule on [-1, 1] from the outside in (the odd ones are the 7-point
// Gauss rule's), and the weights of both; the middle node is 0.
constexpr std::array<double, 8> kKronrodNodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
    0.741531185599394439863864773280788, 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kKronrodWeights = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr std::array<double, 4> kGaussWeights = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                                 0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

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

// A piece of the range with its integral, the error estimate and the integral of the magnitude.
struct Piece {
    double from = 0, to = 0;
    double value = 0, error = 0, magnitude = 0;
};

bool LargerError(const Piece& a, const Piece& b) { return a.error < b.error; }

// The abscissa in single precision, kept off the bounds of the range when rounding would put it there.
float Abscissa(double x, float lower, float upper) {
    const auto single = static_cast<float>(x);
    if (single == lower) return std::nextafter(lower, upper);
    if (single == upper) return std::nextafter(upper, lower);
    return single;
}

// The Kronrod estimate on [from, to], its difference from the Gauss estimate as the error; nothing
// when a sample fails.
std::optional<Piece> Kronrod(Integrand& f, double from, double to, float lower, float upper) {
    const double centre = (from + to) / 2, half = (to - from) / 2;
    Piece piece{from, to, 0, 0, 0};
    double gauss = 0;
    for (size_t k = 0; k < kKronrodNodes.size(); ++k) {
        const double offset = half * kKronrodNodes[k];
        for (const double x : {centre - offset, centre + offset}) {
            const std::optional<float> value = Sample(f, Abscissa(x, lower, upper));
            if (!value) return std::nullopt;
            piece.value += kKronrodWeights[k] * *value;
            piece.magnitude += kKronrodWeights[k] * std::fabs(*value);
            if (k % 2 == 1) gauss += kGaussWeights[k / 2] * *value;
            if (offset == 0) break;
        }
    }
    piece.value *= half;
    piece.magnitude *= std::fabs(half);
    piece.error = std::fabs(piece.value - gauss * half);
    return piece;
}

// True when single precision cannot place the nodes of the piece's halves apart.
bool TooNarrow(const Piece& p) {
    const double width = std::fabs(p.to - p.from);
    const double reach = std::max(std::fabs(p.from), std::fabs(p.to));
    return width <= 64 * FLT_EPSILON * reach || width < 1e-30;
}

float Adaptive(Integrand& f, float lower, float upper) {
    std::optional<Piece> whole = Kronrod(f, lower, upper, lower, upper);
    if (!whole) return kUndefined;
    std::vector<Piece> open = {*whole};  // a heap by error
    double error = whole->error, magnitude = whole->magnitude, settledValue = 0;
    const double range = std::fabs(double(upper) - lower);
    // A piece that is not halved: its estimate is kept, or the integral has no value.
    const auto settle = [&](const Piece& p) {
        if (p.error > kUnrefinedAccuracy * magnitude) return false;
        settledValue += p.value;
        return true;
    };
    int pieces = 1;
    while (!open.empty() && error > kAccuracy * magnitude && pieces < kMaxPieces) {
        std::pop_heap(open.begin(), open.end(), LargerError);
        const Piece worst = open.back();
        open.pop_back();
        error -= worst.error;
        if (TooNarrow(worst)) {
            if (!settle(worst)) return kUndefined;
            continue;
        }
        const double middle = (worst.from + worst.to) / 2;
        const std::optional<Piece> left = Kronrod(f, worst.from, middle, lower, upper);
        const std::optional<Piece> right = Kronrod(f, middle, worst.to, lower, upper);
        if (!left || !right) {
            const bool endPiece = worst.from == lower || worst.to == upper;
            if (!endPiece || std::fabs(worst.to - worst.from) > kEndPieceShare * range || !settle(worst))
                return kUndefined;
            continue;
        }
        for (const Piece& half : {*left, *right}) {
            error += half.error;
            open.push_back(half);
            std::push_heap(open.begin(), open.end(), LargerError);
        }
        magnitude += left->magnitude + right->magnitude - worst.magnitude;
        ++pieces;
    }
    double value = settledValue;
    for (const Piece& p : open) value += p.value;
    if (std::fabs(value) > FLT_MAX) return kUndefined;
    return static_cast<float>(value);
}

}  // namespace

float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    if (f.slot < 0 || sngLower == sngUpper) return 0;
    return Adaptive(f, sngLower, sngUpper);
}

float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    return Sample(f, sngX).value_or(kUndefined);
}

}  // namespace Integration
