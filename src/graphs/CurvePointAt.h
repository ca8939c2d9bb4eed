// A 2D function curve's point at any value of its running variable, placed as sampling places it
// but not clipped to the view: what the curve does between two of its samples.
#pragma once

#include "expr/Expression.h"
#include "graphs/CurveSamples.h"
#include "graphs/CurveVariables.h"

#include <cstddef>
#include <cstdint>

class CFunCurve;

class CurvePointAt {
public:
    // Prepares the curve's expressions with the document's variables as they are now.
    explicit CurvePointAt(const CFunCurve& curve);

    // The point at t; a coordinate is the undefined marker where its evaluation fails or where the
    // curve's texts do not convert.
    CurveSample At(float t);
    // Whether the curve joins samples i and i + 1 of the rows sampled at steps steps (no pole, jump
    // or failing evaluation between them; CurveStep::Joined).
    bool Joins(const CurveSamples& samples, int32_t steps, size_t i);

private:
    const CFunCurve& curve_;
    CurveVariables vars_;
    Expression expression_;
    PreparedExpression x_, y_;
    bool valid_ = false;
};
