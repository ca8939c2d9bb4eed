// The "Symmetrical Transformation" form over the mirror dialog's logic.
#pragma once

#include "transform/MirrorDialog.h"
#include "transform/ui/TransformForm.h"

class MirrorForm : public TransformForm {
public:
    explicit MirrorForm(QWidget* parent = nullptr);

private:
    MirrorDialog logic_;
};
