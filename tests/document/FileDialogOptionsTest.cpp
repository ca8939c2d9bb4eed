// File dialog settings: the flags each dialog gets, the filter as pairs separated by character 0,
// the pair chosen, what a cancelled dialog leaves, the Save dialog adding the extension, the Open
// dialogs' requests and answers, and the special folders by their numbers.
#include "support/RecordingUserInterface.h"
#include "document/FileDialogOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace std::string_literals;
using F = FileDialogOptions;

// Settings are plain fields of a FileDialogOptions object, turned into flags and filter text for a
// dialog, and the answer is written back into the same fields. Confirmed and Cancelled do that
// writing and are tested both directly and through the dialog calls. There a
// RecordingUserInterface takes the place of the real dialog: it notes each request and answers
// with the file names queued beforehand, and an empty queue counts as a cancel. Because answers
// overwrite settings, the order of calls on one object matters.
TEST(FileDialogOptionsTest, Flags) {
    struct Case {
        const char* what;
        void (*set)(FileDialogOptions&);
        int32_t open;
        int32_t save;
    };
    // The numbers are sums of the Windows flags: 4100 is file must exist (4096) plus hide
    // read-only (4), and 6 is hide read-only plus overwrite prompt (2). Several files add 512,
    // giving 4608 once the 4 is gone. The Save flags ignore both of those settings and stay at 6.
    const Case cases[] = {
        {"defaults", [](F&) {}, 4100, 6},
        {"hook and template never passed", [](F& d) { d.Flags = F::OFN_ENABLEHOOK | F::OFN_ENABLETEMPLATE | 8; },
         4108, 14},
        {"multiple files, read-only box shown", [](F& d) { d.MultiSelect = true, d.HideReadOnly = false; }, 4608, 6},
        {"any file, no overwrite question", [](F& d) { d.FileMustExist = false, d.OverwritePrompt = false; }, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileDialogOptions dialog;
        c.set(dialog);
        EXPECT_EQ(dialog.OpenFlags(), c.open);
        EXPECT_EQ(dialog.SaveFlags(), c.save);
    }
}

TEST(FileDialogOptionsTest, FiltersAndTheirPairs) {
    FileDialogOptions dialog;
    dialog.Filter = "AVI Files|*.avi";
    // The s suffix keeps the zeros inside the expected text; an ordinary literal would be cut at
    // the first one.
    EXPECT_EQ(dialog.PlatformFilter(), "AVI Files\0*.avi\0\0"s);
    // A colon separates just as a bar does, and the two may be mixed in one filter.
    dialog.Filter = "Bitmaps:*.bmp|All:*.*";
    const std::string filter = dialog.PlatformFilter();
    EXPECT_EQ(filter, "Bitmaps\0*.bmp\0All\0*.*\0\0"s);
    struct Case {
        int32_t index;
        std::string item;
    };
    // Pairs count from 1, so 0, negative numbers and numbers past the last pair give an empty
    // text.
    for (const Case& c : {Case{1, "Bitmaps\0*.bmp"s}, Case{2, "All\0*.*"s}, Case{3, ""}, Case{0, ""}, Case{-1, ""}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(F::GetFilterItem(filter, c.index), c.item);
    }
    EXPECT_EQ(F::GetFilterItem("\0"s, 1), "");
    EXPECT_EQ(F::GetFilterItem("Bitmaps\0*.bmp"s, 1), "Bitmaps\0*.bmp"s);  // the last pattern ends the text
    // A description with no pattern after it is not a pair.
    EXPECT_EQ(F::GetFilterItem("Bitmaps"s, 1), "");
}

TEST(FileDialogOptionsTest, ConfirmedAndCancelledDialogs) {
    FileDialogOptions dialog;
    dialog.Filter = "AVI Files|*.avi";
    dialog.Confirmed("/tmp/a/video.avi", F::OFN_READONLY | F::OFN_HIDEREADONLY, 1, true);
    // Only the chosen pair remains, so the full filter has to be set again before another dialog
    // can offer it.
    EXPECT_EQ(dialog.Filter, "AVI Files\0*.avi"s);
    // Read-only (1) and hide read-only (4) together.
    EXPECT_EQ(dialog.Flags, 5);
    EXPECT_TRUE(dialog.ReadOnly());
    EXPECT_EQ(dialog.InitDirectory, "/tmp/a");
    std::string name = "x.avi", title = "x";
    dialog.Cancelled(name, title, true);
    // A cancelled name holds a single character 0 and is therefore not empty.
    EXPECT_EQ(name, "\0"s);
    EXPECT_EQ(title, "\0"s);
    EXPECT_EQ(dialog.Filter, "\0"s);
    EXPECT_EQ(dialog.Flags, 0);
    EXPECT_EQ(dialog.FilterIndex, -1);
    EXPECT_TRUE(dialog.ReadOnly());  // nothing sets it back
    dialog.Cancelled(name, title, false);
    // The last argument picks the index left behind: -1 for true, as after a cancelled Open
    // dialog, and 0 for false, as after a cancelled Save dialog.
    EXPECT_EQ(dialog.FilterIndex, 0);
    EXPECT_EQ(dialog.InitDirectory, "/tmp/a");
}

TEST(FileDialogOptionsTest, SaveDialogAddsTheDefaultExtension) {
    RecordingUserInterface ui;
    FileDialogOptions dialog;
    dialog.DefaultExt = "avi";
    dialog.DlgTitle = "Choose a filename to save AVI to...";
    dialog.Filter = "AVI Files|*.avi";
    dialog.InitDirectory = "/tmp";
    ui.QueueFileName("/tmp/clip");
    std::string name = "untitled.avi", title;
    ASSERT_TRUE(dialog.VBGetSaveFileName(name, title));
    // The extension is added before the title is formed, so the title has it too.
    EXPECT_EQ(name, "/tmp/clip.avi");
    EXPECT_EQ(title, "clip.avi");
    EXPECT_EQ(ui.fileDialogTitles, std::vector<std::string>{"Choose a filename to save AVI to..."});
    // The dialog starts at the folder joined with the name passed in.
    EXPECT_EQ(ui.fileDialogFolders, std::vector<std::string>{"/tmp/untitled.avi"});
    ui.QueueFileName("/tmp/movie.avi");
    name = "untitled.avi";
    ASSERT_TRUE(dialog.VBGetSaveFileName(name, title));
    // A name that already has the extension does not get a second one.
    EXPECT_EQ(name, "/tmp/movie.avi");
    name = "untitled.avi";
    // Nothing is queued any more, so this call is a cancel.
    EXPECT_FALSE(dialog.VBGetSaveFileName(name, title));
    EXPECT_EQ(dialog.FilterIndex, 0);
}

// What an Open dialog is asked for follows the settings; what it answers comes back as the
// platform's dialog leaves it: the file and its title, the pair chosen, the read-only box.
TEST(FileDialogOptionsTest, OpenDialogsAskWithTheSettingsAndTakeTheAnswer) {
    RecordingUserInterface ui;
    FileDialogOptions dialog;
    dialog.DlgTitle = "Open File";
    dialog.Filter = "Pictures|*.bmp:Videos|*.avi";
    dialog.FilterIndex = 2;
    dialog.InitDirectory = "/media";
    ui.QueueFileName("/media/clips/run.avi");
    std::string name, title;
    ASSERT_TRUE(dialog.VBGetOpenFileNamePreview(name, title));
    ASSERT_EQ(ui.openRequests.size(), 1u);
    const UserInterface::OpenRequest& asked = ui.openRequests[0];
    EXPECT_EQ(asked.title, "Open File");
    // The colon between the pairs reaches the dialog as a bar.
    EXPECT_EQ(asked.filter, "Pictures|*.bmp|Videos|*.avi");
    EXPECT_EQ(asked.filterIndex, 2);
    // With no name passed in, the start is the folder alone.
    EXPECT_EQ(asked.start, "/media");
    EXPECT_TRUE(asked.mustExist);
    EXPECT_FALSE(asked.multiSelect);
    EXPECT_FALSE(asked.readOnlyBox);
    EXPECT_TRUE(asked.preview);
    EXPECT_EQ(name, "/media/clips/run.avi");
    EXPECT_EQ(title, "run.avi");
    EXPECT_EQ(dialog.Flags, 4100);
    // The index stays 2 although the filter now holds just the one pair.
    EXPECT_EQ(dialog.FilterIndex, 2);
    EXPECT_EQ(dialog.Filter, "Videos\0*.avi"s);
    EXPECT_EQ(dialog.InitDirectory, "/media/clips");

    // Without preview, read-only box shown and ticked by the user, several files, a name shown first.
    FileDialogOptions several;
    several.Filter = "Pictures|*.bmp:Videos|*.avi";
    several.InitDirectory = "/media";
    several.MultiSelect = true;
    several.HideReadOnly = false;
    several.FileMustExist = false;
    // The 2 and true come back as the filter index and the ticked read-only box.
    ui.openAnswer = {{}, 2, true};
    // A bar separates the files of a multiple choice.
    ui.QueueFileName("/media/a/one.bmp|/media/a/two.bmp");
    name = "start.bmp";
    ASSERT_TRUE(several.VBGetOpenFileName(name, title));
    const UserInterface::OpenRequest& second = ui.openRequests[1];
    EXPECT_EQ(second.start, "/media/start.bmp");
    EXPECT_FALSE(second.mustExist);
    EXPECT_TRUE(second.multiSelect);
    EXPECT_TRUE(second.readOnlyBox);
    EXPECT_FALSE(second.preview);
    EXPECT_EQ(name, "/media/a") << "several files: their folder, as the platform's buffer reads";
    EXPECT_TRUE(several.ReadOnly());
    // Neither hide read-only nor file must exist appears, as both settings were turned off above.
    EXPECT_EQ(several.Flags, F::OFN_ALLOWMULTISELECT | F::OFN_READONLY);
    EXPECT_EQ(several.FilterIndex, 2);
    EXPECT_EQ(several.Filter, "Videos\0*.avi"s);

    name = "x";
    EXPECT_FALSE(several.VBGetOpenFileName(name, title));
    EXPECT_EQ(name, "\0"s);
    EXPECT_EQ(several.FilterIndex, -1);
    EXPECT_EQ(several.InitDirectory, "/media/a");
    EXPECT_FALSE(several.VBGetOpenFileName(name, title));  // the cancelled name again: only the folder
    EXPECT_EQ(ui.openRequests.back().start, "/media/a");
}

// The platform's special folder numbers name the system's standard folders; an unknown one none.
TEST(FileDialogOptionsTest, SpecialFoldersByTheirNumbers) {
    // A private configuration folder makes the expected paths independent of the user's own
    // settings.
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QFile dirs(config.filePath("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // Creates the folder if needed and returns its full path, so calling it again for the expected
    // values gives the same text.
    const auto folder = [&](const char* name) {
        QDir(config.path()).mkpath(name);
        return config.filePath(name).toStdString();
    };
    const std::pair<const char*, const char*> userDirs[] = {
        {"DOCUMENTS", "papers"}, {"DESKTOP", "table"}, {"PICTURES", "photos"}, {"VIDEOS", "films"}, {"MUSIC", "songs"}};
    for (const auto& [key, name] : userDirs)
        dirs.write(("XDG_" + std::string(key) + "_DIR=\"" + folder(name) + "\"\n").c_str());
    // Closing writes out the buffered lines before the lookups read them.
    dirs.close();
    struct Case {
        int32_t number;
        std::string folder;
    };
    for (const Case& c : {Case{F::CSIDL_PERSONAL, folder("papers")}, Case{F::CSIDL_DESKTOP, folder("table")},
                          Case{F::CSIDL_DESKTOPDIRECTORY, folder("table")}, Case{F::CSIDL_MYPICTURES, folder("photos")},
                          Case{F::CSIDL_MYVIDEO, folder("films")}, Case{F::CSIDL_MYMUSIC, folder("songs")},
                          Case{F::CSIDL_PROFILE, QDir::homePath().toStdString()}, Case{1, ""}, Case{-1, ""},
                          Case{1000, ""}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(F::GetSpecialFolder(c.number), c.folder);
    }
    FileDialogOptions dialog;
    dialog.InitDirectorySpecial(F::CSIDL_PERSONAL);
    EXPECT_EQ(dialog.InitDirectory, folder("papers"));
    // An unknown number clears the folder set just before instead of keeping it.
    dialog.InitDirectorySpecial(3);
    EXPECT_EQ(dialog.InitDirectory, "");
    // These places depend on the system, so only a non-empty answer is required.
    for (const int32_t n : {F::CSIDL_APPDATA, F::CSIDL_LOCAL_APPDATA, F::CSIDL_INTERNET_CACHE, F::CSIDL_FONTS})
        EXPECT_FALSE(F::GetSpecialFolder(n).empty()) << n;
    // A null value means the variable was not set at all, which differs from set but empty; the
    // environment is shared by the whole process, so later tests need it back as it was.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(FileDialogOptionsTest, FileQuestions) {
    EXPECT_FALSE(F::ExistFile("/no/such/file"));
    // A folder that exists does not count as a file.
    EXPECT_FALSE(F::ExistFile("/tmp"));
    EXPECT_EQ(F::VBGetFileTitle("/a/b/clip.avi"), "clip.avi");
}

}  // namespace
