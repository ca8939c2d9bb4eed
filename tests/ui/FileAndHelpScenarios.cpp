// Scenarios of the File and Help menus and their buttons: new, save, open, print, exit, the tutorial,
// the About box and the web pages.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "scene/SceneView.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"
#include "ui/UrlCatcher.h"
#include "window/StartUp.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Steps;

namespace {

constexpr const char* kSaveQuestion = "Save changes to file?";

// A place on the tutorial's segment AB, from A(-4, -3) to B(3, -3), between the grid's lines.
QPoint TutorialSegment(ScenarioWindow& user) { return user.At(-2.5, -3); }

void New(ScenarioWindow& user) {
    const QPoint segment = TutorialSegment(user);
    EXPECT_TRUE(user.Frame().Ink(segment));
    user.AnswerMessage(kSaveQuestion, QMessageBox::No);
    user.Menu({"File", "New"});
    EXPECT_EQ(Doc().gPoints.count() + Doc().gLines.count() + Doc().gTexts.count(), 0);
    EXPECT_EQ(user.Window().windowTitle(), "Nelvora");
    EXPECT_FALSE(user.Frame().Ink(segment));
    DrawPoint(user, {120, 120});
    ASSERT_EQ(Doc().gPoints.count(), 1);
    user.AnswerMessage(kSaveQuestion, QMessageBox::No);
    user.Button("barNew2D");
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_FALSE(user.Frame().Ink({120, 120}));
}

// The file holds the document with this many points, and the title names it, unmodified.
void ExpectDocumentFile(ScenarioWindow& user, const QString& name, int points) {
    std::string text;
    EXPECT_EQ(DocumentFileFormat::ReadFile(user.Path(name).toStdString(), text), DocumentFileFormat::ReadStatus::Read);
    EXPECT_EQ(QString::fromStdString(text).count(QRegularExpression("(^|;;)PT")), points) << name.toStdString();
    EXPECT_EQ(user.Window().windowTitle(), "Nelvora - " + name);
}

void SaveAsSaveAndOpen(ScenarioWindow& user) {
    user.NewDocument();
    const QPoint a(80, 300), b(260, 300), middle(170, 300);
    DrawSegment(user, a, b);
    user.AnswerFile(user.Path("first.qzl"));
    user.Menu({"File", "SaveAs..."});
    ExpectDocumentFile(user, "first.qzl", 2);
    DrawPoint(user, {150, 150});
    EXPECT_TRUE(user.Window().windowTitle().endsWith("*"));
    user.Button("barSave");  // the document has its file: no dialog
    ExpectDocumentFile(user, "first.qzl", 3);
    DrawPoint(user, {200, 150});
    user.Menu({"File", "Save..."});
    ExpectDocumentFile(user, "first.qzl", 4);
    user.AnswerFile(user.Path("second.qzl"));
    user.Button("barSaveAs");
    ExpectDocumentFile(user, "second.qzl", 4);

    for (const auto& [how, name] : {std::pair{"menu", "first.qzl"}, {"button", "second.qzl"}}) {
        SCOPED_TRACE(how);
        user.NewDocument();
        ASSERT_EQ(Doc().gPoints.count(), 0);
        user.AnswerFile(user.Path(name));
        if (std::string(how) == "menu")
            user.Menu({"File", "Open..."});
        else
            user.Button("barOpen");
        EXPECT_EQ(Doc().gLines.count(), 1);
        EXPECT_EQ(Doc().gPoints.count(), 4);
        EXPECT_EQ(user.Window().windowTitle(), "Nelvora - " + QString(name));
        EXPECT_TRUE(user.Frame().Ink(middle));
    }
}

// Opening a file that fails part-way changes nothing: the document, its title and its file stay, so
// Save writes the same document over its own file.
void AFailedOpenLeavesTheDocument(ScenarioWindow& user) {
    user.NewDocument();
    const QPoint a(80, 300), b(260, 300), middle(170, 300);
    DrawSegment(user, a, b);
    user.AnswerFile(user.Path("kept.qzl"));
    user.Menu({"File", "SaveAs..."});
    const QString damaged = user.Path("damaged.qzl");
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(
        damaged.toStdString(),
        "GL Ver3.00 1 1 0 0 0;;PT0001 1 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "PT0002 5 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;LN0003 PT0001 PT0002 @@ x;;",
        reason));
    user.AnswerFile(damaged);
    user.AnswerMessage("The file \"" + damaged +
                           "\" cannot be opened: the record LN0003 (field 5) cannot be read: Type mismatch: \"x\" is no "
                           "number. The document is left as it was.",
                       QMessageBox::Ok);
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(Doc().gLines.count(), 1);
    EXPECT_EQ(user.Window().windowTitle(), "Nelvora - kept.qzl");
    EXPECT_TRUE(user.Frame().Ink(middle));

    // What is no document is refused the same way: words under a document's name, a document saved
    // as UTF-16 text, records without their header.
    const QString text = "GL Ver3.00 1 1 0 0 0;;PT0001 1 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* missing;
    } notDocuments[] = {
        {"words.qzl", "hello world", "it does not begin as a document file does"},
        {"utf16.qzl",
         DocumentFileFormat::Pack(std::string(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)),
         "it holds no complete record (a record ends with \";;\")"},
        {"headless.qzl", DocumentFileFormat::Pack(text.mid(text.indexOf("PT")).toStdString()),
         "it holds no header record (\"GL\")"},
    };
    const size_t steps = Doc().undo.gUndoNum();
    for (const auto& file : notDocuments) {
        SCOPED_TRACE(file.name);
        QFile written(user.Path(file.name));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.bytes);
        written.close();
        user.AnswerFile(user.Path(file.name));
        user.AnswerMessage("The file \"" + user.Path(file.name) + "\" cannot be opened: " + file.missing +
                               ". The document is left as it was.",
                           QMessageBox::Ok);
        user.Button("barOpen");
        EXPECT_EQ(Doc().gPoints.count(), 2);
        EXPECT_EQ(user.Window().windowTitle(), "Nelvora - kept.qzl");
        EXPECT_EQ(Doc().undo.gUndoNum(), steps);
    }
    user.Button("barSave");
    ExpectDocumentFile(user, "kept.qzl", 2);
}

// A damaged file (records of a kind the program does not know, a record run on into the one before
// it, a last record without its end) opens with one message telling all of it, and the document read
// is not tied to its file: Save asks for a name, and the file keeps what it holds.
void ADamagedFileIsToldInOneMessage(ScenarioWindow& user) {
    user.NewDocument();
    const QString path = user.Path("damaged.qzl");
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(
        path.toStdString(),
        "GL Ver3.00 1 1 0 0 0;;PT0001 1 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;ZZ0030 1 2 3;;"
        "pt0031 5 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "PT0032 3 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0 "
        "PT0033 4 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "PT0034 6 2 0 1 2 255 0 1 1 @@",
        reason));
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    user.AnswerFile(path);
    user.AnswerMessage("The file \"" + path +
                           "\" was read with changes:\n"
                           "1 record holds more fields than its kind reads: the fields past its last were not read "
                           "(a \";;\" missing there makes the next record part of it).\n"
                           "Text follows the last \";;\" (a last record without its \";;\"): it was not read.\n"
                           "2 records of a kind this program does not know (1 \"ZZ\", 1 \"pt\"): they were skipped.\n"
                           "The document is not tied to the file, so Save asks for a name.",
                       QMessageBox::Ok);
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(user.Window().windowTitle(), "Nelvora *");
    user.AnswerFile(user.Path("read.qzl"));
    user.Button("barSave");
    ExpectDocumentFile(user, "read.qzl", 2);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
}

// A file named on the command line by a name that is not UTF-8 (Latin-1 "café.qzl") opens, and Save
// writes that file again, not one named with a replacement character.
void ANameThatIsNotUtf8OpensAndSaves(ScenarioWindow& user) {
    const std::string folder = QFile::encodeName(user.Path("latin")).toStdString();
    ASSERT_TRUE(QDir().mkpath(user.Path("latin")));
    const std::string latin1 = folder + "/caf\xE9.qzl";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(
        latin1, "GL Ver3.00 1 1 0 0 0;;PT0001 1 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;", reason));
    const char* arguments[] = {"nelvora", latin1.c_str()};
    user.Window().Start(StartUp::CommandLine(2, arguments), "");
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(user.Window().windowTitle(), QString::fromUtf8("Nelvora - caf\uFFFD.qzl"));
    DrawPoint(user, {150, 150});
    user.Button("barSave");
    EXPECT_FALSE(Doc().files.modified);
    std::string text;
    ASSERT_EQ(DocumentFileFormat::ReadFile(latin1, text), DocumentFileFormat::ReadStatus::Read);
    EXPECT_EQ(QString::fromStdString(text).count(QRegularExpression("(^|;;)PT")), 2);
    EXPECT_EQ(QDir(user.Path("latin")).entryList(QDir::Files).size(), 0) << "no file Qt can name";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);  // Qt, which cannot name the file, would not remove it
}

// A name holding "\" saves and opens again, from File > Open and the command line; a name of the
// longest the file system takes saves again after a change.
void NamesAreTakenAsGiven(ScenarioWindow& user) {
    user.NewDocument();
    DrawPoint(user, {150, 150});
    const QString slashed = user.Path("a\\b.qzl");
    user.AnswerFile(slashed);
    user.Menu({"File", "SaveAs..."});
    ExpectDocumentFile(user, "a\\b.qzl", 1);
    user.NewDocument();
    user.AnswerFile(slashed);
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(user.Window().windowTitle(), "Nelvora - a\\b.qzl");
    user.NewDocument();
    const std::string bytes = QFile::encodeName(slashed).toStdString();
    const char* arguments[] = {"nelvora", bytes.c_str()};
    user.Window().Start(StartUp::CommandLine(2, arguments), "");
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().files.path, bytes);

    const QString longest = QString(251, 'n') + ".qzl";
    user.AnswerFile(user.Path(longest));
    user.Menu({"File", "SaveAs..."});
    ExpectDocumentFile(user, longest, 1);
    DrawPoint(user, {200, 150});
    user.Button("barSave");
    ExpectDocumentFile(user, longest, 2);
}

// A player of more steps than its field takes is refused naming the largest the field takes.
void AnOverflowNamesTheLargest(ScenarioWindow& user) {
    user.NewDocument();
    const QString path = user.Path("overflow.qzl");
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(path.toStdString(),
                                              "GL Ver3.00 1 1 0 0 0;;AC0001 1 2 1 0 32768 4000 1 0 0 0;;", reason));
    user.AnswerFile(path);
    user.AnswerMessage("The file \"" + path +
                           "\" cannot be opened: the record AC0001 (field 6) cannot be read: Overflow: \"32768\" is "
                           "larger than 32767, the largest this field takes. The document is left as it was.",
                       QMessageBox::Ok);
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().gPlayers.count(), 0);
}

// A file whose middle point of segment AB was written elsewhere opens with the point in the middle;
// a file naming one variable twice opens with the second renamed, and the user is told the file and
// the name.
void OpeningPlacesAndNamesAsTheProgramWould(ScenarioWindow& user) {
    SelectTool(user);
    user.Click(TutorialSegment(user));
    ASSERT_EQ(Doc().gSelLines.count(), 1);
    user.Menu({"Draw", "Point", "Middle Point"});
    const std::string id = Doc().gPoints.Item(Doc().gPoints.count())->ID;
    ASSERT_FLOAT_EQ(Doc().gPoints.Item(id)->x, -0.5f);
    const QString path = user.Path("placed.qzl");
    user.AnswerFile(path);
    user.Menu({"File", "SaveAs..."});
    std::string text, reason;
    ASSERT_EQ(DocumentFileFormat::ReadFile(path.toStdString(), text), DocumentFileFormat::ReadStatus::Read);
    const size_t record = text.find(id + " ");
    ASSERT_NE(record, std::string::npos);
    const size_t fields = text.find(' ', text.find(' ', record + id.size() + 1) + 1);  // after x and y
    text.replace(record, fields - record, id + " 21.25 8.5");
    ASSERT_TRUE(DocumentFileFormat::WriteFile(path.toStdString(), text, reason));
    user.NewDocument();
    user.AnswerFile(path);
    user.Menu({"File", "Open..."});
    const auto point = Doc().gPoints.Item(id);
    EXPECT_FLOAT_EQ(point->x, -0.5f);
    EXPECT_FLOAT_EQ(point->y, -3);

    const QString twice = user.Path("twice.qzl");
    ASSERT_TRUE(DocumentFileFormat::WriteFile(
        twice.toStdString(),
        "GL Ver3.00 1 1 0 0 0;;PT0001 1 1 0 1 2 255 0 1 1 @Z@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "PT0002 4 5 0 1 2 255 0 1 1 @Y@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "NT0003 1 10 50 2 VAR03 @PT0001@ @PT0002@ @@ 0 0;;NT0004 1 10 45 2 VAR03 @PT0002@ @PT0001@ @@ 0 0;;",
        reason));
    user.AnswerFile(twice);
    user.AnswerMessage("The file \"" + twice +
                           "\" was read with changes:\nTwo variables are named VAR03: the second is now VAR04, "
                           "expressions use the first.\nThe document is not tied to the file, so Save asks for a name.",
                       QMessageBox::Ok);
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().gNotes.Item("NT0004")->VarName, "VAR04");
    EXPECT_TRUE(user.Window().windowTitle().endsWith("*")) << "a renamed variable is a change to save";
}

// A dialog opens in the folder of the document's file; a document without one opens it in the folder
// used last or the home folder, never in the program's working folder.
void FileDialogFolders(ScenarioWindow& user) {
    user.NewDocument();
    DrawPoint(user, {150, 150});
    ASSERT_TRUE(QDir().mkpath(user.Path("documents")));
    QString first, second;
    user.AnswerFile(user.Path("documents/a.qzl"), &first);
    user.Menu({"File", "SaveAs..."});
    EXPECT_NE(first, QDir::currentPath());
    user.AnswerFile(user.Path("documents/a.qzl"), &second);
    user.Menu({"File", "Open..."});
    EXPECT_EQ(second, QFileInfo(user.Path("documents")).absoluteFilePath());
}

// A document keeps its scene mode: opened from the other mode, it is shown as it was saved.
void OpenedDocumentsKeepTheirSceneMode(ScenarioWindow& user) {
    user.NewDocument();
    user.Menu({"View", "3D"});
    const auto tilted = Doc().sceneView->gScene.RotRoll;
    DrawPoint(user, {150, 150});
    user.AnswerFile(user.Path("three.qzl"));
    user.Menu({"File", "SaveAs..."});
    user.NewDocument();
    user.Menu({"View", "2D"});
    user.AnswerFile(user.Path("three.qzl"));
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().view.gDimType, 3);
    EXPECT_EQ(Doc().sceneView->gScene.RotRoll, tilted);

    user.NewDocument();
    user.Menu({"View", "2D"});
    DrawPoint(user, {150, 150});
    user.AnswerFile(user.Path("two.qzl"));
    user.Menu({"File", "SaveAs..."});
    user.NewDocument();
    user.Menu({"View", "3D"});
    user.AnswerFile(user.Path("two.qzl"));
    user.Menu({"File", "Open..."});
    EXPECT_EQ(Doc().view.gDimType, 1);
    EXPECT_EQ(Doc().sceneView->gScene.RotRoll, 0);
}

void ExpectPdf(const QString& path) {
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

void PrintToPdf(ScenarioWindow& user) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer: nothing is printed";
    user.AnswerFile(user.Path("keys.pdf"));
    user.Keys(QKeySequence("Ctrl+P"));
    ExpectPdf(user.Path("keys.pdf"));
    user.AnswerFile(user.Path("button.pdf"));
    user.Button("barPrint");
    ExpectPdf(user.Path("button.pdf"));
}

void ExitAsksAboutChanges(ScenarioWindow& user) {
    user.NewDocument();
    DrawPoint(user, {150, 150});
    user.AnswerMessage(kSaveQuestion, QMessageBox::Cancel);
    user.Keys(QKeySequence("Ctrl+X"));
    EXPECT_TRUE(user.Window().isVisible());
    user.AnswerMessage(kSaveQuestion, QMessageBox::No);
    user.Menu({"File", "Exit"});
    EXPECT_FALSE(user.Window().isVisible());
}

void BasicTutorial(ScenarioWindow& user) {
    const QPoint segment = TutorialSegment(user);
    for (const char* how : {"menu", "button"}) {
        SCOPED_TRACE(how);
        user.NewDocument();
        if (std::string(how) == "menu")
            user.Menu({"Help", "Basic Tutorial"});
        else
            user.Button("barHelp2");
        EXPECT_EQ(Doc().gPoints.count(), 6);
        EXPECT_EQ(Doc().gTexts.count(), 6);
        EXPECT_EQ(user.Window().windowTitle(), "Nelvora");
        EXPECT_TRUE(user.Frame().Ink(segment));
    }
}

void About(ScenarioWindow& user) {
    user.AnswerDialog("About Nelvora", [](QDialog& about) { FormInput::Click(about, "cmdOK"); });
    user.Menu({"Help", "About..."});
}

// A page's item is enabled only when the build names its address, and then opens it.
void WebPages(ScenarioWindow& user) {
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    for (const char* item : {"mnuHelpHome", "mnuHelpCus", "mnuHelpVideo", "mnuHelpTwitter"}) {
        QAction* action = user.Window().Action(item);
        ASSERT_NE(action, nullptr);
        if (!action->isEnabled()) continue;
        const size_t before = catcher.opened.size();
        user.Menu({"Help", action->text()});
        EXPECT_EQ(catcher.opened.size(), before + 1) << item;
    }
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace

std::vector<Scenario> FileAndHelpScenarios() {
    return {
        {"NewEmptiesTheDocument", {"mnuFileNew", "barNew2D"}, New},
        {"SaveAsSaveAndOpen", {"mnuFileSaveAs", "mnuFileSave", "mnuFileOpen", "barSaveAs", "barSave", "barOpen"},
         SaveAsSaveAndOpen},
        {"AFailedOpenLeavesTheDocument", {"mnuFileOpen", "mnuFileSaveAs", "barOpen", "barSave"},
         AFailedOpenLeavesTheDocument},
        {"ADamagedFileIsToldInOneMessage", {"mnuFileOpen", "barSave"}, ADamagedFileIsToldInOneMessage},
        {"ANameThatIsNotUtf8OpensAndSaves", {"barSave"}, ANameThatIsNotUtf8OpensAndSaves},
        {"NamesAreTakenAsGiven", {"mnuFileSaveAs", "mnuFileOpen", "barSave"}, NamesAreTakenAsGiven},
        {"AnOverflowNamesTheLargest", {"mnuFileOpen"}, AnOverflowNamesTheLargest},
        {"OpeningPlacesAndNamesAsTheProgramWould", {"mnuFileOpen", "mnuFileSaveAs", "mnuDrawMidP"},
         OpeningPlacesAndNamesAsTheProgramWould},
        {"FileDialogsOpenInTheDocumentsFolder", {"mnuFileSaveAs", "mnuFileOpen"}, FileDialogFolders},
        {"OpenedDocumentsKeepTheirSceneMode", {"mnuFileOpen", "mnuFileNew2D", "mnuFileNew3D"},
         OpenedDocumentsKeepTheirSceneMode},
        {"PrintToAPdfFile", {"mnuFilePrint", "barPrint"}, PrintToPdf},
        {"ExitAsksAboutUnsavedChanges", {"mnuFileExit"}, ExitAsksAboutChanges},
        {"BasicTutorial", {"mnuHelpCon", "barHelp2"}, BasicTutorial},
        {"AboutBox", {"mnuHelpAbout"}, About},
        {"WebPages", {"mnuHelpHome", "mnuHelpCus", "mnuHelpVideo", "mnuHelpTwitter"}, WebPages},
    };
}
