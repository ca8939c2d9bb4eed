// The "Translation Transformation" form over the translation dialog's logic.
#pragma once

#include "transform/TranslateDialog.h"
#include "transform/ui/TransformForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TranslateForm : public TransformForm {
public:
    explicit TranslateForm(QWidget* parent = nullptr);

private:
    // Shows what the logic holds after a type was chosen.
    void ShowType();
    // Copies the typed texts into the logic.
    void ReadTexts();

    TranslateDialog logic_;
    QLabel* firstCaption_ = nullptr;
    QLabel* secondCaption_ = nullptr;
    QLabel* dzCaption_ = nullptr;
    QLineEdit* firstValue_ = nullptr;
    QLineEdit* secondValue_ = nullptr;
    QLineEdit* dz_ = nullptr;
    QPushButton* selectStart_ = nullptr;
    QPushButton* selectEnd_ = nullptr;
};
