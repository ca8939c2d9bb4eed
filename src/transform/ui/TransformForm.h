// What the four transformation forms share: a modeless tool window that goes away when closed,
// the "Transform Itself" / "Generate a new object" options, the Objects list with its "Select", and
// "OK" (Command3) and "Cancel" (Command4).
#pragma once

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TransformDialog;

class TransformForm : public QDialog {
public:
    TransformForm(QWidget* parent, TransformDialog& logic, const char* caption);

protected:
    // The option row; each form places it.
    QHBoxLayout* ModeRow();
    // "Objects", the list and its "Select".
    QHBoxLayout* ObjectsRow();
    // A caption, a locked box (Text2) and its "Select" (Command5), which runs select and shows text.
    QHBoxLayout* ElementRow(const char* caption, std::function<std::string()> select);
    // "OK" copies the options in, runs ok (the form's own fields first) and closes when it says so;
    // "Cancel" closes.
    QHBoxLayout* OkCancelRow(std::function<bool()> ok);

    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;

private:
    TransformDialog& logic_;
    QListWidget* list_ = nullptr;
};
