// The "Properties" tab the line, circle and arc dialogs share: colour, style and width.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class ColourSwatch;
class QComboBox;

class OutlineTab : public QWidget {
public:
    OutlineTab(int32_t colour, int32_t styleIndex, const std::string& width);
    // Shows a dialog logic's outline fields (SwatchColour, StyleIndex, WidthText).
    template <class Logic>
    explicit OutlineTab(const Logic& logic) : OutlineTab(logic.SwatchColour, logic.StyleIndex, logic.WidthText) {}

    // Writes the tab's choices back into those fields.
    template <class Logic>
    void CopyInto(Logic& logic) const {
        logic.SwatchColour = Colour();
        logic.StyleIndex = StyleIndex();
        logic.WidthText = Width();
    }

    int32_t Colour() const;
    int32_t StyleIndex() const;
    std::string Width() const;

private:
    ColourSwatch* swatch_;
    QComboBox* style_;
    QComboBox* width_;
};
