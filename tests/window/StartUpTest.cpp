// The start-up: the first document, the base of undo, the file association.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentSaving.h"
#include "document/ToolMode.h"
#include "support/ByteNamedEntries.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/FileAssociation.h"
#include "window/StartUp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class NoTextPrompt : public TextPrompt {
public:
    bool Show(TextDialog&) override { return false; }
};

class StartUpTest : public testing::Test {
protected:
    RecordingUserInterface ui;
    NoTextPrompt prompt;
    CanvasTools tools{prompt};
    QTemporaryDir dir;
};

}  // namespace

TEST(StartUpArgument, OnePairOfQuotesIsRemoved) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"/tmp/a b.qzl\"", "/tmp/a b.qzl"}, {"/tmp/a.qzl", "/tmp/a.qzl"}, {"\"", "\""}, {"", ""}, {"\"\"x\"\"", "\"x\""}};
    for (const auto& [argument, path] : cases) EXPECT_EQ(StartUp::ArgumentPath(argument), path) << argument;
}

// The command line keeps the bytes of its arguments, so a name that is not UTF-8 reaches the file.
TEST(StartUpArgument, TheCommandLineIsItsArgumentsBytesJoinedByBlanks) {
    const char* one[] = {"nelvora", "/tmp/caf\xE9.qzl"};
    EXPECT_EQ(StartUp::CommandLine(2, one), "/tmp/caf\xE9.qzl");
    const char* split[] = {"nelvora", "/tmp/a", "b.qzl"};
    EXPECT_EQ(StartUp::CommandLine(3, split), "/tmp/a b.qzl");
    const char* none[] = {"nelvora"};
    EXPECT_EQ(StartUp::CommandLine(1, none), "");
}

// A name is its bytes as given: one that is not UTF-8, one holding "\".
TEST_F(StartUpTest, ANamedFileIsOpenedUnderItsOwnBytes) {
    for (const char* name : {"caf\xE9.qzl", "a\\b.qzl"}) {
        SCOPED_TRACE(name);
        Doc().Reset();
        ui.messages.clear();
        ToolTest::AddPoint("PT0001", 3, 4, 0, "A");
        const std::string path = QFile::encodeName(dir.path()).toStdString() + "/" + name;
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        Doc().Reset();
        const char* arguments[] = {"nelvora", path.c_str()};
        StartUp::Run(tools, StartUp::CommandLine(2, arguments), "");
        ASSERT_EQ(Doc().gPoints.count(), 1);
        EXPECT_EQ(Doc().files.path, path);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        std::filesystem::remove(path);  // Qt, which cannot name the first, would not remove it
    }
}

TEST_F(StartUpTest, WithoutADocumentTheTutorialIsTheBaseOfUndo) {
    Doc().gCommandType = ToolMode::Line;
    StartUp::Run(tools, "", "");
    const DocumentContainer& doc = Doc();
    EXPECT_EQ(doc.gCommandType, ToolMode::Selection);
    EXPECT_EQ(doc.view.gDimType, 1);
    EXPECT_GE(doc.gLines.count(), 3);
    EXPECT_FALSE(doc.undo.CanUndo());
    EXPECT_FALSE(doc.files.modified);
    EXPECT_TRUE(doc.view.gShowAxis);  // the tutorial's header
    EXPECT_TRUE(doc.view.gShowLegend);
    EXPECT_EQ(doc.gNotePosX, 5);
}

// The named document stays (no tutorial replaces it), and undoing a change returns to it.
TEST_F(StartUpTest, ANamedDocumentIsOpenedAndKept) {
    ToolTest::AddPoint("PT0001", 3, 4, 0, "A");
    const std::string path = dir.filePath("doc with blank.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    Doc().Reset();
    StartUp::Run(tools, "\"" + path + "\"", "");
    ASSERT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().gLines.count(), 0);
    ToolTest::AddPoint("PT0002", 5, 6);
    DocumentIO::PushUndo();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().gLastLabel, "A");
}

TEST_F(StartUpTest, TheFileAssociationIsWrittenOnceIntoTheUsersDataFolder) {
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString mime = dir.filePath("mime/packages/nelvora.xml");
    const QString desktop = dir.filePath("applications/nelvora.desktop");
    ASSERT_TRUE(FileAssociation::Write("/opt/nelvora/bin/nelvora"));
    QFile entry(desktop);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.contains("Exec=\"/opt/nelvora/bin/nelvora\" %f\n"));
    EXPECT_TRUE(text.contains(QByteArray("MimeType=") + FileAssociation::kMimeType));
    ASSERT_TRUE(QFileInfo::exists(mime));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("icons/hicolor/48x48/apps/nelvora.png")));

    // Unchanged files are not written again; a file of another program's path is.
    const QDateTime written = QFileInfo(desktop).lastModified();
    EXPECT_TRUE(FileAssociation::Write("/opt/nelvora/bin/nelvora"));
    EXPECT_EQ(QFileInfo(desktop).lastModified(), written);
    ASSERT_TRUE(FileAssociation::Write("/usr/bin/nelvora"));
    QFile moved(desktop);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(moved.readAll().contains("Exec=\"/usr/bin/nelvora\" %f"));
    qunsetenv("XDG_DATA_HOME");
}

// A relative XDG_DATA_HOME names no data folder: the files go under $HOME/.local/share, and nothing
// is written into the working folder.
TEST_F(StartUpTest, ARelativeDataFolderIsPassedOverForTheHomeOne) {
    const QByteArray home = qgetenv("HOME");
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir(dir.path()).mkpath("work"));
    for (const char* relative : {"share", "./share", "~/.local/share", "work/../share"}) {
        SCOPED_TRACE(relative);
        const QString homeFolder = dir.filePath("home");
        ASSERT_TRUE(QDir::setCurrent(dir.filePath("work")));
        qputenv("HOME", QFile::encodeName(homeFolder));
        qputenv("XDG_DATA_HOME", relative);
        const bool written = FileAssociation::Write("/opt/nelvora/bin/nelvora");
        qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", home);
        QDir::setCurrent(working);
        EXPECT_TRUE(written);
        EXPECT_TRUE(QFileInfo::exists(homeFolder + "/.local/share/applications/nelvora.desktop"));
        EXPECT_TRUE(QDir(dir.filePath("work")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("share")));
        QDir(homeFolder).removeRecursively();
    }
}

// A data folder whose name is not UTF-8 (Latin-1 "café") gets the files under its own bytes; the
// folder named with the replacement character is not touched.
TEST_F(StartUpTest, TheFileAssociationIsWrittenUnderTheDataFoldersOwnBytes) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string latin1 = folder + "/caf\xE9", replacement = folder + "/caf\xEF\xBF\xBD";
    ASSERT_TRUE(std::filesystem::create_directories(replacement + "/applications"));
    std::ofstream(replacement + "/applications/nelvora.desktop") << "another file";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(latin1));
    EXPECT_TRUE(FileAssociation::Write("/opt/nelvora/bin/nelvora"));
    qunsetenv("XDG_DATA_HOME");
    for (const char* file : {"/mime/packages/nelvora.xml", "/icons/hicolor/48x48/apps/nelvora.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(latin1 + file)) << file;
    const std::string entry = ByteNamedEntries::Bytes(latin1 + "/applications/nelvora.desktop");
    EXPECT_NE(entry.find("Exec=\"/opt/nelvora/bin/nelvora\""), std::string::npos) << entry;
    // The MIME database is made in the data folder's own "mime".
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(latin1 + "/mime/mime.cache"));
    }
    EXPECT_EQ(ByteNamedEntries::Under(replacement),
              (std::vector<std::string>{"applications", "applications/nelvora.desktop"}));
    EXPECT_EQ(ByteNamedEntries::Bytes(replacement + "/applications/nelvora.desktop"), "another file");
    std::filesystem::remove_all(latin1);  // Qt, which cannot name the folder, would not remove it
    std::filesystem::remove_all(replacement);
}
