// A curve's point at a value of its running variable.
#include "graphs/CurvePointAt.h"

#include "expr/ExpressionText.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveSampler.h"
#include "graphs/CurveStep.h"
#include "graphs/MessageCatcher.h"

// Evaluates a curve at single values of its running variable: both texts are prepared once, then
// the variable is set before each evaluation. Points are placed like the sampled rows but skip the
// view check, so Joins can halve the step between two stored samples and compare chords. A failed
// conversion makes every later point undefined.
CurvePointAt::CurvePointAt(const CFunCurve& curve) : curve_(curve) {
    MessageCatcher catcher;
    valid_ = vars_.Convert(expression_, ExpressionText::InsertMultiplySigns(curve.ExpressX), x_) &&
             vars_.Convert(expression_, ExpressionText::InsertMultiplySigns(curve.ExpressY), y_);
}

CurveSample CurvePointAt::At(float t) {
    if (!valid_) return {kUndefinedMarker, kUndefinedMarker, 0};
    vars_.SetRunning(curve_, t);
    const float first = curve_.Form() == CurveForm::Parametric ? vars_.Evaluate(x_) : t;
    const float second = vars_.Evaluate(y_);
    // Tested before placing, because a polar radius equal to the marker would be multiplied by
    // cosine and sine and no longer be recognised.
    if (first == kUndefinedMarker || second == kUndefinedMarker) return {kUndefinedMarker, kUndefinedMarker, 0};
    return CurveSampler::Placed(curve_.IsPolar(), first, second);
}

bool CurvePointAt::Joins(const CurveSamples& samples, int32_t steps, size_t i) {
    if (i + 1 >= samples.curve.size()) return false;
    const float step = CurveSampler::StepOf(samples, steps);
    return CurveStep::Joined([this](float t) { return At(t); }, CurveSampler::ParameterAt(samples.minU, step, i),
                             samples.curve[i], CurveSampler::ParameterAt(samples.minU, step, i + 1),
                             samples.curve[i + 1]);
}
