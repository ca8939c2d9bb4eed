// The named commands of the main window's menus that command buttons run by name: each name is bound
// to the menu item whose click it stands for. The window binds a handler to each item it offers;
// a name whose item has no handler yet is accepted and does nothing.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace CommandTable {

struct Row {
    std::string_view name;  // "File-New"
    std::string_view item;  // the menu item it clicks ("mnuFileNew"); empty: nothing happens
};

// The 129 names in their fixed order.
std::span<const Row> Rows();

}  // namespace CommandTable

// Runs commands by name through the handlers bound to menu items.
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
