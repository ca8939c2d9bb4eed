// Reading a point record: the point, its link records, its child and parent lists.
#include "document/RecordReaders.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/FigureRecordFields.h"

#include <memory>
#include <string>
#include <vector>

namespace RecordReaders {

namespace {

// The link records; one whose figure a merged model does not hold, or that cannot name a figure, is
// left out.
std::vector<std::shared_ptr<CLinkObj>> ReadLinks(FieldCursor& fields, const ReadContext& context) {
    const int32_t count = fields.Count(5);
    std::vector<std::shared_ptr<CLinkObj>> links;
    links.reserve(static_cast<size_t>(count));
    for (int32_t j = 0; j < count; ++j) {
        const std::string_view written = fields.Field();
        auto link = std::make_shared<CLinkObj>();
        link->ID = context.Reference(written);
        link->GEType = fields.Int16();
        link->Pos = fields.Int16();
        link->CType = fields.Int32();
        link->AType = fields.Int32();
        if (!link->ID.empty() || written.empty()) links.push_back(std::move(link));
    }
    return links;
}

// A counted list of IDs (children, points; parents, points or hosts); one a merged model does not
// hold, or that cannot be what the list holds, is left out.
std::vector<std::string> ReadIDs(FieldCursor& fields, const ReadContext& context, ReadContext::Names names) {
    const int32_t count = fields.Count(1);
    std::vector<std::string> ids;
    ids.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const std::string_view written = fields.Field();
        std::string id = context.Reference(written, names);
        if (!id.empty() || written.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace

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

    const std::vector<std::shared_ptr<CLinkObj>> links = ReadLinks(fields, context);
    common.ReadSourceIDs(fields, context, ReadContext::Names::Point);
    const int16_t pos = fields.Int16();
    const std::vector<std::string> children = ReadIDs(fields, context, ReadContext::Names::Point);
    const std::vector<std::string> parents = ReadIDs(fields, context, ReadContext::Names::Object);
    common.ReadTransformation(fields);

    const std::string id = context.mode == ReadContext::Merge ? context.ObjectID(writtenID) : std::string(writtenID);
    auto point = Doc().gPoints.Add(id, x, y, z, ptype, common.lkid[0], common.lkid[1], pos, id);
    point->ForeColor = color;
    point->Size = size;
    point->Symbol = symbol;
    point->DrawMode = drawMode;
    for (const auto& link : links) point->AddLinkObj(link);
    point->PLabel = label;
    common.SetOn(*point);
    for (const std::string& child : children) point->AddChild(child);
    for (const std::string& parent : parents) point->AddParent(parent);
}

}  // namespace RecordReaders
