// The program's data folder and the files the program keeps there: the tutorial, the model
// documents and the help file. The folder is share/nelvora beside the executable's folder, else the
// source tree's share/nelvora; NELVORA_DATA_DIR names another one (tests).
#pragma once

#include <string>

namespace ProgramFolder {

// The data folder, without a trailing "/".
std::string Path();
// A path under the data folder; "\" in the relative part becomes "/".
std::string Join(const std::string& relative);

// The tutorial document opened at start-up and by Basic Tutorial.
std::string TutorialPath();
// The help file; it may be missing.
std::string HelpFilePath();

}  // namespace ProgramFolder
