// Fields shared by the object records: flags, wrapped texts, source IDs and transformation fields.
#include "figures/RecordFields.h"

#include "common/NumberText.h"
#include "document/RecordText.h"

namespace RecordFields {

std::string Flag(bool value) { return value ? "1" : "0"; }

std::string Wrapped(const std::string& text) { return RecordText::Wrap(text); }

std::string Flags(std::initializer_list<bool> values) {
    std::string fields;
    // Each flag takes two characters, the digit and its blank: {true, false} gives "1 0 ".
    fields.reserve(values.size() * 2);
    for (const bool value : values) {
        fields += value ? '1' : '0';
        fields += ' ';
    }
    return fields;
}

std::string SourceIDs(const std::string& lkid, const std::string& lkid2, const std::string& lkid3,
                      const std::string& lkid4) {
    std::string fields;
    // The 12 is three extra characters for each of the four IDs: two marks and a blank. An escaped
    // ID may need more, and the string then simply grows.
    fields.reserve(lkid.size() + lkid2.size() + lkid3.size() + lkid4.size() + 12);
    for (const std::string* id : {&lkid, &lkid2, &lkid3, &lkid4}) {
        fields += Wrapped(*id);
        fields += ' ';
    }
    return fields;
}

// The last field has no blank after it, unlike Flags and SourceIDs, so a caller that appends
// another field must add the separator itself.
std::string Transformation(float para1, float para2, float para3, int32_t moveType, int32_t transType) {
    using NumberText::FormatSingle;
    return FormatSingle(para1) + ' ' + FormatSingle(para2) + ' ' + FormatSingle(para3) + ' ' +
           std::to_string(moveType) + ' ' + std::to_string(transType);
}

}  // namespace RecordFields
