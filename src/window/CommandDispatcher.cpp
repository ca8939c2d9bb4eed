// Binding and running the window's command handlers.
#include "window/CommandDispatcher.h"

#include "annotations/CommandTable.h"

// Keeps one handler per menu item and runs it directly or through the command table's name for it,
// so handlers must be bound before commands arrive.
void CommandDispatcher::Bind(std::string_view item, Handler handler) {
    handlers_[std::string(item)] = std::move(handler);
}

bool CommandDispatcher::IsBound(std::string_view item) const { return handlers_.contains(std::string(item)); }

void CommandDispatcher::DoCommand(std::string_view name) const {
    for (const CommandTable::Row& row : CommandTable::Rows()) {
        if (row.name != name) continue;
        if (!row.item.empty()) Run(row.item);
        return;
    }
}

void CommandDispatcher::Run(std::string_view item) const {
    const auto found = handlers_.find(std::string(item));
    // Calling an empty std::function would throw, hence the second test.
    if (found != handlers_.end() && found->second) found->second();
}
