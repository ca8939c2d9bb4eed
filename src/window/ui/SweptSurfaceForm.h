// The two swept surfaces' forms share their make-up: rows of a caption, a text and maybe a Select
// button, then OK and Cancel, as a tool window that stays above the main window while the user
// selects on the canvas.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QGridLayout;
class QLineEdit;

class SweptSurfaceForm : public QDialog {
public:
    SweptSurfaceForm(QWidget* parent, const char* caption);
    void reject() override;

protected:
    // A row: its caption (object name label) and its text (object name textName) holding text.
    QLineEdit* Row(const char* label, const char* caption, const char* textName, const std::string& text);
    // A Select button at the end of the last row, running select.
    void SelectButton(const char* name, std::function<void()> select);
    // The form's texts into the logic before a button runs, and back after it.
    std::function<void()> in, out;
    // OK ("ok") closes when ok returns true; Cancel ("cancel") and closing the window run cancel.
    void Buttons(std::function<bool()> ok, std::function<void()> cancel = {});

private:
    std::function<void()> cancel_;
    QGridLayout* grid_ = nullptr;
    int rows_ = 0;
};
