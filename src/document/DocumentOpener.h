// Turning document text back into objects: opening a file, merging a model document, restoring an
// undo or redo snapshot. The text is read in passes (points first, then every other record, then
// the kinds read again once all values exist), each record by the reader of its tag.
#pragma once

#include <string>
#include <string_view>

namespace DocumentIO {

enum class OpenResult {
    Opened,      // read completely
    Incomplete,  // read up to a record or a file end that could not be read; what was read is kept
    Unchanged,   // nothing read: no file, no document in it, or an empty text
};

// Replaces the document by the file's. An opened document becomes the base snapshot of undo and the
// file Save writes to, unless it was read only in part: then it has no file, so that Save does not
// replace the complete file by the part. Anything short of a complete read is told to the user once.
// The header's scene mode switches the scene as the View menu's 2D or 3D does (SceneModes), and
// objects drawn selected when written come back selected.
OpenResult OpenFile(const std::string& path);

// Adds a model document's objects, every ID shifted past the counter and every reference to the
// model's own objects with it; a reference to anything else is left out, never left naming an object
// of the open document. Merged points whose labels the document already uses are labelled anew.
// Failures are told as for OpenFile. Asks for a redraw unless told not to; the caller pushes the undo
// snapshot.
OpenResult OpenModel(const std::string& path, bool redraw = true);

// Replaces the document by a snapshot's text and asks for a redraw; false when the text could not
// be read completely (what was read is kept). A 3D header switches the scene as OpenFile does; a 2D
// one only lays it flat (no world rotation), leaving the rest of the view as it is.
bool OpenUnRe(std::string_view text);

}  // namespace DocumentIO
