// Publishing the analyses of the document's curves.
#include "graphs/CurveAnalyses.h"

#include "document/DocumentContainer.h"
#include "document/DocumentVariables.h"
#include "document/PointLabels.h"
#include "expr/ExpressionText.h"
#include "figures/PointKind.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveVariables.h"
#include "graphs/MessageCatcher.h"
#include "scene/SceneView.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kOwnColours = 1;

// The colour, size and symbol of a kind of marker.
struct MarkerLook {
    int32_t colour, size, symbol;
};

MarkerLook LookOf(const CFunCurve& c, CurveAnalysis::MarkerKind kind) {
    switch (kind) {
        case CurveAnalysis::MarkerKind::Maximum: return {c.MaxColor, c.MaxSize, c.MaxSymbol};
        case CurveAnalysis::MarkerKind::Minimum: return {c.MinColor, c.MinSize, c.MinSymbol};
        default: return {c.RootColor, c.RootSize, c.RootSymbol};
    }
}

std::vector<std::shared_ptr<Position>> MarkersOf(const std::string& curveID) {
    std::vector<std::shared_ptr<Position>> found;
    for (const auto& point : Doc().gPoints)
        if (point->ptype == PointKind::Auxiliary && point->LKID == curveID) found.push_back(point);
    return found;
}

void Place(Position& point, float x, float y, const MarkerLook& look) {
    DocumentContainer& doc = Doc();
    bool changed = false;
    const auto set = [&changed](auto& field, auto value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    set(point.x, x);
    set(point.y, y);
    set(point.z, 0.0f);
    set(point.ForeColor, look.colour);
    if (point.Size != look.size) {
        point.SetSize(look.size);
        changed = true;
    }
    set(point.Symbol, look.symbol);
    if (changed) doc.changed.Mark(&point);
}

std::string AddMarker(const std::string& curveID, float x, float y, const MarkerLook& look) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    const auto point = doc.gPoints.Add(id, x, y, 0, PointKind::Auxiliary, curveID, "", 0, id);
    point->PLabel = DocumentQueries::NextLabel();
    doc.gLastLabel = point->PLabel;
    point->DrawMode = kOwnColours;
    point->ForeColor = look.colour;
    point->SetSize(look.size);
    point->Symbol = look.symbol;
    return id;
}

void RemoveMarker(const Position& point) {
    DocumentContainer& doc = Doc();
    const std::string id = point.ID;
    if (doc.gSelPoints.Contains(id)) doc.gSelPoints.Remove(id);
    if (doc.gPoints.Contains(id)) doc.gPoints.Remove(id);
}

// The inputs every curve's analysis shares.
CFunCurve::AnalysisInputs SharedInputs() {
    CFunCurve::AnalysisInputs inputs;
    const SceneView& view = *Doc().sceneView;
    inputs.scaleX = view.gScaleX;
    inputs.scaleY = view.gScaleY;
    VariableTable variables;
    DocumentQueries::GetVariables(variables);
    inputs.names = std::move(variables.names);
    inputs.values = std::move(variables.values);
    return inputs;
}

// Whether each marker point the curve placed is still in the document where its analysis puts it.
bool MarkersInPlace(const CFunCurve& curve) {
    const auto& wanted = curve.Analysis().markers;
    const auto& ids = curve.MarkerIDs();
    if (ids.size() != wanted.size()) return false;
    const CPoints& points = Doc().gPoints;
    for (size_t k = 0; k < ids.size(); ++k) {
        if (!points.Contains(ids[k])) return false;
        const Position& point = *points.Item(ids[k]);
        if (point.ptype != PointKind::Auxiliary || point.LKID != curve.ID || point.x != wanted[k].x ||
            point.y != wanted[k].y)
            return false;
    }
    return true;
}

// Makes, moves or removes the curve's marker points to match its analysis.
void PlaceMarkers(CFunCurve& curve) {
    const auto& wanted = curve.Analysis().markers;
    const auto have = MarkersOf(curve.ID);
    std::vector<std::string> ids;
    for (size_t k = 0; k < wanted.size(); ++k) {
        const MarkerLook look = LookOf(curve, wanted[k].kind);
        if (k < have.size()) {
            Place(*have[k], wanted[k].x, wanted[k].y, look);
            ids.push_back(have[k]->ID);
        } else {
            ids.push_back(AddMarker(curve.ID, wanted[k].x, wanted[k].y, look));
        }
    }
    for (size_t k = wanted.size(); k < have.size(); ++k) RemoveMarker(*have[k]);
    curve.SetMarkerIDs(std::move(ids));
}

// Marks the curve for the next snapshot and gives its selection copy the same lists.
void MarkCurve(CFunCurve& curve) {
    Doc().changed.Mark(&curve);
    const CFunCurves& selected = Doc().gSelFunCurves;
    if (!selected.Contains(curve.ID)) return;
    if (const auto copy = selected.Item(curve.ID); copy.get() != &curve) {
        copy->CurvX = curve.CurvX;
        copy->QieX = curve.QieX;
        copy->NmlX = curve.NmlX;
    }
}

// For an analysis that is on and places its positions by an expression (kind 1): the list becomes the
// one value of the expression, with the document's variables as they are, or empty when it gives
// none (the marker is no position); true when that changed it.
bool ListTheExpressionValue(const CFunCurve& curve, bool on, CurveAnalysis::Option option, int16_t kind,
                  const std::string& expression, std::vector<float>& list) {
    if (!on || kind != 1 || !CurveAnalysis::Applies(curve, option)) return false;
    CurveVariables vars;
    Expression converter;
    PreparedExpression prepared;
    const float value = vars.Convert(converter, ExpressionText::InsertMultiplySigns(expression), prepared)
                            ? vars.Evaluate(prepared)
                            : kUndefinedMarker;
    const bool given = std::isfinite(value) && value != kUndefinedMarker;
    if (given ? list.size() == 1 && list[0] == value : list.empty()) return false;
    list.assign(given ? 1 : 0, value);
    return true;
}

// Puts the positions the curve's expressions give into its lists (and its selection copy's), where the
// analysis reads them and the record and the dialog show them; true when a list changed.
bool KeepEvaluatedPositions(CFunCurve& c) {
    using Option = CurveAnalysis::Option;
    const MessageCatcher quiet;  // the analysis reports nothing in a box
    bool changed = ListTheExpressionValue(c, c.ShowCurvature, Option::Curvature, c.CurvPosType, c.CurvPosExp, c.CurvX);
    changed = ListTheExpressionValue(c, c.ShowTangent, Option::Tangent, c.QiePosType, c.QiePosExp, c.QieX) || changed;
    changed = ListTheExpressionValue(c, c.ShowNormal, Option::Normal, c.NmlPosType, c.NmlPosExp, c.NmlX) || changed;
    if (!changed) return false;
    MarkCurve(c);
    return true;
}

// Runs the curve's analysis when what it reads has changed, and brings its markers to the result.
bool Publish(CFunCurve& curve, const CFunCurve::AnalysisInputs& shared) {
    if (curve.TakeDrawnSteps()) {
        curve.GetPoints();  // the samples follow the steps the record now holds
        Doc().changed.Mark(&curve);
    }
    CFunCurve::AnalysisInputs inputs = shared;
    inputs.samples = curve.Samples().generation;
    inputs.record = curve.Save();
    const bool run = !(inputs == curve.AnalysedInputs());
    if (run) {
        // What the analysis reads and runs with: no run again for the positions kept.
        if (KeepEvaluatedPositions(curve)) inputs.record = curve.Save();
        curve.SetAnalysis(CurveAnalysis::Run(curve));
        curve.SetAnalysedInputs(std::move(inputs));
    }
    if (run || !MarkersInPlace(curve)) PlaceMarkers(curve);
    return run;
}

// Whether a curve seen at the last update has left the collection since, or a reading came.
bool CurvesLeft(const CFunCurves& curves) {
    if (curves.analysed.unchecked) return true;
    for (const std::string& id : curves.analysed.ids)
        if (!curves.Contains(id)) return true;
    return false;
}

// Removes the markers of curves that are gone.
void RemoveOrphans() {
    DocumentContainer& doc = Doc();
    std::vector<std::shared_ptr<Position>> orphans;
    for (const auto& point : doc.gPoints)
        if (point->ptype == PointKind::Auxiliary && point->LKID.rfind("C2", 0) == 0 && !doc.gFunCurves.Contains(point->LKID))
            orphans.push_back(point);
    for (const auto& point : orphans) RemoveMarker(*point);
}

}  // namespace

namespace CurveAnalyses {

bool Update(CFunCurve& curve) { return Publish(curve, SharedInputs()); }

int32_t Update() {
    DocumentContainer& doc = Doc();
    const CFunCurve::AnalysisInputs shared = SharedInputs();
    std::vector<std::shared_ptr<CFunCurve>> curves;
    for (const auto& curve : doc.gFunCurves) curves.push_back(curve);
    int32_t runs = 0;
    for (const auto& curve : curves)
        if (Publish(*curve, shared)) ++runs;
    if (CurvesLeft(doc.gFunCurves)) RemoveOrphans();
    std::vector<std::string> ids;
    ids.reserve(curves.size());
    for (const auto& curve : curves) ids.push_back(curve->ID);
    doc.gFunCurves.analysed = {std::move(ids), false};
    return runs;
}

std::string ReportText() {
    std::string text;
    for (const auto& curve : Doc().gFunCurves) {
        if (curve->Hide) continue;
        for (const std::string& line : curve->Analysis().lines) text += line + "\r\n";
    }
    return text;
}

void SampleAll() {
    CFunCurves& curves = Doc().gFunCurves;
    for (const auto& curve : curves) curve->GetPoints();
    // What was read may hold markers of curves it did not bring.
    curves.analysed.unchecked = true;
}

}  // namespace CurveAnalyses
