// Saving the document and the Open, Save and Save As commands.
#include "document/DocumentSaving.h"

#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/FileChooser.h"

#include <QFileInfo>
#include <QString>

#include <new>

namespace DocumentIO {

bool SaveFile(const std::string& path) {
    DocumentContainer& doc = Doc();
    std::string reason;
    std::string tied;
    bool written = false;
    try {
        // The name the document takes is made before the file is put in place, so that nothing can
        // fail once it is: a file written is a Save done.
        tied = path;
        // Exactly the name chosen: a name that differs only in case is another file.
        written = !path.empty() && DocumentFileFormat::WriteFile(path, GetUndoVar(), reason);
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory to write it";
    }
    if (!written) {
        doc.Ui().MsgBox("The file \"" + path + "\" cannot be saved" + (reason.empty() ? "." : ": " + reason + "."),
                        UserInterface::Exclamation, "Note");
        return false;
    }
    doc.files.path.swap(tied);
    doc.files.modified = false;
    return true;
}

bool FileSave() {
    const std::string path = Doc().files.path;
    return path.empty() ? FileSaveAs() : SaveFile(path);
}

bool FileSaveAs() {
    std::string path = FileChooser::Save("Save As", kFileFilter);
    if (path.empty()) return false;
    if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".qzl";
    return SaveFile(path);
}

bool FileOpen() {
    const std::string path = FileChooser::Open("Open File", kFileFilter);
    if (path.empty()) return false;
    return OpenFile(path) != OpenResult::Unchanged;
}

}  // namespace DocumentIO
