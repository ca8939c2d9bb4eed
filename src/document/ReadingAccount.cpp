// The lines of a reading's account.
#include "document/ReadingAccount.h"

#include <algorithm>

namespace {

// The two forms of a line's text, without the leading count and the closing full stop, which Line
// adds. The table of them is indexed by the value of Kind, so its entries must stand in the order
// of the enum; an entry left out at the end would hold null pointers, which Line would then append
// to a string.
struct Wording {
    const char* one;
    const char* many;
};

// "<count> " and then the wording, singular or plural.
constexpr std::array<Wording, ReadingAccount::kKinds> kWordings{{
    {"record holds more fields than its kind reads: the fields past its last were not read (a \";;\" "
     "missing there makes the next record part of it)",
     "records hold more fields than their kind reads: the fields past their last were not read (a \";;\" "
     "missing there makes the next record part of it)"},
    {"", ""},  // TextAfterLast, met once at most: Line words it without a count
    {"point a figure is built on is not in the file: the figure names no point there",
     "points figures are built on are not in the file: the figures name no point there"},
    {"field is not UTF-8: it was read as Windows-1252", "fields are not UTF-8: they were read as Windows-1252"},
    {"count below the smallest its field takes was read as the smallest",
     "counts below the smallest their field takes were read as the smallest"},
    {"count above the largest its field takes was read as the largest",
     "counts above the largest their field takes were read as the largest"},
    {"reference names its own record or an object of another kind than its field takes: it names nothing",
     "references name their own record or an object of another kind than their field takes: they name nothing"},
    {"animation time lies outside its player's run (0 to 1): it was read as the nearer end of the run",
     "animation times lie outside their player's run (0 to 1): they were read as the nearer end of the run"},
}};

}  // namespace

// Counts add up over the whole reading, so many records with the same trouble end in one line.
void ReadingAccount::Add(Kind kind, long count) { counts_[static_cast<size_t>(kind)] += count; }

// Sentences keep the order they are told in and need their own full stop, since Lines puts only
// line breaks between them.
void ReadingAccount::Tell(std::string sentence) { sentences_.push_back(std::move(sentence)); }

bool ReadingAccount::Empty() const {
    return sentences_.empty() && std::all_of(counts_.begin(), counts_.end(), [](long count) { return count == 0; });
}

std::string ReadingAccount::Line(Kind kind, long count) {
    // Answered before the table is used, as its entry there is blank; the count plays no part.
    if (kind == Kind::TextAfterLast)
        return "Text follows the last \";;\" (a last record without its \";;\"): it was not read.";
    const Wording& wording = kWordings[static_cast<size_t>(kind)];
    // For FallbackEncoding a count of 1 gives "1 field is not UTF-8: it was read as
    // Windows-1252.", and 3 gives "3 fields are not UTF-8: they were read as Windows-1252."
    return std::to_string(count) + " " + (count == 1 ? wording.one : wording.many) + ".";
}

std::string ReadingAccount::Lines() const {
    std::string lines;
    // Lines follow the order of the enum, not the order in which things were met.
    for (size_t k = 0; k < kKinds; ++k) {
        if (counts_[k] == 0) continue;
        if (!lines.empty()) lines += '\n';
        lines += Line(static_cast<Kind>(k), counts_[k]);
    }
    for (const std::string& sentence : sentences_) {
        // The break goes before each line but the first, so the text never ends in one.
        if (!lines.empty()) lines += '\n';
        lines += sentence;
    }
    return lines;
}
