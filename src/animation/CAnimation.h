// One animation of a player; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CAnimation {
public:
    std::string ID;  // "AN" and four digits
    bool Hide = false;
    bool Selected = false;  // animations have no selection set
    // 1 translation, 2 rotation, 3 scaling, 4 point on a path, 5 colouring, 20 parameter
    int32_t AniType = 0;
    std::string Para1;   // a parameter's name
    float RangeTo2 = 0;  // a parameter's current value
};
