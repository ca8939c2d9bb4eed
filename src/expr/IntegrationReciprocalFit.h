// The fit of 1/f by least squares over many floats beside a simple pole just beyond a bound.
#pragma once

#include "expr/IntegrationSamples.h"

#include <array>
#include <optional>

namespace Integration::detail {

// Floats nearest inside a bound whose samples the reciprocal fit takes.
constexpr int kReciprocalFloats = 4096;

// 1/f beside a bound where |f| grows and no fit of the nearest samples vouches for the part there:
// smooth through the pole, fitted as a quadratic in the distance over the kReciprocalFloats floats
// nearest inside the bound (their rounding averages out), and again over the nearer half of them.
class ReciprocalFit {
public:
    // Nothing where a sample fails or is 0, the range holds too few floats, or the fit over the nearer
    // half puts no pole within half the span beyond the bound (Part would refuse every piece it covers).
    static std::optional<ReciprocalFit> Of(Integrand& f, double side, const Range& range);

    // Whether a piece of the width given at the bound lies within the nearer half of the floats fitted.
    bool Covers(double width) const { return width <= span_ / 2; }

    // The integral over the piece of the width given at the bound on the side given (a width it
    // covers), in closed form, its error how far the fit over the nearer half moves it; nothing where
    // either fit has no such pole (Integral) or the fit does not tell the rule's estimate of the
    // piece's outer half within the errors of both.
    std::optional<Piece> Part(Integrand& f, double side, double width, const Range& range) const;

private:
    // c0 + c1 t + c2 t^2 in t = distance / span.
    struct Quadratic {
        double c0 = 0, c1 = 0, c2 = 0;
    };
    // The normal equations over the samples (t, g) added: rows of the sums of t^(i+j) and of g t^i.
    struct Sums {
        std::array<std::array<double, 4>, 3> rows{};
        void Add(double t, double g) {
            const std::array<double, 5> power = {1, t, t * t, t * t * t, t * t * t * t};
            for (size_t i = 0; i < rows.size(); ++i) {
                for (size_t j = 0; j < 3; ++j) rows[i][j] += power[i + j];
                rows[i][3] += g * power[i];
            }
        }
    };
    static std::optional<Quadratic> LeastSquares(const Sums& sums);
    // The zero of 1/f beyond the bound, in t, where the other factor keeps its sign over the floats
    // fitted; nothing otherwise.
    static std::optional<double> Pole(const Quadratic& q);
    // The integral over the distances [near, far] from the bound: nothing where 1/f has no zero beyond
    // the bound within far of it, or another zero between it and the floats fitted.
    std::optional<double> Integral(const Quadratic& q, double near, double far) const;

    double span_ = 0;
    Quadratic all_, nearer_;
};

}  // namespace Integration::detail
