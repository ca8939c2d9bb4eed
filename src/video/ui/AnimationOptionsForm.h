// The "Animation Options" form over its logic.
#pragma once

#include "video/AnimationOptionsDialog.h"

#include <QDialog>

class AnimationOptionsForm : public QDialog {
public:
    explicit AnimationOptionsForm(QWidget* parent = nullptr);

private:
    AnimationOptionsDialog logic_;
};
