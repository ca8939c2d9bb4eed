// Reading a circle record into a circle with points of its own.
#include "document/FigureRecordFields.h"
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"
#include "figures/RotatedCircleImage.h"

#include <string>

namespace RecordReaders {

void ReadCircle(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string label = fields.Text();
    const float radius = FieldCursor::ToSingle(FieldCursor::Trim(fields.Quoted()));
    auto onCircle = ReadContext::OwnPoint(context.DefiningPoint(fields.Field()));
    auto centre = ReadContext::OwnPoint(context.DefiningPoint(fields.Quoted()));
    auto third = ReadContext::OwnPoint(context.DefiningPoint(fields.Quoted()));
    fields.Skip();  // the centre again: the circle's centre is its second point
    const int32_t drawMode = fields.Int32();
    const int32_t cType = fields.Int32();
    const int32_t color = fields.Int32();
    const int32_t style = fields.Int32();
    const float width = fields.Single();
    const auto lying = ReadLyingPoints(fields, context, 1);
    const bool filled = fields.Flag();
    FigureRecordFields common;
    common.ReadFlags(fields);
    common.ReadSourceIDs(fields, context);
    common.ReadTransformation(fields);

    const std::string id = context.ObjectID(writtenID);
    auto circle = Doc().gCircles.Add(id, filled, width, style, color, cType, std::move(onCircle), std::move(centre),
                                     std::move(third), 0, id);
    circle->SetR(radius);
    circle->DrawMode = drawMode;
    for (const LyingPointEntry& entry : lying) circle->AddStruP(entry.point, entry.parameters[0]);
    circle->CLabel = label;
    common.SetOn(*circle);
    // A circle turned about a line into space keeps no points for its axis start and computed
    // centres: they are made again from its source, read before it.
    RotatedCircleImage::Follow(*circle);
}

}  // namespace RecordReaders
