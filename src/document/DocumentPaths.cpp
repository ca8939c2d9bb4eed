// Resolving names as given, and paths documents hold written with "\"; both in another case.
#include "document/DocumentPaths.h"

#include "document/ByteNamedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>

namespace DocumentPaths {

namespace {

bool HasDriveLetter(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// Walks the folders from the root (or the working folder), taking at each step the entry whose name
// equals the next component, else one that equals it ignoring case.
QString FindIgnoringCase(const QString& path) {
    const bool absolute = path.startsWith('/');
    QDir dir(absolute ? QStringLiteral("/") : QDir::currentPath());
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString found = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString name = parts[i];
        if (!dir.exists(name)) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
                return entry.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (match == entries.end()) return {};
            name = *match;
        }
        found += (found.isEmpty() || found.endsWith('/') ? QString() : QStringLiteral("/")) + name;
        if (i + 1 < parts.size() && !dir.cd(name)) return {};
    }
    return found;
}

}  // namespace

// The name's own bytes are kept: a name Qt cannot reach (not UTF-8) is looked up as it is, never in
// another case.
std::string Resolve(const std::string& path) {
    if (path.empty()) return {};
    if (!ByteNamedFile::QtReaches(path) || QFileInfo::exists(ByteNamedFile::ToQt(path))) return path;
    const QString found = FindIgnoringCase(ByteNamedFile::ToQt(path));
    return found.isEmpty() ? path : ByteNamedFile::FromQt(found);
}

std::string ResolveHeld(const std::string& path) {
    if (HasDriveLetter(path)) return {};
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return Resolve(slashed);
}

}  // namespace DocumentPaths
