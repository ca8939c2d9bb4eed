// Writing the MIME type and the desktop entry.
#include "window/FileAssociation.h"

#include "document/ByteNamedFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <unistd.h>

namespace FileAssociation {

namespace {

// The user's data folder as the bytes the environment gives: a name that is not UTF-8 stays its own.
std::string DataHome() {
    // Only an absolute path counts. An unset, empty or relative value falls through to HOME, and
    // then to Qt's own answer: HOME "/home/u" gives "/home/u/.local/share".
    const QByteArray chosen = qgetenv("XDG_DATA_HOME");
    if (chosen.startsWith('/')) return chosen.toStdString();
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/')) return home.toStdString() + "/.local/share";
    const QString found = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return found.isEmpty() ? std::string() : ByteNamedFile::FromQt(found);
}

// Writes the bytes when the file is missing or holds others; 1 written, 0 unchanged, -1 failed.
int WriteIfDifferent(const std::string& path, const QByteArray& bytes) {
    QFile current;
    // A file that cannot be opened is handled like one with other contents, so a missing file goes
    // on to be written.
    if (ByteNamedFile::OpenToRead(current, path) && current.readAll() == bytes) return 0;
    current.close();
    // The folder is the path up to its last slash: "/d/mime/packages/x.xml" needs
    // "/d/mime/packages".
    if (!ByteNamedFile::MakeFolders(path.substr(0, path.rfind('/')))) return -1;
    std::string reason;
    return ByteNamedFile::Replace(path, bytes, reason) ? 1 : -1;
}

// Updates the MIME database of the data folder, run inside it so that its name reaches the tool as
// its bytes.
void UpdateMimeDatabase(const std::string& folder) {
    QProcess update;
    update.setProgram(QStringLiteral("update-mime-database"));
    update.setArguments({QStringLiteral(".")});
    // Runs in the child between fork and exec, where few calls are allowed. If the folder cannot
    // be entered, _exit ends the child at once, so the tool never runs on another folder and the
    // parent's exit handlers are not run twice.
    update.setChildProcessModifier([&folder] {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
    });
    update.start();
    // Waits because destroying a QProcess that still runs would kill the tool.
    update.waitForFinished();
}

QByteArray IconBytes() {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 60, 160), 3));
    painter.setBrush(QColor(220, 230, 250));
    painter.drawEllipse(6, 6, 36, 36);
    painter.setPen(QPen(QColor(200, 30, 30), 3));
    painter.drawLine(8, 40, 40, 8);
    // Painting has to end before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

std::string MimeXml() {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"") +
           kMimeType +
           "\">\n"
           "    <comment>Nelvora document</comment>\n"
           "    <glob pattern=\"*.qzl\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// The quotes keep a program path with blanks one argument, and the launcher replaces %f by the
// file to open. The Icon value is the name of the PNG that Write places, without its extension.
std::string DesktopEntry(const std::string& programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Nelvora\n"
           "Comment=Dynamic geometry and function graphing\n"
           "Exec=\"" +
           programPath +
           "\" %f\n"
           "Icon=nelvora\n"
           "Terminal=false\n"
           "Categories=Education;Math;\n"
           "MimeType=" +
           kMimeType + ";\n";
}

bool Write(const std::string& programPath) {
    const std::string home = DataHome();
    if (home.empty()) return false;
    // All three files are attempted even when an earlier one fails; the failures are gathered in
    // the result at the end.
    const int mime = WriteIfDifferent(home + "/mime/packages/nelvora.xml", QByteArray::fromStdString(MimeXml()));
    const int desktop =
        WriteIfDifferent(home + "/applications/nelvora.desktop", QByteArray::fromStdString(DesktopEntry(programPath)));
    const int icon = WriteIfDifferent(home + "/icons/hicolor/48x48/apps/nelvora.png", IconBytes());
    // The database is rebuilt just when the type's file was rewritten (1), not when it was
    // unchanged (0) or failed (-1).
    if (mime == 1) UpdateMimeDatabase(home + "/mime");
    return mime >= 0 && desktop >= 0 && icon >= 0;
}

}  // namespace FileAssociation
