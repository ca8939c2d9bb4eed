// Start folders of the file dialogs.
#include "document/FileChooser.h"

#include "document/ByteNamedFile.h"
#include "document/DocumentContainer.h"
#include "document/DocumentPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace FileChooser {

namespace {

// The absolute folder of a file path; empty when the path names no existing folder.
std::string ExistingFolderOf(const std::string& path) {
    const std::string resolved = DocumentPaths::Resolve(path);
    if (resolved.empty()) return {};
    const QFileInfo file(ByteNamedFile::ToQt(resolved));
    const QDir folder = file.absoluteDir();
    // Only the folder is tested, so a file that has since been deleted still yields its folder.
    return folder.exists() ? ByteNamedFile::FromQt(folder.absolutePath()) : std::string();
}

// Hands the chosen path back unchanged. A cancelled dialog, or a folder that cannot be found,
// leaves the earlier lastFolder in place.
std::string Remember(std::string chosen) {
    if (!chosen.empty()) {
        const std::string folder = ExistingFolderOf(chosen);
        if (!folder.empty()) Doc().files.lastFolder = folder;
    }
    return chosen;
}

}  // namespace

std::string StartFolder() {
    const DocumentFiles& files = Doc().files;
    if (!files.path.empty())
        if (std::string folder = ExistingFolderOf(files.path); !folder.empty()) return folder;
    // The folder existed when it was stored but may have gone since, so it is tested again before
    // use.
    if (!files.lastFolder.empty() && QDir(ByteNamedFile::ToQt(files.lastFolder)).exists()) return files.lastFolder;
    return ByteNamedFile::FromQt(QDir::homePath());
}

std::string Open(const std::string& title, const std::string& filter) {
    // StartFolder() is worked out before the dialog opens and Remember() runs after it closes, so
    // a choice made here can only affect a later dialog.
    return Remember(Ui().GetOpenFileName(title, filter, StartFolder()));
}

std::string Save(const std::string& title, const std::string& filter) {
    return Remember(Ui().GetSaveFileName(title, filter, StartFolder()));
}

}  // namespace FileChooser
