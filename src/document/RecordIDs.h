// The IDs of a document text's records, asked whether the text holds a record of an ID. An ID is
// found by its serial where each serial names one record (the text as this program writes it), else
// through a hash set; the IDs are views into the text, which must outlive the set.
#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

class RecordIDs {
public:
    // The IDs of the records, the header's aside.
    explicit RecordIDs(const std::vector<std::string_view>& records);

    bool Contains(std::string_view id) const;

private:
    // The serial of an ID that can be found by it (digits after its tag, below the table's size).
    bool SerialOf(std::string_view id, size_t& serial) const;

    std::vector<std::string_view> bySerial_;     // the ID of each serial, empty for none
    std::unordered_set<std::string_view> others_;  // IDs whose serial is taken or out of the table
};
