// Reading a polygon record into a polygon with vertices of its own.
#include "document/FigureRecordFields.h"
#include "document/LyingPointFields.h"
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>
#include <vector>

namespace RecordReaders {

// Fields are consumed strictly in the record's order, so no read may be moved, even where its
// value is used only at the end. The region is added after the last read, and what was read is
// then set on it.
void ReadRegion(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string label = fields.Text();
    const int32_t color = fields.Int32();
    const float alpha = fields.Single();
    const int32_t drawMode = fields.Int32();
    const int32_t vertexCount = fields.Count(1);
    // Vertices count from 1 and slot 0 stays null: a triangle has four slots.
    std::vector<std::shared_ptr<Position>> vertices(static_cast<size_t>(vertexCount) + 1);
    for (int32_t i = 1; i <= vertexCount; ++i)
        vertices[static_cast<size_t>(i)] = ReadContext::OwnPoint(context.DefiningPoint(fields.Field()));
    // Three parameters are read for each lying point; they become its X, Y and Z scales below.
    const auto lying = ReadLyingPoints(fields, context, 3);
    FigureRecordFields common;
    common.ReadFlags(fields);
    common.ReadSourceIDs(fields, context);
    common.ReadTransformation(fields);
    const std::string texture = fields.Text();
    const int32_t rType = fields.Int32();

    // The region is added under the ID the context gives for the written one, which need not be
    // the same.
    const std::string id = context.ObjectID(writtenID);
    auto region = Doc().gRegions.Add(id, color, alpha, vertexCount, vertices, id);
    region->DrawMode = drawMode;
    region->StruPNum = static_cast<int32_t>(lying.size());
    for (size_t i = 0; i < lying.size(); ++i) {
        // The list counts from 0 and the region's lying points from 1, so lying[0] goes to index
        // 1.
        const auto index = static_cast<int32_t>(i + 1);
        region->SetStruP(index, lying[i].point);
        region->SetStruXScale(index, lying[i].parameters[0]);
        region->SetStruYScale(index, lying[i].parameters[1]);
        region->SetStruZScale(index, lying[i].parameters[2]);
    }
    region->Label = label;
    common.SetOn(*region);
    region->RType = rType;
    region->Texture = texture;
}

}  // namespace RecordReaders
