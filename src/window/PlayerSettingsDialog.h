// The logic of "Animation Player Settings": a player's run mode, length of one run and steps.
#pragma once

#include <cstdint>
#include <string>

class PlayerSettingsDialog {
public:
    int32_t RunMode = 3;          // the option chosen, as the player stores it (RunMode)
    std::string RunTime = "4";    // "Time": seconds of one run
    std::string RunSteps = "40";  // "Steps": steps of one run

    // Shows the values of the player the edit protocol names, if the document holds it.
    void Form_Load();
    // Checks both boxes before anything changes: a time that is not a positive number or steps that
    // are no whole number from 1 to StepBounds::kPlayerSteps get "Illegal data exist." naming the
    // field, and the dialog stays. The player takes round(seconds × 1000) ms, and it and its
    // animations the steps, as one change.
    // Without the player: "The selected object is not exist." and the dialog stays. Returns whether
    // the dialog closes.
    bool Ok();
    // Leaves the edit protocol; changes nothing.
    void Cancel();
};
