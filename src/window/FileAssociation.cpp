// Writing the MIME type and the desktop entry.
#include "window/FileAssociation.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

namespace FileAssociation {

namespace {

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// Writes the bytes when the file is missing or holds others; 1 written, 0 unchanged, -1 failed.
int WriteIfDifferent(const QString& path, const QByteArray& bytes) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) return 0;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return -1;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return -1;
    return 1;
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
    const QString home = DataHome();
    if (home.isEmpty()) return false;
    const int mime = WriteIfDifferent(home + "/mime/packages/nelvora.xml", QByteArray::fromStdString(MimeXml()));
    const int desktop =
        WriteIfDifferent(home + "/applications/nelvora.desktop", QByteArray::fromStdString(DesktopEntry(programPath)));
    const int icon = WriteIfDifferent(home + "/icons/hicolor/48x48/apps/nelvora.png", IconBytes());
    if (mime == 1) QProcess::execute(QStringLiteral("update-mime-database"), {home + "/mime"});
    return mime >= 0 && desktop >= 0 && icon >= 0;
}

}  // namespace FileAssociation
