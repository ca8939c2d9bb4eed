// The document text: a header record, then every object's record in the order of the collections.
#pragma once

#include <string>

namespace DocumentIO {

// The whole document as one text, the form of files, undo snapshots and (without the header) the
// clipboard. Changes nothing.
std::string GetUndoVar();

// The header record: "GL", the version, the scene mode (1 for 2D, 2 for 3D) and the axes, grid,
// snap and coordinate-line flags.
std::string HeaderRecord();

}  // namespace DocumentIO
