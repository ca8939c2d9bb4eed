// The Text dialog's form: the size list, the colour swatch, the content box and OK and Cancel over
// the dialog's logic.
#pragma once

#include "tools/TextPrompt.h"

class QWidget;

class TextForm : public TextPrompt {
public:
    explicit TextForm(QWidget* parent) : parent_(parent) {}

    bool Show(TextDialog& dialog) override;

private:
    QWidget* parent_;
};
