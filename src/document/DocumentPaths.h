// Paths of documents as the program and its documents write them: "\" separates folders, a
// drive-letter path names no file here, and a name that differs only in case is found.
#pragma once

#include <string>

namespace DocumentPaths {

// The file the path names on this system, or the path with "/" separators when none exists; empty
// for an empty or drive-letter path. For reading only: a file is written under exactly the name
// chosen, never one found in another case.
std::string Resolve(const std::string& path);

}  // namespace DocumentPaths
