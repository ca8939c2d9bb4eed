// The "Animation Options" dialog's logic: how many frames a video export takes and how many a second.
#pragma once

#include <string>

class AnimationOptionsDialog {
public:
    std::string Frames;  // "The Number Of Frames"
    std::string Speed;   // "The Speed Of Animation (frames/second)"

    void Form_Load();
    // Checks both boxes and stores gFrameNum and gFrameRate; false, storing nothing, after a message.
    bool Ok();
};
