// State of the document's files and readers: the file it was opened from or saved to, whether it
// changed since, and the folder of the file last chosen in a file dialog.
#pragma once

#include <cstdint>
#include <string>

struct DocumentFiles {
    // The file Save writes to; empty when the document has none (new, or not read completely).
    std::string path;
    bool modified = false;
    // Where the next file dialog starts when the document has no file (FileChooser).
    std::string lastFolder;
};
