// Where a function changes sign within a bracket: Brent's method, inverse quadratic and secant steps
// where they stay inside the bracket and shrink it fast enough, bisection where they do not.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Integration::detail {

// Where f changes sign in [low, high], given its values there (atLow and atHigh of opposite signs or
// one of them 0): an abscissa within 2 DBL_EPSILON |x| + tolerance / 2 of a change of sign of the
// values f takes (monotone or not), or the best one after `steps` evaluations of f.
template <class F>
double SignChange(double low, double high, double atLow, double atHigh, double tolerance, int steps, const F& f) {
    double a = low, b = high, fa = atLow, fb = atHigh;
    double c = a, fc = fa, step = b - a, previous = step;
    for (int k = 0;; ++k) {
        // c keeps the other end of the bracket, b the end with the smaller value.
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) c = a, fc = fa, step = previous = b - a;
        if (std::fabs(fc) < std::fabs(fb)) a = b, b = c, c = a, fa = fb, fb = fc, fc = fa;
        const double within = 2 * DBL_EPSILON * std::fabs(b) + tolerance / 2, middle = (c - b) / 2;
        if (std::fabs(middle) <= within || fb == 0 || k == steps) return b;
        bool interpolated = false;
        if (std::fabs(previous) >= within && std::fabs(fa) > std::fabs(fb)) {
            // Secant through a and b, or the inverse quadratic through a, b and c.
            const double s = fb / fa;
            double p = 0, q = 0;
            if (a == c) {
                p = 2 * middle * s, q = 1 - s;
            } else {
                const double r = fb / fc, t = fa / fc;
                p = s * (2 * middle * t * (t - r) - (b - a) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * middle * q - std::fabs(within * q), std::fabs(previous * q)))
                previous = step, step = p / q, interpolated = true;
        }
        if (!interpolated) step = previous = middle;
        a = b, fa = fb;
        b += std::fabs(step) > within ? step : std::copysign(within, middle);
        fb = f(b);
    }
}

}  // namespace Integration::detail
