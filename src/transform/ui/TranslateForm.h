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
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command5_ = nullptr;
};
