// Recording user interface for tests.
#include "support/RecordingUserInterface.h"

#include "document/DocumentContainer.h"

#include <QString>
#include <QStringList>

RecordingUserInterface::RecordingUserInterface() { Doc().SetUi(this); }

// Sets a null interface, not the one that may have been set before this object.
RecordingUserInterface::~RecordingUserInterface() { Doc().SetUi(nullptr); }

// Queued answers are returned as they are, without a check that the box has such a button.
UserInterface::Answer RecordingUserInterface::MsgBox(const std::string& prompt, int style, const std::string& title) {
    messages.push_back({prompt, style, title});
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // The low three bits of the style select the buttons, so 36 gives 36 & 7 = 4. Sets other than
    // the two with Yes are answered with Ok.
    const int buttons = style & 7;
    return (buttons == YesNo || buttons == YesNoCancel) ? Yes : Ok;
}

// Open and save dialogs take names from the same queue, so a test must queue them in the order the
// dialogs appear. Title and folder are recorded before the queue is looked at, so a cancelled
// dialog is recorded too.
std::string RecordingUserInterface::NextFileName(const std::string& title, const std::string& folder) {
    fileDialogTitles.push_back(title);
    fileDialogFolders.push_back(folder);
    if (fileNames_.empty()) return {};
    std::string name = std::move(fileNames_.front());
    fileNames_.pop_front();
    return name;
}

std::string RecordingUserInterface::GetOpenFileName(const std::string& title, const std::string&,
                                                    const std::string& folder) {
    return NextFileName(title, folder);
}

// Works on a copy of openAnswer, so its settings hold for later requests as well. A queued "a|b"
// gives two files; a cancelled dialog gives an empty name, which the split drops, so no file is
// added.
UserInterface::OpenAnswer RecordingUserInterface::GetOpenFile(const OpenRequest& request) {
    openRequests.push_back(request);
    OpenAnswer answer = openAnswer;
    if (answer.filterIndex == 0) answer.filterIndex = request.filterIndex;
    const QString names = QString::fromStdString(NextFileName(request.title, request.start));
    for (const QString& name : names.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        answer.files.push_back(name.toStdString());
    return answer;
}

std::string RecordingUserInterface::GetSaveFileName(const std::string& title, const std::string&,
                                                    const std::string& folder) {
    return NextFileName(title, folder);
}

bool RecordingUserInterface::ShowDialog(const std::string& name, bool modal) {
    // The edit mode and ID are taken before the handler runs, since the handler may change them.
    dialogs.push_back({name, modal, Doc().gEditMode, Doc().gEditID});
    const auto handler = dialogHandlers_.find(name);
    // A dialog without a handler counts as cancelled. A handler stays set and runs each time its
    // dialog is shown.
    return handler != dialogHandlers_.end() && handler->second();
}

// On cancel the caller's colour is left unchanged, though the dialog is still counted.
bool RecordingUserInterface::ChooseColor(int32_t& colour) {
    ++colourDialogs;
    if (colours_.empty()) return false;
    colour = colours_.front();
    colours_.pop_front();
    return true;
}
