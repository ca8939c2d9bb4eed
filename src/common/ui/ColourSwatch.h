// A colour swatch of the dialogs: shows a colour (&HBBGGRR); a click asks for another one through
// the user interface, and a cancelled colour dialog leaves it as it was.
#pragma once

#include <QPushButton>

#include <cstdint>

class ColourSwatch : public QPushButton {
public:
    // The object name, when given, is the one tests and the form find the swatch by.
    ColourSwatch(int32_t colour, QWidget* parent, const char* objectName = nullptr);

    int32_t Colour() const { return colour_; }
    void SetColour(int32_t colour);

private:
    int32_t colour_ = 0;
};
