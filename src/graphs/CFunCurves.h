// The keyed collection of 2D function curves: all of the document, or the selected ones.
#pragma once

#include "common/KeyedCollection.h"
#include "graphs/CFunCurve.h"

#include <memory>
#include <string>
#include <vector>

class CFunCurves : public KeyedCollection<CFunCurve> {
public:
    // Adds a new curve with every saved field of curve (its lying points shared), without its samples,
    // under key (no key when empty), and returns it.
    std::shared_ptr<CFunCurve> Add(const CFunCurve& curve, const std::string& key);

    // What CurveAnalyses saw of the collection at its last update: the curves' IDs, and whether
    // marker points may have come without their curve since (a reading). It looks for the markers of
    // curves that are gone only when one of those curves has left or after a reading.
    struct AnalysedState {
        std::vector<std::string> ids;
        bool unchecked = true;
    };
    AnalysedState analysed;
};
