// A user interface for tests: records every message box, file dialog and Undo/Redo state, and
// answers from queues.
#pragma once

#include "common/UserInterface.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RecordingUserInterface : public UserInterface {
public:
    struct Message {
        std::string prompt;
        int style;
        std::string title;
    };

    // Installs itself in the document container for its lifetime.
    RecordingUserInterface();
    ~RecordingUserInterface() override;

    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void RequestRedraw() override { ++redraws; }
    std::string GetOpenFileName(const std::string& title, const std::string& filter,
                                const std::string& folder) override;
    std::string GetSaveFileName(const std::string& title, const std::string& filter,
                                const std::string& folder) override;
    void EnableUndoRedo(bool canUndo, bool canRedo) override {
        undoEnabled = canUndo;
        redoEnabled = canRedo;
        ++undoRedoUpdates;
    }

    // Records the dialog; a handler set for its name plays the user and gives the result.
    // Records the request; the next queued file name answers it (several names separated by "|"),
    // with the filter pair (0: the one asked for) and read-only box of openAnswer.
    OpenAnswer GetOpenFile(const OpenRequest& request) override;
    bool ShowDialog(const std::string& name, bool modal) override;
    // The next queued colour, or a cancelled colour dialog when none is queued.
    bool ChooseColor(int32_t& colour) override;
    // Records the address; the desktop takes it unless addressesOpen is false.
    bool OpenAddress(const std::string& address) override {
        openedAddresses.push_back(address);
        return addressesOpen;
    }

    // Answers the next questions in order; without one, the first button is pressed.
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    // Names the next file dialogs choose in order; without one, a dialog is cancelled.
    void QueueFileName(std::string name) { fileNames_.push_back(std::move(name)); }

    void QueueColour(int32_t colour) { colours_.push_back(colour); }
    void OnDialog(const std::string& name, std::function<bool()> handler) {
        dialogHandlers_[name] = std::move(handler);
    }

    struct Shown {
        std::string name;
        bool modal;
        int32_t editMode;
        std::string editID;
    };
    std::vector<Shown> dialogs;
    int colourDialogs = 0;
    std::vector<std::string> openedAddresses;
    bool addressesOpen = true;

    std::vector<Message> messages;
    int redraws = 0;
    std::vector<std::string> fileDialogTitles;
    std::vector<std::string> fileDialogFolders;  // the folder each file dialog started in
    std::vector<OpenRequest> openRequests;
    OpenAnswer openAnswer{{}, 0, false};
    bool undoEnabled = true;
    bool redoEnabled = true;
    int undoRedoUpdates = 0;

private:
    std::string NextFileName(const std::string& title, const std::string& folder);

    std::deque<Answer> answers_;
    std::deque<std::string> fileNames_;
    std::deque<int32_t> colours_;
    std::map<std::string, std::function<bool()>> dialogHandlers_;
};
