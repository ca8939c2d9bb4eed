// The names of the document's variables (its parameters and the notes expressions may name, listed
// as DocumentQueries::GetVariables lists them): a reading gives each variable it brings whose name is
// already taken a free name, and the expressions it brings that use the name follow.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VariableNames {

// Where a reading's objects start: the count of each collection before it (all 0 for a reading that
// replaced the document).
struct ReadFrom {
    long notes = 0, players = 0, curves = 0, surfaces = 0, rotationSurfaces = 0, extrudedSurfaces = 0;
};

// A variable that was given a free name. repeated: the text read held the name twice (the second
// is renamed, the expressions keep naming the first); else the document held it before the reading.
struct Renaming {
    std::string from, to;
    bool repeated = false;
};

// Renames every variable read after `from` whose name (without case) an earlier variable has: a
// "VARnn" name takes the next free measurement number, another name a free "_2", "_3"… ending.
// Where the earlier variable is the document's, the expressions read (curves, graphs with their
// tangent and normal positions, computed notes, swept surfaces) that name the variable are rewritten
// to its new name. Returns the renamings in the order of the variables.
std::vector<Renaming> RenameTaken(const ReadFrom& from);

// The expression text with every name the table maps (upper-case name to new name) replaced,
// everything else as it was. Names are read as the expression converter reads them: a letter or
// "_" and the letters, digits and "_" after it; a number's digits are no name.
std::string Rewritten(const std::string& text, const std::vector<std::pair<std::string, std::string>>& renamed);

}  // namespace VariableNames
