// Runs the main window's commands: the click handler bound to each menu item's name, and the named
// commands of the command table. The window binds a handler to each item it offers; an item without
// one does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class CommandDispatcher {
public:
    using Handler = std::function<void()>;

    // Binds the click handler of a menu item (by the item's name).
    void Bind(std::string_view item, Handler handler);
    bool IsBound(std::string_view item) const;

    // Runs the handler of the menu item a name stands for: exact, case-sensitive names; an unknown
    // name or an item without a handler does nothing.
    void DoCommand(std::string_view name) const;
    // Runs a menu item's handler directly (the menus, toolbars and pop-up call this).
    void Run(std::string_view item) const;

private:
    std::unordered_map<std::string, Handler> handlers_;
};
