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

    int32_t Colour() const;
    int32_t StyleIndex() const;
    std::string Width() const;

private:
    ColourSwatch* swatch_;
    QComboBox* style_;
    QComboBox* width_;
};
