// The line property dialog's own rows: the kind of line, then the Hide boxes.
#include "window/ui/LinePropertiesForm.h"

#include <QGroupBox>

LinePropertiesForm::LinePropertiesForm(QWidget* parent) : FigurePropertiesForm("Line", parent) {
    const FormParts::KindChoice kinds = FormParts::KindOptions(
        Tab(), "Type", {"Segment", "Line", "Ray", "Vector"}, logic_.Kind);
    AddRow(kinds.frame);
    AddHideRows();
    Finish([this, kinds] { logic_.Kind = kinds.Chosen(); });
}
