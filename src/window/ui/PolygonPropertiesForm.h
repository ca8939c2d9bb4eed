// The "Polygon Properties" form of the polygon property dialog.
#pragma once

#include "window/PolygonPropertiesDialog.h"

#include <QDialog>

class PolygonPropertiesForm : public QDialog {
public:
    explicit PolygonPropertiesForm(QWidget* parent = nullptr);

private:
    PolygonPropertiesDialog logic_;
};
