// Escaping of record texts that would otherwise end their record early or close too soon.
#include "document/RecordText.h"

#include "common/VbError.h"

namespace RecordText {

namespace {

constexpr char kAt = 'a';
constexpr char kSemicolon = 's';
constexpr char kMarkItself = 'm';

bool StartsWith(std::string_view text, size_t at, std::string_view what) {
    return text.size() - at >= what.size() && text.compare(at, what.size(), what) == 0;
}

}  // namespace

bool NeedsEscape(std::string_view text) {
    return text.find(";;") != std::string_view::npos || text.find("@ ") != std::string_view::npos ||
           text.find(kMark) != std::string_view::npos;
}

std::string Escape(std::string_view text) {
    if (!NeedsEscape(text)) return std::string(text);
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
        if (StartsWith(stored, i, kMark) && code < stored.size()) {
            const char letter = stored[code];
            if (letter == kAt || letter == kSemicolon || letter == kMarkItself) {
                if (letter == kAt) text += '@';
                else if (letter == kSemicolon) text += ';';
                else text += kMark;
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
    if (field.size() < 2 || field.front() != '@' || field.back() != '@')
        throw VbError(VbError::KeyNotFound,
                      "Invalid procedure call: the quoted field " + std::string(field) + " does not begin and end with \"@\"");
    return Unescape(field.substr(1, field.size() - 2));
}

}  // namespace RecordText
