// Reading an arc record into an arc with points of its own (an arc on a circle: the document's
// points); a three-point arc gets its hidden centre.
#include "document/FigureRecordFields.h"
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>

namespace RecordReaders {

namespace {

constexpr int32_t kArcOnCircle = 4;

// The document point with this ID, or a new point of the arc's own when there is none.
std::shared_ptr<Position> DocumentPoint(const std::string& id) {
    if (!id.empty() && Doc().gPoints.Contains(id)) return Doc().gPoints.Item(id);
    return std::make_shared<Position>();
}

}  // namespace

void ReadArc(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string label = fields.Text();
    const float radius = FieldCursor::ToSingle(FieldCursor::Trim(fields.Quoted()));
    const std::string beginID = context.DefiningPoint(fields.Field());
    const std::string endID = context.DefiningPoint(fields.Field());
    const std::string centreID = context.DefiningPoint(fields.Quoted());
    const std::string midID = context.DefiningPoint(fields.Quoted());
    const int32_t drawMode = fields.Int32();
    const int32_t aType = fields.Int32();
    // An arc on a circle holds the document's points themselves; every other arc points of its own.
    const auto point = aType == kArcOnCircle ? DocumentPoint : ReadContext::OwnPoint;
    auto begin = point(beginID);
    auto end = point(endID);
    auto centre = point(centreID);
    auto mid = aType == kArcOnCircle && midID == centreID ? centre : point(midID);
    const int32_t color = fields.Int32();
    const int32_t style = fields.Int32();
    const float width = fields.Single();
    const int32_t at = fields.Int32();
    const auto lying = ReadLyingPoints(fields, context, 1);
    FigureRecordFields common;
    common.ReadFlags(fields);
    common.ReadSourceIDs(fields, context);
    common.ReadTransformation(fields);

    const std::string id = context.ObjectID(writtenID);
    auto arc = Doc().gArcs.Add(id, at, width, style, color, aType, std::move(begin), std::move(centre), std::move(end),
                               std::move(mid), id);
    arc->SetR(radius);
    arc->DrawMode = drawMode;
    for (const LyingPointEntry& entry : lying) arc->AddStruP(entry.point, entry.parameters[0]);
    arc->Label = label;
    common.SetOn(*arc);
    arc->AddCenterPoint();
}

}  // namespace RecordReaders
