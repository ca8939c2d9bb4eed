// The "Point Properties" form of the point property dialog.
#pragma once

#include "window/PointPropertiesDialog.h"

#include <QDialog>

class PointPropertiesForm : public QDialog {
public:
    explicit PointPropertiesForm(QWidget* parent = nullptr);

private:
    PointPropertiesDialog logic_;
};
