// The point object: coordinates, identity, appearance, links to the figures built on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Position {
public:
    float x = 0;
    float y = 0;
    float z = 0;
    int32_t ForeColor = 255;
    int16_t Size = 2;
    int32_t Symbol = 1;
    bool HideLabel = false;
    std::string ID;
    int32_t name = 0;
    int32_t DrawMode = 0;
    int32_t ptype = 0;
    std::string LKID, LKID2, LKID3, LKID4;
    int32_t MoveType = 0;
    int16_t Pos = 0;
    bool Hide = false;
    bool Selected = false;
    std::string PLabel;
    float Para1 = 0, Para2 = 0, Para3 = 0;
    int32_t TransType = 0;
};
