// Files named by the bytes the file system holds. A name is kept as those bytes everywhere (argv, the
// document's file, what a dialog answered); Qt reaches a file by a QString, which holds a name only
// when its bytes are UTF-8, so a name that is not (a Latin-1 "café.qzl") is opened here through its
// bytes, and every file is replaced here.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class QFile;

namespace ByteNamedFile {

// Whether Qt reaches the file by the name's QString (Qt's name gives back the same bytes).
bool QtReaches(const std::string& name);
// The name for Qt and for the user (a byte that is no UTF-8 shows as U+FFFD), and the bytes of a
// name Qt gives.
QString ToQt(const std::string& name);
std::string FromQt(const QString& name);

// Opens the file read-only (never created), through its bytes when Qt cannot reach it by name.
bool OpenToRead(QFile& file, const std::string& name);

// Replaces the file by these bytes through a temporary file beside it, of a short name whatever the
// file's, renamed over it (so that a failure leaves the old file as it was), keeping the old file's
// permissions; a symbolic link stays and its file is replaced. False with a reason when anything was
// not written.
bool Replace(const std::string& name, const QByteArray& bytes, std::string& reason);

// For a writer that needs the file by name (a library writing it): the empty temporary file Replace
// writes through, made beside the file to replace with its permissions; empty with a reason when none
// could be made. Its maker puts it in place or removes it.
std::string CreateBeside(const std::string& name, std::string& reason);
// Renames the complete temporary file over the file to replace (the file a symbolic link names);
// false with a reason, the temporary file removed.
bool PutInPlace(const std::string& temporary, const std::string& name, std::string& reason);

// Makes the folder and the folders above it that are missing; false when it is no folder afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace ByteNamedFile
