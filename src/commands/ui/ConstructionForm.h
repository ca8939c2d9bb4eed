// What the construction dialogs' forms share: a tool window (modeless ones delete themselves when
// closed), named buttons whose work runs under a last-resort catch, and the OK and Cancel row.
#pragma once

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

class ConstructionForm : public QDialog {
public:
    ConstructionForm(QWidget* parent, const char* caption, bool modeless);

protected:
    // A button named name showing caption; a click runs work.
    QPushButton* Button(const char* name, const char* caption, std::function<void()> work);
    // A caption label (named labelName), a box and, when given, its "Select" button in one row.
    QHBoxLayout* Row(const char* labelName, const char* caption, QLineEdit* box, QPushButton* select = nullptr);
    // OK (named okName) runs ok and closes the form when it says so; Cancel (cancelName) closes it.
    QHBoxLayout* OkCancel(const char* okName, const char* cancelName, std::function<bool()> ok);
};
