// File dialog settings: flag and filter arithmetic, and the Save dialog through the user interface.
#include "video/FileDialogOptions.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "document/FileChooser.h"

#include <QFileInfo>
#include <QString>

namespace {

// Turns the dialog settings into flag bits and a filter string split by characters 0, runs the
// Save dialog and stores the outcome in the same settings. VBGetSaveFileName cuts one description
// and pattern out of the filter, rewords it for Qt, and ends in Confirmed or Cancelled. Both
// overwrite Flags, Filter and FilterIndex, so a later call starts from what the last one left. The
// two bits here are masked out of Flags wherever flags are put together.
constexpr int32_t kNotPassed = FileDialogOptions::OFN_ENABLEHOOK | FileDialogOptions::OFN_ENABLETEMPLATE;

// "AVI Files|*.avi" as the Qt dialog names its filter: "AVI Files (*.avi)|*.avi".
std::string QtFilter(const std::string& pair) {
    const size_t nul = pair.find('\0');
    if (nul == std::string::npos) return {};
    const std::string pattern = pair.substr(nul + 1);
    return pair.substr(0, nul) + " (" + pattern + ")|" + pattern;
}

}  // namespace

FileDialogOptions::FileDialogOptions() : InitDirectory(FileChooser::StartFolder()), DlgTitle(AppTitle::kText) {}

int32_t FileDialogOptions::OpenFlags() const {
    // Flags is merged in last, so a bit set there counts even when its own option is false.
    return (FileMustExist ? OFN_FILEMUSTEXIST : 0) | (MultiSelect ? OFN_ALLOWMULTISELECT : 0) |
           (readOnly_ ? OFN_READONLY : 0) | (HideReadOnly ? OFN_HIDEREADONLY : 0) | (Flags & ~kNotPassed);
}

int32_t FileDialogOptions::SaveFlags() const {
    return (OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) | OFN_HIDEREADONLY | (Flags & ~kNotPassed);
}

std::string FileDialogOptions::PlatformFilter() const {
    std::string filter = Filter;
    // Either separator works: "AVI Files|*.avi" becomes the two texts, each ended by a character
    // 0, and one more 0 to close the list.
    for (char& c : filter)
        if (c == '|' || c == ':') c = '\0';
    return filter + std::string(2, '\0');
}

std::string FileDialogOptions::GetFilterItem(const std::string& filter, int32_t index) {
    // A lone character 0 is what Cancelled stores as the filter.
    if (filter == std::string(1, '\0')) return {};
    size_t at = 0;
    for (int32_t item = 1; at < filter.size(); ++item) {
        // A description ends at the next character 0; an empty one is the filter's end.
        const size_t description = filter.find('\0', at);
        if (description == std::string::npos || description == at) return {};
        size_t pattern = filter.find('\0', description + 1);
        if (pattern == std::string::npos) pattern = filter.size();
        // The cut keeps the 0 between description and pattern, which QtFilter splits at. With
        // "A|*.a|B|*.b" and index 2, the first round moves at to 6 and the second returns "B", 0,
        // "*.b".
        if (item == index) return filter.substr(at, pattern - at);
        at = pattern + 1;
    }
    return {};
}

bool FileDialogOptions::VBGetSaveFileName(std::string& FileName, std::string& FileTitle) {
    const std::string pair = GetFilterItem(PlatformFilter(), FilterIndex < 1 ? 1 : FilterIndex);
    std::string chosen = Ui().GetSaveFileName(DlgTitle, QtFilter(pair), InitDirectory + "/" + FileName);
    if (chosen.empty()) {
        Cancelled(FileName, FileTitle, false);
        return false;
    }
    // "clip" with the extension "avi" becomes "clip.avi", while "clip.old" stays as typed.
    if (!DefaultExt.empty() && QFileInfo(QString::fromStdString(chosen)).suffix().isEmpty())
        chosen += "." + DefaultExt;
    FileName = chosen;
    FileTitle = VBGetFileTitle(chosen);
    Confirmed(chosen, SaveFlags(), FilterIndex < 1 ? 1 : FilterIndex, false);
    return true;
}

void FileDialogOptions::Confirmed(const std::string& fileName, int32_t flags, int32_t filterIndex, bool open) {
    Flags = flags;
    FilterIndex = filterIndex;
    Filter = GetFilterItem(PlatformFilter(), filterIndex);
    // Only ever switches read-only on; a later choice without the flag does not clear it.
    if (open && (flags & OFN_READONLY)) readOnly_ = true;
    InitDirectory = QFileInfo(QString::fromStdString(fileName)).absolutePath().toStdString();
}

void FileDialogOptions::Cancelled(std::string& FileName, std::string& FileTitle, bool open) {
    // These are strings of one character 0, not empty ones, so a caller should go by the false
    // result instead of testing for empty.
    FileName = std::string(1, '\0');
    FileTitle = std::string(1, '\0');
    Flags = 0;
    Filter = std::string(1, '\0');
    FilterIndex = open ? -1 : 0;
}

bool FileDialogOptions::ExistFile(const std::string& sSpec) { return QFileInfo(QString::fromStdString(sSpec)).isFile(); }

std::string FileDialogOptions::VBGetFileTitle(const std::string& sFile) {
    return QFileInfo(QString::fromStdString(sFile)).fileName().toStdString();
}
