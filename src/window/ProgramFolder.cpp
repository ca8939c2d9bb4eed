// Locating the data folder.
#include "window/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace ProgramFolder {

namespace {

// Finds the data folder and builds paths below it. Path tries the environment variable, then the
// installed folder, then the source tree's, and works this out anew at each call. Join and the two
// file paths go through Path, so they follow the same choice.
QString Installed() {
    // applicationDirPath needs the application object; without one, the empty result sends Path on
    // to the source tree's folder.
    if (!QCoreApplication::instance()) return {};
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/nelvora")));
}

}  // namespace

std::string Path() {
    const QString chosen = qEnvironmentVariable("NELVORA_DATA_DIR");
    // A folder named by the variable is taken without a check that it exists.
    if (!chosen.isEmpty()) return QDir::cleanPath(chosen).toStdString();
    const QString installed = Installed();
    if (!installed.isEmpty() && QFileInfo(installed).isDir()) return installed.toStdString();
    return NELVORA_SOURCE_DATA_DIR;
}

std::string Join(const std::string& relative) {
    QString tail = QString::fromStdString(relative);
    // Backslashes are turned first so that leading ones are stripped as well: "\Tutorials\a" ends
    // up as "Tutorials/a" after the one separator added below.
    tail.replace('\\', '/');
    while (tail.startsWith('/')) tail.remove(0, 1);
    return Path() + "/" + tail.toStdString();
}

std::string TutorialPath() { return Join("Tutorials/T000.qzl"); }
std::string HelpFilePath() { return Join("help.chm"); }

}  // namespace ProgramFolder
