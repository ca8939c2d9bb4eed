// Splitting a record into fields and converting them as every record reader takes them.
#include "document/FieldCursor.h"

#include "common/NumberText.h"
#include "common/VbError.h"
#include "document/RecordText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void Missing() { throw SubscriptError("Subscript out of range: the record ends too early"); }

[[noreturn]] void NotANumber(std::string_view text) {
    throw VbError(VbError::TypeMismatch, "Type mismatch: \"" + RecordText::Shown(text) + "\" is no number");
}

// A whole number past the range of its field names the bound it passed.
template <class Whole>
void RequireWithin(double value, std::string_view text) {
    // Both bounds of int16_t and int32_t are exact as doubles, so the comparisons lose nothing:
    // for int16_t, 32767 passes and 32768 raises.
    const auto lo = std::numeric_limits<Whole>::min(), hi = std::numeric_limits<Whole>::max();
    if (value > hi)
        throw OverflowError("Overflow: \"" + RecordText::Shown(text) + "\" is larger than " + std::to_string(hi) +
                            ", the largest this field takes");
    // The test is negated because a NaN compares false with everything; written as value < lo it
    // would let a NaN through.
    if (!(value >= lo))
        throw OverflowError("Overflow: \"" + RecordText::Shown(text) + "\" is smaller than " + std::to_string(lo) +
                            ", the smallest this field takes");
}

}  // namespace

// Cuts at each single blank and merges none, so "a  b" gives "a", "" and "b". An empty record
// gives one empty field, so fields_ holds at least one entry.
FieldCursor::FieldCursor(std::string_view record) {
    fields_.reserve(32);
    size_t start = 0;
    for (;;) {
        const size_t blank = record.find(' ', start);
        if (blank == std::string_view::npos) {
            fields_.push_back(record.substr(start));
            return;
        }
        fields_.push_back(record.substr(start, blank - start));
        start = blank + 1;
    }
}

// A record is taken only when its ";;" is found: "a;;;;b" gives "a" and an empty record, and the
// unclosed "b" is dropped.
std::vector<std::string_view> FieldCursor::SplitRecords(std::string_view text) {
    std::vector<std::string_view> records;
    size_t start = 0;
    for (size_t end; (end = text.find(";;", start)) != std::string_view::npos; start = end + 2)
        records.push_back(text.substr(start, end - start));
    return records;
}

// Looks at a field without moving next_, which lets Text() search ahead before it decides how much
// to take.
std::string_view FieldCursor::At(size_t position) const {
    if (position >= fields_.size()) Missing();
    return fields_[position];
}

// The check comes before the step, so next_ never passes fields_.size() and the unsigned
// subtraction in Left() cannot wrap.
std::string_view FieldCursor::Field() {
    if (next_ >= fields_.size()) Missing();
    return fields_[next_++];
}

std::string FieldCursor::Text() {
    const std::string_view first = At(next_);
    if (first.empty() || first.front() != '@') return {};
    // The length test keeps a lone "@" from counting as both its opening and its closing mark; it
    // opens a text that a later field must close.
    if (first.size() >= 2 && first.back() == '@') {
        ++next_;
        return RecordText::Unwrap(first);
    }
    std::string text(first.substr(1));
    // A text that is never closed ends in the error At() raises past the last field, with next_
    // still where it was.
    for (size_t k = next_ + 1;; ++k) {
        const std::string_view piece = At(k);
        // Puts back the blank the split removed, also before an empty piece: "@a", "" and "b@"
        // join to "a  b" with both blanks.
        text += ' ';
        if (!piece.empty() && piece.back() == '@') {
            text.append(piece.substr(0, piece.size() - 1));
            next_ = k + 1;
            return RecordText::Unescape(text);
        }
        text.append(piece);
    }
}

std::string FieldCursor::Quoted() {
    return RecordText::Unwrap(Field());
}

float FieldCursor::Single() { return ToSingle(Field()); }
int16_t FieldCursor::Int16() { return ToInt16(Field()); }
int32_t FieldCursor::Int32() { return ToInt32(Field()); }

int32_t FieldCursor::Count(size_t fieldsPerItem) {
    const int32_t count = Int32();
    // Left() is measured after the count itself was taken. The negative test comes first because
    // the cast would turn -1 into a huge size; 3 items of 2 fields need 6 fields left.
    if (count < 0 || static_cast<size_t>(count) * fieldsPerItem > Left())
        throw SubscriptError("Subscript out of range: a count of " + std::to_string(count) + " items overruns the record");
    return count;
}

float FieldCursor::ToSingle(std::string_view text) {
    float value = 0;
    if (!NumberText::ParseSingle(text, value)) NotANumber(text);
    if (!std::isfinite(value))
        throw VbError(VbError::Overflow, "Overflow: \"" + RecordText::Shown(text) + "\" is no finite number");
    return value;
}

// Whole numbers are read directly; any other number is rounded half to even, as VB converts.
int32_t FieldCursor::ToInt32(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    int32_t whole = 0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over here.
    if (!trimmed.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, whole);
    // The whole text must be used up: "12.5" stops at the point and "3000000000" is out of range,
    // so both go on to the double below.
    if (!trimmed.empty() && error == std::errc() && end == last) return whole;
    double value = 0;
    if (!NumberText::ParseDouble(text, value) || std::isnan(value)) NotANumber(text);
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. Rounding precedes the range
    // check, so "2147483647.4" still fits; an infinity is caught by that check.
    const double rounded = std::nearbyint(value);
    RequireWithin<int32_t>(rounded, text);
    return static_cast<int32_t>(rounded);
}

// Rounding and the 32-bit check happen in ToInt32() first, so "40000" names the 16-bit bound in
// its error while "3000000000" names the 32-bit one.
int16_t FieldCursor::ToInt16(std::string_view text) {
    const int32_t value = ToInt32(text);
    RequireWithin<int16_t>(value, text);
    return static_cast<int16_t>(value);
}

std::string_view FieldCursor::Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
