// Show All and the placeholders it keeps hidden.
#include "commands/ShowAllCommand.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectionByID.h"
#include "tools/DependentRebuild.h"

namespace ShowAllCommand {

void Run() {
    DocumentQueries::ShowAll();
    // The intersection points hide again where their solution is missing.
    DependentRebuild::IntersectionPoints();
    DocumentIO::PushUndo();
    Ui().RequestRedraw();
}

}  // namespace ShowAllCommand
