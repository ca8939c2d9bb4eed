// Binds the menu items of the notes, the Compute dialog and the canvas buttons to their handlers.
#pragma once

class CommandDispatcher;

namespace AnnotationCommands {

void Bind(CommandDispatcher& dispatcher);

}  // namespace AnnotationCommands
