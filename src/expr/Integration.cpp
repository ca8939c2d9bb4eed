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
// magnitude and the point it sits at is integrable; else the integral has no value. Such are pieces
// too narrow for single precision (an end of sqr(x-1)) and end pieces whose halves reach the
// stretch next to the end where the evaluator fails.
constexpr double kUnrefinedAccuracy = 1e-3;

// A piece that cannot be halved with an error below this share of the magnitude is kept as it is.
constexpr double kNegligible = kAccuracy / kMaxPieces;

// The widest stretch without a value around a point where the evaluator's own thresholds fail: log
// fails for arguments up to 1e-5, a divisor below 1e-6. Stretches are searched from it.
constexpr double kEndWindow = 1.05e-5;

// Ranges narrower than this are not surveyed.
constexpr double kSurveyedWidth = 8 * kEndWindow;

// The error the pieces are refined to: the estimates fall short of the error by a small factor
// where the integrand turns sharply or has a logarithm's singularity.
constexpr double kAimedAccuracy = kAccuracy / 4;

// A piece whose error is above this share of its own magnitude once the integral meets its accuracy
// holds what is not smooth (a jump, a kink, an edge of the domain): it is halved on towards it, so
// that a stretch without a value there comes to light.
constexpr double kSuspect = 1e-4;

// Halvings spent on suspect pieces, at most.
constexpr int kHomingSplits = 600;

// Samples across a suspect piece that cannot be halved: every float in it, or evenly spaced.
constexpr int kDenseSamples = 256;

// Samples evenly spread over a range before it is integrated, and the first rung of the ladder of
// samples approaching each bound (quartering the distance down to rounding).
constexpr int kGridSamples = 64;

// The ladder's rungs come no closer to a bound than this share of the grid's spacing.
constexpr double kClosestRung = 1e-12;

// Failures within this many units of the last place of a bound are its rounding.
constexpr double kRoundingUlps = 8;

// Shells about a point whose integrals of the magnitude tell whether it is integrable; the last
// three must shrink towards 0 by at least this ratio, with a limit no larger than this share.
constexpr int kShells = 12;
constexpr double kSlowestShrink = 0.98;
constexpr double kLimitShare = 0.1;

// Ranges a range may be cut into at integrable points, at most.
constexpr int kMaxRanges = 64;

// Bisection steps that locate the edge of a stretch without a value: far below single precision.
constexpr int kEdgeSteps = 40;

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

// The weights that carry the values at the three outermost nodes on one side to the end of the piece
// (Lagrange's polynomial through them, at 1).
constexpr double Carry(double t, double u, double v) { return (1 - u) * (1 - v) / ((t - u) * (t - v)); }
constexpr std::array<double, 3> kCarry = {Carry(kKronrodNodes[0], kKronrodNodes[1], kKronrodNodes[2]),
                                          Carry(kKronrodNodes[1], kKronrodNodes[0], kKronrodNodes[2]),
                                          Carry(kKronrodNodes[2], kKronrodNodes[0], kKronrodNodes[1])};

// An integrand ready for sampling: its prepared form, the table entry of its running variable, the
// last abscissa where it had no value, and the lowest and highest abscissa where a sample failed
// outside the evaluator's own windows (a logarithm of 0 or less, a negative root) since that was
// last cleared.
struct Integrand {
    VariableTable vars;
    PreparedExpression prepared;
    int slot = -1;
    bool converted = false;
    std::optional<float> failedAt;
    double outsideLow = HUGE_VAL, outsideHigh = -HUGE_VAL;

    bool OutsideTheWindows() const { return outsideLow <= outsideHigh; }
    void ClearOutside() { outsideLow = HUGE_VAL, outsideHigh = -HUGE_VAL; }
};

// Failures of the evaluator's own thresholds near a point where the integrand has a value or a pole:
// a logarithm of a positive argument up to 1e-5, a divisor too near zero.
bool InAWindow(PostfixProgram::Outcome outcome) {
    return outcome == PostfixProgram::Outcome::LogWindow || outcome == PostfixProgram::Outcome::DivisionByZero;
}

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
    const PostfixProgram::Outcome outcome = f.prepared.Run(f.vars.values, false, result);
    if (outcome != PostfixProgram::Outcome::Value || result == kUndefined || !std::isfinite(result)) {
        f.failedAt = x;
        if (!InAWindow(outcome)) {
            f.outsideLow = std::min(f.outsideLow, double(x));
            f.outsideHigh = std::max(f.outsideHigh, double(x));
        }
        return std::nullopt;
    }
    return result;
}

bool Defined(Integrand& f, double x) { return Sample(f, static_cast<float>(x)).has_value(); }

// What single precision cannot tell from x: a few units of its last place.
double Rounding(double x) { return kRoundingUlps * FLT_EPSILON * std::max(std::fabs(x), double(FLT_MIN)); }

// A range integrated on its own, from < to.
struct Range {
    float from = 0, to = 0;
};

// A piece of a range with its integral, the error estimate and the integral of the magnitude;
// a leaf until it is halved or settled.
struct Piece {
    double from = 0, to = 0;
    double value = 0, error = 0, magnitude = 0;
    bool leaf = true;
};

// The abscissa in single precision, kept off the bounds of the range when rounding would put it there.
float Abscissa(double x, const Range& range) {
    const auto single = static_cast<float>(x);
    if (single <= range.from) return std::nextafter(range.from, range.to);
    if (single >= range.to) return std::nextafter(range.to, range.from);
    return single;
}

// The Kronrod estimate on [from, to] with its difference from the Gauss estimate as the error, or the
// abscissa of a sample that failed.
struct Estimate {
    std::optional<Piece> piece;
    float failedAt = 0;
};

// What the rule cannot see between an end of the piece and its outermost node (a jump there): the
// value at the end against the parabola through the three outermost nodes on its side, over the gap.
// Nothing at a bound of the range, which is never sampled, or where the end has no value.
double GapError(Integrand& f, double end, const double* outer, double gap, const Range& range) {
    if (end == range.from || end == range.to) return 0;
    const std::optional<float> failedBefore = f.failedAt;
    const std::optional<float> value = Sample(f, static_cast<float>(end));
    f.failedAt = failedBefore;  // an end without a value is no failure of the piece
    if (!value) return 0;
    const double expected = kCarry[0] * outer[0] + kCarry[1] * outer[1] + kCarry[2] * outer[2];
    return std::fabs(*value - expected) * gap;
}

Estimate Kronrod(Integrand& f, double from, double to, const Range& range) {
    const double centre = (from + to) / 2, half = (to - from) / 2;
    Piece piece{from, to};
    // The Gauss estimate, and the first moments about the centre by both rules: where the values are
    // symmetric about the centre but the function is not (the steps of a staircase falling between the
    // same nodes on either side) only the moments tell.
    double gauss = 0, kronrodMoment = 0, gaussMoment = 0;
    std::array<double, 6> outer{};  // the three outermost nodes' values: from's side, then to's
    for (size_t k = 0; k < kKronrodNodes.size(); ++k) {
        for (const double t : {-kKronrodNodes[k], kKronrodNodes[k]}) {
            const double x = centre + t * half;
            const float abscissa = Abscissa(x, range);
            const std::optional<float> value = Sample(f, abscissa);
            if (!value) return {std::nullopt, abscissa};
            if (k < 3) outer[k + (t > 0 ? 3 : 0)] = *value;
            piece.value += kKronrodWeights[k] * *value;
            piece.magnitude += kKronrodWeights[k] * std::fabs(*value);
            kronrodMoment += kKronrodWeights[k] * t * *value;
            if (k % 2 == 1) {
                gauss += kGaussWeights[k / 2] * *value;
                gaussMoment += kGaussWeights[k / 2] * t * *value;
            }
            if (t == 0) break;
        }
    }
    piece.value *= half;
    piece.magnitude *= half;
    const double gap = half * (1 - kKronrodNodes[0]);
    piece.error = std::fabs(piece.value - gauss * half) + std::fabs(kronrodMoment - gaussMoment) * half + GapError(f, from, &outer[0], gap, range) +
                  GapError(f, to, &outer[3], gap, range);
    return {piece, 0};
}

// True when single precision cannot place the nodes of the piece's halves apart.
bool TooNarrow(const Piece& p) {
    const double width = p.to - p.from;
    const double reach = std::max(std::fabs(p.from), std::fabs(p.to));
    return width <= 64 * FLT_EPSILON * reach || width < 1e-30;
}

// Where a piece that cannot be halved holds what keeps its error large: at the bound it touches, or
// within it.
double Singularity(const Piece& p, const Range& range) {
    if (p.from == range.from) return p.from;
    if (p.to == range.to) return p.to;
    return (p.from + p.to) / 2;
}

bool Suspect(const Piece& p) { return p.error > kSuspect * p.magnitude; }

// A sample across the piece without a value: every float in it, or evenly spaced where there are
// more than kDenseSamples.
std::optional<float> DenseFailure(Integrand& f, const Piece& p, const Range& range) {
    const double step = (p.to - p.from) / kDenseSamples;
    auto last = static_cast<float>(p.from);
    for (int k = 1; k < kDenseSamples; ++k) {
        float x = Abscissa(p.from + k * step, range);
        if (x <= last) x = std::nextafter(last, range.to);
        if (x >= p.to || x >= range.to) break;
        if (!Defined(f, x)) return x;
        last = x;
    }
    return std::nullopt;
}

// Whether the integrand's magnitude has a finite integral at p, judged from p's neighbourhood alone:
// the integrals over shells p ± [d/2, d] inside the range, d halving down to `inner`, must shrink
// towards 0 (log|x| and x^-0.9 do, 1/x and 1/x^2 do not, nor 1/x beside a large smooth part): the
// limit the last three point to is a small share of the last. Undecided where fewer than three
// shells fit in the range.
enum class Verdict { Integrable, Divergent, Undecided };

Verdict AtAPoint(Integrand& f, double p, double inner, const Range& range) {
    inner = std::max({inner, 64 * FLT_EPSILON * std::fabs(p), 1e-30});
    const double below = p - range.from, above = range.to - p;
    int shells = kShells;
    while (shells >= 3 && inner * std::ldexp(1.0, shells) > std::max(below, above)) --shells;
    if (shells < 3) return Verdict::Undecided;
    const double reach = inner * std::ldexp(1.0, shells);
    std::array<double, kShells> magnitudes{};
    for (int k = 0; k < shells; ++k) {
        const double d = reach * std::ldexp(1.0, -k);
        for (const double side : {-1.0, 1.0}) {
            if ((side < 0 ? below : above) < reach) continue;
            const double nearer = p + side * d / 2, farther = p + side * d;
            const Estimate shell = Kronrod(f, std::min(nearer, farther), std::max(nearer, farther), range);
            if (!shell.piece) return Verdict::Divergent;
            magnitudes[static_cast<size_t>(k)] += shell.piece->magnitude;
        }
    }
    // The last three shells: their differences shrink by a ratio.
    const auto at = [&](int back) { return magnitudes[static_cast<size_t>(shells - 1 - back)]; };
    const double s = at(0), later = at(1) - s, earlier = at(2) - at(1);
    if (s <= 0) return Verdict::Integrable;
    if (!(later > 0 && earlier > 0)) return Verdict::Divergent;
    const double ratio = later / earlier;
    if (ratio >= kSlowestShrink) return Verdict::Divergent;
    const double limit = s - later * ratio / (1 - ratio);
    return limit <= kLimitShare * s ? Verdict::Integrable : Verdict::Divergent;
}

// The edge between a point without a value and one with a value, by bisection: the last point
// without one seen.
double Edge(Integrand& f, double undefinedAt, double definedAt) {
    for (int k = 0; k < kEdgeSteps; ++k) {
        const double middle = (undefinedAt + definedAt) / 2;
        if (static_cast<float>(middle) == static_cast<float>(undefinedAt) ||
            static_cast<float>(middle) == static_cast<float>(definedAt))
            break;
        (Defined(f, middle) ? definedAt : undefinedAt) = middle;
    }
    return undefinedAt;
}

// How far the stretch without a value around x reaches towards the bound `end` (stepping by
// doubling distances): the edge, or nothing when it reaches the bound, after a sample close to it.
std::optional<double> StretchEdge(Integrand& f, double x, double end) {
    const double direction = end > x ? 1 : -1;
    for (double step = kEndWindow / 16;; step *= 2) {
        const double probe = x + direction * step;
        if ((end - probe) * direction <= 0) {
            Defined(f, end + (x - end) / 1024);
            return std::nullopt;
        }
        if (Defined(f, probe)) return Edge(f, x, probe);
    }
}

// What one range gives: a value, no value, or the point it must be cut at.
struct Outcome {
    enum class Kind { Value, Undefined, CutAt } kind = Kind::Undefined;
    double number = 0;     // the value, or the cut
    double magnitude = 0;  // the integral of the magnitude as far as it was estimated
};

Outcome Undefined() { return {Outcome::Kind::Undefined, 0, 0}; }

// Judges the stretch without a value around the sample x. Where only the evaluator's thresholds
// failed in it (or a single point, rounding aside) and the magnitude's integral shrinks about it:
// inside the range the range is cut at its middle, at a bound the piece that holds it keeps its
// estimate when that is accurate enough. Any other stretch leaves the integral without a value.
enum class Judgement { Undefined, KeepPiece, Cut };

Judgement JudgeStretch(Integrand& f, float x, const Range& range, double& cut) {
    // The probes around x tell; x itself may be the very zero of a logarithm's argument.
    f.ClearOutside();
    const std::optional<double> toFrom = StretchEdge(f, x, range.from);
    const std::optional<double> toTo = StretchEdge(f, x, range.to);
    if (!toFrom && !toTo) return Judgement::Undefined;
    const double low = f.outsideLow, high = f.outsideHigh;
    if (!toFrom || !toTo) {
        const double end = toFrom ? range.to : range.from;
        const bool rounding = std::fabs(low - end) <= Rounding(end) && std::fabs(high - end) <= Rounding(end);
        if (f.OutsideTheWindows() && !rounding) return Judgement::Undefined;
        const double edge = toFrom ? *toFrom : *toTo;
        const bool integrable = AtAPoint(f, end, 2 * std::fabs(edge - end), range) != Verdict::Divergent;
        return integrable ? Judgement::KeepPiece : Judgement::Undefined;
    }
    if (f.OutsideTheWindows() && high - low > Rounding(x)) return Judgement::Undefined;
    cut = (*toFrom + *toTo) / 2;
    return AtAPoint(f, cut, *toTo - *toFrom, range) != Verdict::Divergent ? Judgement::Cut : Judgement::Undefined;
}

// The pieces of one range: every piece made, a heap of leaves by error, the leaves that looked
// suspect, and the sums over the leaves and the settled pieces.
class Pieces {
public:
    explicit Pieces(const Piece& whole) : all_{whole}, byError_{0}, error_(whole.error), magnitude_(whole.magnitude) {}

    double Error() const { return error_; }
    double Magnitude() const { return magnitude_; }
    int Count() const { return static_cast<int>(all_.size() + 1) / 2; }
    const Piece& operator[](size_t k) const { return all_[k]; }

    // The leaf with the largest error, taken out of the heap.
    std::optional<size_t> TakeWorst() {
        while (!byError_.empty()) {
            std::pop_heap(byError_.begin(), byError_.end(), LargerError{&all_});
            const size_t k = byError_.back();
            byError_.pop_back();
            if (all_[k].leaf) return k;
        }
        return std::nullopt;
    }
    // A suspect leaf.
    std::optional<size_t> TakeSuspect() {
        while (!suspect_.empty()) {
            const size_t k = suspect_.back();
            suspect_.pop_back();
            if (all_[k].leaf) return k;
        }
        return std::nullopt;
    }
    // A piece's halves in place of the piece. Each half's error is its own estimate or half the
    // difference between the piece's estimate and theirs, whichever is larger: the rule's estimate
    // alone misjudges a sharp turn, and estimates that cancel about an odd pole.
    void Split(size_t k, Piece left, Piece right) {
        const Piece piece = all_[k];
        all_[k].leaf = false;
        const double difference = std::fabs(piece.value - left.value - right.value);
        left.error = std::max(left.error, difference / 2);
        right.error = std::max(right.error, difference / 2);
        error_ += left.error + right.error - piece.error;
        magnitude_ += left.magnitude + right.magnitude - piece.magnitude;
        for (const Piece& half : {left, right}) {
            all_.push_back(half);
            byError_.push_back(all_.size() - 1);
            std::push_heap(byError_.begin(), byError_.end(), LargerError{&all_});
            if (Suspect(half)) suspect_.push_back(all_.size() - 1);
        }
    }
    // The piece's estimate kept as it is.
    void Settle(size_t k) {
        all_[k].leaf = false;
        error_ -= all_[k].error;
        settledValue_ += all_[k].value;
    }
    // Every suspect leaf, once the accuracy is met.
    void GatherSuspects() {
        suspect_.clear();
        for (size_t k = 0; k < all_.size(); ++k)
            if (all_[k].leaf && Suspect(all_[k])) suspect_.push_back(k);
    }
    double Value() const {
        double value = settledValue_;
        for (const Piece& p : all_)
            if (p.leaf) value += p.value;
        return value;
    }

private:
    struct LargerError {
        const std::vector<Piece>* all;
        bool operator()(size_t a, size_t b) const { return (*all)[a].error < (*all)[b].error; }
    };
    std::vector<Piece> all_;
    std::vector<size_t> byError_, suspect_;
    double error_ = 0, magnitude_ = 0, settledValue_ = 0;
};

// The integral over one range, refined where the error is largest until it meets the aimed accuracy
// (once the accuracy is met, by a bounded number of pieces more: rounding in the samples may keep
// it above the aim for ever), then along suspect pieces towards what is not smooth in them. The
// whole range's estimate is never kept: it is halved first, so that an estimate is always checked
// against its halves. A number comes out only with its error within the accuracy.
// scale: the integral of the magnitude over the whole range the range was cut from, as far as known.
Outcome Adaptive(Integrand& f, const Range& range, double scale) {
    const Estimate whole = Kronrod(f, range.from, range.to, range);
    if (!whole.piece) {
        double cut = 0;
        if (JudgeStretch(f, whole.failedAt, range, cut) == Judgement::Cut) return {Outcome::Kind::CutAt, cut, 0};
        return Undefined();
    }
    Pieces pieces(*whole.piece);
    const auto bound = [&] { return std::max(pieces.Magnitude(), scale); };
    int mostPieces = 0, homing = 0;
    bool gathered = false;
    for (;;) {
        const bool accurate = pieces.Count() > 1 && pieces.Error() <= kAccuracy * pieces.Magnitude();
        if (accurate && mostPieces == 0) mostPieces = std::min(kMaxPieces, 2 * pieces.Count() + 4);
        const bool refine = pieces.Count() == 1 || (pieces.Error() > kAimedAccuracy * pieces.Magnitude() &&
                                                    pieces.Count() < (accurate ? mostPieces : kMaxPieces));
        std::optional<size_t> next = refine ? pieces.TakeWorst() : std::nullopt;
        if (!next && accurate && homing < kHomingSplits) {
            if (!gathered) pieces.GatherSuspects();
            gathered = true;
            next = pieces.TakeSuspect();
            if (next) ++homing;
        }
        if (!next) break;
        const Piece worst = pieces[*next];
        std::optional<float> failedAt;
        if (TooNarrow(worst)) {
            if (Suspect(worst)) failedAt = DenseFailure(f, worst, range);
            if (!failedAt) {
                if (worst.error > kNegligible * bound() &&
                    (worst.error > kUnrefinedAccuracy * bound() ||
                     AtAPoint(f, Singularity(worst, range), 64 * (worst.to - worst.from), range) == Verdict::Divergent))
                    return Undefined();
                pieces.Settle(*next);
                continue;
            }
        } else {
            const double middle = (worst.from + worst.to) / 2;
            const Estimate left = Kronrod(f, worst.from, middle, range);
            const Estimate right = left.piece ? Kronrod(f, middle, worst.to, range) : Estimate{};
            if (left.piece && right.piece) {
                pieces.Split(*next, *left.piece, *right.piece);
                continue;
            }
            failedAt = left.piece ? right.failedAt : left.failedAt;
        }
        double cut = 0;
        switch (JudgeStretch(f, *failedAt, range, cut)) {
        case Judgement::Cut: return {Outcome::Kind::CutAt, cut, pieces.Magnitude()};
        case Judgement::KeepPiece:
            if (pieces.Count() == 1 || worst.error > kUnrefinedAccuracy * bound()) return Undefined();
            pieces.Settle(*next);
            continue;
        case Judgement::Undefined: return Undefined();
        }
    }
    if (!(pieces.Error() <= kAccuracy * pieces.Magnitude())) return Undefined();
    return {Outcome::Kind::Value, pieces.Value(), pieces.Magnitude()};
}

// Samples before the range is integrated, where the nodes may never fall: a ladder approaching each
// bound (a short stretch without a value there) and an even grid over the range (a stretch inside
// it that the integrand's values beside it do not betray). A sample without a value is judged as
// where a node failed.
std::optional<Outcome> Survey(Integrand& f, const Range& range) {
    const double width = double(range.to) - range.from;
    if (width <= kSurveyedWidth) return std::nullopt;
    const double spacing = width / kGridSamples;
    const auto judge = [&](double x) -> std::optional<Outcome> {
        double cut = 0;
        switch (JudgeStretch(f, static_cast<float>(x), range, cut)) {
        case Judgement::Cut: return Outcome{Outcome::Kind::CutAt, cut, 0};
        case Judgement::KeepPiece: return std::nullopt;  // the end piece is judged when its halves fail
        case Judgement::Undefined: return Undefined();
        }
        return Undefined();
    };
    for (const double side : {1.0, -1.0}) {
        const double bound = side > 0 ? range.from : range.to;
        const double closest = std::max(Rounding(bound), spacing * kClosestRung);
        for (double d = spacing / 2; d > closest; d /= 4) {
            const float x = Abscissa(bound + side * d, range);
            if (Defined(f, x)) continue;
            if (std::optional<Outcome> judged = judge(x)) return judged;
            break;
        }
    }
    for (int k = 0; k < kGridSamples; ++k) {
        const float x = Abscissa(range.from + (k + 0.5) * spacing, range);
        if (Defined(f, x)) continue;
        if (std::optional<Outcome> judged = judge(x)) return judged;
    }
    return std::nullopt;
}

// The integral from lower to upper (lower < upper), cut at the integrable points where the
// integrand has no value.
float Forward(Integrand& f, float lower, float upper) {
    std::vector<Range> ranges = {{lower, upper}};
    double total = 0, scale = 0;
    int made = 1;
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        const std::optional<Outcome> surveyed = Survey(f, range);
        const Outcome outcome = surveyed ? *surveyed : Adaptive(f, range, scale);
        scale = std::max(scale, outcome.magnitude);
        if (outcome.kind == Outcome::Kind::Undefined) return kUndefined;
        if (outcome.kind == Outcome::Kind::Value) {
            total += outcome.number;
            continue;
        }
        const auto cut = static_cast<float>(outcome.number);
        const bool inside = range.from < cut && cut < range.to;
        if (!inside || ++made > kMaxRanges) return kUndefined;
        ranges.push_back({range.from, cut});
        ranges.push_back({cut, range.to});
    }
    if (!(std::fabs(total) <= FLT_MAX)) return kUndefined;
    return static_cast<float>(total);
}

// The integral from lower to upper: exchanged bounds give the integral the other way, negated.
float Integral(Integrand& f, float lower, float upper) {
    if (lower < upper) return Forward(f, lower, upper);
    const float forward = Forward(f, upper, lower);
    return forward == kUndefined ? kUndefined : -forward;
}

}  // namespace

float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    if (f.slot < 0 || sngLower == sngUpper) return 0;
    const float integral = Integral(f, sngLower, sngUpper);
    // Without a value because of a failing sample: its message, once, when messages are on.
    if (integral == kUndefined && f.failedAt) {
        f.vars.values[static_cast<size_t>(f.slot)] = *f.failedAt;
        float ignored = 0;
        f.prepared.Evaluate(f.vars.values, false, ignored);
    }
    return integral;
}

float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    return Sample(f, sngX).value_or(kUndefined);
}

}  // namespace Integration
