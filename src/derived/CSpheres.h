// The keyed collection of spherical surfaces: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CSphere.h"

#include <memory>
#include <string>

class CSpheres : public KeyedCollection<CSphere> {
public:
    // A new sphere with the ID, colour, centre ID, radius, four angles, opacity, LKID and LKID2 of
    // from (every other field at its default, no grid), added under key (no key when empty).
    std::shared_ptr<CSphere> Add(const CSphere& from, const std::string& key);
};
