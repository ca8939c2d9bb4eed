// Computing the analyses of a 2D function curve.
#include "graphs/CurveAnalysis.h"

#include "common/RoundedPi.h"
#include "common/ShownNumber.h"
#include "document/DocumentContainer.h"
#include "expr/ExpressionText.h"
#include "expr/Integration.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveStep.h"
#include "graphs/CurveVariables.h"
#include "graphs/MessageCatcher.h"
#include "kernel/SlopeIntercept.h"
#include "scene/SceneView.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using RoundedPi::kPi;

// Turns one sampled 2D curve into report lines, marker points, strokes and shading, all collected
// in a single Result. The entry at the end skips a hidden curve and hands any other to a one-use
// worker, which prepares the curve's expressions and then runs the wanted analyses in a fixed
// order, so the report's order is the order of those calls. Roots, extrema and inflexions share
// one search for zero crossings along sampled rows; areas and lengths go to the integrator as
// expression text; tangents, normals and curvature circles evaluate prepared expressions at listed
// positions. Analyses that need derivatives run only when the samples carry them and they convert.
std::string N(double value) { return ShownNumber::Format(static_cast<float>(value)); }

// Compares exactly, so it recognises the marker only as it was stored. A number computed from the
// marker no longer matches, which is why values are tested before any arithmetic is done with
// them.
bool Undefined(float a) { return a == kUndefinedMarker; }

// A value of the report, or "undefined" for the marker.
std::string Shown(float value) { return Undefined(value) ? std::string("undefined") : N(value); }

// Holds the state of one run: the prepared expressions, the variable table they are evaluated
// against and the growing result. It refers to the curve and its samples without copying them, so
// both must outlive it and stay unchanged while it works.
class Analyser {
public:
    using Option = CurveAnalysis::Option;
    using Result = CurveAnalysis::Result;

    explicit Analyser(const CFunCurve& curve) : c_(curve), s_(curve.Samples()) {}

    // Can be called once per object, since each return moves the result out. The early returns
    // still deliver what was gathered so far, so a curve with a problem but too few samples
    // reports that problem line.
    Result Run() {
        if (!c_.Problem().empty()) Line("    " + c_.Problem());
        // A single sample makes no step. Later code relies on this check: the polar shading
        // divides by the index of the last sample, which is at least 1 from here on.
        if (s_.curve.size() < 2) return std::move(r_);
        eY_ = ExpressionText::InsertMultiplySigns(c_.ExpressY);
        eX_ = ExpressionText::InsertMultiplySigns(c_.ExpressX);
        if (!vars_.Convert(expr_, eY_, pY_) || !vars_.Convert(expr_, eX_, pX_)) return std::move(r_);
        const BoundingBox box = CurveBox();
        // These two ends span the stretch of the x axis that Crossings cuts the rows with, so they
        // must be set before any of the searches below.
        axisFrom_ = box.MinX;
        axisTo_ = box.MaxX;
        if (On(c_.ShowIntegral, Option::Integral)) Integral();
        if (On(c_.ShowRoot, Option::Root)) Roots();
        // The conversions stand behind the emptiness test and run left to right; pDX_ and pDY_ may
        // be evaluated only when all three conditions held.
        const bool derivatives = !s_.devY.empty() && vars_.Convert(expr_, s_.devX, pDX_) &&
                                 vars_.Convert(expr_, s_.devY, pDY_);
        if (derivatives) {
            if (On(c_.ShowMax, Option::Maximum) || On(c_.ShowMin, Option::Minimum)) Extrema();
            if (On(c_.ShowLength, Option::Length)) Length();
            if (On(c_.ShowTangent, Option::Tangent)) TangentsOrNormals(false);
            if (On(c_.ShowNormal, Option::Normal)) TangentsOrNormals(true);
        }
        // Builds on the first derivatives because Curvature reads pDX_ and pDY_ beside pDDY_.
        const bool second = derivatives && !s_.dev2Y.empty() && vars_.Convert(expr_, s_.dev2Y, pDDY_);
        if (second) {
            if (On(c_.ShowInflexion, Option::Inflexion)) Inflexions();
            if (On(c_.ShowCurvature, Option::Curvature)) Curvature();
        }
        return std::move(r_);
    }

private:
    const CFunCurve& c_;
    const CurveSamples& s_;
    CurveVariables vars_;
    Expression expr_;
    Result r_;
    std::string eX_, eY_;
    PreparedExpression pX_, pY_, pDX_, pDY_, pDDY_;
    float axisFrom_ = 0, axisTo_ = 0;

    bool On(bool option, Option which) const { return option && CurveAnalysis::Applies(c_, which); }
    void Line(const std::string& text) { r_.lines.push_back(text); }
    // Index of the last sample, which is also the number of steps between samples.
    int32_t Last() const { return static_cast<int32_t>(s_.curve.size()) - 1; }

    BoundingBox CurveBox() const {
        // The x bounds start inverted, so the first ordinary sample replaces both. The y bounds
        // are left as they are, since only the x extent is read.
        BoundingBox box{9999999, -9999999, 9999999, -9999999, 0, 0};
        for (const CurveSample& p : s_.curve) {
            box.MinX = std::min(box.MinX, p.x);
            box.MaxX = std::max(box.MaxX, p.x);
        }
        return box;
    }

    // Sets both variables before evaluating, because they stay in the shared table and would
    // otherwise keep the values of the previous evaluation.
    float At(Option, float x, float y, PreparedExpression& e) {
        vars_.SetRunning(c_, x);
        vars_.SetSecond(c_, y);
        return vars_.Evaluate(e);
    }
    float F(float x, float y = 0) { return At(Option::Root, x, y, pY_); }

    // Each crossing of the polyline of a row with the x axis, in sample order: a sample on the axis
    // is found as the end of one segment and the start of the next. The row's function (value, of x)
    // must reach 0 across the step: a sign change across a pole or a jump is none.
    void Crossings(const std::vector<CurveSample>& row, PreparedExpression& value,
                   const std::function<void(float, float)>& found) {
        const auto f = [&](float x) { return At(Option::Root, x, 0, value); };
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            const CurveSample& p = row[i];
            const CurveSample& q = row[i + 1];
            if (Undefined(p.x) || Undefined(p.y) || Undefined(q.x) || Undefined(q.y)) continue;
            float xc = 0, yc = 0, xb = 0, yb = 0;
            // Cuts the step with the axis: from (1, -1) to (2, 1) it meets y = 0 at x = 1.5. The
            // place is linear between the samples, so its precision depends on the sampling step.
            if (SlopeIntercept::SegInter2D(p.x, p.y, q.x, q.y, axisFrom_, 0, axisTo_, 0, xc, yc, xb, yb) == 0) continue;
            if (!std::isfinite(xc) || !std::isfinite(yc)) continue;
            // Tested last, as it may evaluate the row's function; steps that do not meet the axis
            // never get this far.
            if (!CurveStep::SignChangeIsZero(f, p.x, p.y, q.x, q.y)) continue;
            found(xc, yc);
        }
    }

    // The integral or area between the bounds; the shading only when the value exists.
    void Integral() {
        r_.areaColour = c_.IntColor;
        // A polar area is the integral of half the squared radius: a constant r = 2 from 0 to 3
        // gives 0.5 * 4 * 3 = 6. The parentheses keep a sum such as 1+x whole under the square.
        const float area = c_.IsPolar()
                               ? Integration::Integrate(c_.IntFrom, c_.IntTo, "0.5*(" + eY_ + ")^2", 2, vars_Document())
                               : Integration::Integrate(c_.IntFrom, c_.IntTo, eY_, 1, vars_Document());
        Report(area);
        if (Undefined(area)) return;
        if (c_.IsPolar())
            PolarShading();
        else
            CartesianShading();
    }

    // Fills a fan of triangles with its apex at x = 0, y = 0, one for each sampled step between
    // the bounds. The bounds are widened to whole steps, so the shading can reach slightly past
    // them while the reported area does not.
    void PolarShading() {
        const int32_t last = Last();
        const double da = (double(s_.maxU) - s_.minU) / last;
        int32_t iStart = 0, iEnd = last;
        if (da != 0) {
            // With minU = 0, maxU = 10 and 20 steps, da is 0.5. Bounds 1.2 and 3.1 give iStart = 2
            // and iEnd = 6 + 1 = 7, so steps 2 to 6 are filled, from 1.0 to 3.5.
            iStart = static_cast<int32_t>(std::floor((c_.IntFrom - s_.minU) / da));
            iEnd = c_.IntTo < s_.maxU ? static_cast<int32_t>(std::floor((c_.IntTo - s_.minU) / da)) + 1 : last;
        }
        // Bounds outside the sampled range are drawn back to it, which keeps i + 1 in the loop
        // within the samples.
        iStart = std::clamp(iStart, 0, last);
        iEnd = std::clamp(iEnd, 0, last);
        for (int32_t i = iStart; i < iEnd; ++i) {
            const CurveSample& a = s_.curve[size_t(i)];
            const CurveSample& b = s_.curve[size_t(i) + 1];
            if (Undefined(a.x) || Undefined(a.y) || Undefined(a.z) || Undefined(b.x) || Undefined(b.y) ||
                Undefined(b.z))
                continue;
            r_.areaTriangles.push_back({a.x, a.y, a.z});
            r_.areaTriangles.push_back({b.x, b.y, b.z});
            r_.areaTriangles.push_back({0, 0, b.z});
        }
    }

    void CartesianShading() {
        const int32_t last = Last();
        int32_t iStart = 0, iEnd = 0;
        for (int32_t i = 0; i < last; ++i) {
            const float xa = s_.curve[size_t(i)].x, xb = s_.curve[size_t(i) + 1].x;
            // A bound lying on a sample matches the step before and the step after it, and the
            // later match wins. With samples at 0, 1, 2 and a lower bound of 1, iStart becomes 1.
            if (Between(xa, xb, c_.IntFrom)) iStart = i;
            if (Between(xa, xb, c_.IntTo)) iEnd = i;
        }
        const float fA = F(c_.IntFrom), fB = F(c_.IntTo);
        const auto sameSign = [](float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); };
        // The strip from the lower bound to the next sample uses the exact function value at the
        // bound. For samples at 0, 1, 2 and a bound of 0.5, it spans 0.5 to 1 and the whole steps
        // begin at sample 1.
        const int32_t s = iStart + 1;
        if (s >= 0 && s <= last) {
            const CurveSample& p = s_.curve[size_t(s)];
            if (!Undefined(fA) && !Undefined(p.x) && !Undefined(p.y) && sameSign(fA, p.y)) {
                // The corner order differs above and below the axis so that, with x increasing,
                // the quads run counterclockwise in both cases.
                if (fA < 0)
                    Quad({c_.IntFrom, fA, 0}, {p.x, p.y, 0}, {p.x, 0, 0}, {c_.IntFrom, 0, 0});
                else
                    Quad({c_.IntFrom, 0, 0}, {p.x, 0, 0}, {p.x, p.y, 0}, {c_.IntFrom, fA, 0});
            }
        }
        const int32_t e = iEnd - 1;
        if (e >= 0 && e <= last) {
            const CurveSample& p = s_.curve[size_t(e)];
            if (!Undefined(fB) && !Undefined(p.x) && !Undefined(p.y) && sameSign(fB, p.y)) {
                if (fB > 0)
                    Quad({c_.IntTo, fB, 0}, {p.x, p.y, 0}, {p.x, 0, 0}, {c_.IntTo, 0, 0});
                else
                    Quad({c_.IntTo, fB, 0}, {c_.IntTo, 0, 0}, {p.x, 0, 0}, {p.x, p.y, 0});
            }
        }
        for (int32_t i = std::max(iStart + 1, 0); i <= iEnd - 1 && i + 1 <= last; ++i) {
            const CurveSample& a = s_.curve[size_t(i)];
            const CurveSample& b = s_.curve[size_t(i) + 1];
            if (Undefined(a.x) || Undefined(a.y) || Undefined(a.z) || Undefined(b.x) || Undefined(b.y) ||
                Undefined(b.z))
                continue;
            // A step whose ends lie on different sides of the axis, or with an end on it, gets no
            // quad, since one spanning both signs would cross itself.
            if (a.y > 0 && b.y > 0)
                Quad({a.x, a.y, a.z}, {a.x, 0, a.z}, {b.x, 0, b.z}, {b.x, b.y, b.z});
            else if (a.y < 0 && b.y < 0)
                Quad({a.x, a.y, a.z}, {b.x, b.y, b.z}, {b.x, 0, b.z}, {a.x, 0, a.z});
        }
    }

    // The document's variables alone, as the integrator takes them.
    VariableTable vars_Document() const {
        VariableTable table = vars_.Table();
        // Names and values are shortened alike so that they stay paired. The table must hold at
        // least six entries, because the subtraction is unsigned. Only this copy is cut; vars_
        // keeps its entries for later evaluations.
        table.names.resize(table.names.size() - 6);
        table.values.resize(table.values.size() - 6);
        return table;
    }

    // Whether v lies in the step from xa to xb, taken as increasing, with a tolerance of 1e-5 at
    // both ends so that rounding cannot drop a bound that stands on a sample.
    static bool Between(float xa, float xb, float v) {
        const bool past = xa >= v && std::fabs(xa - v) >= 1e-5f;
        const bool before = xb <= v && std::fabs(xb - v) >= 1e-5f;
        return !(past || before);
    }

    void Quad(std::array<float, 3> a, std::array<float, 3> b, std::array<float, 3> c, std::array<float, 3> d) {
        r_.areaQuads.insert(r_.areaQuads.end(), {a, b, c, d});
    }

    void Report(float area) {
        Line("    Integral from " + N(c_.IntFrom) + " to " + N(c_.IntTo));
        Line("    Area is " + Shown(area));
        Line("");
    }

    void Roots() {
        Crossings(s_.curve, pY_, [&](float xc, float yc) {
            if (Undefined(xc) || Undefined(yc)) return;
            r_.markers.push_back({CurveAnalysis::MarkerKind::Root, xc, yc});
            Line("    Root: x=" + N(xc) + ",y=" + N(yc));
        });
        Line("");
    }

    // Takes each zero of the first derivative as a candidate and compares the function there with
    // its values 0.05 to either side. For x^2 at 0 that is 0 against 0.0025 twice, a minimum; for
    // x^3 one neighbour is lower and one higher, so it is neither. The comparisons are strict, so
    // a constant stretch gives nothing.
    void Extrema() {
        const SceneView& view = *Doc().sceneView;
        Crossings(s_.dev, pDY_, [&](float xc, float yc) {
            const float f = F(xc, yc), fL = F(xc - 0.05f, yc), fR = F(xc + 0.05f, yc);
            if (Undefined(f)) return;
            if (c_.ShowMax && f > fL && f > fR) {
                // The marker keeps the curve's own coordinates; only the report line is multiplied
                // by the view scales. With xc = 2 and gScaleX = 3 the line says x=6.
                r_.markers.push_back({CurveAnalysis::MarkerKind::Maximum, xc, f});
                Line("    Maximum: x=" + N(double(xc) * view.gScaleX) + ",y=" + N(double(f) * view.gScaleY));
            }
            if (c_.ShowMin && f < fL && f < fR) {
                r_.markers.push_back({CurveAnalysis::MarkerKind::Minimum, xc, f});
                Line("    Minimum: x=" + N(double(xc) * view.gScaleX) + ",y=" + N(double(f) * view.gScaleY));
            }
        });
        Line("");
    }

    void Length() {
        // The arc length integrand: for a Cartesian curve of constant slope 0.75 it is 1.25, so
        // the length from 0 to 4 is 5. It is built from the derivative's text, not the prepared
        // form, because the integrator takes text.
        const std::string integrand = c_.IsPolar() ? "sqr((" + eY_ + ")^2+(" + s_.devY + ")^2)"
                                                   : "sqr((" + s_.devY + ")^2+1)";
        const float length = Integration::Integrate(c_.LenFrom, c_.LenTo, integrand, c_.CoordType, vars_Document());
        Line("    The length of curve from " + N(c_.LenFrom) + " to " + N(c_.LenTo) + " is " + Shown(length));
        Line("");
    }

    // Reports each listed position and its slope, and draws a short segment centred on the point.
    // A position without a point or a derivative adds no segment, but the others still go on.
    void TangentsOrNormals(bool normal) {
        // A position given by an expression is in the list already (CurveAnalyses puts it there).
        const std::vector<float>& positions = normal ? c_.NmlX : c_.QieX;
        CurveAnalysis::Stroke stroke{normal ? c_.NmlColor : c_.QieColor, normal ? c_.NmlWidth : c_.QieWidth, {}};
        const std::string name = normal ? "    Normal position: " : "    Tangent position: ";
        for (const float p : positions) {
            vars_.SetRunning(c_, p);
            vars_.SetSecond(c_, 0);
            const float dX = vars_.Evaluate(pDX_), dY = vars_.Evaluate(pDY_);
            float x0 = vars_.Evaluate(pX_), y0 = vars_.Evaluate(pY_);
            // For a polar curve the two expressions yield the angle and the radius, kept here
            // because x0 and y0 are then overwritten with plane coordinates while the slope below
            // still needs both.
            const float theta = x0, r = y0;
            if (c_.IsPolar()) {
                Line(name + "a=" + N(theta) + ", r=" + N(r));
                x0 = Undefined(theta) ? kUndefinedMarker : static_cast<float>(double(r) * std::cos(double(theta)));
                y0 = Undefined(r) ? kUndefinedMarker : static_cast<float>(double(r) * std::sin(double(theta)));
            } else {
                Line(name + "x=" + N(x0) + ", y=" + N(y0));
            }
            if (Undefined(x0) || Undefined(y0)) continue;
            if (Undefined(dX) || Undefined(dY)) {
                Line("      Slope: undefined");  // no derivative there: nothing is drawn
                continue;
            }
            double num = dY, den = dX;
            if (c_.IsPolar()) {
                // This is dy/dx of a polar curve with numerator and denominator divided by
                // cos(theta). For constant r = 2 at 45 degrees, t = 1, num = 2 and den = -2, so
                // the slope is -1, as on a circle.
                const double t = std::tan(double(theta));
                num = dY * t + r;
                den = dY - r * t;
            }
            const bool vertical = den == 0 || !std::isfinite(num / den);
            double slope = vertical ? 0 : num / den;
            double phi = 0;
            if (normal) {
                if (vertical) {
                    slope = 0;  // the normal of a vertical tangent is horizontal
                    phi = 0;
                } else {
                    if (slope == 0) slope = 1e-7;
                    slope = -1 / slope;
                    phi = std::atan(slope);
                }
                Line("      Slope: " + N(slope));
            } else {
                phi = vertical ? kPi / 2 : std::atan(slope);
                Line(vertical ? std::string("      Slope: undefined") : "      Slope: " + N(slope));
            }
            // Half lengths in curve units: with slope 0 at (1, 2), a tangent runs from (0.2, 2) to
            // (1.8, 2). Going by the angle keeps the length the same for every slope.
            const double half = normal ? 0.5 : 0.8;
            stroke.segments.push_back({static_cast<float>(x0 - half * std::cos(phi)),
                                       static_cast<float>(y0 - half * std::sin(phi)),
                                       static_cast<float>(x0 + half * std::cos(phi)),
                                       static_cast<float>(y0 + half * std::sin(phi))});
        }
        Line("");
        // Added even when no segment was made, so each run of this method contributes exactly one
        // stroke.
        r_.strokes.push_back(std::move(stroke));
    }

    // A zero of the second derivative counts only if its sign differs 0.1 to either side. For x^3
    // the values at -0.1 and 0.1 are -0.6 and 0.6, an inflexion; for x^4 both are 0.12, so none is
    // reported.
    void Inflexions() {
        const SceneView& view = *Doc().sceneView;
        Crossings(s_.dev2, pDDY_, [&](float xc, float yc) {
            const float s1 = At(Option::Inflexion, xc - 0.1f, yc, pDDY_);
            const float s2 = At(Option::Inflexion, xc + 0.1f, yc, pDDY_);
            if (Undefined(s1) || Undefined(s2) || !((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0))) return;
            const float y = F(xc, yc);
            if (Undefined(y)) return;
            r_.inflexions.push_back({xc, y});
            Line("    Inflexion: x=" + N(double(xc) * view.gScaleX) + ", y=" + N(double(y) * view.gScaleY));
        });
        Line("");
    }

    void Curvature() {
        Line("    Curvature circle:");
        CurveAnalysis::Stroke stroke{c_.CurvColor, c_.CurvWidth, {}};
        for (const float p : c_.CurvX) {
            vars_.SetRunning(c_, p);
            vars_.SetSecond(c_, 0);
            const double a = vars_.Evaluate(pDY_), b = vars_.Evaluate(pDDY_), d = vars_.Evaluate(pDX_);
            const float x0 = vars_.Evaluate(pX_), y0 = vars_.Evaluate(pY_);
            // A zero dX is tested before the divisions by d below; such a position is passed over
            // without a report line.
            if (Undefined(x0) || Undefined(y0) || d == 0) continue;
            if (Undefined(float(a)) || Undefined(float(b)) || Undefined(float(d))) {
                Line("      Position: x=" + N(x0) + ", y=" + N(y0));
                Line("        Curvature: undefined");
                continue;
            }
            const double s = a / d;
            double k2 = b / d;
            // Where the curve does not bend, the radius would be infinite. This value gives a
            // finite, very large circle instead: radius 10000 at slope 0.
            if (k2 == 0) k2 = 0.0001;
            // The centre lies on the normal, on the side the curve bends towards. For 0.5*x^2 at
            // 0, s = 0 and k2 = 1, so the centre is (0, 1) and the radius 1.
            const double cx = x0 - (s * s + 1) * s / k2, cy = y0 + (s * s + 1) / k2;
            const double kappa = std::fabs(k2) / std::pow(s * s + 1, 1.5), rho = 1 / kappa;
            if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rho)) continue;
            Line("      Position: x=" + N(x0) + ", y=" + N(y0));
            Line("        Curvature: " + N(1 / rho));
            Line("        The radius of curvature circle: " + N(rho));
            Line("        Center of curvature circle: x=" + N(cx) + ", y=" + N(cy));
            float px = static_cast<float>(rho + cx), py = static_cast<float>(cy);
            for (int k = 1; k <= 40; ++k) {
                // Each step turns by 0.15708 radians, so 40 chords make 6.2832, a full turn to
                // within rounding. Each chord starts where the last one ended, beginning at angle
                // 0.
                const double t = k * 15708.0 / 100000.0;
                const auto qx = static_cast<float>(rho * std::cos(t) + cx), qy = static_cast<float>(rho * std::sin(t) + cy);
                stroke.segments.push_back({px, py, qx, qy});
                px = qx;
                py = qy;
            }
            // The radius from the curve's point to the centre, drawn in the same stroke as the
            // circle.
            stroke.segments.push_back({x0, y0, static_cast<float>(cx), static_cast<float>(cy)});
        }
        r_.strokes.push_back(std::move(stroke));
    }
};

}  // namespace

// Only explicit curves qualify. Cartesian ones take every option, polar ones all but the five
// listed, and other coordinate types none. A newly added option is therefore allowed for polar
// curves unless it is listed here.
bool CurveAnalysis::Applies(const CFunCurve& curve, Option option) {
    if (curve.Form() != CurveForm::Explicit) return false;
    if (curve.CoordType == static_cast<int32_t>(CurveCoords::Cartesian)) return true;
    if (!curve.IsPolar()) return false;
    switch (option) {
        case Option::Maximum:
        case Option::Minimum:
        case Option::Inflexion:
        case Option::Root:
        case Option::Curvature: return false;
        default: return true;
    }
}

CurveAnalysis::Result CurveAnalysis::Run(const CFunCurve& curve) {
    // A hidden curve yields an empty result, without even its problem line.
    if (curve.Hide) return {};
    // Declared before the analyser so that it stays alive through the whole run, including the
    // conversions and evaluations.
    MessageCatcher catcher;
    return Analyser(curve).Run();
}
