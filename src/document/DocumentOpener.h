// Turning document text back into objects: opening a file, merging a model document, restoring an
// undo or redo snapshot. The text is read in passes (points first, then every other record, then
// the kinds read again once all values exist), each record by the reader of its tag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace DocumentIO {

enum class OpenResult {
    Opened,      // read as written
    Incomplete,  // read with an account of what was not taken as written (ReadingAccount), told to the user
    Unchanged,   // nothing read: no file, no document in it (no header record, no complete record), or a text that failed
};

// Readings are all or nothing: a record that cannot be read, or any other failure while reading
// (an exception, memory that runs out), leaves the document, its undo stacks, its file and its
// modified mark as they were, and the user is told the file and what failed.

// Replaces the document by the file's. A file without its header record or without one complete
// record is refused. An opened document becomes the base snapshot of undo and the file Save writes
// to, unless the reading's account is not empty (fields past a record's last, text after the last
// ";;", references to objects the file lacks, fields read as Windows-1252, counts moved into their
// range, a length that disagrees with the header, records of kinds no reader knows, a cycle broken,
// a variable renamed): then the user is told the account in one message, and the document is marked
// changed and has no file, so that Save asks for a name and does not replace the file by what was read.
// It is tied (undo base, file, modified mark) in the step that replaces the document: memory that runs
// out before leaves the old document with its file and history.
// The header's scene mode switches the scene as the View menu's 2D or 3D does (SceneModes), and
// objects drawn selected when written come back selected.
OpenResult OpenFile(const std::string& path);

// Adds a model document's objects, every ID shifted past the counter and every reference to the
// model's own objects with it; a reference to anything else is left out, never left naming an object
// of the open document. Merged points whose labels the document already uses are labelled anew.
// Failures and the account are told as for OpenFile; a failure leaves the document as it was.
// The merged objects come with exactly one undo step, recorded in the step that adds them after the
// account is made (memory that runs out leaves neither, and tells no account). Asks for a redraw
// unless told not to.
OpenResult OpenModel(const std::string& path, bool redraw = true);

// Replaces the document by a snapshot's text and asks for a redraw; false when the text could not
// be read, the document then left as it was and what failed put in failure when given. A 3D header
// switches the scene as OpenFile does; a 2D one only lays it flat (no world rotation), leaving the
// rest of the view as it is. The objects (and animations) whose IDs unselected holds come back
// unselected whatever the text says: undo and redo select nothing the user left unselected.
// settle, when given, runs once the text is read, as the reading's last step: an exception it throws
// fails the reading, so it changes what lies outside the document (the undo stacks) only by its last
// steps, the first of which may fail only without any effect and the rest not at all.
bool OpenUnRe(std::string_view text, std::string* failure = nullptr,
              const std::unordered_set<std::string>* unselected = nullptr,
              const std::function<void()>& settle = {});

}  // namespace DocumentIO
