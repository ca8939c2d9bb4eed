// The keyed collection of loci: all of the document, or the selected ones.
#pragma once

#include "animation/CLocus.h"
#include "common/KeyedCollection.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLoci : public KeyedCollection<CLocus> {
public:
    // Makes a new locus with these fields, its slots 1 to PTNum the points of the same entries (shared,
    // not copied; entry 0 is not taken), adds it under key (no key when empty) and returns it.
    std::shared_ptr<CLocus> Add(const std::string& ID, int32_t ForeColor, int32_t PTNum,
                                const std::vector<std::shared_ptr<Position>>& Points, const std::string& LKID,
                                const std::string& LKID2, int32_t ForeColor2, int32_t FillStyle,
                                const std::string& ColorName, const std::string& key);
};
