// What the four transformation forms share: a modeless tool window that goes away when closed,
// the "Transform Itself" / "Generate a new object" options, the Objects list with its "Select", and
// "OK" and "Cancel".
#pragma once

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;
class TransformDialog;

class TransformForm : public QDialog {
public:
    TransformForm(QWidget* parent, TransformDialog& logic, const char* caption);

protected:
    // The option row; each form places it.
    QHBoxLayout* ModeRow();
    // "Objects", the list and its "Select".
    void ObjectsRow(QVBoxLayout* layout);
    // A caption, the locked centre or axis box and its "Select", which runs select and shows its text.
    QHBoxLayout* ElementRow(const char* caption, std::function<std::string()> select);
    // "OK" copies the options in, runs ok (the form's own fields first) and closes when it says so;
    // "Cancel" closes.
    void OkCancelRow(QVBoxLayout* layout, std::function<bool()> ok);

    QRadioButton* transformItself_ = nullptr;
    QRadioButton* generateNew_ = nullptr;

private:
    TransformDialog& logic_;
    QListWidget* list_ = nullptr;
};
