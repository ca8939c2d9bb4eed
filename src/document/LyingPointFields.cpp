// Reading the lying points of a figure record.
#include "document/LyingPointFields.h"

#include "document/DocumentContainer.h"

#include <string>

std::vector<LyingPointEntry> ReadLyingPoints(FieldCursor& fields, const ReadContext& context, size_t parameterCount) {
    const int32_t count = fields.Count(1 + parameterCount);
    std::vector<LyingPointEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const std::string_view written = fields.Trimmed();
        const std::string id = context.Reference(written, ReadContext::Names::Point);
        // The point must be in the document; when IDs are renumbered, its written ID must also
        // belong to the text being read.
        const bool kept = !id.empty() && Doc().gPoints.Contains(id) && (!context.Renumbers() || context.IsOwn(written));
        if (!kept) {
            // The parameters of a dropped point must still be passed over, or the next ID would be
            // read from one of them.
            for (size_t p = 0; p < parameterCount; ++p) fields.Skip();
            if (!context.Renumbers()) entries.push_back({std::make_shared<Position>(), {}});
            continue;
        }
        LyingPointEntry entry{Position::FigurePoint(id), {}};
        // parameterCount may be at most 3, the size of the array; parameters beyond it stay 0.
        for (size_t p = 0; p < parameterCount; ++p) entry.parameters[p] = fields.Single();
        entries.push_back(std::move(entry));
    }
    return entries;
}
