// The keyed collection of sectors: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CSectorSurface.h"

#include <cstdint>
#include <memory>
#include <string>

class CSectorSurfaces : public KeyedCollection<CSectorSurface> {
public:
    // Makes a new sector with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CSectorSurface> Add(const std::string& ID, int32_t ForeColor, float Alpha, const std::string& LKID,
                              const std::string& LKID2, const std::string& key);
};
