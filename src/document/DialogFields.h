// What the property and style dialogs share: their lists, their messages, the edit protocol's test
// and recording one snapshot for an OK that changed the document.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace DialogFields {

inline constexpr const char* kIllegalData = "Illegal data exist.";
inline constexpr const char* kObjectGone = "The selected object is not exist.";

// "Solid Circle" ... "Crosshair" for symbols 1 to 6.
const std::vector<std::string>& Symbols();
// "Solid", "Dash", "Dot", "Dot Dash" for line styles 1 to 4.
const std::vector<std::string>& LineStyles();
// "1" to "9".
const std::vector<std::string>& Sizes();
// "0.0" to "1.0" in steps of 0.1.
const std::vector<std::string>& Opacities();

// The list position of a 1-based value, or -1 when the list has no entry for it.
int32_t PositionOf(int32_t value, const std::vector<std::string>& list);

// Whether the edit protocol names an object of this kind tag that the document holds.
bool EditsExisting(const char* tag);
// Whether the edit protocol is on for this kind tag, whatever the document holds.
bool EditsKind(const char* tag);

// Shows "Illegal data exist." (title "Error", exclamation) with a second line saying which field
// holds it and why, and returns false. Every refusal names its field (or, for data that is no
// field's, what is wrong).
bool RefuseIllegalData(const std::string& field);
// The second line for a field that holds no number: "Min" is not a number.
std::string NotANumber(const std::string& caption);
// The second line for a field left empty: "Min" is empty.
std::string Empty(const std::string& caption);
// The second line for a number the field cannot take: "Width" must be <rule>.
std::string MustBe(const std::string& caption, const std::string& rule);
// The second line for a field whose text the engine refused, with the engine's reason:
// "Angle": Character 1: Undefined symbol : 'abc'
std::string Says(const std::string& caption, const std::string& reason);

// The second line for a field whose expression names a note without a value:
// "Min x": the note "m" has no value.
std::string NoteWithoutValue(const std::string& caption, const std::string& note);

// Reads a number field, one finite number (ShownNumber::ReadSingle); an empty field or one holding
// anything else is refused naming the field, and false returned.
bool ReadNumber(const std::string& caption, std::string_view text, float& value);
// Reads a box as the number it begins with (ShownNumber::LeadingNumber: "30 steps" is 30), as the
// steps boxes are read; an empty box or one that begins with no number is refused naming the field.
bool ReadLeading(const std::string& caption, std::string_view text, double& value);
// Reads a number above 0; refused as ReadNumber does, and for 0 or less.
bool ReadPositive(const std::string& caption, std::string_view text, float& value);
// Reads a number box cleaned first by cleaner (ExpressionText's: blanks dropped, "," to "."), which
// is written back cleaned; refused as ReadNumber does.
bool ReadCleaned(const std::string& caption, bool (*cleaner)(std::string&, std::string&), std::string& box,
                 float& value);
// Reads a whole number in lo..hi (ShownNumber::ReadWhole); refused as ReadNumber does, and naming
// the bounds for a number outside them.
bool ReadWhole(const std::string& caption, std::string_view text, int32_t lo, int32_t hi, int32_t& value);
// Shows the text with the title "Note" and an exclamation mark.
void ShowNote(const std::string& text);
// Shows "The selected object is not exist." and leaves the edit protocol.
void ReportObjectGone();

// A width or size typed into a list: a whole number from 0 (as documents may hold) to 32767, halves
// going to the even one; refused naming the field otherwise.
bool ReadWidth(const std::string& caption, const std::string& text, int16_t& value);

// Runs change and records one snapshot when the document text changed.
void AsOneChange(const std::function<void()>& change);

}  // namespace DialogFields
