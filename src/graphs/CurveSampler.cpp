// Sampling a 2D function curve.
#include "graphs/CurveSampler.h"

#include "document/DocumentContainer.h"
#include "expr/Derivative.h"
#include "expr/Expression.h"
#include "expr/ExpressionText.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveVariables.h"
#include "graphs/MessageCatcher.h"
#include "scene/SceneView.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {


// Turns a curve's expression texts into rows of samples. Sample converts the texts and the range,
// fills the curve row, then the mirrored row, then differentiates the texts symbolically for the
// first and second derivative rows, returning early once a stage fails or no further row is
// wanted. One variable table serves all rows, and RowFiller changes its running variable before
// each evaluation. StepOf, ParameterAt and Placed hold the arithmetic that CurvePointAt shares, so
// points between samples match the rows.
bool OneOf(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool SamplesCurve(int32_t graphType) { return OneOf(graphType, {0, 3, 20, 21, 22, 23, 37, 41, 42, 43, 44, 45}); }
// A subset of the kinds SamplesCurve accepts. For the other kinds the derivative texts are still
// formed, but the derivative and mirrored rows stay at the origin.
bool SamplesDerived(int32_t graphType) { return graphType == 0 || graphType == 3; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A coordinate outside the view interval of its axis becomes the marker.
void ViewCheck(CurveSample& s) {
    // Each axis is tested alone: a point above the view loses y but keeps x, so a sample can be
    // undefined in one coordinate only.
    const SceneView& view = *Doc().sceneView;
    if (s.x < view.gMinX || s.x > view.gMaxX) s.x = kUndefinedMarker;
    if (s.y < view.gMinY || s.y > view.gMaxY) s.y = kUndefinedMarker;
    if (s.z < view.gMinZ || s.z > view.gMaxZ) s.z = kUndefinedMarker;
}

// One row of samples from a pair of prepared texts. first and second are the two values of a sample;
// how they become x and y depends on the form.
class RowFiller {
public:
    RowFiller(const CFunCurve& curve, CurveVariables& vars, float minU, float h)
        : curve_(curve), vars_(vars), minU_(minU), h_(h) {}

    void Fill(PreparedExpression* first, PreparedExpression& second, std::vector<CurveSample>& row,
              bool viewCheck) {
        const bool parametric = curve_.Form() == CurveForm::Parametric;
        const bool polar = curve_.IsPolar();
        for (size_t i = 0; i < row.size(); ++i) {
            const float t = CurveSampler::ParameterAt(minU_, h_, i);
            vars_.SetRunning(curve_, t);
            // An explicit curve ignores the first text and uses t itself, so its derivative row
            // pairs t with the derivative of the second text.
            const float a = parametric ? vars_.Evaluate(*first) : t;
            CurveSample s = CurveSampler::Placed(polar, a, vars_.Evaluate(second));
            if (viewCheck) ViewCheck(s);
            row[i] = s;
        }
    }

private:
    // Both are references, so the curve and the table must outlive the filler, and the texts given
    // to Fill must be prepared with this same table.
    const CFunCurve& curve_;
    CurveVariables& vars_;
    float minU_, h_;
};

}  // namespace

CurveSampler::Rows CurveSampler::RowsFor(const CFunCurve& c) {
    Rows rows;
    rows.derivative =
        c.ShowDev || c.ShowTangent || c.ShowNormal || c.ShowMax || c.ShowMin || c.ShowCurvature || c.ShowInflexion || c.ShowLength;
    // Either option also sets derivative above, since the second derivative is formed from the
    // text of the first.
    rows.second = c.ShowInflexion || c.ShowCurvature;
    rows.mirrored = c.ShowJO;
    return rows;
}

float CurveSampler::StepOf(const CurveSamples& samples, int32_t steps) {
    // Subtracts in double and rounds once. A range of 0 to 10 in 4 steps gives 2.5; a maxU below
    // minU gives a negative step.
    return static_cast<float>((double(samples.maxU) - samples.minU) / std::max(steps, 1));
}

float CurveSampler::ParameterAt(float minU, float step, size_t i) {
    // Multiplies instead of adding step after step, so rounding does not build up along the row:
    // minU -1, step 0.5 and i 3 give 0.5.
    return static_cast<float>(double(step) * double(i) + minU);
}

CurveSample CurveSampler::Placed(bool polar, float first, float second) {
    if (!polar) return {first, second, 0};
    // The angle is in radians: angle 0 with radius 2 lands at (2, 0).
    return {static_cast<float>(double(second) * std::cos(double(first))),
            static_cast<float>(double(second) * std::sin(double(first))), 0};
}

std::string CurveSampler::VariableOf(const CFunCurve& curve) {
    if (curve.Form() == CurveForm::Parametric) return "u";
    return curve.IsPolar() ? "a" : "x";
}

bool CurveSampler::DerivativeText(const std::string& e, const std::string& variable, std::string& result) {
    // Compares the whole text, so only a lone u is kept; a longer text containing u is
    // differentiated.
    if (e == "u" || e == "U") {
        result = e;
        return true;
    }
    std::string error;
    bool success = false;
    auto list = Derivative::InfixToPolish(e, error, success);
    if (!success || !list) return false;
    // The result goes back to infix because it has to be converted for evaluation and may be
    // differentiated once more.
    result = ExpressionText::FoldSigns(Derivative::PolishToInfix(Derivative::Derivative(*list, variable)));
    return true;
}

std::string CurveSampler::GetJOExpress(const CFunCurve& curve, const std::string& e) {
    char v = 0;
    if (curve.Form() == CurveForm::Explicit) v = curve.IsPolar() ? 'a' : (curve.CoordType == 1 ? 'x' : 0);
    if (curve.Form() == CurveForm::Parametric) v = 'u';
    if (v == 0) return {};
    // The parentheses keep the negation inside products: x*x becomes (-x)*(-x).
    const std::string negated = std::string("(-") + v + ")";
    if (e.size() < 2) return e == std::string(1, v) ? std::string("-") + v : e;
    std::string out;
    for (size_t i = 0; i < e.size(); ++i) {
        // A letter on either side means the character belongs to a longer name. With v = x, exp(x)
        // becomes exp((-x)): the x in exp is left alone.
        const bool leftLetter = i > 0 && IsLetter(e[i - 1]);
        const bool rightLetter = i + 1 < e.size() && IsLetter(e[i + 1]);
        if (e[i] == v && !leftLetter && !rightLetter)
            out += negated;
        else
            out += e[i];
    }
    return out;
}

bool CurveSampler::Sample(const CFunCurve& curve, int32_t steps, Rows rows, CurveSamples& out, std::string& problem) {
    // Lives until Sample returns, so messages from converting and from differentiating are both
    // caught; the first one takes precedence over the general reasons given below.
    MessageCatcher catcher;
    const auto fail = [&](const std::string& why) {
        problem = catcher.First().empty() ? why : catcher.First();
        return false;
    };
    problem.clear();
    if (steps < 1) steps = 1;
    // Both ends of the range are sampled, so 4 steps need 5 samples.
    const size_t n = static_cast<size_t>(steps) + 1;
    out = CurveSamples{};
    out.curve.assign(n, {});
    // The derivative rows get full length even when not asked for, so they share the curve row's
    // indices; the mirrored row stays empty instead.
    out.dev.assign(n, {});
    out.dev2.assign(n, {});
    if (rows.mirrored) out.jo.assign(n, {});

    CurveVariables vars;
    Expression expression;
    const std::string eX = ExpressionText::InsertMultiplySigns(curve.ExpressX);
    const std::string eY = ExpressionText::InsertMultiplySigns(curve.ExpressY);
    PreparedExpression pX, pY, pMinU, pMaxU;
    if (!vars.Convert(expression, eX, pX)) return fail("The expression " + curve.ExpressX + " is not valid.");
    if (!vars.Convert(expression, eY, pY)) return fail("The expression " + curve.ExpressY + " is not valid.");
    if (!vars.Convert(expression, curve.MinU, pMinU) || !vars.Convert(expression, curve.MaxU, pMaxU))
        return fail("The range is not valid.");
    // Evaluated before any row sets the running variable, while the curve's own variables are
    // still 0.
    out.minU = vars.Evaluate(pMinU);
    out.maxU = vars.Evaluate(pMaxU);
    if (!std::isfinite(out.minU) || !std::isfinite(out.maxU) || out.minU == kUndefinedMarker || out.maxU == kUndefinedMarker)
        return fail("The range is not a number.");
    const float h = StepOf(out, steps);
    const bool drawable = curve.Form() == CurveForm::Explicit || curve.Form() == CurveForm::Parametric;
    const bool coordsKnown = curve.CoordType == 1 || curve.CoordType == 2;
    RowFiller filler(curve, vars, out.minU, h);
    if (drawable && coordsKnown && SamplesCurve(curve.GraphType)) filler.Fill(&pX, pY, out.curve, true);

    // The mirrored row does not depend on the derivative.
    if (rows.mirrored && drawable && coordsKnown) {
        PreparedExpression pJ;
        // Only the second text is mirrored. A parametric curve therefore pairs x(u) with y(-u), as
        // the first text is reused unchanged.
        if (!vars.Convert(expression, GetJOExpress(curve, eY), pJ)) return fail("The mirrored expression is not valid.");
        if (SamplesDerived(curve.GraphType)) filler.Fill(&pX, pJ, out.jo, true);
    }
    if (!(rows.derivative || rows.second) || !drawable || !coordsKnown) return true;

    const std::string variable = VariableOf(curve);
    // Failing to differentiate still returns true, because the curve row is already usable;
    // derivativeFailed and problem report it. Both texts are cleared, since the first may have
    // been formed before the second failed.
    if (!DerivativeText(eX, variable, out.devX) || !DerivativeText(eY, variable, out.devY)) {
        out.devX.clear();
        out.devY.clear();
        out.derivativeFailed = true;
        problem = catcher.First().empty() ? "The expression cannot be differentiated." : catcher.First();
        return true;
    }
    PreparedExpression dX, dY;
    if (!vars.Convert(expression, out.devX, dX) || !vars.Convert(expression, out.devY, dY))
        return fail("The derivative is not valid.");
    if (SamplesDerived(curve.GraphType)) filler.Fill(&dX, dY, out.dev, true);
    if (!rows.second) return true;
    // Works on the first derivative's texts, which remain in out along with their row if this
    // second pass fails.
    if (!DerivativeText(out.devX, variable, out.dev2X) || !DerivativeText(out.devY, variable, out.dev2Y)) {
        out.dev2X.clear();
        out.dev2Y.clear();
        out.derivativeFailed = true;
        problem = catcher.First().empty() ? "The expression cannot be differentiated." : catcher.First();
        return true;
    }
    PreparedExpression ddX, ddY;
    if (!vars.Convert(expression, out.dev2X, ddX) || !vars.Convert(expression, out.dev2Y, ddY))
        return fail("The derivative is not valid.");
    if (SamplesDerived(curve.GraphType)) filler.Fill(&ddX, ddY, out.dev2, true);
    return true;
}
