// Reading an "SF" or "C3" record into a 3D function graph. A tangent or normal position is a bare
// number or a quoted text; the graph is sampled once the whole text is read.
#include "document/RecordReaders.h"

#include "common/StepBounds.h"
#include "document/DocumentContainer.h"
#include "expr/DecimalText.h"
#include "graphs/CSurface.h"
#include "graphs/GraphRecordHead.h"
#include "graphs/SurfaceCodes.h"

#include <string>

namespace RecordReaders {

namespace {

// A position: a bare number as the shortest plain text of its Single, which the expression language
// reads (it has no exponent form); a quoted text as the graph holds it (a plain number quoted by
// earlier writers reads as the bare one).
std::string PositionText(FieldCursor& fields) {
    const std::string_view field = fields.At(fields.Index());
    if (!field.empty() && field.front() == '@') return CSurface::StoredPosition(fields.Text());
    return DecimalText::Shortest(FieldCursor::ToSingle(fields.Field()));
}

// Count positions of two fields each into the two lists.
int32_t ReadPositions(FieldCursor& fields, IndexedList<std::string>& first, IndexedList<std::string>& second) {
    const int32_t count = fields.Count(2);
    for (int32_t i = 1; i <= count; ++i) {
        first.Set(i, PositionText(fields));
        second.Set(i, PositionText(fields));
    }
    return count;
}

// A space curve's steps, or a surface's each way; a space curve samples no grid, so its second
// count costs nothing.
void RequireSteps(bool spaceCurve, int32_t stepU, int32_t stepV) {
    if (spaceCurve) return StepBounds::Require(stepU, StepBounds::kSpaceCurveSteps, "The steps of a space curve");
    StepBounds::Require(stepU, StepBounds::kSurfaceSteps, "The steps u of a 3D function graph");
    StepBounds::Require(stepV, StepBounds::kSurfaceSteps, "The steps v of a 3D function graph");
}

}  // namespace

void ReadSurface(FieldCursor& fields, const ReadContext& context) {
    CSurface s;
    const std::string_view writtenID = GraphRecordHead::Read(fields, s);
    GraphRecordHead::ReadSurfaceLook(fields, s);
    s.ExpressX = fields.Quoted();
    s.ExpressY = fields.Quoted();
    s.ExpressZ = fields.Quoted();
    // Sampling takes steps below 1 as 1: read so, and told.
    s.StepU = context.AtLeast(fields.Int32(), 1);
    s.StepV = context.AtLeast(fields.Int32(), 1);
    RequireSteps(s.GraphType == SurfaceCodes::SpaceCurve, s.StepU, s.StepV);
    s.MinU = fields.Quoted();
    s.MaxU = fields.Quoted();
    s.MinV = fields.Quoted();
    s.MaxV = fields.Quoted();
    s.MinW = fields.Single();
    s.MaxW = fields.Single();
    s.StepW = fields.Int32();
    if (s.GraphType == SurfaceCodes::Surface && s.FunForm == SurfaceCodes::Implicit)
        StepBounds::Require(s.StepW, StepBounds::kImplicitDepthSteps, "The steps z of an implicit surface");
    s.ShowTex = fields.Flag();
    s.TexMode = fields.Int32();
    s.ShowTrans = fields.Flag();
    s.TransAlpha = fields.Single();
    s.TexName = fields.Text();
    s.ShowContour = fields.Flag();
    s.ShowVector = fields.Flag();
    s.ShowColormap = fields.Flag();
    s.ContourLevel = fields.Int32();
    s.ShowTangent = fields.Flag();
    s.TangentNum = ReadPositions(fields, s.TangentX, s.TangentY);
    s.ShowNormal = fields.Flag();
    s.NormalNum = ReadPositions(fields, s.NormalX, s.NormalY);
    s.Selected = fields.Flag();
    s.Hide = fields.Flag();

    s.ID = context.ObjectID(writtenID);
    const auto stored = Doc().gSurfaces.Add(s, s.ID);
    if (context.mode == ReadContext::Paste) stored->GetPoints();
}

}  // namespace RecordReaders
