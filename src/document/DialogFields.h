// What the property and style dialogs share: their lists, their messages, the edit protocol's test
// and recording one snapshot for an OK that changed the document.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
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

// Shows "Illegal data exist." (title "Error", exclamation) and returns false.
bool RefuseIllegalData();
// The same with a second line saying which field holds it and why.
bool RefuseIllegalData(const std::string& field);
// The second line for a field that holds no number: "Min" is not a number.
std::string NotANumber(const std::string& caption);
// Shows the text with the title "Note" and an exclamation mark.
void ShowNote(const std::string& text);
// Shows "The selected object is not exist." and leaves the edit protocol.
void ReportObjectGone();

// A width or size typed into a list: a whole number from 0 (as documents may hold) to 32767, halves
// going to the even one.
bool ReadWidth(const std::string& text, int16_t& value);

// Runs change and records one snapshot when the document text changed.
void AsOneChange(const std::function<void()>& change);

}  // namespace DialogFields
