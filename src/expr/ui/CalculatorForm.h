// The "Expression Calculator" window: keypad, function list, backspace, Calculate, Reset and Cancel
// over the calculator's logic.
#pragma once

#include "expr/CalculatorDialog.h"

#include <QDialog>

class QLineEdit;

class CalculatorForm : public QDialog {
public:
    explicit CalculatorForm(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs one step of the logic on the expression box's text and cursor, and shows the result.
    template <class Step>
    void Run(Step step);

    CalculatorDialog logic_;
    QLineEdit* expression_;
    QLineEdit* result_;
};
