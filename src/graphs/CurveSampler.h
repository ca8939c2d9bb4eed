// Sampling a 2D function curve's definition into its rows: the curve itself (explicit and parametric
// forms, Cartesian or polar) and, when analyses need them, the derivative, second-derivative and
// mirrored rows.
#pragma once

#include "graphs/CurveSamples.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CFunCurve;

class CurveSampler {
public:
    // What to fill besides the curve row.
    struct Rows {
        bool derivative = false, second = false, mirrored = false;
    };
    // The rows the curve's options ask for.
    static Rows RowsFor(const CFunCurve& curve);

    // Samples 0 to steps (0 counts as 1) into out. False when a text does not convert or a range is
    // not a number; problem then holds the reason (the engine's message, which is not shown). A text
    // that cannot be differentiated leaves only the rows that need it at the origin.
    static bool Sample(const CFunCurve& curve, int32_t steps, Rows rows, CurveSamples& out, std::string& problem);

    // The step of the running variable between samples of a row of steps steps, and its value at
    // sample i, as sampling takes them.
    static float StepOf(const CurveSamples& samples, int32_t steps);
    static float ParameterAt(float minU, float step, size_t i);
    // A sample from its two values: x and y, or the angle and radius of a polar curve.
    static CurveSample Placed(bool polar, float first, float second);

    // The mirrored expression: the form's variable replaced by its negation where it stands alone.
    static std::string GetJOExpress(const CFunCurve& curve, const std::string& e);
    // The derivative text of e with respect to the form's variable; "u" stays "u". False when e
    // cannot be parsed for differentiation.
    static bool DerivativeText(const std::string& e, const std::string& variable, std::string& result);
    // The variable the form's expressions run over: "x", "a" or "u".
    static std::string VariableOf(const CFunCurve& curve);
};
