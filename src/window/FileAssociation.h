// The user's file association for documents: a MIME type for "*.qzl" and a desktop entry that opens
// them with the running program, in the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
// Files are written only when missing or different, under the folder's own bytes; system folders are
// never touched.
#pragma once

#include <string>

namespace FileAssociation {

inline constexpr const char* kMimeType = "application/x-nelvora-document";

// Writes what is missing or different for the program at this absolute path; true when every file
// is as it should be afterwards. The MIME database of the folder is updated when the type changed.
bool Write(const std::string& programPath);

// The files' contents, as Write makes them.
std::string MimeXml();
std::string DesktopEntry(const std::string& programPath);

}  // namespace FileAssociation
