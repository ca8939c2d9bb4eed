// The three style dialogs for the selection, "Point Properties", "Line Properties" and "Region
// Properties": a colour swatch and one or two fixed lists over the dialog's logic.
#pragma once

#include <QDialog>

class StyleForm : public QDialog {
public:
    enum class Kind { Point, Line, Region };

    explicit StyleForm(Kind kind, QWidget* parent = nullptr);
};
