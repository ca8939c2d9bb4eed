// The 3D function graph: making one, the copy a collection stores, and its record.
#include "graphs/CSurface.h"

#include "common/NumberText.h"
#include "expr/DecimalText.h"
#include "figures/CRegion.h"
#include "figures/RecordFields.h"
#include "graphs/IsoMesh.h"
#include "graphs/SurfaceMesh.h"

#include <algorithm>
#include <cmath>

// Builds a graph from a definition, strips a copy down for storage and writes the text record.
// Init starts from a default graph and fills in what the definition names, while StoredCopy starts
// from a full copy and clears what the record does not hold. Save and StoredPosition share one
// test for plain numbers, so a position has the same text in the graph and in the record.
CSurface::CSurface() = default;
CSurface::~CSurface() = default;
// A plain copy shares the cached meshes and grid points with its source, since they are held by
// shared pointers. StoredCopy lets go of them.
CSurface::CSurface(const CSurface&) = default;
CSurface& CSurface::operator=(const CSurface&) = default;
CSurface::CSurface(CSurface&&) noexcept = default;
CSurface& CSurface::operator=(CSurface&&) noexcept = default;

CSurface CSurface::Init(const Definition& d) {
    // Fields the definition does not name, such as FunForm, the w range and the clip box, keep
    // their defaults; a caller that needs others sets them afterwards.
    CSurface s;
    s.ID = d.id;
    s.NameS = d.name;
    s.GraphType = d.graphType;
    s.CoordType = d.coordType;
    s.ExpressX = d.expX;
    s.ExpressY = d.expY;
    s.ExpressZ = d.expZ;
    s.StepU = d.stepU;
    s.StepV = d.stepV;
    s.MinU = d.minU;
    s.MaxU = d.maxU;
    s.MinV = d.minV;
    s.MaxV = d.maxV;
    s.FillStyle = d.fillStyle;
    s.FirstColor = d.firstColor;
    s.SecondColor = d.secondColor;
    s.Material = d.material;
    s.Show = d.show;
    s.Smoothness = d.smooth;
    s.ShowContour = d.showContour;
    s.ShowVector = d.showVector;
    s.ShowColormap = d.showColormap;
    s.ContourLevel = d.contourLevel;
    return s;
}

CSurface CSurface::StoredCopy() const {
    // Copying everything first means a newly added saved field is kept without a change here, but
    // a new cache or other unsaved field must be cleared below.
    CSurface copy(*this);
    copy.Clip = false;
    copy.ClipMinX = copy.ClipMaxX = copy.ClipMinY = copy.ClipMaxY = copy.ClipMinZ = copy.ClipMaxZ = 0;
    copy.samples_ = {};
    copy.gridPoints_.clear();
    copy.iso_.reset();
    copy.mesh_.reset();
    copy.meshDrawing_ = {};
    return copy;
}

namespace {

// An optional "-", digits and at most one ".", whose value is a finite Single.
bool IsPlainNumber(const std::string& text) {
    double value = 0;
    // Both tests are needed: a number of forty nines fits a Double but exceeds the largest Single,
    // about 3.4e38, and so counts as ordinary text.
    return DecimalText::ReadSigned(text, value) && std::isfinite(static_cast<float>(value));
}

// A position as the record holds it: a plain number bare, as the graph holds it; any other text
// quoted.
std::string PositionField(const std::string& text) {
    return IsPlainNumber(text) ? CSurface::StoredPosition(text) : RecordFields::Wrapped(text);
}

}  // namespace

std::string CSurface::StoredPosition(const std::string& text) {
    if (!IsPlainNumber(text)) return text;
    double value = 0;
    DecimalText::ReadSigned(text, value);
    // Narrowing to Single first makes different spellings of one value end as the same text.
    return DecimalText::Shortest(static_cast<float>(value));
}

// Fields are told apart by position, so their order is part of the format. DrawingNow also uses
// this text to detect changes, so a field that affects the mesh but is not written here must be
// added to Drawing separately, as the clip values are.
std::string CSurface::Save() const {
    using RecordFields::Flag;
    using RecordFields::Wrapped;
    // Adds the separating space itself, whereas the wrapped texts, single flags and Single values
    // get theirs by hand.
    const auto n = [](int32_t value) { return std::to_string(value) + ' '; };
    std::string r;
    r.reserve(256);
    r += ID + ' ' + Wrapped(NameS) + ' ';
    r += n(GraphType) + n(FunForm) + n(CoordType) + n(FillStyle) + n(FirstColor) + n(SecondColor) + n(LineColor) +
         n(LineWidth) + n(Material) + n(Show) + n(Smoothness) + n(DrawMode);
    r += Wrapped(ColorName) + ' ' + Wrapped(ExpressX) + ' ' + Wrapped(ExpressY) + ' ' + Wrapped(ExpressZ) + ' ';
    r += n(std::max(StepU, 1)) + n(std::max(StepV, 1));
    r += Wrapped(MinU) + ' ' + Wrapped(MaxU) + ' ' + Wrapped(MinV) + ' ' + Wrapped(MaxV) + ' ';
    r += NumberText::FormatSingle(MinW) + ' ' + NumberText::FormatSingle(MaxW) + ' ' + n(StepW);
    r += Flag(ShowTex) + ' ' + n(TexMode) + Flag(ShowTrans) + ' ' + NumberText::FormatSingle(TransAlpha) + ' ';
    r += Wrapped(TexName) + ' ';
    r += RecordFields::Flags({ShowContour, ShowVector, ShowColormap}) + n(ContourLevel);
    // A negative count is written as 0 and its loop does not run, so the number always matches the
    // pairs that follow: 2 is followed by x1 y1 x2 y2.
    r += Flag(ShowTangent) + ' ' + n(std::max(TangentNum, 0));
    for (int32_t i = 1; i <= TangentNum; ++i)
        r += PositionField(TangentX.Item(i)) + ' ' + PositionField(TangentY.Item(i)) + ' ';
    r += Flag(ShowNormal) + ' ' + n(std::max(NormalNum, 0));
    for (int32_t i = 1; i <= NormalNum; ++i)
        r += PositionField(NormalX.Item(i)) + ' ' + PositionField(NormalY.Item(i)) + ' ';
    r += Flag(Selected) + ' ' + Flag(Hide) + ";;";
    return r;
}
