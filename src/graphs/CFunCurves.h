// The keyed collection of 2D function curves: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "graphs/CFunCurve.h"

#include <memory>
#include <string>

class CFunCurves : public KeyedCollection<CFunCurve> {
public:
    // Adds a new curve with every saved field of curve (its lying points shared), without its samples,
    // under key (no key when empty), and returns it.
    std::shared_ptr<CFunCurve> Add(const CFunCurve& curve, const std::string& key);
};
