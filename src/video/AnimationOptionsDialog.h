// The "Animation Options" dialog's logic: how many frames a video export takes and how many a second.
#pragma once

#include <string>

class AnimationOptionsDialog {
public:
    std::string text1;  // "The Number Of Frames"
    std::string Text2;  // "The Speed Of Animation (frames/second)"

    void Form_Load();
    // Checks both boxes and stores gFrameNum and gFrameRate; false, storing nothing, after a message.
    bool Command1_Click();
};
