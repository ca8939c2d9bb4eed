// The 2D function curve: making, copying, its record, sampling and its box.
#include "graphs/CFunCurve.h"

#include "common/NumberText.h"
#include "figures/RecordFields.h"
#include "graphs/CurveSampler.h"

#include <algorithm>
#include <cmath>

namespace {

// The count comes first, so a reader knows how many positions follow; an empty list gives "0 " and
// nothing more.
std::string Positions(const std::vector<float>& list) {
    std::string text = std::to_string(list.size()) + ' ';
    for (const float x : list) text += NumberText::FormatSingle(x) + ' ';
    return text;
}

// Every value ends with a blank, so results can be joined directly: true with {3, 1} gives "1 3 1
// ".
std::string Look(bool show, std::initializer_list<int32_t> values) {
    std::string text = RecordFields::Flag(show) + ' ';
    for (const int32_t v : values) text += std::to_string(v) + ' ';
    return text;
}

}  // namespace

// FunForm is not among the arguments and stays 0, which is none of the CurveForm values, so the
// caller has to set it. Nothing is sampled here.
std::shared_ptr<CFunCurve> CFunCurve::Init(int32_t lngID, const std::string& strName, int32_t gtpGraphType,
                                           int32_t dtpCoordType, const std::string& strExpX,
                                           const std::string& strExpY, const std::string& strExpZ, int32_t lngStepU,
                                           int32_t lngStepV, const std::string& strMinU, const std::string& strMaxU,
                                           float sngMinV, float sngMaxV, int32_t lngLineColor, int32_t lngLineWidth) {
    auto curve = std::make_shared<CFunCurve>();
    curve->ID = std::to_string(lngID);
    curve->NameS = strName;
    curve->GraphType = gtpGraphType;
    curve->CoordType = dtpCoordType;
    curve->ExpressX = strExpX;
    curve->ExpressY = strExpY;
    curve->ExpressZ = strExpZ;
    curve->StepU = lngStepU;
    curve->StepV = lngStepV;
    curve->MinU = strMinU;
    curve->MaxU = strMaxU;
    curve->MinV = sngMinV;
    curve->MaxV = sngMaxV;
    curve->LineColor = lngLineColor;
    curve->LineWidth = lngLineWidth;
    return curve;
}

// The whole object is assigned, and the results that belong to this curve are moved aside first
// and put back afterwards. A new member that holds a result needs the same treatment, or the other
// curve's value replaces it. The lying points are shared with the other curve, since only their
// pointers are copied.
void CFunCurve::CopyDefinitionFrom(const CFunCurve& other) {
    CurveSamples samples = std::move(samples_);
    CurveAnalysis::Result analysis = std::move(analysis_);
    const uint64_t generation = analysisGeneration_;
    AnalysisInputs inputs = std::move(analysedInputs_);
    std::vector<std::string> markers = std::move(markerIDs_);
    std::string problem = std::move(problem_);
    *this = other;
    samples_ = std::move(samples);
    analysis_ = std::move(analysis);
    analysisGeneration_ = generation;
    analysedInputs_ = std::move(inputs);
    markerIDs_ = std::move(markers);
    problem_ = std::move(problem);
}

bool CFunCurve::DropStruP(const std::unordered_set<std::string>& ids) {
    // Null entries are kept, and the remaining points keep their order.
    return std::erase_if(StruP, [&](const std::shared_ptr<Position>& p) { return p && ids.contains(p->ID); }) != 0;
}

// A number no sampling or analysis of any curve had before, so that the scene never takes a drawing
// made for an earlier curve, one that stood at the same address, for this one.
uint64_t CFunCurve::NextGeneration() {
    // The first number handed out is 1, so it never equals the 0 that analysisGeneration_ starts
    // with. The counter is raised without a lock, so calls must not run on several threads at
    // once.
    static uint64_t generations = 0;
    return ++generations;
}

// Fields are told apart by their order alone, so adding, dropping or moving one changes the record
// format for whatever reads it.
std::string CFunCurve::Save() const {
    using NumberText::FormatSingle;
    using RecordFields::Flag;
    using RecordFields::Wrapped;
    std::string r = ID + ' ' + Wrapped(NameS) + ' ' + std::to_string(GraphType) + ' ' + std::to_string(FunForm) +
                    ' ' + std::to_string(CoordType) + ' ' + std::to_string(DrawMode) + ' ' + Wrapped(ExpressX) +
                    ' ' + Wrapped(ExpressY) + ' ' + Wrapped(ExpressZ) + ' ' + std::to_string(std::max(StepU, 1)) + ' ' +
                    std::to_string(std::max(StepV, 1)) + ' ' + Wrapped(MinU) + ' ' + Wrapped(MaxU) + ' ' + FormatSingle(MinV) +
                    ' ' + FormatSingle(MaxV) + ' ' + std::to_string(LineColor) + ' ' + std::to_string(LineWidth) +
                    ' ' + std::to_string(LineStyle) + ' ' + std::to_string(StruP.size()) + ' ';
    for (const auto& point : StruP) r += (point ? point->ID : std::string()) + ' ';
    r += Flag(Show2DCurve) + ' ';
    r += Look(ShowInverse, {InvColor, InvWidth}) + Look(ShowDev, {DevColor, DevWidth}) + Look(ShowIntegral, {IntColor});
    r += FormatSingle(IntFrom) + ' ' + FormatSingle(IntTo) + ' ';
    r += Look(ShowMax, {MaxColor, MaxSize, MaxSymbol}) + Look(ShowMin, {MinColor, MinSize, MinSymbol}) +
         Look(ShowInflexion, {GuaiColor, GuaiSize, GuaiSymbol}) + Look(ShowJO, {JOColor, JOWidth}) +
         Look(ShowRoot, {RootColor, RootSize, RootSymbol});
    // Both the expression and the counted list are written whichever position kind is chosen, so
    // the one not in use survives saving. Tangents and normals below follow the same pattern.
    r += Look(ShowCurvature, {CurvPosType}) + Wrapped(CurvPosExp) + ' ' + Positions(CurvX) + std::to_string(CurvColor) +
         ' ' + std::to_string(CurvWidth) + ' ';
    r += Flag(ShowLength) + ' ' + FormatSingle(LenFrom) + ' ' + FormatSingle(LenTo) + ' ';
    r += Look(ShowTangent, {QiePosType}) + Wrapped(QiePosExp) + ' ' + Positions(QieX) + std::to_string(QieColor) + ' ' +
         std::to_string(QieWidth) + ' ';
    r += Look(ShowNormal, {NmlPosType}) + Wrapped(NmlPosExp) + ' ' + Positions(NmlX) + std::to_string(NmlColor) + ' ' +
         std::to_string(NmlWidth) + ' ';
    // The last flag is followed directly by the ";;" that closes the record, with no blank
    // between.
    r += Flag(Selected) + ' ' + Flag(Hide) + ";;";
    return r;
}

bool CFunCurve::GetPoints() {
    // Unlike Save, which only writes a corrected step, this changes the curve's own fields.
    if (StepU <= 0) StepU = 1;
    if (StepV <= 0) StepV = 1;
    const bool ok = CurveSampler::Sample(*this, StepU, CurveSampler::RowsFor(*this), samples_, problem_);
    // A new number is given even when sampling fails, because the rows may have changed by then
    // and a drawing of the former ones must not be taken for them.
    samples_.generation = NextGeneration();
    return ok;
}

void CFunCurve::SetAnalysis(CurveAnalysis::Result result) {
    // An equal result keeps its old number, so a drawing identified by that number still matches.
    if (result == analysis_) return;
    analysis_ = std::move(result);
    analysisGeneration_ = NextGeneration();
}

BoundingBox CFunCurve::GetBox(int32_t) {
    // The box starts inside out, with minimum above maximum, so the first sample sets both sides.
    // It is returned like this when the graph type is not listed or no sample widens it.
    BoundingBox box{9999999, -9999999, 9999999, -9999999, 9999999, -9999999};
    const auto widen = [&box](const std::vector<CurveSample>& row, bool z) {
        for (const CurveSample& p : row) {
            // The box's own value stands first on purpose: a comparison with NaN is false, so
            // std::min and std::max then return the first argument and such a sample leaves the
            // box as it was.
            box.MinX = std::min(box.MinX, p.x);
            box.MaxX = std::max(box.MaxX, p.x);
            box.MinY = std::min(box.MinY, p.y);
            box.MaxY = std::max(box.MaxY, p.y);
            if (!z) continue;
            box.MinZ = std::min(box.MinZ, p.z);
            box.MaxZ = std::max(box.MaxZ, p.z);
        }
    };
    static constexpr std::array kBoxed{0, 9, 20, 23, 37, 38, 41, 42, 43, 44, 45};
    // Types 9, 20 and 42 are boxed but not sampled, so they get an extent only through the
    // implicit and inequality branch below.
    static constexpr std::array kSampled{0, 23, 37, 38, 41, 43, 44, 45};
    const auto in = [](const auto& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); };
    if (!in(kBoxed, GraphType)) return box;
    if (Form() == CurveForm::Implicit || Form() == CurveForm::Inequality) {
        if (IsPolar()) return DrawnPolarBox();
        // The U range serves as x and the V range as y, flat at z = 0. The U limits are those held
        // with the samples, so they follow the last sampling and not later edits of MinU and MaxU.
        return {MinUValue(), MaxUValue(), MinV, MaxV, 0, 0};
    }
    if (in(kSampled, GraphType)) widen(samples_.curve, true);
    if (GraphType != 0) return box;
    // The inverse mirrors the curve in y = x, so both axes take the joint range: x from 0 to 2 and
    // y from 1 to 5 become 0 to 5 each. This comes before the rows below so that their extent is
    // not mirrored as well.
    if (ShowInverse) {
        box.MinX = box.MinY = std::min(box.MinX, box.MinY);
        box.MaxX = box.MaxY = std::max(box.MaxX, box.MaxY);
    }
    // These rows widen x and y only; the z extent remains that of the curve.
    if (ShowJO) widen(samples_.jo, false);
    if (ShowDev) widen(samples_.dev, false);
    return box;
}

BoundingBox CFunCurve::DrawnPolarBox() const {
    // Starting from a point at the origin, not from an inside-out box, keeps the result valid when
    // nothing is drawn.
    BoundingBox box = BoundingBox::At(0, 0, 0);
    const auto widen = [&box](float x, float y) { box.Widen(x, y, 0); };
    const Drawing d = DrawingNow();
    if (!d.shown) return box;
    if (Form() == CurveForm::Implicit) {
        // An outline that cannot be made comes back empty and adds nothing, leaving the origin
        // alone.
        if (const auto segments = ImplicitOutline(d))
            for (const ContourTracer::Segment& s : *segments) {
                widen(s.x0, s.y0);
                widen(s.x1, s.y1);
            }
    } else if (const auto nodes = InequalityNodes(d)) {
        for (const auto& [x, y] : *nodes) widen(x, y);
    }
    return box;
}
