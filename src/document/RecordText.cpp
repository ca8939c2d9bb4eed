// Escaping of record texts that would otherwise end their record early or close too soon.
#include "document/RecordText.h"

#include "common/VbError.h"

#include <algorithm>

namespace RecordText {

namespace {

// None of the letters is "@" or ";", so an escaped text holds neither character and can't close
// its field or end its record.
constexpr char kAt = 'a';
constexpr char kSemicolon = 's';
constexpr char kMarkItself = 'm';

// Needs at <= text.size(): the subtraction is unsigned and would wrap past the end. The callers
// pass 0 or an index below the size.
bool StartsWith(std::string_view text, size_t at, std::string_view what) {
    return text.size() - at >= what.size() && text.compare(at, what.size(), what) == 0;
}

}  // namespace

// A lone ";" or an "@" without a blank after it stays plain. The mark forces the escape wherever
// it stands, because Unescape takes a leading mark as the sign of an escaped text.
bool NeedsEscape(std::string_view text) {
    return text.find(";;") != std::string_view::npos || text.find("@ ") != std::string_view::npos ||
           text.find(kMark) != std::string_view::npos;
}

std::string Escape(std::string_view text) {
    if (!NeedsEscape(text)) return std::string(text);
    // The leading mark tells Unescape that the rest is escaped. "a;;b" becomes the mark, "a", the
    // mark and "s", the mark and "s", then "b".
    std::string stored(kMark);
    stored.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '@' || c == ';') {
            stored += kMark;
            stored += c == '@' ? kAt : kSemicolon;
        } else if (StartsWith(text, i, kMark)) {
            stored += kMark;
            stored += kMarkItself;
            // The mark is three bytes long: this skips two and the loop's own step the third.
            i += kMark.size() - 1;
        } else {
            stored += c;
        }
    }
    return stored;
}

std::string Unescape(std::string_view stored) {
    if (!StartsWith(stored, 0, kMark)) return std::string(stored);
    std::string text;
    text.reserve(stored.size());
    for (size_t i = kMark.size(); i < stored.size(); ++i) {
        const size_t code = i + kMark.size();
        // A mark at the very end, or before a letter that is no code, is copied byte by byte as
        // ordinary text.
        if (StartsWith(stored, i, kMark) && code < stored.size()) {
            const char letter = stored[code];
            if (letter == kAt || letter == kSemicolon || letter == kMarkItself) {
                if (letter == kAt) text += '@';
                else if (letter == kSemicolon) text += ';';
                else text += kMark;
                // Moves to the code letter, and the loop's step then passes it.
                i = code;
                continue;
            }
        }
        text += stored[i];
    }
    return text;
}

std::string Wrap(std::string_view text) {
    std::string field(1, '@');
    field += Escape(text);
    field += '@';
    return field;
}

std::string Unwrap(std::string_view field) {
    // The size is checked first: front() needs a character, and a single "@" would pass as both
    // ends and make size() - 2 wrap.
    if (field.size() < 2 || field.front() != '@' || field.back() != '@')
        throw VbError(VbError::KeyNotFound,
                      "Invalid procedure call: the quoted field " + Shown(field) + " does not begin and end with \"@\"");
    return Unescape(field.substr(1, field.size() - 2));
}

std::string Shown(std::string_view text) {
    constexpr size_t kLongest = 40;
    constexpr std::string_view kHex = "0123456789ABCDEF";
    // If the byte at the cut continues a character, the cut moves back to that character's first
    // byte. A three-byte character at bytes 39 to 41 is left out whole, and 39 bytes are shown.
    size_t end = std::min(text.size(), kLongest);
    // A continuation byte of UTF-8 is no place to cut.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string shown;
    shown.reserve(end + 8);
    for (const char c : text.substr(0, end)) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; unsigned, the bytes of UTF-8 text are copied as they are.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\n') shown += "\\n";
        else if (c == '\r') shown += "\\r";
        else if (c == '\t') shown += "\\t";
        else if (code < 0x20 || code == 0x7F) shown.append("\\x").append(1, kHex[code >> 4]).append(1, kHex[code & 0xF]);
        else shown += c;
    }
    if (end < text.size()) shown += "…";
    return shown;
}

}  // namespace RecordText
