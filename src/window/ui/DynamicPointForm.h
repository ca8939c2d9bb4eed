// The "Dynamic Point Animation" form: the animation frame with a path row and a moving point row in
// place of the object list.
#pragma once

#include "window/ui/AnimationForm.h"

class DynamicPointForm : public AnimationForm {
public:
    explicit DynamicPointForm(QWidget* parent = nullptr);

private:
    // A caption, a box and its "Bind", which runs bind and shows the box's new text.
    QLineEdit* BindRow(QVBoxLayout* layout, const char* caption, const char* box, const char* button,
                       const std::string& text, const std::function<std::string()>& bind);
};
