// The "Button Properties" window over ButtonDialog: caption, link or sample path, and the choice of
// an absolute or a relative path. Modal.
#pragma once

#include "annotations/ButtonDialog.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ButtonForm : public QDialog {
public:
    // newKind 1, 2 or 3 prepares a new button of that kind; 0 opens the button the edit protocol names.
    explicit ButtonForm(int16_t newKind, QWidget* parent = nullptr);

protected:
    void reject() override;

private:
    void ShowLayout();
    // Reads the boxes into the logic and runs its OK; true when the dialog closes.
    bool Ok();

    ButtonDialog logic_;
    QLineEdit* caption_;
    QLabel* pathLabel_;
    QLineEdit* path_;
    QPushButton* browse_;
    QRadioButton* absolute_;
    QRadioButton* relative_;
    QLabel* setupLabel_;
    QLineEdit* setupPath_;
};
