// Reading a text record into a canvas text, font name and style flags included.
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>

namespace RecordReaders {

// Each read moves the cursor on, so the order of these statements is the field order of the
// record. All fields are read into locals first, so a record that fails partway adds no text.
void ReadText(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const float x = fields.Single();
    const float y = fields.Single();
    const float z = fields.Single();
    const int16_t kind = fields.Int16();
    const std::string content = fields.Text();
    const int32_t colour = fields.Int32();
    const std::string fontName = fields.Text();
    const int16_t size = fields.Int16();
    // The declarators are evaluated from left to right, which keeps the four flags in record
    // order.
    const bool italic = fields.Flag(), bold = fields.Flag(), underline = fields.Flag(), strikeOut = fields.Flag();
    const bool selected = fields.Flag();
    const bool hidden = fields.Flag();

    const std::string id = context.ObjectID(writtenID);
    auto text = Doc().gTexts.Add(id, x, y, z, kind, content, size, colour, id);
    // Add takes no font name or flags, so these are set on the text it returns.
    text->FontName = fontName;
    text->FontItalic = italic;
    text->FontBold = bold;
    text->FontUnderline = underline;
    text->FontStrikeOut = strikeOut;
    text->Selected = selected;
    text->Hide = hidden;
}

}  // namespace RecordReaders
