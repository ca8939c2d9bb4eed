// The keyed collection of 3D function graphs: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "graphs/CSurface.h"

#include <memory>
#include <string>

class CSurfaces : public KeyedCollection<CSurface> {
public:
    // Adds a new graph with every saved field of surface (not its samples, clip box or colour stops)
    // under key (no key when empty), and returns it. The new graph is not sampled.
    std::shared_ptr<CSurface> Add(const CSurface& surface, const std::string& key);
};
