// New, Open, the tutorial and the save question.
#include "window/FileCommands.h"

#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/SelectionCounts.h"
#include "window/DeleteCommands.h"
#include "window/ProgramFolder.h"

#include <QFileInfo>
#include <QString>

namespace FileCommands {

namespace {

// Replaces the document by an empty one, a chosen file or the tutorial, after asking about saving.
// Open and Tutorial ask through ConfirmDiscard, which skips the question for an unmodified
// document; New asks whenever the document holds objects.
constexpr const char* kSaveQuestion = "Save changes to file?";

// Yes saves, No goes on, Cancel stops; true when the caller may go on.
bool AskToSave() {
    switch (Ui().MsgBox(kSaveQuestion, UserInterface::YesNoCancel + UserInterface::Exclamation, "Note")) {
        case UserInterface::Yes: return DocumentIO::FileSave();
        case UserInterface::No: return true;
        default: return false;
    }
}

}  // namespace

bool ConfirmDiscard() { return !Doc().files.modified || AskToSave(); }

bool New() {
    DocumentContainer& doc = Doc();
    if (DocumentQueries::ObjectCount() == 0) return false;
    if (!AskToSave()) return false;
    EditCommands::EmptyDocument();
    // The path is cleared after the question, because a Yes saves while it is still set. The undo
    // history restarts last, on the emptied document.
    doc.files.path.clear();
    doc.files.modified = false;
    DocumentIO::ResetUndo();
    doc.Ui().RequestRedraw();
    return true;
}

bool Open() {
    if (!ConfirmDiscard()) return false;
    const bool opened = DocumentIO::FileOpen();
    if (opened) Ui().RequestRedraw();
    return opened;
}

bool Tutorial() {
    if (!ConfirmDiscard()) return false;
    // Any result but Unchanged counts as a replaced document.
    const bool opened = DocumentIO::OpenFile(ProgramFolder::TutorialPath()) != DocumentIO::OpenResult::Unchanged;
    if (opened) {
        // Without a path, the tutorial's own file is no target for Save.
        Doc().files.path.clear();
        Doc().files.modified = false;
    }
    Ui().RequestRedraw();
    return opened;
}

std::string WindowTitle() {
    const DocumentFiles& files = Doc().files;
    std::string title = AppTitle::kText;
    // An unsaved "/a/b.qzl" adds " - b.qzl *" to the program's name.
    if (!files.path.empty()) title += " - " + QFileInfo(QString::fromStdString(files.path)).fileName().toStdString();
    if (files.modified) title += " *";
    return title;
}

}  // namespace FileCommands
