// The named commands: their table against the menus, and the dispatch by exact name.
#include "window/CommandDispatcher.h"
#include "annotations/CommandTable.h"
#include "window/MenuTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Checks the table of named commands against the menu table, then checks that the dispatcher
// reaches a handler through such a name. CaptionNames turns the menu entries into a map from item
// to "Menu-Caption", and the second test looks up each row's item there unless the row is a listed
// exception. Handlers are bound by menu item but run by command name, so "Edit-Copy" has to lead
// to mnuEditCopy. If an item occurs twice in the menus, emplace keeps its first caption.
std::map<std::string, std::string> CaptionNames() {
    std::map<std::string, std::string> names;  // item -> "Menu-Caption" without a final "..."
    for (const MenuTable::Entry& e : MenuTable::Entries()) {
        if (e.item.empty()) continue;
        std::string caption(e.caption);
        if (caption.ends_with("...")) caption.resize(caption.size() - 3);
        names.emplace(std::string(e.item), std::string(e.menu) + "-" + caption);
    }
    return names;
}

}  // namespace

TEST(CommandTable, HoldsTheNamesInOrderOnce) {
    const auto rows = CommandTable::Rows();
    // Fatal, because the fixed index 24 and the calls to front and back below need a table of the
    // full size.
    ASSERT_EQ(rows.size(), 129u);
    EXPECT_EQ(rows.front().name, "File-New");
    EXPECT_EQ(rows[24].name, "View-2D");
    EXPECT_EQ(rows.back().name, "Animation-Add a Locus");
    std::set<std::string_view> names;
    for (const auto& row : rows) EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

// Every name stands for a menu item of the window: by the rule "menu-caption", or as an exception.
TEST(CommandTable, EveryNameClicksAMenuItem) {
    // Maps a command name to the item its row must hold where the caption rule does not give the
    // name. The empty item of the last entry means that this name has no menu item.
    const std::map<std::string_view, std::string_view> exceptions = {
        {"Draw-Surface of Rotation", "mnuDrawRot"},     {"Draw-Stretching Surface", "mnuDraw2Stretch"},
        {"Draw-Triangle-Circumcenter", "mnuTriWX"},     {"Draw-Triangle-Incenter", "mnuTriNX"},
        {"Draw-Triangle-Orthocenter", "mnuTriCX"},      {"Draw-Triangle-Barycenter", "mnuTriZX"},
        {"Draw-Triangle-Fermat point", "mnuTriFM"},     {"Measurement-CoordinateX", "mnuMX"},
        {"Measurement-CoordinateY", "mnuMY"},           {"Measurement-CoordinateZ", "mnuMZ"},
        {"Transform-Translation", "mnuTMoving"},        {"Transform-Symmetrical", "mnuMirrorP"},
        {"Transform-Rotation", "mnuTRotate"},           {"Transform-Scale", "mnuTZoom"},
        {"Animation-Player", "mnuAMPlayer"},            {"Animation-Translation", "mnuMove"},
        {"Animation-Rotating", "mnuAMRotate"},          {"Animation-Scaling", "mnuAMZoom"},
        {"Animation-Dynamic Point", "mnuAMPath"},       {"Animation-Coloring", "mnuAMColor"},
        {"Draw-Circle With Center And Radius", ""},
    };
    const auto captions = CaptionNames();
    for (const auto& row : CommandTable::Rows()) {
        const auto exception = exceptions.find(row.name);
        if (exception != exceptions.end()) {
            EXPECT_EQ(row.item, exception->second) << row.name;
            // An exception must not reach the lookup below: its caption differs from its name, and
            // the empty item has no caption.
            continue;
        }
        const auto caption = captions.find(std::string(row.item));
        ASSERT_NE(caption, captions.end()) << row.name << " names no menu item";
        EXPECT_EQ(caption->second, row.name);
    }
}

TEST(CommandDispatcher, RunsTheBoundHandlerOfAnExactName) {
    CommandDispatcher dispatcher;
    int copies = 0, circles = 0;
    dispatcher.Bind("mnuEditCopy", [&] { ++copies; });
    dispatcher.Bind("mnuDrawCircleR", [&] { ++circles; });
    struct Case {
        const char* name;
        int copies;
    } cases[] = {{"Edit-Copy", 1}, {"edit-copy", 0}, {"Edit-Copy ", 0}, {"", 0}, {"Edit-Paste", 0}};
    for (const Case& c : cases) {
        // Reset for each name, so a count of 1 belongs to this call alone.
        copies = 0;
        dispatcher.DoCommand(c.name);
        EXPECT_EQ(copies, c.copies) << '"' << c.name << '"';
    }
    dispatcher.DoCommand("Draw-Circle With Center And Radius");
    // A handler is bound to mnuDrawCircleR, yet this name does not run it: its table row holds an
    // empty item.
    EXPECT_EQ(circles, 0);
}
