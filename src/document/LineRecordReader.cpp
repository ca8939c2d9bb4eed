// Reading a line record into a line with points of its own.
#include "document/FigureRecordFields.h"
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>

namespace RecordReaders {

void ReadLine(FieldCursor& fields, const ReadContext& context) {
    // The fields are taken strictly in the order they are written, so no read may be moved or
    // dropped. The line's ID is only resolved further down, once the record has been read through.
    const std::string_view writtenID = fields.Field();
    auto begin = ReadContext::OwnPoint(context.DefiningPoint(fields.Field()));
    auto end = ReadContext::OwnPoint(context.DefiningPoint(fields.Field()));
    const std::string label = fields.Text();
    const int32_t lt = fields.Int32();
    const int32_t drawMode = fields.Int32();
    const int32_t lType = fields.Int32();
    const int32_t color = fields.Int32();
    const int32_t style = fields.Int32();
    const float width = fields.Single();
    // A point on a line has one parameter, its fraction.
    const auto lying = ReadLyingPoints(fields, context, 1);
    FigureRecordFields common;
    common.ReadSourceIDs(fields, context);
    common.ReadFlags(fields);
    common.ReadTransformation(fields);

    const std::string id = context.ObjectID(writtenID);
    auto line = Doc().gLines.Add(id, lt, width, style, color, std::move(begin), std::move(end), lType, common.lkid[0],
                                 common.lkid[1], id);
    line->DrawMode = drawMode;
    // An entry that stands for a point the document lacks has no parameters read, so it joins at 0
    // and keeps its place in the list.
    for (const LyingPointEntry& entry : lying) line->AddStruP(entry.point, entry.parameters[0]);
    line->LLabel = label;
    common.SetOn(*line);
}

}  // namespace RecordReaders
