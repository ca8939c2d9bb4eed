// Reading a line record into a line with points of its own.
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>

namespace RecordReaders {

void ReadLine(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    auto begin = ReadContext::OwnPoint(context.Reference(fields.Field()));
    auto end = ReadContext::OwnPoint(context.Reference(fields.Field()));
    const std::string label = fields.Text();
    const int32_t lt = fields.Int32();
    const int32_t drawMode = fields.Int32();
    const int32_t lType = fields.Int32();
    const int32_t color = fields.Int32();
    const int32_t style = fields.Int32();
    const float width = fields.Single();
    const auto lying = ReadLyingPoints(fields, context, 1);
    std::string lkid[4];
    for (std::string& id : lkid) id = context.Reference(fields.Quoted());
    const bool selected = fields.Flag(), hide = fields.Flag(), hideLabel = fields.Flag();
    const float para1 = fields.Single(), para2 = fields.Single(), para3 = fields.Single();
    const int32_t moveType = fields.Int32();
    const int32_t transType = fields.Int32();

    const std::string id = context.ObjectID(writtenID);
    auto line = Doc().gLines.Add(id, lt, width, style, color, std::move(begin), std::move(end), lType, lkid[0], lkid[1], id);
    line->DrawMode = drawMode;
    line->StruPNum = static_cast<int16_t>(lying.size());
    for (size_t i = 0; i < lying.size(); ++i) {
        line->SetStruP(static_cast<int16_t>(i + 1), lying[i].point);
        line->SetStruPercB(static_cast<int16_t>(i + 1), lying[i].parameters[0]);
    }
    line->Selected = selected;
    line->Hide = hide;
    line->HideLabel = hideLabel;
    line->LLabel = label;
    line->LKID3 = lkid[2];
    line->LKID4 = lkid[3];
    line->Para1 = para1;
    line->Para2 = para2;
    line->Para3 = para3;
    line->MoveType = moveType;
    line->TransType = transType;
}

}  // namespace RecordReaders
