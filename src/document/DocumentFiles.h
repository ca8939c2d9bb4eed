// State of the document's files and readers: the file it was opened from or saved to, whether it
// changed since, the link mode the readers set and the IDs the last paste brought.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

struct DocumentFiles {
    // The file Save writes to; empty when the document has none (new, or not read completely).
    std::string path;
    bool modified = false;
    // How a tangent line's start follows its point; every reading of document text sets 2.
    int16_t gLinkMode = 0;
    // IDs of the points the last paste copied, as the pasted text named them.
    std::unordered_set<std::string> pasteList;
};
