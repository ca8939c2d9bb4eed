// The animation player and the animations it holds; the class holds only what the document queries
// read so far.
#pragma once

#include "animation/CAnimation.h"
#include "common/IndexedList.h"

#include <cstdint>
#include <memory>
#include <string>

class CAniControl {
public:
    std::string ID;  // "AC" and four digits
    int32_t Status = 0;
    float PosX = 0, PosY = 0;
    int32_t AniRunMode = 0;
    bool Hide = false;
    bool Selected = false;
    int32_t Step = 0;
    int32_t AniNum = 0;  // the animations in use are 1 to AniNum

    // Animation i; entry 0 is never used, an entry not set is null.
    std::shared_ptr<CAnimation> anis(int32_t i) const { return anis_.Item(i); }
    void SetAnis(int32_t i, std::shared_ptr<CAnimation> animation) { anis_.Set(i, std::move(animation)); }

    // Draws nothing yet.
    void Draw(int32_t step) const;
    // Takes the player's timer away, so that no tick reaches it; there is no timer yet.
    void RemoveTimer();

private:
    IndexedList<std::shared_ptr<CAnimation>> anis_;
};
