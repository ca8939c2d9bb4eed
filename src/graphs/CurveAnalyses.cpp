// Publishing the analyses of the document's curves.
#include "graphs/CurveAnalyses.h"

#include "document/DocumentContainer.h"
#include "document/PointLabels.h"
#include "graphs/CFunCurve.h"

#include <vector>

namespace {

constexpr int32_t kAuxiliaryPoint = 2;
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
        if (point->ptype == kAuxiliaryPoint && point->LKID == curveID) found.push_back(point);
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

void AddMarker(const std::string& curveID, float x, float y, const MarkerLook& look) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    const auto point = doc.gPoints.Add(id, x, y, 0, kAuxiliaryPoint, curveID, "", 0, id);
    point->PLabel = DocumentQueries::NextLabel();
    doc.gLastLabel = point->PLabel;
    point->DrawMode = kOwnColours;
    point->ForeColor = look.colour;
    point->SetSize(look.size);
    point->Symbol = look.symbol;
}

void RemoveMarker(const Position& point) {
    DocumentContainer& doc = Doc();
    const std::string id = point.ID;
    if (doc.gSelPoints.Contains(id)) doc.gSelPoints.Remove(id);
    if (doc.gPoints.Contains(id)) doc.gPoints.Remove(id);
}

}  // namespace

namespace CurveAnalyses {

void Update(CFunCurve& curve) {
    curve.SetAnalysis(CurveAnalysis::Run(curve));
    const auto& wanted = curve.Analysis().markers;
    const auto have = MarkersOf(curve.ID);
    for (size_t k = 0; k < wanted.size(); ++k) {
        const MarkerLook look = LookOf(curve, wanted[k].kind);
        if (k < have.size())
            Place(*have[k], wanted[k].x, wanted[k].y, look);
        else
            AddMarker(curve.ID, wanted[k].x, wanted[k].y, look);
    }
    for (size_t k = wanted.size(); k < have.size(); ++k) RemoveMarker(*have[k]);
}

void Update() {
    DocumentContainer& doc = Doc();
    std::vector<std::shared_ptr<CFunCurve>> curves;
    for (const auto& curve : doc.gFunCurves) curves.push_back(curve);
    for (const auto& curve : curves) Update(*curve);
    // The markers of a curve that is gone go with it.
    std::vector<std::shared_ptr<Position>> orphans;
    for (const auto& point : doc.gPoints)
        if (point->ptype == kAuxiliaryPoint && point->LKID.rfind("C2", 0) == 0 && !doc.gFunCurves.Contains(point->LKID))
            orphans.push_back(point);
    for (const auto& point : orphans) RemoveMarker(*point);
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
    for (const auto& curve : Doc().gFunCurves) curve->GetPoints();
}

}  // namespace CurveAnalyses
