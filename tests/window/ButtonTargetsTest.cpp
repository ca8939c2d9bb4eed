// What link and sample buttons open: web and mail addresses at once, anything else only after the
// user agreed; sample paths kept inside the data folder, unsaved changes offered for saving first,
// and an opened sample the new base of undo.
#include "annotations/ButtonClick.h"
#include "annotations/ButtonDialog.h"
#include "annotations/ButtonKind.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentSaving.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/ButtonTargets.h"
#include "window/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

// Checks the link and path rules of ButtonTargets by direct calls, then follows whole clicks on
// sample buttons through ButtonClick::Click. RecordingUserInterface stands in for the user: a test
// queues the answer before the call that will ask, then reads the prompts from messages and the
// opened links from openedAddresses. The click tests work on the shared document behind Doc(), and
// the fixture's tests also point NELVORA_DATA_DIR at a temporary folder, so both have to be set up
// before the click.
TEST(ButtonTargets, OnlyWebAndMailAddressesOpenWithoutAQuestion) {
    const struct {
        const char* address;
        bool direct;
    } cases[] = {
        {"http://example.org/a", true},  {"HTTPS://example.org", true},   {"mailto:someone@example.org", true},
        {"file:///bin/sh", false},       {"/usr/bin/xterm", false},       {"C:\\Windows\\calc.exe", false},
        {"javascript:alert(1)", false},  {"https://", false},             {"example.org", false},
        {"smb://host/share", false},     {"mailto:", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ButtonTargets::OpensDirectly(c.address), c.direct) << c.address;
}

TEST(ButtonTargets, AnythingElseOpensOnlyWhenTheUserAgrees) {
    RecordingUserInterface ui;
    ButtonTargets::OpenLink("https://example.org/");
    EXPECT_TRUE(ui.messages.empty());
    // Queued first because OpenLink asks and acts on the answer within the same call.
    ui.QueueAnswer(UserInterface::No);
    ButtonTargets::OpenLink("/usr/bin/xterm");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("/usr/bin/xterm"), std::string::npos);
    ui.QueueAnswer(UserInterface::Yes);
    ButtonTargets::OpenLink("notes.txt");
    // No answer is queued for the empty address; the list below shows that it opens nothing.
    ButtonTargets::OpenLink("");
    EXPECT_EQ(ui.openedAddresses, (std::vector<std::string>{"https://example.org/", "notes.txt"}));
}

// Without a program to take the address (no web browser) the user is told, whether or not it was
// asked first; an address that opened tells nothing.
TEST(ButtonTargets, AnAddressNothingTookIsReported) {
    RecordingUserInterface ui;
    ui.addressesOpen = false;
    ButtonTargets::OpenLink("https://example.org/");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The address \"https://example.org/\" could not be opened.");
    ui.QueueAnswer(UserInterface::Yes);
    ButtonTargets::OpenLink("notes.txt");
    // One report for the web address, then the question about notes.txt and, after Yes, its own
    // report: three messages, the last at index 2.
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2].prompt, "The address \"notes.txt\" could not be opened.");
    ui.addressesOpen = true;
    ButtonTargets::OpenLink("https://example.org/");
    EXPECT_EQ(ui.messages.size(), 3u);
}

TEST(ButtonTargets, ARelativeSamplePathStaysInsideTheDataFolder) {
    const std::string folder = "/data/nelvora";
    const struct {
        const char* para1;
        // Decides whether para1 is resolved under the folder or taken as a full path;
        // "/elsewhere/a.qzl" comes back unchanged although it lies outside.
        int16_t pathType;
        const char* path;  // empty: refused
    } cases[] = {
        {"\\Tutorials\\T0.qzl", kRelativePath, "/data/nelvora/Tutorials/T0.qzl"},
        {"Tutorials\\T0.qzl", kRelativePath, "/data/nelvora/Tutorials/T0.qzl"},  // the separator is added
        {"\\Models\\..\\Tutorials\\.\\T0.qzl", kRelativePath, "/data/nelvora/Tutorials/T0.qzl"},
        {"\\..\\secret.qzl", kRelativePath, ""},
        {"\\..\\nelvora2\\a.qzl", kRelativePath, ""},  // a sibling whose name starts alike
        {"..\\..\\etc\\passwd", kRelativePath, ""},
        {"\\", kRelativePath, ""},
        {"", kRelativePath, ""},
        {"/elsewhere/a.qzl", kAbsolutePath, "/elsewhere/a.qzl"},
        {"C:\\Lessons\\a.qzl", kAbsolutePath, ""},
    };
    // Backslashes count as separators and dot segments are resolved before the folder check.
    // "\..\nelvora2\a.qzl" becomes /data/nelvora2/a.qzl, which still begins with the text
    // "/data/nelvora", so comparing bare prefixes would let it through.
    for (const auto& c : cases)
        EXPECT_EQ(ButtonTargets::SamplePath(c.para1, c.pathType, folder), c.path) << c.para1;
}

// A sample button made with the dialog's default relative path opens the tutorial the program ships.
TEST(ButtonTargets, TheSampleButtonsDefaultPathOpensTheShippedTutorial) {
    RecordingUserInterface ui;
    Doc().SetUi(&ui);
    ButtonDialog dialog;
    dialog.Form_Load();
    dialog.PrepareNew(kSampleButton);
    dialog.ChooseRelativePath();
    // Ok adds the button to gButtons, where the test picks it up as item 1; the collection counts
    // from 1.
    ASSERT_TRUE(dialog.Ok());
    ASSERT_EQ(Doc().gButtons.count(), 1);
    const auto button = Doc().gButtons.Item(1);
    EXPECT_EQ(ButtonTargets::SamplePath(button->Para1, button->PathType, ProgramFolder::Path()),
              ProgramFolder::TutorialPath());
    ui.QueueAnswer(UserInterface::No);  // the new button is a change not saved
    EXPECT_EQ(ButtonClick::Click(*button, [](const std::string&) {}), ButtonClick::Effect::Replaced);
    ASSERT_GT(Doc().gTexts.count(), 0);
    EXPECT_EQ(Doc().gTexts.Item("TT0001")->Content, "Basic tutorial: points, segments and circles");
    // Takes back the pointer to ui, a local that ends with this test.
    Doc().SetUi(nullptr);
}

// Each test starts with a one-point sample on disk and a different two-point document open, so the
// point count tells which of them is loaded.
class SampleButton : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("NELVORA_DATA_DIR", dir.path().toUtf8());
        // The sample: one point.
        AddPoint("PT0001", 1, 2, 0, "S");
        ASSERT_TRUE(QDir(dir.path()).mkpath("Samples"));
        ASSERT_TRUE(DocumentIO::SaveFile(dir.filePath("Samples/s.qzl").toStdString()));
        // Empties the document once the sample is written. PT0001 is used again below with label
        // A, so finding label S later proves the sample was loaded.
        Doc().Reset();
        Doc().SetUi(&ui);
        // The open document: two points, one change not saved.
        AddPoint("PT0001", 0, 0, 0, "A");
        // Makes the one-point state the base of undo; the push after the second point then gives
        // one step, so CanUndo is true before a click.
        DocumentIO::ResetUndo();
        AddPoint("PT0002", 1, 0, 0, "B");
        DocumentIO::PushUndo();
    }
    // Keeps later tests in the same process from inheriting a folder that is deleted with dir.
    void TearDown() override { qunsetenv("NELVORA_DATA_DIR"); }

    // Takes a fresh ID for every call, so a test can click more than once.
    ButtonClick::Effect ClickSample(const char* para1) {
        const std::string id = Doc().TakeNextID("BT");
        auto button = Doc().gButtons.Add(id, kSampleButton, 5, 90, false, {}, "S", kRelativePath, para1, id);
        return ButtonClick::Click(*button, [](const std::string&) {});
    }

    QTemporaryDir dir;
    RecordingUserInterface ui;
};

TEST_F(SampleButton, UnsavedChangesAreOfferedFirstAndCancelKeepsTheDocument) {
    ui.QueueAnswer(UserInterface::Cancel);
    EXPECT_EQ(ClickSample("\\Samples\\s.qzl"), ButtonClick::Effect::None);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Save changes to file?");
    EXPECT_EQ(Doc().gPoints.count(), 2);

    // No discards the second point and lets the load go on, where Cancel above stopped it.
    ui.QueueAnswer(UserInterface::No);
    EXPECT_EQ(ClickSample("\\Samples\\s.qzl"), ButtonClick::Effect::Replaced);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().gPoints.Item(1)->PLabel, "S");
    EXPECT_FALSE(Doc().undo.CanUndo()) << "the sample is the base of undo";
    EXPECT_TRUE(Doc().files.path.empty()) << "a document of the data folder is not saved over";
}

TEST_F(SampleButton, APathOutsideTheDataFolderIsRefusedBeforeAnyQuestion) {
    EXPECT_EQ(ClickSample("\\..\\outside.qzl"), ButtonClick::Effect::None);
    // A single message naming the file is the refusal itself; a save question would have come as
    // another message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].prompt.find("outside.qzl"), std::string::npos);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_TRUE(Doc().undo.CanUndo());
}

}  // namespace
