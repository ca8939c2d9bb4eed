// Where two document texts part, for failure messages: the record the first difference lies in.
#pragma once

#include <string>

// The record of each text where they first differ (from the ";;" before it), each cut to 160
// characters.
inline std::string FirstDifference(const std::string& written, const std::string& again) {
    size_t at = 0;
    while (at < written.size() && at < again.size() && written[at] == again[at]) ++at;
    const size_t start = written.rfind(";;", at) == std::string::npos ? 0 : written.rfind(";;", at) + 2;
    return "written \"" + written.substr(start, 160) + "\", read back \"" + again.substr(start, 160) + "\"";
}
