// The start-up sequence.
#include "window/StartUp.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/ToolMode.h"
#include "figures/LineShape.h"
#include "window/FileAssociation.h"
#include "window/FileCommands.h"
#include "window/ViewCommands.h"

namespace StartUp {

namespace {

// Brings the program from an existing window to its first document. Run sets the defaults, writes
// the file association, opens the named file or falls back to the tutorial, then resets the tools
// and requests a redraw. CommandLine joins the arguments into one text, and ArgumentPath strips
// the quotes from it. The defaults come first, so that they cannot overwrite what opening a
// document sets.
void SetDefaults(CanvasTools& tools) {
    DocumentContainer& doc = Doc();
    doc.gShowErr = false;
    doc.gEditMode = 0;
    ViewCommands::DisarmDrags();
    doc.gCommandType = ToolMode::Selection;
    tools.settings.gLT = LineShape::Segment;
    doc.view.gShowAxis = doc.view.gShowGrid = doc.view.gSnap = doc.view.gShowCoord = false;
    doc.view.gShowLegend = true;
    doc.gNotePosX = 5;
    doc.gNotePosY = 90;
    doc.gLastLabel = "0";
}

}  // namespace

std::string CommandLine(int argc, const char* const* argv) {
    std::string line;
    // Index 0 is the program's name. A path that arrives split at a blank, as "my" and "file.qzl",
    // becomes "my file.qzl" again.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::string ArgumentPath(const std::string& argument) {
    // The length test keeps a lone quotation mark from counting as both ends. A pair with nothing
    // between gives an empty path, which Run treats as no file.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        return argument.substr(1, argument.size() - 2);
    return argument;
}

void Run(CanvasTools& tools, const std::string& argument, const std::string& programPath) {
    SetDefaults(tools);
    if (!programPath.empty()) FileAssociation::Write(programPath);
    const std::string path = ArgumentPath(argument);
    // A file refused leaves the start as without one: the tutorial's view, not a blank canvas.
    if (path.empty() || DocumentIO::OpenFile(path) == DocumentIO::OpenResult::Unchanged) {
        ViewCommands::Mode2D();
        FileCommands::Tutorial();
        // Has to follow the loading of the tutorial, so that the tutorial is the base of undo. The
        // flag is then cleared, so that an untouched start does not count as modified.
        DocumentIO::ResetUndo();
        Doc().files.modified = false;
    }
    tools.Reset();
    Ui().RequestRedraw();
}

}  // namespace StartUp
