// The program's start-up after the window and its canvas exist: defaults, the tools' modes, the file
// association, then the first document: the one named on the command line, else (none named, or the
// file refused) a 2D scene with the tutorial. The first document is the base of undo.
#pragma once

#include "tools/CanvasTools.h"

#include <string>

namespace StartUp {

// The arguments after the program's name as one text of their own bytes, joined by blanks: a file
// name that is not UTF-8 keeps its bytes (Qt's list of arguments would not).
std::string CommandLine(int argc, const char* const* argv);

// A command-line argument as a path: one pair of surrounding quotes removed.
std::string ArgumentPath(const std::string& argument);

// Runs the start-up; argument empty when none was given, programPath the running program (empty:
// no file association is written).
void Run(CanvasTools& tools, const std::string& argument, const std::string& programPath);

}  // namespace StartUp
