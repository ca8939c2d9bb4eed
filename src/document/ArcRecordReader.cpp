// Reading an arc record into an arc with points of its own; a three-point arc gets its hidden centre.
#include "document/FigureRecordFields.h"
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>

namespace RecordReaders {

void ReadArc(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string label = fields.Text();
    const float radius = FieldCursor::ToSingle(FieldCursor::Trim(fields.Quoted()));
    auto begin = ReadContext::OwnPoint(context.Reference(fields.Field()));
    auto end = ReadContext::OwnPoint(context.Reference(fields.Field()));
    auto centre = ReadContext::OwnPoint(context.Reference(fields.Quoted()));
    auto mid = ReadContext::OwnPoint(context.Reference(fields.Quoted()));
    const int32_t drawMode = fields.Int32();
    const int32_t aType = fields.Int32();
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
