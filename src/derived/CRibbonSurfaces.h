// The keyed collection of ribbons: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CRibbonSurface.h"

#include <cstdint>
#include <memory>
#include <string>

class CRibbonSurfaces : public KeyedCollection<CRibbonSurface> {
public:
    // Makes a new ribbon with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CRibbonSurface> Add(const std::string& ID, int32_t ForeColor, float Alpha, const std::string& LKID,
                                 const std::string& LKID2, const std::string& key);
};
