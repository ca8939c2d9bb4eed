// The least-squares fit of 1/f, a quadratic in the distance from a bound, over the floats nearest
// inside it, and its integral in closed form about the zero beyond the bound.
#include "expr/IntegrationReciprocalFit.h"

#include "expr/IntegrationNormalEquations.h"
#include "expr/IntegrationRule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Integration::detail {

std::optional<ReciprocalFit> ReciprocalFit::Of(Integrand& f, double side, const Range& range) {
    const float bound = side > 0 ? range.from : range.to;
    if (!FloatsInside(f, side, range, kReciprocalFloats)) return std::nullopt;
    if (SampleBatch(f, true) < f.batchAt.size()) return std::nullopt;
    if (std::find(f.batchValues.begin(), f.batchValues.end(), 0.0f) != f.batchValues.end()) return std::nullopt;
    ReciprocalFit fit;
    fit.span_ = std::fabs(double(f.batchAt.back()) - bound);
    // The sums over the nearer half, then on over the rest: the first fit may already refuse.
    const auto add = [&](Sums& sums, size_t k) {
        sums.Add(std::fabs(double(f.batchAt[k]) - bound) / fit.span_, 1 / double(f.batchValues[k]));
    };
    const size_t count = f.batchAt.size();
    Sums sums;
    for (size_t k = 0; k < count / 2; ++k) add(sums, k);
    const std::optional<Quadratic> nearer = LeastSquares(sums);
    // No pole within the widest piece covered: Part refuses every piece, as where there is no fit.
    const std::optional<double> pole = nearer ? Pole(*nearer) : std::nullopt;
    if (!pole || !(-*pole <= 0.5)) return std::nullopt;
    for (size_t k = count / 2; k < count; ++k) add(sums, k);
    const std::optional<Quadratic> all = LeastSquares(sums);
    if (!all) return std::nullopt;
    fit.all_ = *all;
    fit.nearer_ = *nearer;
    return fit;
}

std::optional<Piece> ReciprocalFit::Part(Integrand& f, double side, double width, const Range& range) const {
    const std::optional<double> all = Integral(all_, 0, width), nearer = Integral(nearer_, 0, width);
    const std::optional<double> outer = Integral(all_, width / 2, width);
    if (!all || !nearer || !outer) return std::nullopt;
    const Piece part{.value = *all, .error = std::fabs(*nearer - *all), .magnitude = std::fabs(*all)};
    const double bound = side > 0 ? range.from : range.to, a = bound + side * width / 2, b = bound + side * width;
    const Estimate rule = Kronrod(f, std::min(a, b), std::max(a, b), range);
    if (!rule.piece || !rule.distinct) return std::nullopt;
    if (!(std::fabs(*outer - rule.piece->value) <= std::max(rule.piece->error, rule.piece->floor) + part.error)) return std::nullopt;
    return part;
}

std::optional<ReciprocalFit::Quadratic> ReciprocalFit::LeastSquares(const Sums& sums) {
    const std::optional<std::array<double, 3>> c = SolveNormalEquations<3>(sums.rows);
    if (!c || !std::isfinite((*c)[0]) || !std::isfinite((*c)[1]) || !std::isfinite((*c)[2])) return std::nullopt;
    return Quadratic{(*c)[0], (*c)[1], (*c)[2]};
}

std::optional<double> ReciprocalFit::Pole(const Quadratic& q) {
    // The zero nearest to the bound, in the stable form of the quadratic's roots.
    const double discriminant = q.c1 * q.c1 - 4 * q.c0 * q.c2;
    if (!(discriminant > 0) || q.c1 == 0) return std::nullopt;
    const double half = -(q.c1 + std::copysign(std::sqrt(discriminant), q.c1)) / 2;
    const double zero = q.c0 / half;
    if (!(zero < 0)) return std::nullopt;
    // 1/f = (t - zero)(a + b t): the other factor keeps its sign over the floats fitted.
    const double a = q.c1 + q.c2 * zero, b = q.c2;
    if (!(a * (a + b) > 0)) return std::nullopt;
    return zero;
}

std::optional<double> ReciprocalFit::Integral(const Quadratic& q, double near, double far) const {
    const double n = near / span_, w = far / span_;
    // Within the piece's width of the bound.
    const std::optional<double> zero = Pole(q);
    if (!zero || !(-*zero <= w)) return std::nullopt;
    const double a = q.c1 + q.c2 * *zero, b = q.c2;
    const double slope = a + b * *zero;
    return span_ * (std::log((w - *zero) / (n - *zero)) - std::log((a + b * w) / (a + b * n))) / slope;
}

}  // namespace Integration::detail
