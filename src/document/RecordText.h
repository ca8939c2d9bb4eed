// Texts inside records: the escape that keeps a text whole where writing it plainly would break the
// record (a ";;", or a blank-separated piece ending in "@" before the last one). Every other text is
// written exactly as it is. Every "@"-quoted field is written by Wrap and read through Unescape, so
// what is read writes itself again.
#pragma once

#include <string>
#include <string_view>

namespace RecordText {

// Marks an escaped text and starts each escape in it: U+FDD0, a noncharacter no keyboard gives.
inline constexpr std::string_view kMark = "\xEF\xB7\x90";

// Whether the plain text would not read back as written (or holds the mark itself).
bool NeedsEscape(std::string_view text);

// The text as it stands in a record, between its "@" marks: the text itself, or the mark followed
// by the text with "@", ";" and the mark each replaced by the mark and one letter.
std::string Escape(std::string_view text);

// The text an "@"-quoted field held: undoes Escape; a plain text comes back unchanged.
std::string Unescape(std::string_view stored);

// The field of a text: "@", the text escaped where it must be, "@".
std::string Wrap(std::string_view text);
// The text of one field: the field without the "@" it begins and ends with, unescaped. A field
// without both fails (a damaged record), never losing a byte of a character.
std::string Unwrap(std::string_view field);

// A piece of a record as a message quotes it: line breaks, tabs and other control characters as
// their escapes ("\\n"), and a long piece cut after its first 40 bytes (on a character's boundary)
// with "…" after it, so that a damaged file never breaks or floods the message.
std::string Shown(std::string_view text);

}  // namespace RecordText
