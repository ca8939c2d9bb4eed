// What core code asks of the user interface: messages, questions, file names, redraws, the state
// of Undo and Redo, colours and the program's named windows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class UserInterface {
public:
    // Buttons and icon of a message box, combined by addition as in VB's MsgBox.
    enum Style : int {
        OkOnly = 0,
        OkCancel = 1,
        YesNoCancel = 3,
        YesNo = 4,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64,
    };

    // The button the user pressed.
    enum Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    virtual ~UserInterface() = default;

    // Shows a modal message box and returns the pressed button.
    virtual Answer MsgBox(const std::string& prompt, int style, const std::string& title) = 0;

    // Asks for the canvas to be drawn again.
    virtual void RequestRedraw() = 0;

    // Asks for a file to open or to save to, the dialog starting in folder; empty when the dialog
    // was cancelled. The filter is written as "(*.qzl)|*.qzl": a description, "|", the pattern.
    // Core code asks through FileChooser, which chooses the folder.
    virtual std::string GetOpenFileName(const std::string& title, const std::string& filter,
                                        const std::string& folder) = 0;
    virtual std::string GetSaveFileName(const std::string& title, const std::string& filter,
                                        const std::string& folder) = 0;

    // An Open dialog with the settings of the file dialog wrapper: the filter as GetOpenFileName
    // takes it and the pair shown first (from 1), the folder or file shown first, whether only
    // existing files may be chosen and several at once, the read-only box (shown, ticked), and a
    // preview of the image or the first frame of the video under the cursor beside the list.
    struct OpenRequest {
        std::string title;
        std::string filter;
        int32_t filterIndex = 1;
        std::string start;
        bool mustExist = true;
        bool multiSelect = false;
        bool readOnlyBox = false;
        bool readOnly = false;
        bool preview = false;
    };
    // The files chosen (none when cancelled), the filter pair chosen (from 1) and the read-only box.
    struct OpenAnswer {
        std::vector<std::string> files;
        int32_t filterIndex = 1;
        bool readOnly = false;
    };
    virtual OpenAnswer GetOpenFile(const OpenRequest& request) {
        OpenAnswer answer{{}, request.filterIndex, request.readOnly};
        if (std::string file = GetOpenFileName(request.title, request.filter, request.start); !file.empty())
            answer.files.push_back(std::move(file));
        return answer;
    }

    // Enables or disables Undo and Redo in every menu and toolbar that offers them.
    virtual void EnableUndoRedo(bool canUndo, bool canRedo) = 0;

    // Shows the window named by its form name ("PointPropertiesDialog", "LinePropertiesDialog",
    // ...). A modal one runs until it closes and the result tells whether it closed with OK; a
    // modeless one stays open above the main window and the result is false. A name without a
    // window shows nothing.
    virtual bool ShowDialog(const std::string& /*name*/, bool /*modal*/) { return false; }

    // The colour dialog, starting from colour (&HBBGGRR); false, with colour unchanged, when the user
    // cancelled it.
    virtual bool ChooseColor(int32_t& /*colour*/) { return false; }

    // Work the user waits for begins and ends (through BusyScope; pairs nest). Meanwhile the
    // program shows it is busy, except while it asks the user, and a redraw asked for is shown
    // once the outermost work ends, after the windows it closed are gone from the screen.
    virtual void BeginBusy() {}
    virtual void EndBusy() {}

    // Hands an address (a web or mail address, a file) to the desktop to open with its default
    // program. Core code decides first whether it may be opened (ButtonTargets). False when nothing
    // took it (no program for it, no web browser).
    virtual bool OpenAddress(const std::string& /*address*/) { return false; }
};

// The user interface the document container holds (Ui()): how core code below the document
// asks the user without including the container. Defined with the container.
UserInterface& Ui();
