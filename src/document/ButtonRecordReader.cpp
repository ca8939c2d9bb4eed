// Reading a button record. A read button is never selected; the list of a show/hide or scroll button
// names objects (renumbered with them in a merge or paste), a command button's names commands.
#include "document/RecordReaders.h"

#include "annotations/ButtonKind.h"
#include "document/DocumentContainer.h"

#include <string>
#include <vector>

namespace RecordReaders {

void ReadButton(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const int16_t kind = fields.Int16();
    const std::string label = fields.Text();
    const float x = fields.Single();
    const float y = fields.Single();
    const int32_t entries = fields.Count(1);
    const int16_t pathType = fields.Int16();
    const std::string para1 = fields.Text();
    std::vector<std::string> list;
    list.reserve(size_t(entries));
    const bool namesObjects = kind == kShowHideButton || kind == kScrollButton;
    for (int32_t i = 0; i < entries; ++i) {
        std::string entry = fields.Text();
        list.push_back(namesObjects ? context.Unfollowed(entry) : std::move(entry));
    }
    const bool pressed = fields.Flag();
    fields.Skip();
    const bool hidden = fields.Flag();

    const std::string id = context.ObjectID(writtenID);
    auto button = Doc().gButtons.Add(id, kind, x, y, pressed, std::move(list), label, pathType, para1, id);
    button->Hide = hidden;
}

}  // namespace RecordReaders
