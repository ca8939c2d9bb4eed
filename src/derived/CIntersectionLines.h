// The keyed collection of intersecting lines: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CIntersectionLine.h"

#include <cstdint>
#include <memory>
#include <string>

class CIntersectionLines : public KeyedCollection<CIntersectionLine> {
public:
    // Makes a new intersecting line with these fields, adds it under key (no key when empty) and returns it.
    std::shared_ptr<CIntersectionLine> Add(const std::string& ID, int32_t ForeColor, const std::string& LKID,
                                    const std::string& LKID2, const std::string& key);
};
