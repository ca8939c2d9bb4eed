// The 2D function curve: its definition and analysis options, its record, its samples and their services.
#pragma once

#include "common/BoundingBox.h"
#include "figures/Position.h"
#include "graphs/ContourTracer.h"
#include "graphs/CurveAnalysis.h"
#include "graphs/CurveSamples.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class CLine;
class VertexPieces;

// The forms of a curve (FunForm) and its coordinate systems (CoordType), as records store them.
enum class CurveForm : int32_t { Implicit = 1, Explicit = 2, Parametric = 3, Inequality = 4 };
enum class CurveCoords : int32_t { Cartesian = 1, Polar = 2 };

class CFunCurve {
public:
    // The steps each way of the grid an implicit curve is traced on.
    static constexpr int32_t kImplicitSteps = 90;

    // Definition.
    std::string NameS;
    std::string ID;  // "C2" and four digits
    int32_t CoordType = 0;
    int32_t FunForm = 0;
    int32_t GraphType = 0;
    int32_t LineWidth = 0;
    int32_t LineColor = 0;
    int32_t LineStyle = 0;  // 1 solid, 2 dash, 3 dot, 4 dot-dash
    int32_t DrawMode = 0;   // 1 own, 2 selected, 3 erase, 4 hover
    bool Selected = false;
    bool Hide = false;
    std::string ExpressX, ExpressY, ExpressZ;  // roles by form: see Form()
    int32_t StepU = 0;
    int32_t StepV = 0;
    float MinV = 0, MaxV = 0;
    std::string MinU, MaxU;  // expressions, evaluated at each sampling

    // Analysis options. Positions of curvature circles, tangents and normals are values of the
    // sampled variable; a kind of 1 takes one position from the expression instead of the list.
    bool Show2DCurve = false;
    bool ShowInverse = false;
    int32_t InvColor = 0, InvWidth = 0;
    bool ShowDev = false;
    int32_t DevColor = 0, DevWidth = 0;
    bool ShowIntegral = false;
    int32_t IntColor = 0;
    float IntFrom = 0, IntTo = 0;
    bool ShowMax = false;
    int32_t MaxColor = 0, MaxSize = 0, MaxSymbol = 0;
    bool ShowMin = false;
    int32_t MinColor = 0, MinSize = 0, MinSymbol = 0;
    bool ShowInflexion = false;  // inflexion points
    int32_t GuaiColor = 0, GuaiSize = 0, GuaiSymbol = 0;
    bool ShowJO = false;  // the mirrored graph f(-x)
    int32_t JOColor = 0, JOWidth = 0;
    bool ShowRoot = false;
    int32_t RootColor = 0, RootSize = 0, RootSymbol = 0;
    bool ShowCurvature = false;  // curvature circles
    int32_t CurvColor = 0, CurvWidth = 0;
    int16_t CurvPosType = 0;
    std::string CurvPosExp;
    std::vector<float> CurvX;  // positions 1 to CurvNum, held from index 0
    bool ShowLength = false;      // arc length
    float LenFrom = 0, LenTo = 0;
    bool ShowTangent = false;  // tangent lines
    int32_t QieColor = 0, QieWidth = 0;
    int16_t QiePosType = 0;
    std::string QiePosExp;
    std::vector<float> QieX;
    bool ShowNormal = false;  // normal lines
    int32_t NmlColor = 0, NmlWidth = 0;
    int16_t NmlPosType = 0;
    std::string NmlPosExp;
    std::vector<float> NmlX;

    // Points lying on the curve, in order (entries 1 to StruPNum, held from index 0). A curve read
    // from a file holds the document's own point objects here.
    std::vector<std::shared_ptr<Position>> StruP;

    int32_t CurvNum() const { return static_cast<int32_t>(CurvX.size()); }
    int32_t QieNum() const { return static_cast<int32_t>(QieX.size()); }
    int32_t NmlNum() const { return static_cast<int32_t>(NmlX.size()); }
    int32_t StruPNum() const { return static_cast<int32_t>(StruP.size()); }
    // Forgets the lying points whose IDs are given; whether any went.
    bool DropStruP(const std::unordered_set<std::string>& ids);
    CurveForm Form() const { return static_cast<CurveForm>(FunForm); }
    bool IsPolar() const { return CoordType == static_cast<int32_t>(CurveCoords::Polar); }

    // A new curve with these fields and every other one at zero; this curve is not changed.
    static std::shared_ptr<CFunCurve> Init(int32_t lngID, const std::string& strName, int32_t gtpGraphType,
                                           int32_t dtpCoordType, const std::string& strExpX,
                                           const std::string& strExpY, const std::string& strExpZ, int32_t lngStepU,
                                           int32_t lngStepV, const std::string& strMinU, const std::string& strMaxU,
                                           float sngMinV, float sngMaxV, int32_t lngLineColor, int32_t lngLineWidth);
    // The saved fields of other (everything the record holds), not its samples nor its analysis.
    void CopyDefinitionFrom(const CFunCurve& other);

    // The "C2" record. Steps below 1 are written as the 1 sampling takes, so no reading tells them.
    std::string Save() const;

    // Samples the curve and its derived rows from its definition with the document's variables.
    // False when a text does not convert; the rows not reached stay at the origin. Shows no message:
    // what failed is kept in Problem() (one message per curve and definition is the caller's).
    bool GetPoints();
    // The text of the last sampling's failure, empty when it succeeded.
    const std::string& Problem() const { return problem_; }
    // The extent of the samples, the ranges of an implicit or inequality curve, the derived rows. A
    // polar implicit or inequality curve's box is that of the points it draws, with the origin.
    BoundingBox GetBox(int32_t lngAnimStep = 0);
    const CurveSamples& Samples() const { return samples_; }
    float MinUValue() const { return samples_.minU; }
    float MaxUValue() const { return samples_.maxU; }

    // The analyses the options ask for, computed from the samples by the step before the scene is
    // built (CurveAnalyses), read by drawing.
    const CurveAnalysis::Result& Analysis() const { return analysis_; }
    void SetAnalysis(CurveAnalysis::Result result);
    // What the analysis reads besides the samples' rows: their sampling, the record's fields, the
    // view's scales and the document's variables. CurveAnalyses runs it again only when these change.
    struct AnalysisInputs {
        uint64_t samples = 0;
        std::string record;
        double scaleX = 0, scaleY = 0;
        std::vector<std::string> names;
        std::vector<float> values;
        bool operator==(const AnalysisInputs&) const = default;
    };
    const AnalysisInputs& AnalysedInputs() const { return analysedInputs_; }
    void SetAnalysedInputs(AnalysisInputs inputs) { analysedInputs_ = std::move(inputs); }
    // The IDs of the marker points placed for the analysis, in its order.
    const std::vector<std::string>& MarkerIDs() const { return markerIDs_; }
    void SetMarkerIDs(std::vector<std::string> ids) { markerIDs_ = std::move(ids); }

    // Sample services: N + 1 points at N steps over the range, sampled apart from the curve's own rows.
    void Points(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const;
    void GetRotPoints(int32_t& RotPointsNum, std::vector<std::shared_ptr<Position>>& RotPoints) const;
    // Rows 0 to EndN - StartN of x, y, z: one sample per step.
    void GetPathAniPoints(int32_t StartN, int32_t EndN, std::vector<std::array<float, 3>>& sngPos) const;
    // The first crossing along the curve of lin, taken between its two points; pInter becomes a new
    // point. Segments touching an undefined sample take no part.
    bool LineInter(const CLine& lin, std::shared_ptr<Position>& pInter) const;

    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }
    // Hit test of the sample polyline with the cursor ray (segments with an undefined sample skipped);
    // an implicit curve's is the outline its last drawing traced, none before its first.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // Whether a sample (an implicit curve: a point of the outline last drawn) lies in the rectangle.
    bool BoxSel(float x1, float y1, float x2, float y2) const;
    // Puts each lying point on the curve at its own nearest place, and its document point with it.
    void UpdateStru();

    // What the curve is drawn from: everything its vertices depend on.
    struct Drawing {
        bool shown = false;
        int32_t form = 0, coords = 0, graphType = 0;
        int32_t colour = 0, style = 0, width = 0, drawMode = 0;
        bool showCurve = false, showInverse = false, showJO = false, showDev = false;
        int32_t invColor = 0, invWidth = 0, joColor = 0, joWidth = 0, devColor = 0, devWidth = 0;
        int32_t ownColour = 0, guaiSize = 0, guaiSymbol = 0;  // implicit and inequality colour; inflexion marks
        uint64_t samples = 0;   // the sampling the rows come from
        uint64_t analysis = 0;  // the analysis drawn
        // Implicit and inequality forms: what their grid is evaluated from.
        std::string expression;
        float minU = 0, maxU = 0, minV = 0, maxV = 0;
        std::vector<float> variables;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    void Emit(const Drawing& drawing, VertexPieces& out) const;
    // Emits and draws into the current GL context on its own.
    void Draw() const;
    // Once a shown implicit curve is drawn, its StepU and StepV are those of its grid: the step before
    // the scene is built sets them. True when they changed.
    bool TakeDrawnSteps();

private:
    static uint64_t NextGeneration();

    CurveSamples samples_;
    CurveAnalysis::Result analysis_;
    uint64_t analysisGeneration_ = 0;
    AnalysisInputs analysedInputs_;
    std::vector<std::string> markerIDs_;
    std::string problem_;
    // The implicit outline of the last drawing, as drawn: two ends per segment. Kept for picking.
    mutable std::vector<CurveSample> outline_;

    void EmitExplicit(const Drawing& drawing, VertexPieces& out) const;
    void EmitImplicit(const Drawing& drawing, VertexPieces& out) const;
    void EmitInequality(const Drawing& drawing, VertexPieces& out) const;
    // The segments an implicit curve draws, in the plane; none when its text does not convert or its
    // coordinates are neither.
    std::optional<std::vector<ContourTracer::Segment>> ImplicitOutline(const Drawing& drawing) const;
    // The nodes an inequality fills, in the plane; none as for ImplicitOutline, and for graph type 9.
    std::optional<std::vector<std::array<float, 2>>> InequalityNodes(const Drawing& drawing) const;
    // The box of what a polar implicit or inequality curve draws, stretched to hold the origin; the
    // origin alone when it draws nothing.
    BoundingBox DrawnPolarBox() const;
    // The inequality's nodes per unit: fewer over a large range.
    static float InequalityDensity(const Drawing& drawing);
    void EmitAnalysis(const Drawing& drawing, VertexPieces& out) const;
};
