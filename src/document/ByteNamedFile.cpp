// Opening and replacing files through the bytes of their names.
#include "document/ByteNamedFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ByteNamedFile {

namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// The folder part of a name, with its last "/"; empty for a name in the working folder.
std::string FolderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// A new file beside the target with a short name no other file has (so that it fits whatever the
// target's name), opened for writing; -1 with errno set when none can be made.
int MakeTemporary(const std::string& name, std::string& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = FolderOf(name) + ".nelvora-" +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 16).toStdString() + ".tmp";
        const int handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST) return handle;
    }
    return -1;
}

// The file a symbolic link names, so that the file is replaced and the link stays; the name itself
// for anything else.
std::string LinkTarget(const std::string& name) {
    struct stat link {};
    if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
    char* resolved = ::realpath(name.c_str(), nullptr);
    if (!resolved) return name;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// The temporary file beside the file to replace (the file a symbolic link names), opened for writing,
// with the permissions of that file when it exists; -1 with a reason.
int OpenBeside(const std::string& given, std::string& temporary, std::string& reason) {
    const std::string name = LinkTarget(given);
    struct stat old {};
    const bool exists = ::stat(name.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        reason = ErrorText(EISDIR);
        return -1;
    }
    const int handle = MakeTemporary(name, temporary);
    if (handle < 0) {
        reason = ErrorText(errno);
        return -1;
    }
    if (exists) static_cast<void>(::fchmod(handle, old.st_mode & 07777));
    return handle;
}

// Writes every byte through the handle, on the disk, and closes it; the error that stopped it, or 0.
// It allocates nothing, so that the handle is closed whatever happens.
int WriteAll(int handle, const QByteArray& bytes) {
    const char* data = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    int error = 0;
    while (left > 0 && error == 0) {
        const ssize_t written = ::write(handle, data, left);
        if (written > 0) {
            data += written;
            left -= static_cast<size_t>(written);
        } else if (written == 0 || errno != EINTR) {
            error = written == 0 ? ENOSPC : errno;
        }
    }
    if (error == 0 && ::fsync(handle) != 0) error = errno;
    if (::close(handle) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

bool QtReaches(const std::string& name) { return QFile::encodeName(ToQt(name)).toStdString() == name; }

QString ToQt(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::string FromQt(const QString& name) { return QFile::encodeName(name).toStdString(); }

bool OpenToRead(QFile& file, const std::string& name) {
    if (QtReaches(name)) {
        file.setFileName(ToQt(name));
        return file.open(QIODevice::ReadOnly);
    }
    const int handle = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return false;
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(handle);
    return false;
}

bool Replace(const std::string& name, const QByteArray& bytes, std::string& reason) {
    std::string temporary;
    const int handle = OpenBeside(name, temporary, reason);
    if (handle < 0) return false;
    // Whatever stops the write, the exceptions of memory that runs out included, removes the file.
    try {
        if (const int error = WriteAll(handle, bytes)) {
            ::unlink(temporary.c_str());
            reason = ErrorText(error);
            return false;
        }
        return PutInPlace(temporary, name, reason);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::string CreateBeside(const std::string& name, std::string& reason) {
    std::string temporary;
    const int handle = OpenBeside(name, temporary, reason);
    if (handle < 0) return {};
    ::close(handle);
    return temporary;
}

bool PutInPlace(const std::string& temporary, const std::string& name, std::string& reason) {
    int error = 0;
    try {
        if (::rename(temporary.c_str(), LinkTarget(name).c_str()) == 0) return true;
        error = errno;
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    ::unlink(temporary.c_str());
    reason = ErrorText(error);
    return false;
}

bool MakeFolders(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    return std::filesystem::is_directory(std::filesystem::path(folder), error);
}

}  // namespace ByteNamedFile
