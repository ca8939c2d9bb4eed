// The "Scroll Button" window over ScrollButtonDialog: the caption and the list of objects picked one
// by one with Select while the user works on the canvas. Modeless, above the main window.
#pragma once

#include "annotations/ScrollButtonDialog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

class ScrollButtonForm : public QDialog {
public:
    explicit ScrollButtonForm(QWidget* parent = nullptr);

    // Cancel and closing the window leave the edit protocol.
    void reject() override;

private:
    void ShowList();

    ScrollButtonDialog logic_;
    QLineEdit* caption_;
    QListWidget* list_;
};
