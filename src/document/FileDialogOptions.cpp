// File dialog settings: flag and filter arithmetic, the Open and Save dialogs through the user
// interface, and the special folders.
#include "document/FileDialogOptions.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "document/FileChooser.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

// Bits that are masked out of the stored Flags before a dialog gets them: a Flags of 100 (64 + 32
// + 4) is passed on as 4.
constexpr int32_t kNotPassed = FileDialogOptions::OFN_ENABLEHOOK | FileDialogOptions::OFN_ENABLETEMPLATE;

// "AVI Files|*.avi" as the Qt dialog names its filter: "AVI Files (*.avi)|*.avi".
std::string QtFilter(const std::string& pair) {
    // A pair without a character 0, such as the empty text GetFilterItem() gives past the last
    // pair, becomes an empty filter.
    const size_t nul = pair.find('\0');
    if (nul == std::string::npos) return {};
    const std::string pattern = pair.substr(nul + 1);
    return pair.substr(0, nul) + " (" + pattern + ")|" + pattern;
}

// Each special folder the platform numbers, as the system's standard location.
struct SpecialLocation {
    FileDialogOptions::SpecialFolder number;
    QStandardPaths::StandardLocation location;
};
// Two numbers, 0 and 16, share the desktop location. GetSpecialFolder() searches this table, so a
// number has to be listed here to give a folder.
constexpr SpecialLocation kSpecialLocations[] = {
    {FileDialogOptions::CSIDL_DESKTOP, QStandardPaths::DesktopLocation},
    {FileDialogOptions::CSIDL_PERSONAL, QStandardPaths::DocumentsLocation},
    {FileDialogOptions::CSIDL_MYMUSIC, QStandardPaths::MusicLocation},
    {FileDialogOptions::CSIDL_MYVIDEO, QStandardPaths::MoviesLocation},
    {FileDialogOptions::CSIDL_DESKTOPDIRECTORY, QStandardPaths::DesktopLocation},
    {FileDialogOptions::CSIDL_FONTS, QStandardPaths::FontsLocation},
    {FileDialogOptions::CSIDL_APPDATA, QStandardPaths::GenericConfigLocation},
    {FileDialogOptions::CSIDL_LOCAL_APPDATA, QStandardPaths::GenericDataLocation},
    {FileDialogOptions::CSIDL_INTERNET_CACHE, QStandardPaths::GenericCacheLocation},
    {FileDialogOptions::CSIDL_MYPICTURES, QStandardPaths::PicturesLocation},
    {FileDialogOptions::CSIDL_PROFILE, QStandardPaths::HomeLocation},
};

// The filter's pairs as the user interface takes them: "description|pattern|...".
std::string PairsOf(const std::string& platformFilter) {
    // The closing zeros go before the replacement, or they would turn into trailing bars. For a
    // filter of zeros alone find_last_not_of gives npos, which wraps to 0 on adding 1 and leaves
    // an empty text.
    std::string pairs = platformFilter.substr(0, platformFilter.find_last_not_of('\0') + 1);
    std::replace(pairs.begin(), pairs.end(), '\0', '|');
    return pairs;
}

}  // namespace

// StartFolder() is asked once, at construction, so a document opened later does not move
// InitDirectory by itself.
FileDialogOptions::FileDialogOptions() : InitDirectory(FileChooser::StartFolder()), DlgTitle(AppTitle::kText) {}

// Joins the option members with what the stored Flags still hold. A new object gives 4096 + 4 =
// 4100, from FileMustExist and HideReadOnly.
int32_t FileDialogOptions::OpenFlags() const {
    return (FileMustExist ? OFN_FILEMUSTEXIST : 0) | (MultiSelect ? OFN_ALLOWMULTISELECT : 0) |
           (readOnly_ ? OFN_READONLY : 0) | (HideReadOnly ? OFN_HIDEREADONLY : 0) | (Flags & ~kNotPassed);
}

// OFN_HIDEREADONLY is set whatever HideReadOnly says, so a new object gives 2 + 4 = 6.
int32_t FileDialogOptions::SaveFlags() const {
    return (OverwritePrompt ? OFN_OVERWRITEPROMPT : 0) | OFN_HIDEREADONLY | (Flags & ~kNotPassed);
}

std::string FileDialogOptions::PlatformFilter() const {
    std::string filter = Filter;
    for (char& c : filter)
        if (c == '|' || c == ':') c = '\0';
    // The zeros are added by count because a literal would end at its first one. An empty Filter
    // becomes two zeros, in which GetFilterItem() finds no pair.
    return filter + std::string(2, '\0');
}

// Walks pair by pair from the front. In "A", 0, "*.a", 0, "B", 0, "*.b", 0, 0 the first pair ends
// at 5, so the second starts at 6, ends at 11 and comes back as the 5 characters "B", 0, "*.b". An
// index below 1 matches no pair and gives an empty text.
std::string FileDialogOptions::GetFilterItem(const std::string& filter, int32_t index) {
    // A lone character 0 is what Cancelled() leaves in Filter.
    if (filter == std::string(1, '\0')) return {};
    size_t at = 0;
    for (int32_t item = 1; at < filter.size(); ++item) {
        // A description ends at the next character 0; an empty one is the filter's end.
        const size_t description = filter.find('\0', at);
        if (description == std::string::npos || description == at) return {};
        size_t pattern = filter.find('\0', description + 1);
        // The last pattern may lack its closing 0; it then runs to the end of the filter.
        if (pattern == std::string::npos) pattern = filter.size();
        if (item == index) return filter.substr(at, pattern - at);
        at = pattern + 1;
    }
    return {};
}

bool FileDialogOptions::VBGetSaveFileName(std::string& FileName, std::string& FileTitle) {
    // The Save dialog is offered this one pair, not the whole list as in Open(); an index of 0 or
    // less counts as the first.
    const std::string pair = GetFilterItem(PlatformFilter(), FilterIndex < 1 ? 1 : FilterIndex);
    std::string chosen = Ui().GetSaveFileName(DlgTitle, QtFilter(pair), InitDirectory + "/" + FileName);
    if (chosen.empty()) {
        Cancelled(FileName, FileTitle, false);
        return false;
    }
    // The extension is added before FileName and FileTitle are set, so both carry it: "report"
    // with a DefaultExt of "avi" becomes "report.avi".
    if (!DefaultExt.empty() && QFileInfo(QString::fromStdString(chosen)).suffix().isEmpty())
        chosen += "." + DefaultExt;
    FileName = chosen;
    FileTitle = VBGetFileTitle(chosen);
    Confirmed(chosen, SaveFlags(), FilterIndex < 1 ? 1 : FilterIndex, false);
    return true;
}

bool FileDialogOptions::VBGetOpenFileName(std::string& FileName, std::string& FileTitle) {
    return Open(FileName, FileTitle, false);
}

bool FileDialogOptions::VBGetOpenFileNamePreview(std::string& FileName, std::string& FileTitle) {
    return Open(FileName, FileTitle, true);
}

// Does the work of both public open methods, which differ only in preview. The flags are computed
// once up front, because Confirmed() overwrites the stored Flags at the end.
bool FileDialogOptions::Open(std::string& FileName, std::string& FileTitle, bool preview) {
    const int32_t flags = OpenFlags();
    UserInterface::OpenRequest request;
    request.title = DlgTitle;
    request.filter = PairsOf(PlatformFilter());
    request.filterIndex = std::max(FilterIndex, 1);
    // Cuts at the first character 0, or keeps the whole name when there is none; an empty result
    // makes the dialog start in the bare folder.
    const std::string shownFirst = FileName.substr(0, FileName.find('\0'));  // a cancelled dialog's name is "\0"
    request.start = shownFirst.empty() ? InitDirectory : InitDirectory + "/" + shownFirst;
    request.mustExist = flags & OFN_FILEMUSTEXIST;
    request.multiSelect = flags & OFN_ALLOWMULTISELECT;
    request.readOnlyBox = !(flags & OFN_HIDEREADONLY);
    request.readOnly = flags & OFN_READONLY;
    request.preview = preview;
    const UserInterface::OpenAnswer answer = Ui().GetOpenFile(request);
    if (answer.files.empty()) {
        Cancelled(FileName, FileTitle, true);
        return false;
    }
    // Several files come back as their folder, as the platform's buffer reads up to its first name.
    std::string chosen = answer.files.size() == 1
                             ? answer.files.front()
                             : QFileInfo(QString::fromStdString(answer.files.front())).absolutePath().toStdString();
    // An existing file without an extension keeps its name; only a single name that matches
    // nothing on disk gets DefaultExt.
    if (answer.files.size() == 1 && !DefaultExt.empty() && !QFileInfo::exists(QString::fromStdString(chosen)) &&
        QFileInfo(QString::fromStdString(chosen)).suffix().isEmpty())
        chosen += "." + DefaultExt;
    FileName = chosen;
    FileTitle = VBGetFileTitle(chosen);
    // The read-only bit that was asked for is cleared first, so the stored Flags show the state
    // the dialog came back with.
    Confirmed(chosen, (flags & ~OFN_READONLY) | (answer.readOnly ? OFN_READONLY : 0), answer.filterIndex, true);
    // Confirmed() stores the parent of the path it gets. With several files that path is already
    // the folder, so "/v/clips" would leave "/v"; this sets "/v/clips" again.
    if (answer.files.size() > 1) InitDirectory = chosen;
    return true;
}

void FileDialogOptions::InitDirectorySpecial(int32_t SpecialDirectory) {
    InitDirectory = GetSpecialFolder(SpecialDirectory);
}

std::string FileDialogOptions::GetSpecialFolder(int32_t number) {
    const auto* found = std::find_if(std::begin(kSpecialLocations), std::end(kSpecialLocations),
                                     [number](const SpecialLocation& s) { return s.number == number; });
    if (found == std::end(kSpecialLocations)) return {};
    const QStringList folders = QStandardPaths::standardLocations(found->location);
    return folders.isEmpty() ? std::string() : folders.front().toStdString();
}

void FileDialogOptions::Confirmed(const std::string& fileName, int32_t flags, int32_t filterIndex, bool open) {
    Flags = flags;
    FilterIndex = filterIndex;
    // PlatformFilter() still reads the full list here; afterwards Filter holds only the chosen
    // pair, with a character 0 between description and pattern.
    Filter = GetFilterItem(PlatformFilter(), filterIndex);
    if (open && (flags & OFN_READONLY)) readOnly_ = true;
    InitDirectory = QFileInfo(QString::fromStdString(fileName)).absolutePath().toStdString();
}

// The names become one character 0, not empty texts, so a caller testing empty() gets false. Both
// values of FilterIndex count as 1 when the next dialog is asked for.
void FileDialogOptions::Cancelled(std::string& FileName, std::string& FileTitle, bool open) {
    FileName = std::string(1, '\0');
    FileTitle = std::string(1, '\0');
    Flags = 0;
    Filter = std::string(1, '\0');
    FilterIndex = open ? -1 : 0;
}

// False for a folder as well as for a path that does not exist.
bool FileDialogOptions::ExistFile(const std::string& sSpec) {
    return QFileInfo(QString::fromStdString(sSpec)).isFile();
}

// Takes what follows the last slash, so after a choice of several files the title is the folder's
// own name.
std::string FileDialogOptions::VBGetFileTitle(const std::string& sFile) {
    return QFileInfo(QString::fromStdString(sFile)).fileName().toStdString();
}
