// The arc property dialog's own rows: the Hide boxes, then the type of face.
#include "window/ui/ArcPropertiesForm.h"

#include <QGroupBox>

ArcPropertiesForm::ArcPropertiesForm(QWidget* parent) : FigurePropertiesForm("Arc", parent) {
    AddHideRows();
    const FormParts::KindChoice kinds = FormParts::KindOptions(
        Tab(), "Type", {"Arc", "Sector", "Bow Face"}, logic_.Kind);
    AddRow(kinds.frame);
    Finish([this, kinds] { logic_.Kind = kinds.Chosen(); });
}
