// The named commands of the main window's menus that command buttons run by name: each name stands
// for the click of one menu item (CommandDispatcher runs them).
#pragma once

#include <span>
#include <string_view>

namespace CommandTable {

struct Row {
    std::string_view name;  // "File-New"
    std::string_view item;  // the menu item it clicks ("mnuFileNew"); empty: nothing happens
};

// The 129 names in their fixed order.
std::span<const Row> Rows();

}  // namespace CommandTable
