// The "Line Properties" form of the line property dialog.
#pragma once

#include "window/LinePropertiesDialog.h"

#include <QDialog>

class LinePropertiesForm : public QDialog {
public:
    explicit LinePropertiesForm(QWidget* parent = nullptr);

private:
    LinePropertiesDialog logic_;
};
