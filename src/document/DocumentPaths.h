// Paths to files: a name the user chose or gave is taken as it is; a path a document holds was
// written on another system, where "\" separates folders and a drive-letter path names no file here.
// Both find a name that differs only in case when reading.
#pragma once

#include <string>

namespace DocumentPaths {

// The file a name the user chose or gave (a dialog's answer, the command line) names on this system,
// its bytes taken as they are ("\" is a character of the name); the name itself when no file of it
// exists in another case; empty for an empty name. For reading only: a file is written under exactly
// the name chosen, never one found in another case.
std::string Resolve(const std::string& path);

// The file a path a document holds (a texture, a sample) names: "\" read as "/", then as Resolve;
// empty for a drive-letter path.
std::string ResolveHeld(const std::string& path);

}  // namespace DocumentPaths
