// Where two document texts part, for failure messages: the record the first difference lies in.
#pragma once

#include <string>

// The record of each text where they first differ (from the ";;" before it; a long record from its
// record's ID and shortly before the difference), each cut to 160 characters.
inline std::string FirstDifference(const std::string& written, const std::string& again) {
    size_t at = 0;
    while (at < written.size() && at < again.size() && written[at] == again[at]) ++at;
    const size_t record = written.rfind(";;", at) == std::string::npos ? 0 : written.rfind(";;", at) + 2;
    if (at - record <= 100)
        return "written \"" + written.substr(record, 160) + "\", read back \"" + again.substr(record, 160) + "\"";
    const std::string id = written.substr(record, written.find(' ', record) - record);
    return "in " + id + ", written \"…" + written.substr(at - 60, 160) + "\", read back \"…" + again.substr(at - 60, 160) +
           "\"";
}
