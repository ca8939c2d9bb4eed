// The "2D Flexible Point" dialog's logic: from the first two selected points A and B and an angle,
// a flexible point F three units from A on the ray A->B turned by the angle, and a hidden helper H
// 503 units out on that ray, both at A's height. F keeps A, B, H, the angle and its distance in its
// own fields; a move of A or B places it again.
#pragma once

#include <string>

class FlexiblePointDialog {
public:
    static constexpr const char* kCaption = "2D Flexible Point";
    static constexpr const char* kPrompt = "Please select at least 2 points. ";

    std::string angle = "90";  // "Angle", in degrees

    // "OK": true when the dialog closes. Fewer than two selected points get the prompt, an angle that
    // is no number or A and B at one place "Illegal data exist.": the dialog stays open. A and B at
    // two heights get the kernel's message, nothing is made and the dialog closes. Otherwise F and H
    // are made with one snapshot.
    bool Ok();
};
