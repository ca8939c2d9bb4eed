// Reading a point record: the point, its link records, its child and parent lists.
#include "document/RecordReaders.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/FigureRecordFields.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace RecordReaders {

void ReadPoint(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const float x = fields.Single(), y = fields.Single(), z = fields.Single();
    const int32_t ptype = fields.Int32();
    const int16_t size = fields.Int16();
    const int32_t color = fields.Int32();
    fields.Int32();  // written after the colour, not used
    const int32_t symbol = fields.Int32();
    const int32_t drawMode = fields.Int32();
    const std::string label = fields.Text();
    FigureRecordFields common;
    common.ReadFlags(fields);

    const int32_t linkNum = fields.Count(false, 5);
    if (linkNum > std::numeric_limits<int16_t>::max()) throw OverflowError();  // link entries have Integer indices
    std::vector<std::shared_ptr<CLinkObj>> links(static_cast<size_t>(linkNum));
    for (auto& link : links) {
        link = std::make_shared<CLinkObj>();
        link->ID = context.Reference(fields.Field());
        link->GEType = fields.Int16();
        link->Pos = fields.Int16();
        link->CType = fields.Int32();
        link->AType = fields.Int32();
    }
    common.ReadSourceIDs(fields, context);
    const int16_t pos = fields.Int16();
    const int32_t childNum = fields.Count(true, 1);
    std::vector<std::string> children(static_cast<size_t>(childNum));
    for (std::string& child : children) child = context.Reference(fields.Field());
    const int32_t parentNum = fields.Count(true, 1);
    std::vector<std::string> parents(static_cast<size_t>(parentNum));
    for (std::string& parent : parents) parent = context.Reference(fields.Field());
    common.ReadTransformation(fields);

    const std::string id = context.mode == ReadContext::Merge ? context.ObjectID(writtenID) : std::string(writtenID);
    auto point = Doc().gPoints.Add(id, x, y, z, ptype, common.lkid[0], common.lkid[1], pos, id);
    point->ForeColor = color;
    point->Size = size;
    point->Symbol = symbol;
    point->DrawMode = drawMode;
    point->LinkNum = linkNum;
    for (size_t j = 0; j < links.size(); ++j) point->SetLinkObjs(static_cast<int16_t>(j + 1), std::move(links[j]));
    point->PLabel = label;
    common.SetOn(*point);
    point->ChildNum = static_cast<int16_t>(childNum);
    for (size_t i = 0; i < children.size(); ++i) point->SetChild(static_cast<int16_t>(i + 1), children[i]);
    point->ParentNum = static_cast<int16_t>(parentNum);
    for (size_t i = 0; i < parents.size(); ++i) point->SetParent(static_cast<int16_t>(i + 1), parents[i]);
}

}  // namespace RecordReaders
