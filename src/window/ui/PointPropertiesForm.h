// The "Point Properties" form of the point property dialog.
#pragma once

#include "window/frmF16.h"

#include <QDialog>

class PointPropertiesForm : public QDialog {
public:
    explicit PointPropertiesForm(QWidget* parent = nullptr);

private:
    frmF16 logic_;
};
