// The Expression Calculator's logic: an expression composed from a keypad and a function list,
// edited with a backspace key and cleaned by "Calculate". It computes no value.
#pragma once

#include <QString>
#include <QStringList>

class CalculatorDialog {
public:
    // "abs()" ... "actanh()": the 28 entries of the function list.
    static const QStringList& Functions();

    QString Expression;
    int SelStart = 0;      // the cursor in the expression, in characters
    bool Focused = false;  // the expression box took the focus
    QString Result;        // only Reset changes it

    // Inserts s at the cursor and puts the cursor after it; a selection is not replaced.
    void InsertAtCursor(const QString& s);
    // Deletes the character before the cursor; nothing at the start.
    void Backspace();
    // Cleans the expression with the evaluator's messages on; a refused character gives
    // "Illegal expression exist." and leaves the expression as typed. True when it was cleaned.
    bool Calculate();
    // Empties both boxes.
    void Reset();
};
