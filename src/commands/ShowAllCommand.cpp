// Show All and the placeholders it keeps hidden.
#include "commands/ShowAllCommand.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectionByID.h"

namespace ShowAllCommand {

void Run() {
    // The push derives the intersection points again: they hide where their solution is missing.
    DocumentQueries::ShowAll();
    DocumentIO::PushUndo();
    Ui().RequestRedraw();
}

}  // namespace ShowAllCommand
