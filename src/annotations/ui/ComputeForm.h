// The "Compute" window: description, variable name and expression of a new computed note, with the
// Select button that appends a selected note's or parameter's name. Modeless, above the main window.
#pragma once

#include "annotations/ComputeDialog.h"

#include <QDialog>

class QLineEdit;

class ComputeForm : public QDialog {
public:
    explicit ComputeForm(QWidget* parent = nullptr);

private:
    // Reads the boxes into the logic and runs its OK; true when the window closes.
    bool Ok();

    ComputeDialog logic_;
    QLineEdit* describe_;
    QLineEdit* name_;
    QLineEdit* expression_;
};
