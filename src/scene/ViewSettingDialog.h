// The View Setting dialog's logic: the projection kind and the view intervals curves and surfaces
// are sampled within.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class ViewSettingDialog {
public:
    int32_t Projection = 1;             // the option on: 1 "Ortho", 2 "Perspective", 0 none
    std::array<std::string, 6> Bounds;  // "Min x", "Max x", "Min y", "Max y", "Min z", "Max z"

    void Form_Load();
    // Checks every box first and applies nothing when one is bad ("Illegal data exist." naming it: no
    // number, or a minimum not below its maximum): false, the dialog stays open. True when the values
    // were applied; when an interval moved, what is sampled within them is sampled again.
    bool Ok();
};
