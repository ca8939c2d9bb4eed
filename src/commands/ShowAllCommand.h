// View > Show All: every object shown again, except an intersection point whose solution does not
// exist now (a placeholder), which stays hidden; one undo snapshot and a redraw.
#pragma once

namespace ShowAllCommand {

void Run();

}  // namespace ShowAllCommand
