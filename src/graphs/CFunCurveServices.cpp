// The 2D function curve as a polyline for other objects: fixed-count samples, the crossing with a
// segment, hit tests and the points lying on it.
#include "graphs/CFunCurve.h"

#include "document/DocumentContainer.h"
#include "expr/PostfixProgram.h"
#include "common/VbError.h"
#include "figures/CLine.h"
#include "graphs/CurveFoot.h"
#include "graphs/CurvePointAt.h"
#include "graphs/CurveSampler.h"
#include "graphs/CurveStep.h"
#include "kernel/PlaneIntersections.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {


// Offers the curve to other objects as a polyline and keeps the points lying on it in place. The
// point lists and LineInter sample the curve afresh into local rows, while Pick and BoxSel read
// what the last sampling or drawing left in the curve. Undefined samples are skipped in crossings
// and hit tests but handed on as they are in the point lists. UpdateStru works the other way,
// writing new positions into the lying points and the document.
bool Defined(const CurveSample& p) { return p.x != kUndefinedMarker && p.y != kUndefinedMarker && p.z != kUndefinedMarker; }

Position At(const CurveSample& s) {
    Position p;
    p.SetCoordinates(s.x, s.y, s.z);
    return p;
}

// The curve row sampled at steps steps, apart from the curve's own rows.
std::vector<CurveSample> RowOf(const CFunCurve& curve, int32_t steps) {
    // The problem text is dropped, so callers learn of a failed sampling only from the row.
    CurveSamples samples;
    std::string problem;
    CurveSampler::Sample(curve, steps, {}, samples, problem);
    return samples.curve;
}

// Needs a row of at least n + 1 samples. The count returned is the number of steps, which is also
// the last index: 50 steps give 51 points and a count of 50.
void Fill(const CFunCurve& curve, int32_t n, int32_t& count, std::vector<std::shared_ptr<Position>>& points) {
    const std::vector<CurveSample> row = RowOf(curve, n);
    // The list only grows. Entries beyond n stay from an earlier use, so callers must go by the
    // count and not by the size.
    if (points.size() < size_t(n) + 1) points.resize(size_t(n) + 1);
    for (int32_t i = 0; i <= n; ++i) points[size_t(i)] = std::make_shared<Position>(At(row[size_t(i)]));
    count = n;
}

}  // namespace

void CFunCurve::Points(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const {
    Fill(*this, 50, PointsNum, points);
}

void CFunCurve::GetRotPoints(int32_t& RotPointsNum, std::vector<std::shared_ptr<Position>>& RotPoints) const {
    Fill(*this, 30, RotPointsNum, RotPoints);
}

void CFunCurve::GetPathAniPoints(int32_t StartN, int32_t EndN, std::vector<std::array<float, 3>>& sngPos) const {
    // Only the difference matters, and the whole range is sampled whatever StartN is: 10 to 40
    // gives 31 entries from index 0. An EndN below StartN counts as 0 steps and gives one entry.
    const int32_t n = std::max(EndN - StartN, 0);
    const std::vector<CurveSample> row = RowOf(*this, n);
    sngPos.resize(size_t(n) + 1);
    // A step count of 0 samples the range's two ends; row 0 is the first.
    for (int32_t i = 0; i <= n; ++i) sngPos[size_t(i)] = {row[size_t(i)].x, row[size_t(i)].y, row[size_t(i)].z};
}

// Returns the first crossing in sample order, which need not be the one nearest to the line's
// beginning. Without a crossing pInter is left as it was.
bool CFunCurve::LineInter(const CLine& lin, std::shared_ptr<Position>& pInter) const {
    if (!lin.pBegin || !lin.pEnd) throw ObjectNotSetError();
    constexpr int32_t kSteps = 50;
    CurveSamples samples;
    std::string problem;
    CurveSampler::Sample(*this, kSteps, {}, samples, problem);
    const std::vector<CurveSample>& row = samples.curve;
    std::optional<CurvePointAt> between;
    for (size_t k = 0; k + 1 < row.size(); ++k) {
        if (!Defined(row[k]) || !Defined(row[k + 1])) continue;
        std::shared_ptr<Position> crossing;
        if (!Geometry::SegSegInter(*lin.pBegin, *lin.pEnd, At(row[k]), At(row[k + 1]), crossing)) continue;
        // The polyline's jump across a pole crosses nothing.
        const bool atSample = CurveStep::AtSample(crossing->x, crossing->y, row[k]) ||
                              CurveStep::AtSample(crossing->x, crossing->y, row[k + 1]);
        // A crossing at a sample is accepted at once, since the sample is a point of the curve.
        // Only one strictly between two samples needs the check that the curve really joins them.
        if (!atSample) {
            // Built at most once, and only when a crossing between samples turns up.
            if (!between) between.emplace(*this);
            // A refused pair does not end the search; a later segment may still cross.
            if (!between->Joins(samples, kSteps, k)) continue;
        }
        pInter = crossing;
        return true;
    }
    return false;
}

bool CFunCurve::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    // The samples run as one polyline; the outline is separate segments.
    const bool outline = Form() == CurveForm::Implicit;
    const std::vector<CurveSample>& row = outline ? outline_ : samples_.curve;
    const size_t stride = outline ? 2 : 1;
    CLine segment;
    segment.lt = 1;
    segment.pBegin = std::make_shared<Position>();
    segment.pEnd = std::make_shared<Position>();
    // Four samples are tested as 0-1, 1-2 and 2-3, but four outline ends as 0-1 and 2-3, because
    // 1-2 would join two unrelated segments.
    for (size_t i = 0; i + 1 < row.size(); i += stride) {
        if (!Defined(row[i]) || !Defined(row[i + 1])) continue;
        segment.pBegin->SetCoordinates(row[i].x, row[i].y, row[i].z);
        segment.pEnd->SetCoordinates(row[i + 1].x, row[i + 1].y, row[i + 1].z);
        if (segment.Pick(posP, posB, posE)) return true;
    }
    return false;
}

// Tests the samples themselves and not the segments between them, so a box lying wholly between
// two samples does not select the curve.
bool CFunCurve::BoxSel(float x1, float y1, float x2, float y2) const {
    for (const CurveSample& s : Form() == CurveForm::Implicit ? outline_ : samples_.curve)
        if (Defined(s) && At(s).BoxSel(x1, y1, x2, y2)) return true;
    return false;
}

void CFunCurve::UpdateStru() {
    DocumentContainer& doc = Doc();
    for (const auto& lying : StruP) {
        if (!lying) continue;
        const auto nearest = CurveFoot::Place(*this, *lying);
        // A point for which no place on the curve is found keeps its old position.
        if (!nearest) continue;
        lying->CopyCoordinatesFrom(*nearest);
        if (lying->ID.empty() || !doc.gPoints.Contains(lying->ID)) continue;
        // A curve read from a file holds the document's point itself.
        const auto documentPoint = doc.gPoints.Item(lying->ID);
        // When the document holds a separate object under this ID, both have to move; when it is
        // the same one, it has already moved. The change is marked either way.
        if (documentPoint.get() != lying.get()) documentPoint->CopyCoordinatesFrom(*nearest);
        doc.changed.Mark(documentPoint);
    }
}
