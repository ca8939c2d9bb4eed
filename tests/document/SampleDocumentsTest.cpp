// The documents shipped in share/ (tutorials and models) open completely and save byte-identical,
// so documents written before a change to the readers or the writer still read and write the same;
// a document opened is the one Undo and Redo give back, also when a point built on others was
// written where its parents do not put it.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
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
        // Merged into the document it was read into, it brings nothing the merge must tell either.
        EXPECT_EQ(DocumentIO::OpenModel(sample.toStdString(), false), DocumentIO::OpenResult::Opened);
        for (const auto& message : ui.messages) ADD_FAILURE() << message.prompt;
    }
    Doc().Reset();
}

// The text after Undo then Redo of a step that changed nothing, the document left there.
std::string TextAfterUndoAndRedo() {
    DocumentIO::PushUndo();
    EXPECT_TRUE(DocumentIO::Undo());
    EXPECT_TRUE(DocumentIO::Redo());
    return DocumentIO::GetUndoVar();
}

TEST(SampleDocuments, EachOpensAsUndoAndRedoGiveIt) {
    for (const QString& sample : SampleDocuments()) {
        SCOPED_TRACE(sample.toStdString());
        RecordingUserInterface ui;
        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(sample.toStdString()), DocumentIO::OpenResult::Opened);
        const std::string opened = DocumentIO::GetUndoVar();
        EXPECT_EQ(TextAfterUndoAndRedo(), opened);
    }
    Doc().Reset();
}

// The sample's PT0018 lies on a polygon that is an image: written off its place, it opens where the
// polygon puts it, as Undo and Redo then leave it; the free points stay where the file has them.
TEST(SampleDocuments, APointBuiltOnOthersOpensWhereItsParentsPutIt) {
    RecordingUserInterface ui;
    DocumentTest::BuildSample();
    const auto lying = Doc().gPoints.Item("PT0018");
    lying->x = 21.25f;
    lying->y = -0.1f;
    lying->z = 8.5f;
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("displaced.qzl")).toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    const auto free = Doc().gPoints.Item("PT0001");
    const float x = free->x, y = free->y, z = free->z;
    Doc().Reset();

    ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
    const auto opened = Doc().gPoints.Item("PT0018");
    EXPECT_FALSE(opened->x == 21.25f && opened->y == -0.1f && opened->z == 8.5f);
    const auto reopened = Doc().gPoints.Item("PT0001");
    EXPECT_EQ(reopened->x, x);
    EXPECT_EQ(reopened->y, y);
    EXPECT_EQ(reopened->z, z);
    const std::string text = DocumentIO::GetUndoVar();
    EXPECT_EQ(TextAfterUndoAndRedo(), text);
    Doc().Reset();
}

}  // namespace
