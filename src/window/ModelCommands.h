// The Draw menu's twelve model shapes: each merges its model document from the data folder's
// "Models" into the open document, with every ID renumbered, and pushes one snapshot.
#pragma once

#include <string>
#include <string_view>

namespace ModelCommands {

struct Model {
    const char* item;  // the menu item
    const char* file;  // under Models, without ".qzl"
    bool redraw;       // "Square" is first drawn at the next redraw
};

// The twelve models by menu item.
const Model* Models(size_t& count);
// The model document's path of a file name.
std::string PathOf(std::string_view file);
// Merges the model. A model that cannot be read is named in a message and changes nothing.
void Merge(const Model& model);

}  // namespace ModelCommands
