// File dialog settings: the flags each dialog gets, the filter as pairs separated by character 0,
// the pair chosen, what a cancelled dialog leaves, and the Save dialog adding the extension.
#include "support/RecordingUserInterface.h"
#include "video/FileDialogOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using F = FileDialogOptions;

// Each case changes a fresh dialog and compares the whole flag words for Open and Save, so a flag
// that slips in unasked fails as well as one left out. The caller's own flags are kept apart from
// the two removed: 4100 + 8 = 4108 and 6 + 8 = 14.
TEST(FileDialogOptionsTest, Flags) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so the cases can sit in
        // a constant array.
        void (*set)(FileDialogOptions&);
        int32_t open;
        int32_t save;
    };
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
    // The suffix s keeps the characters 0 inside the literal. Without it the text would end at the
    // first one and the comparison would miss the pattern.
    EXPECT_EQ(dialog.PlatformFilter(), "AVI Files\0*.avi\0\0"s);
    // A colon separates name and pattern just as the bar does, and the result ends with two
    // characters 0 either way.
    dialog.Filter = "Bitmaps:*.bmp|All:*.*";
    const std::string filter = dialog.PlatformFilter();
    EXPECT_EQ(filter, "Bitmaps\0*.bmp\0All\0*.*\0\0"s);
    struct Case {
        int32_t index;
        std::string item;
    };
    // Pairs are counted from 1. An index past the last pair, zero or a negative one gives an empty
    // text and no error.
    for (const Case& c : {Case{1, "Bitmaps\0*.bmp"s}, Case{2, "All\0*.*"s}, Case{3, ""}, Case{0, ""}, Case{-1, ""}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(F::GetFilterItem(filter, c.index), c.item);
    }
    EXPECT_EQ(F::GetFilterItem("\0"s, 1), "");
    EXPECT_EQ(F::GetFilterItem("Bitmaps\0*.bmp"s, 1), "Bitmaps\0*.bmp"s);  // the last pattern ends the text
    // A name without a pattern is not a pair.
    EXPECT_EQ(F::GetFilterItem("Bitmaps"s, 1), "");
}

TEST(FileDialogOptionsTest, ConfirmedAndCancelledDialogs) {
    FileDialogOptions dialog;
    dialog.Filter = "AVI Files|*.avi";
    dialog.Confirmed("/tmp/a/video.avi", F::OFN_READONLY | F::OFN_HIDEREADONLY, 1, true);
    // Of the whole filter the chosen pair remains, without the closing zeros. The flags become
    // those the dialog returned, 1 + 4 = 5.
    EXPECT_EQ(dialog.Filter, "AVI Files\0*.avi"s);
    EXPECT_EQ(dialog.Flags, 5);
    EXPECT_TRUE(dialog.ReadOnly());
    EXPECT_EQ(dialog.InitDirectory, "/tmp/a");
    std::string name = "x.avi", title = "x";
    dialog.Cancelled(name, title, true);
    // A cancelled dialog leaves a text of length one holding a character 0, so a caller's empty()
    // would be false.
    EXPECT_EQ(name, "\0"s);
    EXPECT_EQ(title, "\0"s);
    EXPECT_EQ(dialog.Filter, "\0"s);
    EXPECT_EQ(dialog.Flags, 0);
    EXPECT_EQ(dialog.FilterIndex, -1);
    EXPECT_TRUE(dialog.ReadOnly());  // nothing sets it back
    // The last argument decides the filter index: true left -1 above, false leaves 0. The folder
    // of the last confirmed file survives both calls.
    dialog.Cancelled(name, title, false);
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
    // Queued names answer the dialogs in turn. This one has no extension, so DefaultExt is added
    // to both the name and the title.
    ui.QueueFileName("/tmp/clip");
    std::string name = "untitled.avi", title;
    ASSERT_TRUE(dialog.VBGetSaveFileName(name, title));
    EXPECT_EQ(name, "/tmp/clip.avi");
    EXPECT_EQ(title, "clip.avi");
    EXPECT_EQ(ui.fileDialogTitles, std::vector<std::string>{"Choose a filename to save AVI to..."});
    // The dialog starts at the initial folder joined with the name passed in, and this is checked
    // before further dialogs add entries.
    EXPECT_EQ(ui.fileDialogFolders, std::vector<std::string>{"/tmp/untitled.avi"});
    ui.QueueFileName("/tmp/movie.avi");
    // The call writes its result into name, so the proposal has to be set again before each
    // dialog.
    name = "untitled.avi";
    ASSERT_TRUE(dialog.VBGetSaveFileName(name, title));
    EXPECT_EQ(name, "/tmp/movie.avi");
    name = "untitled.avi";
    // No name is queued any more, which counts as cancelling: the call returns false and the
    // filter index is 0.
    EXPECT_FALSE(dialog.VBGetSaveFileName(name, title));
    EXPECT_EQ(dialog.FilterIndex, 0);
}

TEST(FileDialogOptionsTest, FileQuestions) {
    EXPECT_FALSE(F::ExistFile("/no/such/file"));
    // A folder exists but is not a file.
    EXPECT_FALSE(F::ExistFile("/tmp"));
    EXPECT_EQ(F::VBGetFileTitle("/a/b/clip.avi"), "clip.avi");
}

}  // namespace
