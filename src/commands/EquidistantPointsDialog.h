// The "Equidistant Points" dialog's logic: the number of equal parts, and OK dividing the first
// fitting selected object (two points, a line, a circle, an arc) into them.
#pragma once

#include <string>
#include <vector>

class EquidistantPointsDialog {
public:
    static constexpr const char* kCaption = "Equidistant Points";
    static constexpr const char* kPrompt = "Please select 2 points, or 1 segment, or 1 circle or 1 arc. ";

    std::string partCount = "3";  // the number of parts, typed or chosen

    // "3" to "10", the entries of the list.
    static std::vector<std::string> Entries();

    // "OK": true when the dialog closes. A count that is no whole number from 2 to 32767 gets
    // "Illegal data exist." naming the field; a selection that does not fit gets the prompt; both
    // keep the dialog open. Otherwise the points are made with one snapshot.
    bool Ok();
};
