// A colour swatch of the dialogs: shows a colour (&HBBGGRR); a click asks for another one through
// the user interface, and a cancelled colour dialog leaves it as it was.
#pragma once

#include <QPushButton>

#include <cstdint>

class ColourSwatch : public QPushButton {
public:
    ColourSwatch(int32_t colour, QWidget* parent);

    int32_t Colour() const { return colour_; }
    void SetColour(int32_t colour);

private:
    int32_t colour_ = 0;
};
