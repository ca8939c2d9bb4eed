// Reading a note record. A load or a merge takes measurement notes in the main pass and computed notes
// in the later pass, so that computed notes follow every measurement note; a paste takes all.
#include "document/RecordReaders.h"

#include "annotations/NoteKind.h"
#include "document/DocumentContainer.h"

#include <algorithm>
#include <string>

namespace RecordReaders {

namespace {

constexpr int32_t kMainPass = 1;
constexpr int32_t kNotesPass = 2;

bool TakenInPass(int32_t kind, const ReadContext& context) {
    if (context.mode == ReadContext::Paste) return true;
    if (context.pass == kMainPass) return kind != kComputedNote;
    if (context.pass == kNotesPass) return kind == kComputedNote;
    return true;
}

// New measurement names continue after every "VARnn" a read note holds.
void CountVariableName(const std::string& name) {
    if (name.size() < 4 || name.compare(0, 3, "VAR") != 0) return;
    if (!std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
    if (name.size() > 12) return;  // beyond any counter value
    const long long number = std::stoll(name.substr(3));
    if (number <= INT32_MAX) Doc().gVarNum = std::max<int32_t>(Doc().gVarNum, static_cast<int32_t>(number));
}

}  // namespace

void ReadNote(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const int16_t kind = fields.Int16();
    const float x = fields.Single();
    const float y = fields.Single();
    const int16_t decimals = fields.Int16();
    const std::string name(fields.Field());
    std::string para[3];
    for (std::string& p : para) p = fields.Text();
    const bool selected = fields.Flag();
    const bool hidden = fields.Flag();
    if (!TakenInPass(kind, context)) return;

    // The parameters of a measurement are object IDs; a computed note's are its texts.
    if (kind != kComputedNote)
        for (std::string& p : para) p = context.Reference(p, ReadContext::Names::Anything);
    const std::string id = context.ObjectID(writtenID);
    auto note = Doc().gNotes.Add(id, x, y, decimals, name, kind, para[0], para[1], para[2], id);
    note->Selected = selected;
    note->Hide = hidden;
    CountVariableName(name);
}

}  // namespace RecordReaders
