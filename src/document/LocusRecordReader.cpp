// Reading the "IL" and "LO" records into intersecting lines and loci. An intersecting line is read
// empty: the opener rebuilds it once every surface is read. A locus takes its trace as written, a
// slot never recorded left empty.
#include "document/RecordReaders.h"

#include "animation/CLocus.h"
#include "document/DocumentContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace RecordReaders {

void ReadIntersectionLine(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const int32_t colour = fields.Int32();
    const int16_t drawMode = fields.Int16();
    const bool selected = fields.Flag();
    const bool hidden = fields.Flag();
    // The two surfaces are kept by ID only, so neither is looked up here.
    const std::string first = context.Reference(fields.Quoted());
    const std::string second = context.Reference(fields.Quoted());

    const std::string id = context.ObjectID(writtenID);
    const auto line = Doc().gIntersectionLines.Add(id, colour, first, second, id);
    line->DrawMode = drawMode;
    line->Selected = selected;
    line->Hide = hidden;
}

void ReadLocus(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string player = context.Unfollowed(fields.Field());
    const int32_t colour = fields.Int32();
    // This number and the next are written in quotes, so they are taken as quoted text first and
    // converted afterwards.
    const int32_t colour2 = FieldCursor::ToInt32(fields.Quoted());
    const int32_t fillStyle = FieldCursor::ToInt32(fields.Quoted());
    const std::string colourName = fields.Text();
    const int16_t drawMode = fields.Int16();
    // Each slot takes three fields, its x, y and z.
    const int32_t n = fields.Count(3);
    // Slots count from 1 and slot 0 stays null, so n = 2 makes three entries filled from six
    // numbers. Widening n before adding 1 keeps the sum from overflowing.
    std::vector<std::shared_ptr<Position>> trace(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        // Declarators are evaluated from left to right, so the three reads keep the written order;
        // as arguments of one call they would not be sure to.
        const float x = fields.Single(), y = fields.Single(), z = fields.Single();
        // The three fields are already consumed and i still advances, so later points stay at
        // their own steps.
        if (CLocus::IsUnrecorded(x, y, z)) continue;
        auto p = std::make_shared<Position>();
        p->SetCoordinates(x, y, z);
        trace[size_t(i)] = std::move(p);
    }
    const bool selected = fields.Flag();
    const bool hidden = fields.Flag();
    const bool created = fields.Flag();
    const std::string traced = context.Unfollowed(fields.Quoted());
    const std::string link2 = context.Unfollowed(fields.Quoted());

    const std::string id = context.ObjectID(writtenID);
    const auto locus =
        Doc().gLoci.Add(id, colour, n, trace, traced, link2, colour2, fillStyle, colourName, id);
    locus->ACID = player;
    locus->DrawMode = drawMode;
    locus->Selected = selected;
    locus->Hide = hidden;
    locus->Created = created;
}

}  // namespace RecordReaders
