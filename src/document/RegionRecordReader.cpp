// Reading a polygon record into a polygon with vertices of its own.
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>
#include <vector>

namespace RecordReaders {

void ReadRegion(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string label = fields.Text();
    const int32_t color = fields.Int32();
    const float alpha = fields.Single();
    const int32_t drawMode = fields.Int32();
    const int32_t vertexCount = fields.Count(false, 1);
    std::vector<std::shared_ptr<Position>> vertices(static_cast<size_t>(vertexCount) + 1);
    for (int32_t i = 1; i <= vertexCount; ++i)
        vertices[static_cast<size_t>(i)] = ReadContext::OwnPoint(context.Reference(fields.Field()));
    const auto lying = ReadLyingPoints(fields, context, 3);
    const bool selected = fields.Flag(), hide = fields.Flag(), hideLabel = fields.Flag();
    std::string lkid[4];
    for (std::string& id : lkid) id = context.Reference(fields.Quoted());
    const float para1 = fields.Single(), para2 = fields.Single(), para3 = fields.Single();
    const int32_t moveType = fields.Int32();
    const int32_t transType = fields.Int32();
    const std::string texture = fields.Text();
    const int32_t rType = fields.Int32();

    const std::string id = context.ObjectID(writtenID);
    auto region = Doc().gRegions.Add(id, color, alpha, vertexCount, vertices, id);
    region->DrawMode = drawMode;
    region->StruPNum = static_cast<int16_t>(lying.size());
    for (size_t i = 0; i < lying.size(); ++i) {
        const auto index = static_cast<int16_t>(i + 1);
        region->SetStruP(index, lying[i].point);
        region->SetStruXScale(index, lying[i].parameters[0]);
        region->SetStruYScale(index, lying[i].parameters[1]);
        region->SetStruZScale(index, lying[i].parameters[2]);
    }
    region->Selected = selected;
    region->Hide = hide;
    region->HideLabel = hideLabel;
    region->Label = label;
    region->LKID = lkid[0];
    region->LKID2 = lkid[1];
    region->LKID3 = lkid[2];
    region->LKID4 = lkid[3];
    region->Para1 = para1;
    region->Para2 = para2;
    region->Para3 = para3;
    region->MoveType = moveType;
    region->TransType = transType;
    region->RType = rType;
    region->Texture = texture;
}

}  // namespace RecordReaders
