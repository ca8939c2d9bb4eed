// Finding a record's ID by its serial.
#include "document/RecordIDs.h"

#include <charconv>

// The table is sized before the loop because SerialOf checks serials against its size. Ten records
// give 84 slots, so serial 83 can have a slot and 84 goes to others_.
RecordIDs::RecordIDs(const std::vector<std::string_view>& records) {
    bySerial_.resize(records.size() * 2 + 64);
    for (const std::string_view record : records) {
        const std::string_view id = record.substr(0, record.find(' '));
        if (id == "GL") continue;
        size_t serial = 0;
        // The first ID with a serial keeps the slot: after "PT7", "LN7" goes to others_.
        if (SerialOf(id, serial) && bySerial_[serial].empty())
            bySerial_[serial] = id;
        else
            others_.insert(id);
    }
}

bool RecordIDs::SerialOf(std::string_view id, size_t& serial) const {
    if (id.size() < 3) return false;
    const char* last = id.data() + id.size();
    const auto [end, error] = std::from_chars(id.data() + 2, last, serial);
    return error == std::errc() && end == last && serial < bySerial_.size();
}

bool RecordIDs::Contains(std::string_view id) const {
    size_t serial = 0;
    // The whole ID is compared, since "PT07" and "LN7" parse to the same serial as "PT7".
    if (SerialOf(id, serial) && bySerial_[serial] == id) return true;
    return !others_.empty() && others_.count(id) != 0;
}
