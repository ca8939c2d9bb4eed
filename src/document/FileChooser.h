// The file dialogs as the core asks for them: the folder each starts in and the folder last used.
#pragma once

#include <string>

namespace FileChooser {

// The folder of the current document's file; else the folder of the file last chosen in a file
// dialog; else the home folder. A folder that no longer exists is passed over.
std::string StartFolder();

// Asks for a file to open or to save to (filter as UserInterface takes it), the dialog starting in
// StartFolder(); empty when cancelled. The chosen file's folder becomes the last one used.
std::string Open(const std::string& title, const std::string& filter);
std::string Save(const std::string& title, const std::string& filter);

}  // namespace FileChooser
