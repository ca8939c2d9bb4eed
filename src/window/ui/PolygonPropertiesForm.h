// The "Polygon Properties" form of the polygon property dialog.
#pragma once

#include "window/frmRegion.h"

#include <QDialog>

class PolygonPropertiesForm : public QDialog {
public:
    explicit PolygonPropertiesForm(QWidget* parent = nullptr);

private:
    frmRegion logic_;
};
