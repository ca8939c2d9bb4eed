// The circle property dialog's own rows: the Hide boxes, then Filled.
#include "window/ui/CirclePropertiesForm.h"

CirclePropertiesForm::CirclePropertiesForm(QWidget* parent) : FigurePropertiesForm("Circle", parent) {
    AddHideRows();
    QCheckBox* filled = FormParts::Check(Tab(), "filled", "Filled", logic_.Filled);
    AddRow(filled);
    Finish([this, filled] { logic_.Filled = filled->isChecked(); });
}
