// Adaptive Gauss-Kronrod integration of one stretch, and the settling of pieces it cannot halve.
#include "expr/IntegrationAdaptive.h"

#include "expr/IntegrationEndFit.h"
#include "expr/IntegrationPieces.h"
#include "expr/IntegrationPoints.h"
#include "expr/IntegrationReciprocalFit.h"
#include "expr/IntegrationRule.h"
#include "expr/Integration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace Integration::detail {

namespace {

// Samples across a suspect piece that cannot be halved: every float in it, or evenly spaced.
constexpr int kDenseSamples = 256;

// Into f.batchAt, the floats at samples - 1 even steps across (from, to), each above the one before (the
// first above last) and below to and the range's end: every float where fewer.
void SpreadFloats(Integrand& f, double from, double to, int samples, float last, const Range& range) {
    const double step = (to - from) / samples;
    f.batchAt.clear();
    for (int k = 1; k < samples; ++k) {
        float x = Abscissa(from + k * step, range);
        if (x <= last) x = NextFloat(last, range.to);
        if (x >= to || x >= range.to) break;
        f.batchAt.push_back(x);
        last = x;
    }
}

// A sample across the piece without a value (kDenseSamples of them, or every float where fewer).
std::optional<float> DenseFailure(Integrand& f, const Piece& p, const Range& range) {
    const DenseSearch search{range.from, range.to, p.from, p.to};
    if (f.denseSearches.contains(search)) return std::nullopt;
    SpreadFloats(f, p.from, p.to, kDenseSamples, static_cast<float>(p.from), range);
    const size_t failed = SampleBatch(f, true);
    if (failed < f.batchAt.size()) return f.batchAt[failed];
    f.denseSearches.insert(search);
    return std::nullopt;
}

// The first pieces of a range, meeting at its joints, or the abscissa of a failed sample. Pieces of the range it was
// cut from, between its outer joints, are kept unless they or a neighbour are suspect (features not reached yet).
std::optional<std::vector<Piece>> FirstPieces(Integrand& f, const Range& range, float& failedAt) {
    const std::vector<Piece>& all = range.made;
    const auto smooth = [&](size_t k) { return k >= all.size() || !Suspect(all[k]); };  // none beyond either end
    std::vector<Piece> made;
    for (size_t k = 0; k < all.size() && !range.joints.empty(); ++k)
        if (all[k].from >= range.joints.front() && all[k].to <= range.joints.back() && smooth(k - 1) && smooth(k) && smooth(k + 1))
            made.push_back(all[k]);
    std::vector<double> ends = {range.from, range.to};
    for (const Piece& piece : made) ends.insert(ends.end(), {piece.from, piece.to});
    // The joints, but those inside a piece taken.
    size_t m = 0;
    for (const float joint : range.joints) {
        while (m < made.size() && made[m].to <= joint) ++m;
        if (m == made.size() || joint <= made[m].from) ends.push_back(joint);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::vector<Piece> first;
    m = 0;
    for (size_t k = 0, j = 0; k + 1 < ends.size(); k = j) {
        while (j + 1 < ends.size() && (m == made.size() || made[m].from != ends[j])) ++j;
        for (const Estimate& estimate : j > k ? KronrodRow(f, std::span(ends).subspan(k, j - k + 1), range) : std::vector<Estimate>{}) {
            if (!estimate.piece) {
                failedAt = estimate.failedAt;
                return std::nullopt;
            }
            first.push_back(*estimate.piece);
        }
        if (j + 1 < ends.size()) first.push_back(made[m++]), ++j;
    }
    return first;
}

// Where |f| is largest among samples over [from, to], or the point where one failed; inside: not first or last.
struct Scan {
    float at = 0;
    bool failed = false, inside = false;
};

Scan ScanPeak(Integrand& f, double from, double to, int samples, const Range& range) {
    // The floats above from: the one from rounds up to lies inside too.
    auto last = static_cast<float>(from);
    if (double(last) > from) last = NextFloat(last, -HUGE_VALF);
    SpreadFloats(f, from, to, samples, last, range);
    const size_t failed = SampleBatch(f, true);
    if (failed < f.batchAt.size()) return {f.batchAt[failed], true, true};
    if (f.batchAt.empty()) return {Abscissa((from + to) / 2, range)};
    const auto smaller = [](float a, float b) { return std::fabs(a) < std::fabs(b); };
    const auto values = f.batchValues.begin();
    const auto at = size_t(std::max_element(values, values + f.batchAt.size(), smaller) - values);
    return {f.batchAt[at], false, at > 0 && at + 1 < f.batchAt.size()};
}

// Samples of each closer look at a peak.
constexpr int kZoomSamples = 16;

// Where |f| is largest near the piece, or has no value: kDenseSamples over it and as far again either side (the point
// may lie beyond it), then closer looks down to every float. inside: the first look's (|f| may grow past its ends).
Scan Peak(Integrand& f, const Piece& p, const Range& range) {
    const double from = std::max(double(range.from), 2 * p.from - p.to), to = std::min(double(range.to), 2 * p.to - p.from);
    double step = (to - from) / kDenseSamples;
    Scan scan = ScanPeak(f, from, to, kDenseSamples, range);
    const bool inside = scan.inside;
    while (inside && !scan.failed && step > Ulp(scan.at)) {
        const double low = std::max(double(range.from), scan.at - step), high = std::min(double(range.to), scan.at + step);
        step = (high - low) / kZoomSamples;
        const Scan closer = ScanPeak(f, low, high, kZoomSamples, range);
        if (!closer.inside && !closer.failed) break;
        scan = closer;
    }
    scan.inside = inside;
    return scan;
}

// How far the rule's error estimate may fall short where the integrand turns sharply or is singular at an end.
constexpr double kEstimateShortfall = 4;

// A checked every-float estimate (its error a few times what it is off by beside a pole a few dozen
// floats away) is taken within this many times the accuracy.
constexpr double kCheckedEveryFloat = 2;

// The largest error, as a share of the magnitude, of any number that comes out, whatever the samples'
// rounding: a piece that cannot be halved keeps its estimate only within it.
constexpr double kUnrefinedAccuracy = 1e-3;

// Runs of kEveryFloatMost floats a piece kept at its floor is measured on, at most; more for one
// without a feature whose error alone spoils the whole (beside a pole a few thousand floats beyond a bound).
constexpr double kEveryFloatRuns = 32;
constexpr double kSpoilingEveryFloatRuns = 128;

// A piece that cannot be halved with an error below this share of the magnitude is kept as it is.
constexpr double kNegligible = kAccuracy / kMaxPieces;

// A piece kept at its floor may spend one in kFloorShares of the error allowed beyond the accuracy.
constexpr double kFloorShares = 16;

// A range holding fewer floats than this cannot show how |f| grows towards its bounds.
constexpr size_t kFewestJudged = 16;

// Whether x lies within the rounding of an end of the range: a point there is the end's.
bool AtAnEnd(double x, const Range& range) {
    return x - range.from <= Rounding(range.from) || range.to - x <= Rounding(range.to);
}

// What settling a piece comes to: not yet (it is halved), settled, a cut first (at cut), or no value.
enum class Settling { No, Settled, Cut, Undefined };

// The side (+1 the lower bound) of a bound the piece touches with nodes sharing floats where the
// nearest floats show a singular point: the rule cannot see what lies between them and the point.
std::optional<double> UnseenEnd(Integrand& f, const Piece& piece, const Range& range) {
    if (NodesApart(piece, range)) return std::nullopt;
    for (const double side : {1.0, -1.0}) {
        const bool touches = side > 0 ? piece.from == range.from : piece.to == range.to;
        if (touches && PointWithinFloats(f, side, range)) return side;
    }
    return std::nullopt;
}

// Another point beside the bound on the side given (PointBesideBound), which a fit at the bound would
// take for its own: its stretch without a value judged, or a cut where |f| grows towards it; or none.
Settling JudgeBeside(Integrand& f, double side, const Range& range, double& cut) {
    const std::optional<float> x = PointBesideBound(f, side, range);
    if (!x) return Settling::Settled;
    if (!Defined(f, *x)) {
        const Judgement judged = JudgeStretch(f, *x, range, cut);
        if (judged == Judgement::Undefined) return Settling::Undefined;
        return judged == Judgement::Cut ? Settling::Cut : Settling::Settled;
    }
    switch (AtASingle(f, *x, range)) {
    case Verdict::Singular: cut = *x; return Settling::Cut;
    case Verdict::Divergent: return Settling::Undefined;
    default: return Settling::Settled;
    }
}

// Nearest floats' differences growing by less than this towards a bound (a power of 0.2) show a point
// so weak that nodes sharing floats beside it miss little more than the float they do not reach.
constexpr double kWeakPointRatio = 1.15;

// Whether the rule's estimate at a bound with a weak point meets the accuracy, with |f| over the float its nodes miss.
bool WeakPointSeen(Integrand& f, double side, const Range& range, double error, double bound) {
    const float end = side > 0 ? range.from : range.to;
    const std::optional<float> beside = Sample(f, NextFloat(end, side > 0 ? range.to : range.from));
    return beside && error + Ulp(end) * std::fabs(*beside) <= kAccuracy * bound &&
           !PointWithinFloats(f, side, range, 1, kWeakPointRatio);
}

// A piece at a bound its nodes cannot see up to (UnseenEnd) takes the fit up to it within kUnrefinedAccuracy,
// counting what its point's place leaves open (no value where that alone exceeds it); else the rule's estimate
// where its error allows and the nearest floats place no point: where the integrand's own arithmetic rounds
// them (a pole a few dozen floats beyond shows as one), show none twice as far, or a weak one.
Settling SettleUnseen(Integrand& f, Pieces& pieces, size_t k, double side, const Range& range, double bound) {
    const Piece piece = pieces[k];
    EndNotes notes;
    const bool smallerPart = bound > pieces.Magnitude();
    const std::optional<Piece> fit =
        EndShells(f, side, piece.to - piece.from, side > 0 ? range.from : range.to, range, smallerPart, &notes);
    if (fit && fit->error + notes.placeOpen <= kUnrefinedAccuracy * bound) {
        pieces.SettleByFit(k, fit->value, fit->error + notes.placeOpen, notes.beyond);
        return Settling::Settled;
    }
    if (notes.placeOpen > kUnrefinedAccuracy * bound) return Settling::Undefined;
    const bool ruleStands = piece.error <= kUnrefinedAccuracy * bound &&
                            (FloatsRounded(f, side, range) || !PointWithinFloats(f, side, range, 2) ||
                             WeakPointSeen(f, side, range, piece.error, bound));
    if (!ruleStands) return Settling::Undefined;
    pieces.Settle(k, piece.value, piece.error);
    return Settling::Settled;
}

// The verdict on |f| towards a bound. Growing as 1/d from the distances it is measured at, |f| may
// still have its pole a few floats beyond the bound, which the nearest floats show: integrable.
Verdict AtABound(Integrand& f, double side, const Range& range) {
    const Verdict verdict = AtAPoint(f, side > 0 ? range.from : range.to, 0, range);
    return verdict == Verdict::Divergent && SimplePoleBeyond(f, side, range) ? Verdict::Singular : verdict;
}

bool Grows(Verdict verdict) { return verdict == Verdict::Singular || verdict == Verdict::Divergent; }

// A piece that is not halved further: single precision cannot, or its error is its samples' rounding. Where its error
// is not negligible, the point it holds (the bound it touches, or its middle) must be integrable, and one single
// precision cannot halve must be within kUnrefinedAccuracy unless its error is that rounding (inside the range, the
// range is cut where |f| is largest instead). At a bound it takes the fit up to it if that errs less.
Settling SettleUnhalved(Integrand& f, Pieces& pieces, size_t k, const Range& range, double bound, bool everyFloat,
                        double& cut) {
    const Piece piece = pieces[k];
    if (const std::optional<double> side = UnseenEnd(f, piece, range))
        return SettleUnseen(f, pieces, k, *side, range, bound);
    double value = piece.value, error = piece.error;
    // The piece measured on every float (in runs): taken where it refines the rule's estimate without
    // contradicting it beyond the rule's floor (its nodes' rounding); checked (nodes sharing floats at a
    // bound, before |f| there is judged) only within kCheckedEveryFloat times the accuracy, else the error
    // is at least their difference; unchecked, less sure and agreeing within both errors: their overlap.
    const auto measureEveryFloat = [&](double runs, bool checked, Differences differences) {
        const std::optional<Piece> dense = EveryFloatInRuns(f, piece.from, piece.to, range, runs, differences);
        if (!dense) return;
        const double apart = std::fabs(dense->value - value);
        if (dense->error < error && (!checked || dense->error <= kCheckedEveryFloat * kAccuracy * bound) &&
            apart <= kEstimateShortfall * std::max(error, piece.floor) + dense->error) {
            value = dense->value, error = dense->error;
        } else if (checked) {
            error = std::max(error, apart);
        } else if (apart <= error + dense->error) {
            const double low = std::max(value - error, dense->value - dense->error);
            const double high = std::min(value + error, dense->value + dense->error);
            value = (low + high) / 2, error = (high - low) / 2;
        }
    };
    // Measured so where its nodes share floats: at a bound, and between the bounds where a fit at a bound asks for it.
    // Also a piece kept at a floor that could spoil the whole, where the nearest floats show a smooth curve at its
    // bounds: its nodes' rounding, a good share of their distance to a pole a few dozen floats beyond a bound, moves
    // the value more than the rule's estimate sees. Without a feature, the every-float differences are that rounding.
    const bool between = piece.from > range.from && piece.to < range.to;
    const bool spoiling = !Suspect(piece) && error > kAccuracy * bound;
    if (TooNarrow(piece) && (between ? everyFloat : !NodesApart(piece, range)))
        measureEveryFloat(1, !between, Differences::Feature);
    else if (error < piece.floor && piece.floor > kAccuracy * bound &&
             !(piece.from == range.from && PointWithinFloats(f, 1, range, 1, kSmoothFloatsRatio)) &&
             !(piece.to == range.to && PointWithinFloats(f, -1, range, 1, kSmoothFloatsRatio)))
        measureEveryFloat(spoiling ? kSpoilingEveryFloatRuns : kEveryFloatRuns, false,
                          spoiling ? Differences::Rounding : Differences::Feature);
    if (error > kNegligible * bound && Suspect(piece)) {
        const double at = piece.from == range.from ? piece.from : piece.to == range.to ? piece.to : (piece.from + piece.to) / 2;
        const double width = piece.to - piece.from;
        const bool atBound = at == range.from || at == range.to;
        bool drifting = false;
        // At a bound the growth is measured as close as single precision allows: a pole just outside shows there as the
        // smooth part it is. Also judged: a piece at its floor whose floor times kEstimateShortfall exceeds the whole's
        // accuracy (a point between floats beside it, a zero of sin(3x), steepens the slopes its floor comes from).
        const bool judged = atBound || TooNarrow(piece) ||
                            (error <= piece.floor && kEstimateShortfall * piece.floor > kAccuracy * bound);
        const Verdict verdict = !judged ? Verdict::Undecided
                                : atBound ? AtABound(f, at == range.from ? 1 : -1, range)
                                          : AtAPoint(f, at, 4 * width, range);
        if (verdict == Verdict::Divergent && atBound) return Settling::Undefined;
        // Too few floats inside the bound to tell how |f| grows there, nor what lies before the nearest.
        if (verdict == Verdict::Undecided && atBound && TooNarrow(piece) &&
            FloatsBetween(range.from, range.to, kFewestJudged) < kFewestJudged)
            return Settling::Undefined;
        // A point inside where |f| grows: the rule misses what lies nearer to it than its nodes; cut there.
        if (!atBound && Grows(verdict)) {
            const Scan peak = Peak(f, piece, range);
            // Judged again from the peak, as near as single precision allows: an oscillation's crest grows at no scale.
            if (peak.inside && !AtAnEnd(peak.at, range) && Grows(AtASingle(f, peak.at, range))) {
                cut = peak.at;
                return Settling::Cut;
            }
        }
        if (atBound && verdict == Verdict::Singular) {
            const double side = at == range.from ? 1 : -1;
            if (const Settling judged = JudgeBeside(f, side, range, cut); judged != Settling::Settled) return judged;
            EndNotes notes;
            const std::optional<Piece> fit = EndShells(f, side, width, at, range, false, &notes);
            // The fit refines the rule's estimate but never contradicts it beyond both errors (the rule's as
            // far as it may fall short beside a singular end), unless the nearest floats show a point there.
            const bool taken = fit && (std::fabs(fit->value - value) <= kEstimateShortfall * error + fit->error ||
                                       PointWithinFloats(f, side, range));
            if (taken && fit->error < error) value = fit->value, error = fit->error, drifting = notes.drifting;
        }
        // A drifting fit's error is no rounding: the piece is held to the accuracy.
        if (TooNarrow(piece) && error > piece.floor && error > (drifting ? kAccuracy : kUnrefinedAccuracy) * bound) {
            if (atBound) return Settling::Undefined;
            // An integrable point inside: the range is cut at it, and each side ends there.
            cut = Peak(f, piece, range).at;
            return Settling::Cut;
        }
    }
    pieces.Settle(k, value, error);
    return Settling::Settled;
}

// The error the pieces are refined to.
constexpr double kAimedAccuracy = kAccuracy / kEstimateShortfall;

// Halvings spent on suspect pieces of one range, at most.
constexpr int kHomingSplits = 600;

// Pieces a range may add to its budget for each feature it settles (a jump, a kink, an edge).
constexpr int kFeatureBudget = 64;

// Pieces a range's budget holds beyond kMaxPieces and its first pieces, for each first piece (each may
// end at a jump or a kink the grid saw as a turn), up to kMostJointBudget: within it the features the
// grid could not locate are homed in on (the hundreds of cusps of a root of |sin|, each halved a dozen times).
constexpr int kJointBudget = 32;
constexpr int kMostJointBudget = 4 * kMaxPieces;

// What one bound of a range tells the end fit: the verdict on |f| towards it; the width a piece there must narrow to
// before the fit is tried again; whether a fit below kEveryFloatOrder settled a piece about a point at the bound (its
// unhalvable neighbours then measured on every float); the fit of 1/f beside a pole beyond it and whether it was tried.
struct EndState {
    std::optional<Verdict> verdict;
    double nextTry = HUGE_VAL;
    bool everyFloat = false;
    bool reciprocalTried = false;
    std::optional<ReciprocalFit> reciprocal;
};

// Fits of a power nearer to 1/d than this vouch for their part only to within a few times their
// error (README, Limits: the integral lies mostly nearer to the point than single precision
// reaches): nothing beside them is measured finer than its rounding floor to give such a range a value.
constexpr double kEveryFloatOrder = 0.945;

// A suspect piece at a bound where |f| grows is settled once its end shells (or, at rounded nearest floats, the fit of
// 1/f beside a pole beyond the bound) vouch for it to the accuracy: refined on, the rule's misjudged growth and its
// samples' rounding would add up beyond what single precision allows. Another point beside the bound is judged first.
Settling SettledByItsEnd(Integrand& f, Pieces& pieces, size_t k, const Range& range, double bound,
                         std::array<EndState, 2>& ends, double& cut) {
    const Piece& piece = pieces[k];
    const bool atFrom = piece.from == range.from;
    if (pieces.Count() == 1 || !Suspect(piece) || (!atFrom && piece.to != range.to)) return Settling::No;
    EndState& end = ends[atFrom ? 0 : 1];
    if (!end.verdict) end.verdict = AtABound(f, atFrom ? 1 : -1, range);
    const double width = piece.to - piece.from;
    if (*end.verdict != Verdict::Singular || width > end.nextTry) return Settling::No;
    const double side = atFrom ? 1 : -1;
    EndNotes notes;
    std::optional<Piece> fit = EndShells(f, side, width, atFrom ? range.from : range.to, range, false, &notes);
    // The last piece whose shells tell the part beside a point between floats takes it within a floor's share.
    const double allowed = notes.lastShells ? kUnrefinedAccuracy * bound / kFloorShares : kAccuracy * bound;
    const auto vouches = [&](const std::optional<Piece>& part) {
        return part && part->error <= allowed && part->error < piece.error;
    };
    // A pole just beyond the bound that no fit of the nearest samples places shows in 1/f fitted over many floats,
    // whose rounding averages out: the arithmetic may round the nearest coarsely, or with an error drifting along the
    // floats (x^2 stepping by just under two ulps) that looks smooth over a few. Its error is the samples' rounding,
    // which no narrower piece lowers: tried once, on the widest piece covered. Not at a located point, the pole itself.
    bool reciprocal = false;
    if (!vouches(fit) && !notes.lastShells && !end.reciprocalTried) {
        if (!end.reciprocal && !range.pointAt[atFrom ? 0 : 1])
            end.reciprocal = ReciprocalFit::Of(f, side, range);
        if (!end.reciprocal || end.reciprocal->Covers(width)) {
            end.reciprocalTried = true;
            const std::optional<Piece> part = end.reciprocal ? end.reciprocal->Part(f, side, width, range) : std::nullopt;
            reciprocal = vouches(part);
            if (reciprocal) fit = part;
        }
    }
    if (!vouches(fit)) {
        end.nextTry = width / 2;
        return Settling::No;
    }
    if (const Settling judged = JudgeBeside(f, side, range, cut); judged != Settling::Settled) return judged;
    // The 1/f fit's error compares two fits of the same rounded samples, and may miss as much again of the rounding:
    // the piece beside it keeps the error it inherited, so that the rest is measured to the rule's own accuracy.
    pieces.SettleByFit(k, fit->value, fit->error, notes.beyond && !reciprocal);
    end.everyFloat = notes.order < kEveryFloatOrder && PointWithinFloats(f, side, range);
    return Settling::Settled;
}

// What a power about a point puts within the distance w beyond the value f(w) times w, where difference = f(w) - f(2w)
// and ratio = difference / (f(2w) - f(4w)) give its order q: for A d^-q + B it is w difference q / ((1 - q)(1 - 2^-q)),
// for A log d + B it is -A w. Nothing for an order without an integral or differences that do not tell one.
std::optional<double> NearerThanSample(double w, double difference, double ratio) {
    if (difference == 0) return 0.0;
    const double q = std::log2(ratio);
    if (!(ratio > 0) || !(q < kDivergentOrder)) return std::nullopt;
    const double factor = std::fabs(q) < 1e-9 ? 1 / std::log(2.0) : q / -std::expm1(-q * std::log(2.0));
    return w * difference * factor / (1 - q);
}

// A range of fewer than kBesideFloats floats, one bound a located point on a float that fails: the rule's nodes share
// floats beside the point, or see nothing of it. Where the floats up to the other bound change as their mirror images
// beyond the point do, |f| grows alike on both sides: the part is its width w times the other bound's sample plus what
// the power of the differences at w to 8w beyond puts nearer; its error, what the next differences' power moves it by.
std::optional<Piece> SliverBesidePoint(Integrand& f, const Range& range) {
    if (FloatsBetween(range.from, range.to, kBesideFloats) >= kBesideFloats) return std::nullopt;
    const size_t end = range.pointAt[0] && !range.pointBetween[0] && !Defined(f, range.from) ? 0 : 1;
    const float point = end == 0 ? range.from : range.to, other = end == 0 ? range.to : range.from;
    if (!range.pointAt[end] || range.pointBetween[end] || Defined(f, point)) return std::nullopt;
    const double w = std::fabs(double(other) - point), away = end == 0 ? -1 : 1;
    const auto rounding = [](double a, double b) { return 8 * (Ulp(static_cast<float>(a)) + Ulp(static_cast<float>(b))); };
    // The sample at the distance d on the point's other side, where that lies on a float.
    const auto beyond = [&](double d) {
        const double at = point + away * d;
        return static_cast<float>(at) == at ? Sample(f, static_cast<float>(at)) : std::nullopt;
    };
    // The samples at the floats up to the other bound and at the same distances on the other side agree
    // where the range holds one float; else their changes from float to float drift apart (a smooth part
    // beside the point may add to one side what it takes from the other) by what counts against the part.
    std::optional<float> own, image;
    double drift = 0;
    for (float x = point; x != other;) {
        x = NextFloat(x, other);
        const std::optional<float> nextOwn = Sample(f, x), nextImage = beyond(std::fabs(double(x) - point));
        if (!nextOwn || !nextImage) return std::nullopt;
        if (own) drift += std::fabs((*nextOwn - *own) - (*nextImage - *image));
        else if (x == other && std::fabs(*nextOwn - *nextImage) > rounding(*nextOwn, *nextImage)) return std::nullopt;
        own = nextOwn, image = nextImage;
    }
    std::array<double, 4> v{};  // the samples at w, 2w, 4w and 8w on the point's other side
    for (size_t k = 0; k < v.size(); ++k) {
        const std::optional<float> value = beyond(w * double(1 << k));
        if (!value) return std::nullopt;
        v[k] = *value;
    }
    const auto difference = [&](size_t k) { return std::fabs(v[k] - v[k + 1]) <= rounding(v[k], v[k + 1]) ? 0 : v[k] - v[k + 1]; };
    const std::optional<double> nearer = NearerThanSample(w, difference(0), difference(0) / difference(1));
    const std::optional<double> next = NearerThanSample(w, difference(0), difference(1) / difference(2));
    if (!nearer || !next) return std::nullopt;
    return Piece{range.from, range.to, w * *own + *nearer, std::fabs(*next - *nearer) + w * (drift + rounding(*own, *own))};
}

// The end shells of a piece at a bound, towards cut where a stretch without a value reaches it; none between.
std::optional<Piece> ShellsTowards(Integrand& f, const Piece& piece, double cut, const Range& range) {
    const bool atFrom = piece.from == range.from, atTo = piece.to == range.to;
    if (!atFrom && !atTo) return std::nullopt;
    const double side = atFrom && (!atTo || cut <= (piece.from + piece.to) / 2) ? 1 : -1;
    return EndShells(f, side, piece.to - piece.from, cut, range);
}

// A piece at its floor is kept unless its error alone spends a good share of what the whole may err: kept, the integral
// would have no value; halved, a floor from a steep slope at one of its ends shrinks. Not a smooth-looking first piece
// at a located point: no halving checked its estimate, whose error terms may cancel about a second point nearby.
bool KeptAtFloor(const Pieces& pieces, size_t k, const Range& range, double bound) {
    const Piece& piece = pieces[k];
    const bool unchecked = pieces.First(k) && !Suspect(piece) && ((piece.from == range.from && range.pointAt[0]) ||
                                                                  (piece.to == range.to && range.pointAt[1]));
    return piece.error <= piece.floor && pieces.Count() > 1 && !unchecked &&
           piece.error <= kUnrefinedAccuracy * bound / kFloorShares;
}

}  // namespace

Outcome Adaptive(Integrand& f, const Range& range, double scale) {
    // A range beside a point has the sliver's part within the accuracy; else none, where too narrow to judge.
    if (const std::optional<Piece> sliver = SliverBesidePoint(f, range)) {
        if (sliver->error <= kAccuracy * std::max(std::fabs(sliver->value), scale))
            return {Outcome::Kind::Value, sliver->value, std::fabs(sliver->value)};
        if (FloatsBetween(range.from, range.to, kFewestJudged) < kFewestJudged) return Undefined();
    }
    float firstFailure = 0;
    const std::optional<std::vector<Piece>> first = FirstPieces(f, range, firstFailure);
    if (!first) {
        double cut = 0;
        const Judgement judgement = JudgeStretch(f, firstFailure, range, cut);
        // A point inside: the range is cut there, and each side keeps the joints' budget of its first pieces.
        if (judgement == Judgement::Cut) return {Outcome::Kind::CutAt, cut, 0};
        // A first piece too short for the stretch without a value at its end: the range from one piece.
        if (!range.joints.empty()) return Adaptive(f, Stretch(range, range.from, range.to, true), scale);
        if (judgement == Judgement::KeepPiece) {
            // The whole range is the end piece, within the error allowed beyond the accuracy.
            const std::optional<Piece> shells = ShellsTowards(f, {range.from, range.to}, cut, range);
            if (shells && shells->error <= kUnrefinedAccuracy * std::max(std::fabs(shells->value), scale))
                return {Outcome::Kind::Value, shells->value, std::fabs(shells->value)};
        }
        return Undefined();
    }
    Pieces pieces(*first);
    const auto bound = [&] { return std::max(pieces.Magnitude(), scale); };
    const int firstCount = static_cast<int>(first->size());
    int mostPieces = 0, homing = 0, budget = kMaxPieces + firstCount + std::min(kJointBudget * firstCount, kMostJointBudget);
    bool gathered = false;
    std::array<EndState, 2> ends;
    for (;;) {
        const bool accurate = pieces.Count() > 1 && pieces.Error() <= kAccuracy * pieces.Magnitude();
        if (accurate && mostPieces == 0) mostPieces = std::min(budget, 2 * pieces.Count() + 4);
        const bool refine = pieces.Count() == 1 || (pieces.Error() > kAimedAccuracy * pieces.Magnitude() &&
                                                    pieces.Count() < (accurate ? mostPieces : budget));
        std::optional<size_t> next = refine ? pieces.TakeWorst() : std::nullopt;
        if (!next && accurate && homing < kHomingSplits) {
            if (!gathered) pieces.GatherSuspects();
            gathered = true;
            next = pieces.TakeSuspect();
            if (next) ++homing;
        }
        if (!next) break;
        const Piece worst = pieces[*next];
        double cut = 0;
        Settling settling = SettledByItsEnd(f, pieces, *next, range, bound(), ends, cut);
        std::optional<float> failedAt;
        if (settling == Settling::No && (TooNarrow(worst) || KeptAtFloor(pieces, *next, range, bound()))) {
            // A suspect piece is scanned for a stretch without a value, but not a first piece between the bounds kept
            // at its floor: no halving homed in on it, and its error is rounding (a crest of values rounded near 0).
            const bool scanned =
                TooNarrow(worst) || !pieces.First(*next) || worst.from == range.from || worst.to == range.to;
            if (Suspect(worst) && scanned) failedAt = DenseFailure(f, worst, range);
            const bool everyFloat = ends[0].everyFloat || ends[1].everyFloat;
            if (!failedAt) settling = SettleUnhalved(f, pieces, *next, range, bound(), everyFloat, cut);
            if (settling == Settling::Settled && Suspect(worst)) budget += kFeatureBudget;
        } else if (settling == Settling::No) {
            const auto [left, right] = KronrodHalves(f, worst, range);
            if (left.piece && right.piece) {
                pieces.Split(*next, *left.piece, *right.piece);
                continue;
            }
            failedAt = left.piece ? right.failedAt : left.failedAt;
        }
        // A cut where the integrand has a value: the point lies between floats beside it.
        if (settling == Settling::Cut) return {Outcome::Kind::CutAt, cut, pieces.Magnitude(), Defined(f, cut), *first};
        if (settling == Settling::Undefined) return Undefined();
        if (settling == Settling::Settled) continue;
        switch (JudgeStretch(f, *failedAt, range, cut)) {
        case Judgement::Cut: return {Outcome::Kind::CutAt, cut, pieces.Magnitude(), false, *first};
        case Judgement::KeepPiece: {
            const std::optional<Piece> shells = ShellsTowards(f, worst, cut, range);
            // The shells refine the rule's estimate of the piece but never contradict it beyond both errors.
            const bool agree = shells && std::fabs(shells->value - worst.value) <= std::max(worst.error, worst.floor) + shells->error;
            const Piece kept = agree ? *shells : worst;
            if (kept.error > kUnrefinedAccuracy * bound()) return Undefined();
            pieces.Settle(*next, kept.value, kept.error);
            budget += kFeatureBudget;
            continue;
        }
        case Judgement::Undefined: return Undefined();
        }
    }
    const double error = pieces.Error();
    if (!(error <= kAccuracy * bound()) || !(error + pieces.SettledError() <= kUnrefinedAccuracy * bound()))
        return Undefined();
    return {Outcome::Kind::Value, pieces.Value(), pieces.Magnitude()};
}

}  // namespace Integration::detail
