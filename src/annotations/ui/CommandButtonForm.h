// The "Command Button" window over CommandButtonDialog: every command name on the left, the chosen
// ones on the right, the move button between them. Modal.
#pragma once

#include "annotations/CommandButtonDialog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class CommandButtonForm : public QDialog {
public:
    explicit CommandButtonForm(QWidget* parent = nullptr);

protected:
    void reject() override;

private:
    // Shows the logic's lists, choices and move caption.
    void Show();

    CommandButtonDialog logic_;
    QLineEdit* caption_;
    QListWidget* all_;
    QListWidget* chosen_;
    QPushButton* move_;
};
