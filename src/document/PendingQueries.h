// Stand-ins until the kernel's document clearing and point labels arrive.
#pragma once

#include "document/DocumentContainer.h"

#include <string>

namespace pending {

// Empties the points, lines, circles, arcs and regions with their selections; other collections
// and the counters stay as they are.
inline void ClearDocument() {
    DocumentContainer& doc = Doc();
    doc.gSelPoints.Clear();
    doc.gSelLines.Clear();
    doc.gSelCircles.Clear();
    doc.gSelArcs.Clear();
    doc.gSelRegions.Clear();
    doc.gPoints.Clear();
    doc.gLines.Clear();
    doc.gCircles.Clear();
    doc.gArcs.Clear();
    doc.gRegions.Clear();
}

// The last label in collection order, passing over unlabelled points; "0" when none has one.
inline std::string LastLabelOf(const CPoints& points) {
    std::string last = "0";
    for (const auto& point : points)
        if (!point->PLabel.empty()) last = point->PLabel;
    return last;
}

// Raises the counter first: from 4 it gives "N5" and leaves 5.
inline std::string NextLabel() { return "N" + std::to_string(++Doc().gVarNum); }

}  // namespace pending
