// Lists, messages and the edit protocol of the property and style dialogs.
#include "document/DialogFields.h"

#include "animation/AnimationSweep.h"
#include "common/ShownNumber.h"
#include "common/TrimmedText.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/DocumentWriter.h"

#include <cctype>

namespace DialogFields {

// Supplies the choice lists of the property and style dialogs, checks what was typed into their
// fields, and applies an accepted edit as one undoable change. The readers return true with the
// parsed value, or show one message naming the field's caption and return false, so a caller can
// stop at the first bad field. The tests of an edit in progress rest on the document's gEditMode
// and gEditID, and a report that the object is gone clears that mode. AsOneChange decides by
// comparing the document's text before and after whether there is anything to undo.
const std::vector<std::string>& Symbols() {
    static const std::vector<std::string> list = {"Solid Circle",    "Hollow Circle", "Solid Rectangle",
                                                  "Solid Triangle", "Pyramid",       "Crosshair"};
    return list;
}

const std::vector<std::string>& LineStyles() {
    static const std::vector<std::string> list = {"Solid", "Dash", "Dot", "Dot Dash"};
    return list;
}

const std::vector<std::string>& Sizes() {
    static const std::vector<std::string> list = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return list;
}

const std::vector<std::string>& Opacities() {
    static const std::vector<std::string> list = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5",
                                                  "0.6", "0.7", "0.8", "0.9", "1.0"};
    return list;
}

int32_t PositionOf(int32_t value, const std::vector<std::string>& list) {
    // Values count from 1 and list positions from 0: with the four line styles, 3 gives 2 ("Dot"),
    // while 0 and 5 give -1.
    return value >= 1 && value <= static_cast<int32_t>(list.size()) ? value - 1 : -1;
}

bool EditsKind(const char* tag) {
    const DocumentContainer& doc = Doc();
    // rfind with start 0 can match only at the beginning, so this tests whether the ID starts with
    // the tag.
    return doc.gEditMode != 0 && doc.gEditID.rfind(tag, 0) == 0;
}

bool EditsExisting(const char* tag) {
    int32_t index = 0, subIndex = 0;
    // The kind is tested first, so no lookup runs outside an edit; the two indices are required by
    // FindID and dropped here.
    return EditsKind(tag) && DocumentQueries::FindID(Doc().gEditID, index, subIndex);
}

// Returns false in every case, so that a reader can show the message and fail in one return
// statement.
bool RefuseIllegalData(const std::string& field) {
    Ui().MsgBox(std::string(kIllegalData) + "\n" + field, UserInterface::Exclamation, "Error");
    return false;
}

std::string NotANumber(const std::string& caption) { return "\"" + caption + "\" is not a number."; }

std::string Empty(const std::string& caption) { return "\"" + caption + "\" is empty."; }

std::string MustBe(const std::string& caption, const std::string& rule) {
    return "\"" + caption + "\" must be " + rule + ".";
}

// Adds no full stop, unlike MustBe: the reason brings its own.
std::string Says(const std::string& caption, const std::string& reason) { return "\"" + caption + "\": " + reason; }

std::string NoteWithoutValue(const std::string& caption, const std::string& note) {
    return Says(caption, "the note \"" + note + "\" has no value.");
}

bool ReadNumber(const std::string& caption, std::string_view text, float& value) {
    if (ShownNumber::ReadSingle(text, value)) return true;
    return RefuseIllegalData(TrimmedText::Blanks(std::string(text)).empty() ? Empty(caption) : NotANumber(caption));
}

bool ReadLeading(const std::string& caption, std::string_view text, double& value) {
    std::string compact;
    for (const char c : text)
        if (c != ' ') compact += c;
    // Steps over one sign and one point, after which a digit must follow: "- .5 cm" is compacted
    // to "-.5cm" and passes, "-." and "cm" are refused. Text after the number is no obstacle.
    size_t at = !compact.empty() && (compact[0] == '+' || compact[0] == '-') ? 1 : 0;
    if (at < compact.size() && compact[at] == '.') ++at;
    const bool begins = at < compact.size() && std::isdigit(static_cast<unsigned char>(compact[at]));
    if (!begins) return RefuseIllegalData(compact.empty() ? Empty(caption) : NotANumber(caption));
    value = ShownNumber::LeadingNumber(text);
    return true;
}

bool ReadPositive(const std::string& caption, std::string_view text, float& value) {
    if (!ReadNumber(caption, text, value)) return false;
    // The number is already in value when zero or a negative is refused, so callers must go by the
    // result.
    return value > 0 || RefuseIllegalData(MustBe(caption, "above 0"));
}

bool ReadCleaned(const std::string& caption, bool (*cleaner)(std::string&, std::string&), std::string& box,
                 float& value) {
    if (TrimmedText::Blanks(box).empty()) return RefuseIllegalData(Empty(caption));
    // The cleaner works on a copy, so the box keeps what was typed unless the cleaned text also
    // reads as a number.
    std::string input = box, cleaned;
    if (cleaner(input, cleaned) && ShownNumber::ReadSingle(cleaned, value)) {
        box = cleaned;
        return true;
    }
    // The cleaners refuse the "+" of an exponent the box itself shows ("1E+07").
    return ReadNumber(caption, box, value);
}

bool ReadWhole(const std::string& caption, std::string_view text, int32_t lo, int32_t hi, int32_t& value) {
    // Read only to tell an empty or non-numeric field from a number that is not whole or lies
    // outside lo to hi; the result comes from the text itself, not from this float.
    float number = 0;
    if (!ReadNumber(caption, text, number)) return false;
    if (ShownNumber::ReadWhole(text, lo, hi, value)) return true;
    return RefuseIllegalData(
        MustBe(caption, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)));
}

void ShowNote(const std::string& text) { Ui().MsgBox(text, UserInterface::Exclamation, "Note"); }

void ReportObjectGone() {
    Ui().MsgBox(kObjectGone, UserInterface::OkOnly, "");
    Doc().gEditMode = 0;
}

bool ReadWidth(const std::string& caption, const std::string& text, int16_t& value) {
    int32_t whole = 0;
    // The upper bound is the largest int16_t, so the cast below loses nothing; on refusal value
    // stays untouched.
    if (!ReadWhole(caption, text, 0, 32767, whole)) return false;
    value = static_cast<int16_t>(whole);
    return true;
}

// The whole text is compared anyway, so the change needs no marks: every record is written again
// (and the blocks that come out unchanged are shared with the last snapshot).
void AsOneChange(const std::function<void()>& change) {
    // Must be taken before change() runs. If the text afterwards is the same, no undo step is
    // pushed, and the re-derivation leaves points the user hid hidden.
    const std::string before = DocumentIO::GetUndoVar();
    change();
    // A player at step 0 starts from where its points are now, so the text shows a change of them.
    AnimationSweep::CollectAsRead();
    // A text written at step 0 may hide a change of what a player moves: everything is derived again.
    if (DocumentIO::GetUndoVar() == before) return DerivationOrder::OfDocument().RederiveAll(false);
    // Marking comes before the push, which would otherwise not know which records to write again.
    Doc().changed.MarkAll();
    DocumentIO::PushUndo();
}

}  // namespace DialogFields
