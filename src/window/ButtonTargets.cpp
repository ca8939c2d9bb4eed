// Opening the targets of link and sample buttons.
#include "window/ButtonTargets.h"

#include "annotations/ButtonKind.h"
#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentPaths.h"
#include "window/FileCommands.h"
#include "window/ProgramFolder.h"

#include <QDir>
#include <QString>
#include <QUrl>

namespace ButtonTargets {

// Decides what a button's stored text may open and opens it. OpenLink uses OpensDirectly to choose
// between opening at once and asking first. OpenSample turns its text into a path with SamplePath,
// then offers unsaved changes for saving, and only then opens the document; a refusal at either
// step ends it with the sample unopened.
bool OpensDirectly(const std::string& address) {
    const QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // A mailto URL has no host, so its path, the recipient, is what must be present; a bare
    // "mailto:" leads to the question.
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void OpenLink(const std::string& address) {
    if (address.empty()) return;
    if (!OpensDirectly(address)) {
        const std::string question = "This button opens \"" + address + "\".\nDo you want to open it?";
        if (Ui().MsgBox(question, UserInterface::YesNo + UserInterface::Question, AppTitle::kText) !=
      UserInterface::Yes)
            return;
    }
    if (!Ui().OpenAddress(address))
        Ui().MsgBox("The address \"" + address + "\" could not be opened.",
                    UserInterface::OkOnly + UserInterface::Exclamation, AppTitle::kText);
}

std::string SamplePath(const std::string& para1, int16_t pathType, const std::string& folder) {
    QString path = QString::fromStdString(para1).trimmed();
    // Outside Windows a backslash is an ordinary character to QDir::cleanPath, so without this
    // step "..\x" would not be recognised as leaving the folder.
    path.replace('\\', '/');
    if (path.isEmpty()) return {};
    if (pathType == kAbsolutePath) return DocumentPaths::ResolveHeld(path.toStdString());
    const QString root = QDir::cleanPath(QString::fromStdString(folder));
    const QString joined = QDir::cleanPath(root + '/' + path);
    // The slash after root matters: with folder /app/data, "../database/x" becomes
    // /app/database/x, which begins with /app/data but not with /app/data/, and is refused.
    if (!joined.startsWith(root + '/')) return {};
    return DocumentPaths::ResolveHeld(joined.toStdString());
}

bool OpenSample(const std::string& para1, int16_t pathType) {
    const std::string path = SamplePath(para1, pathType, ProgramFolder::Path());
    if (path.empty()) {
        Ui().MsgBox("The sample document \"" + para1 + "\" is not in the program's folder.",
                    UserInterface::OkOnly + UserInterface::Exclamation, AppTitle::kText);
        return false;
    }
    // Asked only after the path was accepted, so a refused sample does not trouble the user about
    // unsaved changes.
    if (!FileCommands::ConfirmDiscard()) return false;
    const bool opened = DocumentIO::OpenFile(path) != DocumentIO::OpenResult::Unchanged;
    // A document of the data folder is no file Save writes to.
    if (opened && pathType != kAbsolutePath) {
        Doc().files.path.clear();
        Doc().files.modified = false;
    }
    Ui().RequestRedraw();
    return opened;
}

}  // namespace ButtonTargets
