// Document files: the container's two length forms, the text encodings, byte-identical save and
// open, files that cannot be read completely, and saves that fail, at any step, without harming the
// old file.
#include "document/AllocationLimit.h"
#include "document/DerivationOrder.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentPaths.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using DocumentIO::OpenFile;
using DocumentIO::OpenResult;
using DocumentIO::SaveFile;

using DocumentTest::FileBytes;

void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class DocumentFile : public testing::Test {
protected:
    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

    QTemporaryDir dir_;
    RecordingUserInterface ui_;
};

TEST_F(DocumentFile, SaveOpenSaveIsByteIdenticalIn2DAnd3D) {
    for (const int dimension : {1, 3}) {
        Doc().Reset();
        Doc().view.gDimType = dimension;
        DocumentTest::BuildSample(dimension == 3 ? 1.5f : 0.0f);
        // What is built on others stands where its parents put it, as in every document the program
        // keeps (opening places it so).
        DerivationOrder::OfDocument().RederiveAll(false);
        const std::string first = PathOf("first.qzl"), second = PathOf("second.qzl");
        ASSERT_TRUE(SaveFile(first));
        Doc().Reset();
        ASSERT_EQ(OpenFile(first), OpenResult::Opened);
        ASSERT_TRUE(SaveFile(second));
        EXPECT_EQ(FileBytes(first), FileBytes(second));
        EXPECT_EQ(Doc().files.path, second);
        EXPECT_FALSE(Doc().files.modified);
    }
    for (const auto& m : ui_.messages) ADD_FAILURE() << m.prompt;
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DocumentFile, ContainerHasTypeLengthAndUtf8Text) {
    const QByteArray shortForm = DocumentFileFormat::Pack("GL Ω;;");
    EXPECT_EQ(shortForm, QByteArray("\x08\x00\x07\x00GL \xCE\xA9;;", 11));

    const std::string longText(70000, 'x');
    const QByteArray longForm = DocumentFileFormat::Pack(longText);
    ASSERT_EQ(longForm.size(), 70000 + 8);
    EXPECT_EQ(longForm.left(8), QByteArray("\x08\x00\xFF\xFF\x70\x11\x01\x00", 8));
    std::string back;
    EXPECT_EQ(DocumentFileFormat::Unpack(longForm, back), DocumentFileFormat::ReadStatus::Read);
    EXPECT_EQ(back, longText);
}

// 65,535 is the first length the 16-bit word cannot hold: from there on it is 0xFFFF and the length
// follows in 32 bits.
TEST_F(DocumentFile, LengthsAroundTheLongFormKeepTheirText) {
    const struct {
        size_t length;
        QByteArray header;
    } cases[] = {
        {65534, QByteArray("\x08\x00\xFE\xFF", 4)},
        {65535, QByteArray("\x08\x00\xFF\xFF\xFF\xFF\x00\x00", 8)},
        {65536, QByteArray("\x08\x00\xFF\xFF\x00\x00\x01\x00", 8)},
    };
    for (const auto& c : cases) {
        std::string text(c.length, ' ');
        for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
        text.back() = 'Z';  // a text cut or shifted by one byte differs at its end
        const QByteArray packed = DocumentFileFormat::Pack(text);
        EXPECT_EQ(packed.left(c.header.size()), c.header) << c.length;
        EXPECT_EQ(packed.size(), c.header.size() + static_cast<qsizetype>(c.length)) << c.length;
        std::string back;
        EXPECT_EQ(DocumentFileFormat::Unpack(packed, back), DocumentFileFormat::ReadStatus::Read) << c.length;
        EXPECT_EQ(back, text) << c.length;
    }
}

TEST_F(DocumentFile, BytesThatAreNotUtf8AreWindows1252) {
    EXPECT_EQ(DocumentFileFormat::DecodeText(QByteArray("caf\xE9 \x80 \x93x\x94", 10)), "café € “x”");
    EXPECT_EQ(DocumentFileFormat::DecodeText(QByteArray("caf\xC3\xA9")), "café");
}

TEST_F(DocumentFile, ContainersThatAreNoDocument) {
    std::string text;
    EXPECT_EQ(DocumentFileFormat::Unpack(QByteArray("\x08\x00", 2), text), DocumentFileFormat::ReadStatus::NotADocument);
    EXPECT_EQ(DocumentFileFormat::Unpack(QByteArray("\x02\x00\x01\x00x", 5), text),
              DocumentFileFormat::ReadStatus::NotADocument);
    EXPECT_EQ(DocumentFileFormat::Unpack(QByteArray("\x08\x00\xFF\xFF\x01", 5), text),
              DocumentFileFormat::ReadStatus::NotADocument);
    EXPECT_EQ(DocumentFileFormat::Unpack(QByteArray("\x08\x00\x09\x00GL x", 8), text),
              DocumentFileFormat::ReadStatus::Truncated);
    EXPECT_EQ(text, "");  // no complete record
}

TEST_F(DocumentFile, AFileReadInPartKeepsItsObjectsAndIsToldOnce) {
    DocumentTest::BuildSample();
    const std::string path = PathOf("doc.qzl");
    ASSERT_TRUE(SaveFile(path));
    const QByteArray bytes = FileBytes(path);
    const std::string text = DocumentIO::GetUndoVar();
    const size_t cut = text.find(";;LN") + 2;  // every point, no figure
    WriteBytes(path, bytes.left(static_cast<qsizetype>(cut) + 4 + 20));
    Doc().Reset();
    Doc().files.path = "elsewhere.qzl";
    EXPECT_EQ(OpenFile(path), OpenResult::Incomplete);
    EXPECT_EQ(Doc().gPoints.count(), static_cast<long>(DocumentTest::HardLabels().size()) + 1);  // and an arc's centre
    EXPECT_EQ(Doc().gLines.count(), 0);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_NE(ui_.messages[0].prompt.find("bytes fewer than its header says"), std::string::npos)
        << ui_.messages[0].prompt;
    EXPECT_EQ(Doc().files.path, "");  // Save asks for a name rather than replace the whole file
    EXPECT_TRUE(Doc().files.modified);
}

// A length word that disagrees with the bytes: the complete records the file holds are read (never a
// character cut by the end, which would make the whole text read as Windows-1252), the user is told
// how many bytes and records, and Save asks for a name rather than replace the file.
TEST_F(DocumentFile, ALengthThatDisagreesWithTheTextIsToldWithWhatWasKept) {
    const std::string text = "GL Ver3.00 1 1 0 0 0;;PT0001 1 2 0 1 2 255 0 1 1 @Ωmega@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
                             "PT0002 3 4 0 1 2 255 0 1 1 @Ω2@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
    const QByteArray packed = DocumentFileFormat::Pack(text);
    const qsizetype insideOmega = packed.lastIndexOf("\xCE\xA9") + 1;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* told;
        long points;
    };
    const Case cases[] = {
        {"more bytes", packed + "PT0009 1 2 0;;", "14 bytes more than its header says", 2},
        {"fewer bytes, cut inside a character", packed.left(insideOmega), "bytes fewer than its header says", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        Doc().files.path = "elsewhere.qzl";
        WriteBytes(PathOf("odd.qzl"), c.bytes);
        EXPECT_EQ(OpenFile(PathOf("odd.qzl")), OpenResult::Incomplete);
        EXPECT_EQ(Doc().gPoints.count(), c.points);
        EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "Ωmega");
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_NE(ui_.messages[0].prompt.find(c.told), std::string::npos) << ui_.messages[0].prompt;
        EXPECT_NE(ui_.messages[0].prompt.find(std::to_string(c.points + 1) + " "), std::string::npos)
            << ui_.messages[0].prompt;  // the records kept, the header among them
        EXPECT_EQ(Doc().files.path, "");
        EXPECT_TRUE(Doc().files.modified);
        ui_.messages.clear();
    }
}

// Text that is not valid UTF-8 (a field damaged in memory) is saved with the bad bytes replaced, so
// the file reads back as UTF-8 and every other text keeps its characters.
TEST_F(DocumentFile, TheWriterAlwaysWritesUtf8) {
    std::string back;
    ASSERT_EQ(DocumentFileFormat::Unpack(DocumentFileFormat::Pack("PT @Ωmega@ @x\xCE@;;"), back),
              DocumentFileFormat::ReadStatus::Read);
    EXPECT_EQ(back, "PT @Ωmega@ @x\uFFFD@;;");
}

TEST_F(DocumentFile, AFileThatCannotBeReadChangesNothing) {
    DocumentTest::BuildSample();
    const std::string before = DocumentIO::GetUndoVar();
    const int32_t idNum = Doc().gIDNum;
    WriteBytes(PathOf("empty.qzl"), QByteArray("\x08\x00\x00\x00", 4));
    WriteBytes(PathOf("zero.qzl"), QByteArray());
    for (const char* name : {"missing.qzl", "empty.qzl", "zero.qzl"}) {
        EXPECT_EQ(OpenFile(PathOf(name)), OpenResult::Unchanged) << name;
        EXPECT_EQ(DocumentIO::GetUndoVar(), before) << name;
        EXPECT_EQ(Doc().gIDNum, idNum) << name;
    }
    EXPECT_EQ(ui_.messages.size(), 3u);
    EXPECT_EQ(OpenFile(""), OpenResult::Unchanged);
    EXPECT_EQ(ui_.messages.size(), 3u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("missing.qzl"))));
}

TEST_F(DocumentFile, AFailedSaveLeavesTheOldFileAsItWas) {
    const std::string path = PathOf("kept.qzl");
    Doc().view.gShowAxis = false;
    ASSERT_TRUE(SaveFile(path));
    const QByteArray old = FileBytes(path);
    DocumentTest::BuildSample();
    Doc().files.modified = true;

    // A file size limit stands for a full disk: the temporary file cannot be written whole.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = SaveFile(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_TRUE(Doc().files.modified);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString(), "kept.qzl")
        << "no temporary file";
    EXPECT_FALSE(SaveFile(PathOf("no/such/folder/x.qzl")));
}

class FailedSave : public DocumentFile {
protected:
    FailedSave() {
        DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
        Doc().files.path = PathOf("before.qzl");
        Doc().files.modified = true;
    }

    // The save fails, tells why, and leaves the document modified under its old name.
    void ExpectRefused(const std::string& path) {
        EXPECT_FALSE(SaveFile(path)) << path;
        ASSERT_EQ(ui_.messages.size(), 1u) << path;
        EXPECT_NE(ui_.messages[0].prompt.find("cannot be saved: "), std::string::npos) << ui_.messages[0].prompt;
        EXPECT_TRUE(Doc().files.modified) << path;
        EXPECT_EQ(Doc().files.path, PathOf("before.qzl")) << path;
        ui_.messages.clear();
    }
};

// The temporary file has no name until the save commits it under the target's name, so a name one
// byte longer than a folder entry can hold fails at that last step.
TEST_F(FailedSave, ATargetThatCannotBeCommittedOrIsAFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    ExpectRefused(PathOf("folder"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(PathOf("folder"))).isDir());
    ExpectRefused(PathOf(std::string(256, 'n').c_str()));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"folder"});
}

TEST_F(FailedSave, AReadOnlyFolder) {
    // Root writes into a folder without write permission, but no one makes a file in /proc.
    if (geteuid() == 0) {
        ExpectRefused("/proc/doc.qzl");
        EXPECT_FALSE(QFile::exists("/proc/doc.qzl"));
        return;
    }
    ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
    const QString locked = QString::fromStdString(PathOf("locked"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ExpectRefused(PathOf("locked/doc.qzl"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QDir(locked).isEmpty());
}

TEST_F(DocumentFile, SaveAsAsksForANameAndOpenForAFile) {
    DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
    EXPECT_FALSE(DocumentIO::FileSave());  // no file yet: asks, and the dialog is cancelled
    ui_.QueueFileName(PathOf("named"));
    EXPECT_TRUE(DocumentIO::FileSave());
    EXPECT_EQ(Doc().files.path, PathOf("named") + ".qzl");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(PathOf("named.qzl"))));
    EXPECT_EQ(ui_.fileDialogTitles, (std::vector<std::string>{"Save As", "Save As"}));

    Doc().Reset();
    EXPECT_FALSE(DocumentIO::FileOpen());
    ui_.QueueFileName(PathOf("named.qzl"));
    EXPECT_TRUE(DocumentIO::FileOpen());
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "A");
    EXPECT_EQ(ui_.fileDialogTitles.back(), "Open File");
}

// A file dialog starts in the folder of the document's file, else in the folder last chosen in a
// file dialog, else in the home folder; a cancelled dialog changes nothing, a folder gone is passed.
TEST_F(DocumentFile, FileDialogsStartInTheDocumentsFolderElseTheLastOneElseHome) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("chosen"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("opened"));
    const std::string chosen = PathOf("chosen"), opened = PathOf("opened");
    const std::string home = QDir::homePath().toStdString();
    DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");

    EXPECT_FALSE(DocumentIO::FileOpen());  // cancelled
    ui_.QueueFileName(PathOf("chosen/a.qzl"));
    ASSERT_TRUE(DocumentIO::FileSaveAs());
    ASSERT_TRUE(SaveFile(PathOf("opened/b.qzl")));  // as a document named on the command line is
    EXPECT_FALSE(DocumentIO::FileSaveAs());
    Doc().files.path.clear();  // a new document
    EXPECT_FALSE(DocumentIO::FileOpen());
    ASSERT_TRUE(QDir(QString::fromStdString(chosen)).removeRecursively());
    EXPECT_FALSE(DocumentIO::FileOpen());
    EXPECT_EQ(ui_.fileDialogFolders, (std::vector<std::string>{home, home, opened, chosen, home}));
}

// A path a document holds reads "\" as "/"; a name the user gave is taken as it is ("\" is one of
// its characters); both find a name in another case.
TEST_F(DocumentFile, PathsWithBackslashesAndAnotherCaseAreFound) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("Models"));
    WriteBytes(PathOf("Models/Square.qzl"), DocumentFileFormat::Pack("GL Ver3.00 1 0 0 0 0;;"));
    WriteBytes(PathOf("Models\\Cube.qzl"), DocumentFileFormat::Pack("GL Ver3.00 1 0 0 0 0;;"));
    const std::string dir = dir_.path().toStdString();
    struct Case {
        std::string path, held, given;
    };
    const Case cases[] = {
        {dir + "\\Models\\Square.qzl", dir + "/Models/Square.qzl", dir + "\\Models\\Square.qzl"},
        {dir + "/models/SQUARE.QZL", dir + "/Models/Square.qzl", dir + "/Models/Square.qzl"},
        {dir + "/Models\\Cube.qzl", dir + "/Models/Cube.qzl", dir + "/Models\\Cube.qzl"},
        {dir + "/models\\CUBE.qzl", dir + "/models/CUBE.qzl", dir + "/Models\\Cube.qzl"},
        {"C:\\Models\\Square.qzl", "", "C:\\Models\\Square.qzl"},
        {dir + "/none.qzl", dir + "/none.qzl", dir + "/none.qzl"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DocumentPaths::ResolveHeld(c.path), c.held);
        EXPECT_EQ(DocumentPaths::Resolve(c.path), c.given);
    }
}

// A name holding "\" saves and opens again under that very name, and Save writes it again.
TEST_F(DocumentFile, ANameHoldingABackslashOpensAgain) {
    const std::string path = PathOf("a\\b.qzl");
    DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
    ASSERT_TRUE(SaveFile(path));
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    Doc().Reset();
    ui_.QueueFileName(path);
    ASSERT_TRUE(DocumentIO::FileOpen());
    EXPECT_EQ(Doc().files.path, path);
    ASSERT_TRUE(Doc().gPoints.Contains("PT0001"));
    EXPECT_TRUE(ui_.messages.empty()) << ui_.messages[0].prompt;
    Doc().gPoints.Item("PT0001")->PLabel = "B";
    ASSERT_TRUE(DocumentIO::FileSave());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path().toStdString()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"a\\b.qzl"});
}

// A name up to the longest the file system takes saves, opens and saves again after a change: the
// temporary file fits whatever the name; a longer name is refused saying why.
TEST_F(DocumentFile, TheLongestNamesSaveAgain) {
    for (const size_t length : {size_t{200}, size_t{248}, size_t{249}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        QTemporaryDir folder;
        const std::string name = std::string(length - 4, 'n') + ".qzl";
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        Doc().Reset();
        ui_.messages.clear();
        DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
        ASSERT_TRUE(SaveFile(path));
        Doc().Reset();
        ASSERT_EQ(OpenFile(path), OpenResult::Opened);
        Doc().gPoints.Item("PT0001")->PLabel = "B";
        Doc().files.modified = true;
        ASSERT_TRUE(DocumentIO::FileSave()) << (ui_.messages.empty() ? "" : ui_.messages[0].prompt);
        EXPECT_TRUE(ui_.messages.empty());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromStdString(name)});
        Doc().Reset();
        ASSERT_EQ(OpenFile(path), OpenResult::Opened);
        EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "B");
    }
    const std::string tooLong = PathOf(std::string(252, 'n').append(".qzl").c_str());
    ui_.messages.clear();
    EXPECT_FALSE(SaveFile(tooLong));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The file \"" + tooLong + "\" cannot be saved: File name too long.");
}

// Saving through a symbolic link replaces the file it names; the link stays.
TEST_F(DocumentFile, SavingThroughALinkKeepsTheLink) {
    const std::string target = PathOf("target.qzl"), link = PathOf("link.qzl");
    DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
    ASSERT_TRUE(SaveFile(target));
    std::filesystem::create_symlink(target, link);
    Doc().gPoints.Item("PT0001")->PLabel = "B";
    ASSERT_TRUE(SaveFile(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    Doc().Reset();
    ASSERT_EQ(OpenFile(target), OpenResult::Opened);
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "B");
}

// Saving writes exactly the name chosen; only reading finds a name that differs in case, and the
// document then saves into the file it was read from.
TEST_F(DocumentFile, SavingWritesTheNameInItsOwnCase) {
    DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
    ASSERT_TRUE(SaveFile(PathOf("report.qzl")));
    const QByteArray other = FileBytes(PathOf("report.qzl"));
    Doc().Reset();
    DocumentTest::AddPoint("PT0001", 3, 4, 0, "B");
    ui_.QueueFileName(PathOf("Report"));
    ASSERT_TRUE(DocumentIO::FileSaveAs());
    EXPECT_EQ(FileBytes(PathOf("report.qzl")), other) << "the other file is untouched";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(PathOf("Report.qzl"))));
    EXPECT_NE(FileBytes(PathOf("Report.qzl")), other);
    EXPECT_TRUE(ui_.messages.empty());

    ASSERT_TRUE(
        QFile::rename(QString::fromStdString(PathOf("report.qzl")), QString::fromStdString(PathOf("Only.qzl"))));
    ASSERT_EQ(OpenFile(PathOf("ONLY.QZL")), OpenResult::Opened);
    EXPECT_EQ(Doc().files.path, PathOf("Only.qzl"));
    Doc().gPoints.Item("PT0001")->PLabel = "C";
    ASSERT_TRUE(DocumentIO::FileSave());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("ONLY.QZL"))));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);
}

// Records of kinds no reader knows are skipped and told, how many of which; the document read is not
// tied to the file then, so Save asks for a name rather than write the file without them. A merge
// tells them too and keeps the document's file.
TEST_F(DocumentFile, RecordsOfUnknownKindsAreToldAndTheFileIsNotTied) {
    const std::string point = " 1 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
    const std::string path = PathOf("unknown.qzl");
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(
        path, "GL Ver3.00 1 1 0 0 0;;PT0001" + point + "ZZ0030 1 2 3;;pt0031" + point + "ZZ0032;;", reason));
    const QByteArray bytes = FileBytes(path);
    Doc().files.path = "elsewhere.qzl";
    EXPECT_EQ(OpenFile(path), OpenResult::Incomplete);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The file \"" + path +
                                          "\" was read with changes:\n3 records of a kind this program does not know "
                                          "(2 \"ZZ\", 1 \"pt\"): they were skipped.\n"
                                          "The document is not tied to the file, so Save asks for a name.");
    EXPECT_EQ(Doc().files.path, "");
    EXPECT_TRUE(Doc().files.modified);
    EXPECT_FALSE(DocumentIO::FileSave());  // asks for a name; the dialog is cancelled
    EXPECT_EQ(ui_.fileDialogTitles, std::vector<std::string>{"Save As"});
    EXPECT_EQ(FileBytes(path), bytes);

    ui_.messages.clear();
    Doc().files.path = PathOf("kept.qzl");
    EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Incomplete);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_NE(ui_.messages[0].prompt.find("(2 \"ZZ\", 1 \"pt\"): they were not merged."), std::string::npos)
        << ui_.messages[0].prompt;
    EXPECT_EQ(Doc().files.path, PathOf("kept.qzl"));
}

// A name that is not UTF-8 (Latin-1 "café") reaches the file system as its own bytes: the file opens,
// and Save writes it again with its permissions, never a file of another name.
TEST_F(DocumentFile, ANameThatIsNotUtf8IsItsOwnBytes) {
    const std::string folder = dir_.path().toStdString();
    const std::string latin1 = folder + "/caf\xE9.qzl";
    DocumentTest::AddPoint("PT0001", 1, 2, 0, "A");
    ASSERT_TRUE(SaveFile(latin1));
    ASSERT_TRUE(std::filesystem::is_regular_file(latin1));
    std::filesystem::permissions(latin1, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    Doc().Reset();
    ASSERT_EQ(OpenFile(latin1), OpenResult::Opened);
    EXPECT_EQ(Doc().files.path, latin1);
    EXPECT_EQ(DocumentPaths::Resolve(latin1), latin1);
    Doc().gPoints.Item("PT0001")->PLabel = "B";
    ASSERT_TRUE(DocumentIO::FileSave());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"caf\xE9.qzl"});
    EXPECT_EQ(std::filesystem::status(latin1).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    Doc().Reset();
    ASSERT_EQ(OpenFile(latin1), OpenResult::Opened);
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "B");
    EXPECT_TRUE(ui_.messages.empty());

    // A folder that does not exist is told as any other failed save.
    EXPECT_FALSE(SaveFile(folder + "/no\xE9/caf\xE9.qzl"));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_NE(ui_.messages[0].prompt.find("cannot be saved: "), std::string::npos);
    std::filesystem::remove(latin1);  // Qt, which cannot name the file, would not remove it
}

// Memory that runs out while the document is written: the file is named and the memory told, and
// nothing is written.
TEST_F(DocumentFile, MemoryThatRunsOutWhileSavingIsTold) {
    DocumentTest::AddPoint("PT0001", 1, 2, 0, std::string(300000, 'x'));
    Doc().files.modified = true;
    const std::string path = PathOf("large.qzl");
    {
        AllocationLimit limit(100000);
        EXPECT_FALSE(SaveFile(path));
        EXPECT_GT(limit.Refused(), 0);
    }
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The file \"" + path + "\" cannot be saved: there is not enough memory to write it.");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    EXPECT_TRUE(Doc().files.modified);
    EXPECT_TRUE(SaveFile(path));
}

}  // namespace
