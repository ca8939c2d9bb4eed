// The File commands' operations on files: open a chosen file, save to the document's file or to a
// chosen one.
#pragma once

#include <string>

namespace DocumentIO {

// The file dialogs' filter.
inline constexpr const char* kFileFilter = "(*.qzl)|*.qzl";

// Writes the document text to the file; on success the file becomes the document's and the document
// counts as unmodified. A failure (memory that runs out included) leaves any former file intact and
// is told to the user.
bool SaveFile(const std::string& path);

// Save: to the document's file, or as Save As when it has none.
bool FileSave();
// Save As: to a file the user chooses (".qzl" added to a name without an extension).
bool FileSaveAs();
// Open: a file the user chooses; a cancelled dialog changes nothing.
bool FileOpen();

}  // namespace DocumentIO
