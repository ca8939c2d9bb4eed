// Reading a function curve record into a sampled curve of the document.
#include "document/RecordReaders.h"

#include "common/StepBounds.h"
#include "document/DocumentContainer.h"
#include "graphs/CFunCurve.h"
#include "graphs/GraphRecordHead.h"

#include <string>
#include <vector>

namespace {

// Reads a count and then that many numbers. Count(1) has already held the count to the fields
// left, so the reserve cannot outgrow the record.
std::vector<float> ReadPositions(FieldCursor& fields) {
    const int32_t count = fields.Count(1);
    std::vector<float> positions;
    positions.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) positions.push_back(fields.Single());
    return positions;
}

// The point a lying point's written ID stands for: the document's own point (a load keeps a blank
// point for an ID the document lacks, paste and merge leave it out).
std::shared_ptr<Position> LyingPoint(std::string_view written, const ReadContext& context) {
    const std::string id = context.Reference(written, ReadContext::Names::Point);
    DocumentContainer& doc = Doc();
    if (!id.empty() && doc.gPoints.Contains(id)) return doc.gPoints.Item(id);
    if (context.mode == ReadContext::Load) return std::make_shared<Position>();
    return nullptr;
}

}  // namespace

namespace RecordReaders {

// Fields carry no names, so each statement must stay at its place in the record's order.
// Everything is gathered in the local c and the curve is added only after the last field was read,
// so a record that ends early or holds a bad number adds no curve.
void ReadFunCurve(FieldCursor& fields, const ReadContext& context) {
    CFunCurve c;
    // The ID is kept as written until the record is complete; ObjectID() turns it into the curve's
    // ID further down.
    const std::string_view writtenID = GraphRecordHead::Read(fields, c);
    c.DrawMode = fields.Int32();
    c.ExpressX = fields.Text();
    c.ExpressY = fields.Text();
    c.ExpressZ = fields.Text();
    // Sampling takes steps below 1 as 1: read so, and told.
    c.StepU = context.AtLeast(fields.Int32(), 1);
    StepBounds::Require(c.StepU, StepBounds::kCurveSteps, "The steps of a 2D function graph");
    c.StepV = context.AtLeast(fields.Int32(), 1);
    c.MinU = fields.Text();
    c.MaxU = fields.Text();
    c.MinV = fields.Single();
    c.MaxV = fields.Single();
    c.LineColor = fields.Int32();
    c.LineWidth = fields.Int32();
    c.LineStyle = fields.Int32();
    const int32_t lyingCount = fields.Count(1);
    std::vector<std::string_view> lying;
    // These are views into the record, which outlives the cursor, so they can wait here until the
    // remaining fields are read before being looked up as points.
    for (int32_t i = 0; i < lyingCount; ++i) lying.push_back(fields.Trimmed());
    c.Show2DCurve = fields.Flag();
    c.ShowInverse = fields.Flag();
    c.InvColor = fields.Int32();
    c.InvWidth = fields.Int32();
    c.ShowDev = fields.Flag();
    c.DevColor = fields.Int32();
    c.DevWidth = fields.Int32();
    c.ShowIntegral = fields.Flag();
    c.IntColor = fields.Int32();
    c.IntFrom = fields.Single();
    c.IntTo = fields.Single();
    // Four fields in a fixed order, shared by the maximum, minimum, inflexion and root groups.
    // ShowJO has no symbol field and is therefore read by hand between them.
    const auto look = [&fields](bool& show, int32_t& colour, int32_t& size, int32_t& symbol) {
        show = fields.Flag();
        colour = fields.Int32();
        size = fields.Int32();
        symbol = fields.Int32();
    };
    look(c.ShowMax, c.MaxColor, c.MaxSize, c.MaxSymbol);
    look(c.ShowMin, c.MinColor, c.MinSize, c.MinSymbol);
    look(c.ShowInflexion, c.GuaiColor, c.GuaiSize, c.GuaiSymbol);
    c.ShowJO = fields.Flag();
    c.JOColor = fields.Int32();
    c.JOWidth = fields.Int32();
    look(c.ShowRoot, c.RootColor, c.RootSize, c.RootSymbol);
    c.ShowCurvature = fields.Flag();
    c.CurvPosType = fields.Int16();
    // When the field does not begin with "@", Text() takes nothing and that same field is then
    // read as the count of positions. The tangent and normal groups below follow the same pattern.
    c.CurvPosExp = fields.Text();
    c.CurvX = ReadPositions(fields);
    c.CurvColor = fields.Int32();
    c.CurvWidth = fields.Int32();
    c.ShowLength = fields.Flag();
    c.LenFrom = fields.Single();
    c.LenTo = fields.Single();
    c.ShowTangent = fields.Flag();
    // Read as 16 bits, so a number such as 40000 raises an overflow here and the record fails.
    c.QiePosType = fields.Int16();
    c.QiePosExp = fields.Text();
    c.QieX = ReadPositions(fields);
    c.QieColor = fields.Int32();
    c.QieWidth = fields.Int32();
    c.ShowNormal = fields.Flag();
    c.NmlPosType = fields.Int16();
    c.NmlPosExp = fields.Text();
    c.NmlX = ReadPositions(fields);
    c.NmlColor = fields.Int32();
    c.NmlWidth = fields.Int32();
    c.Selected = fields.Flag();
    c.Hide = fields.Flag();

    c.ID = context.ObjectID(writtenID);
    // Points that come back null are left out, so outside a load StruP can be shorter than
    // lyingCount.
    for (const std::string_view id : lying)
        if (auto point = LyingPoint(id, context)) c.StruP.push_back(std::move(point));
    const auto curve = Doc().gFunCurves.Add(c, c.ID);
    // Called on the curve that Add() returned, not on c, which is gone when this function ends.
    curve->GetPoints();
}

}  // namespace RecordReaders
