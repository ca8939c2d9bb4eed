// The settings of an Open or Save file dialog, what reaches the dialog (flags and a filter of pairs
// separated by character 0) and what the dialog gives back, the system's special folders by their
// numbers, and two small questions about files.
#pragma once

#include <cstdint>
#include <string>

class FileDialogOptions {
public:
    // Dialog flags as the stored Flags hold them.
    enum Flag : int32_t {
        OFN_READONLY = 1,
        OFN_OVERWRITEPROMPT = 2,
        OFN_HIDEREADONLY = 4,
        OFN_ENABLEHOOK = 32,
        OFN_ENABLETEMPLATE = 64,
        OFN_ALLOWMULTISELECT = 512,
        OFN_FILEMUSTEXIST = 4096,
    };

    // The platform's numbers of its special folders.
    enum SpecialFolder : int32_t {
        CSIDL_DESKTOP = 0,
        CSIDL_PERSONAL = 5,
        CSIDL_MYMUSIC = 13,
        CSIDL_MYVIDEO = 14,
        CSIDL_DESKTOPDIRECTORY = 16,
        CSIDL_FONTS = 20,
        CSIDL_APPDATA = 26,
        CSIDL_LOCAL_APPDATA = 28,
        CSIDL_INTERNET_CACHE = 32,
        CSIDL_MYPICTURES = 39,
        CSIDL_PROFILE = 40,
    };

    FileDialogOptions();

    bool FileMustExist = true;
    bool MultiSelect = false;
    bool HideReadOnly = true;
    std::string Filter;  // "description|pattern|...", ":" separating as well
    int32_t FilterIndex = 0;
    std::string InitDirectory;  // the folder file dialogs start in
    std::string DlgTitle;
    std::string DefaultExt;
    int32_t Flags = 0;
    bool OverwritePrompt = true;
    int32_t OwnerHwnd = -1;  // -1: no owner
    bool ReadOnly() const { return readOnly_; }

    // The flags an Open or a Save dialog is given.
    int32_t OpenFlags() const;
    int32_t SaveFlags() const;
    // Filter with each "|" and ":" made character 0, then two characters 0.
    std::string PlatformFilter() const;
    // The index-th pair (from 1) of a filter separated by character 0: description, 0, pattern;
    // empty past the pairs.
    static std::string GetFilterItem(const std::string& filter, int32_t index);

    // Asks for a file to open, with a preview of the image or video under the cursor for the second.
    // On confirming, FileName is the chosen file (the folder when several were chosen) and
    // FileTitle its name.
    bool VBGetOpenFileName(std::string& FileName, std::string& FileTitle);
    bool VBGetOpenFileNamePreview(std::string& FileName, std::string& FileTitle);
    // Asks for a file to save to (the dialog asks before replacing one). On confirming, FileName is
    // the chosen file (DefaultExt added to a name without an extension) and FileTitle its name.
    bool VBGetSaveFileName(std::string& FileName, std::string& FileTitle);
    // What a confirmed dialog leaves (open: an Open dialog) and what a cancelled one leaves.
    void Confirmed(const std::string& fileName, int32_t flags, int32_t filterIndex, bool open);
    void Cancelled(std::string& FileName, std::string& FileTitle, bool open);

    // The dialogs start in the special folder of that number (an empty text for an unknown one).
    void InitDirectorySpecial(int32_t SpecialDirectory);
    // The system's standard folder for a special folder number; empty for an unknown number.
    static std::string GetSpecialFolder(int32_t number);

    static bool ExistFile(const std::string& sSpec);
    static std::string VBGetFileTitle(const std::string& sFile);

private:
    bool readOnly_ = false;

    bool Open(std::string& FileName, std::string& FileTitle, bool preview);
};
