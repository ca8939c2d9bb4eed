// The keyed collection of 3D function objects: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "graphs/CSurface.h"

#include <memory>
#include <string>

class CSurfaces : public KeyedCollection<CSurface> {
public:
    // Adds a new object with every field of surface copied, under key (no key when empty), and returns it.
    std::shared_ptr<CSurface> Add(const CSurface& surface, const std::string& key);
};
