// Whether a function or a curve stays finite across one step between two samples, found by halving
// the step: a sign change is a zero only where the bracket closes on values small beside the ends'
// (a pole or a jump keeps them large), and two samples are joined by the curve only where the chord
// shrinks as the step is halved towards its longest part.
#pragma once

#include "expr/PostfixProgram.h"
#include "graphs/CurveSamples.h"

#include <algorithm>
#include <cmath>

namespace CurveStep {

inline bool Finite(float v) { return std::isfinite(v) && v != kUndefinedMarker; }

// f(a) is fa and f(b) is fb. True when no sign change lies between them or when f reaches 0 there
// continuously; false for a pole, a jump or a failing evaluation in the step.
template <class F>
bool SignChangeIsZero(F&& f, float a, float fa, float b, float fb) {
    if (fa == 0 || fb == 0) return true;
    if (!Finite(fa) || !Finite(fb)) return false;
    if ((fa > 0) == (fb > 0)) return true;
    float lo = a, hi = b, fLo = fa, fHi = fb;
    // Down to neighbouring floats: a few dozen halvings, up to about 150 next to 0.
    for (int halving = 0; halving < 160; ++halving) {
        const auto mid = static_cast<float>((double(lo) + hi) / 2);
        if (mid == lo || mid == hi) break;
        const float fMid = f(mid);
        if (fMid == 0) return true;
        if (!Finite(fMid)) return false;
        if ((fMid > 0) == (fLo > 0)) {
            lo = mid;
            fLo = fMid;
        } else {
            hi = mid;
            fHi = fMid;
        }
    }
    return std::max(std::fabs(fLo), std::fabs(fHi)) <= 0.5f * std::max(std::fabs(fa), std::fabs(fb));
}

inline double Chord(const CurveSample& p, const CurveSample& q) {
    return std::hypot(double(q.x) - p.x, double(q.y) - p.y);
}

// at(t) is the curve's point at t; p0 and p1 its samples at t0 and t1. False when the curve leaves
// the step through a pole or a jump, or an evaluation in it fails.
template <class At>
bool Joined(At&& at, float t0, CurveSample p0, float t1, CurveSample p1) {
    const auto defined = [](const CurveSample& p) { return Finite(p.x) && Finite(p.y); };
    if (!defined(p0) || !defined(p1)) return false;
    double reference = Chord(p0, p1);
    for (int halving = 0; halving < 8; ++halving) {
        const auto mid = static_cast<float>((double(t0) + t1) / 2);
        if (mid == t0 || mid == t1) break;
        const CurveSample pMid = at(mid);
        if (!defined(pMid)) return false;
        const double left = Chord(p0, pMid), right = Chord(pMid, p1);
        // A smooth step that turns back on itself has halves longer than its chord.
        if (halving == 0) reference = std::max(reference, std::max(left, right));
        if (left >= right) {
            t1 = mid;
            p1 = pMid;
        } else {
            t0 = mid;
            p0 = pMid;
        }
    }
    // A smooth part shrinks with its step (1/256 here), a square-root end like the root of it.
    return Chord(p0, p1) <= reference / 8;
}

// Whether (x, y) is the sample s, up to the rounding of a crossing computed in single precision.
inline bool AtSample(float x, float y, const CurveSample& s) {
    const double slack = 1e-5 * std::max({1.0, std::fabs(double(s.x)), std::fabs(double(s.y))});
    return std::fabs(double(x) - s.x) <= slack && std::fabs(double(y) - s.y) <= slack;
}

}  // namespace CurveStep
