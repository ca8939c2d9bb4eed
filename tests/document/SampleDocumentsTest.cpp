// The documents shipped in share/ (tutorials and models) open completely and save byte-identical,
// so documents written before a change to the readers or the writer still read and write the same.
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "support/RecordingUserInterface.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QString> SampleDocuments() {
    std::vector<QString> paths;
    QDirIterator it(QStringLiteral(NELVORA_SOURCE_DIR "/share"), {QStringLiteral("*.qzl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths.push_back(it.next());
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(SampleDocuments, EachOpensAndSavesByteIdentical) {
    const std::vector<QString> samples = SampleDocuments();
    ASSERT_FALSE(samples.empty());
    QTemporaryDir dir;
    for (const QString& sample : samples) {
        SCOPED_TRACE(sample.toStdString());
        RecordingUserInterface ui;
        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(sample.toStdString()), DocumentIO::OpenResult::Opened);
        const std::string saved = dir.filePath(QStringLiteral("saved.qzl")).toStdString();
        ASSERT_TRUE(DocumentIO::SaveFile(saved));
        EXPECT_EQ(FileBytes(QString::fromStdString(saved)), FileBytes(sample));
        EXPECT_TRUE(ui.messages.empty());
    }
    Doc().Reset();
}

}  // namespace
