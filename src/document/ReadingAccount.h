// What a reading that succeeded did not take as written: counts of each kind of thing met (fields
// past a record's last, text after the last separator, points a figure is built on that the text
// lacks, references that cannot be what their field names, fields decoded in the fallback encoding,
// counts moved into their field's range, animation times moved into their player's run) and sentences for repairs
// told in their own words (a cycle broken, a variable renamed, a length that disagrees, records
// skipped). The openers show it in one message; undo and redo keep none.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ReadingAccount {
public:
    enum class Kind : uint8_t {
        FieldsPastLast,    // a record holding more fields than its kind reads
        TextAfterLast,     // text after the last ";;": a last record without its separator
        MissingReference,  // a point a figure is built on that the text does not hold
        FallbackEncoding,  // a field that is no UTF-8, decoded as Windows-1252
        CountRaised,       // a count below the smallest its field takes, read as the smallest
        CountLowered,      // a count above the largest its field takes, read as the largest
        WrongKind,         // a reference to the record itself or to a kind its field cannot name
        TimeOutsideRun,    // an animation's time outside its player's run (0 to 1), read as the nearer end
    };
    static constexpr size_t kKinds = 8;

    void Add(Kind kind, long count = 1);
    // A repair told in a sentence of its own, after the counted kinds.
    void Tell(std::string sentence);

    long Count(Kind kind) const { return counts_[static_cast<size_t>(kind)]; }
    bool Empty() const;
    // One line per kind met, then the sentences, each on a line of its own.
    std::string Lines() const;
    // The line that tells count things of the kind.
    static std::string Line(Kind kind, long count);

private:
    std::array<long, kKinds> counts_{};
    std::vector<std::string> sentences_;
};
