// The extrusion form's rows: Dx, Dy, Dz and the object.
#include "window/ui/ExtrusionSurfaceForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>

// Connects the boxes for Dx, Dy, Dz and the object with the extrusion logic: the logic is loaded
// first because the rows take their first text from it, then in copies all four boxes into it and
// out shows the object again.
ExtrusionSurfaceForm::ExtrusionSurfaceForm(QWidget* parent) : SweptSurfaceForm(parent, "Stretching Surface") {
    logic_.Form_Load();
    QLineEdit* dx = Row("dxCaption", "Dx", "dx", logic_.Dx);
    QLineEdit* dy = Row("dyCaption", "Dy", "dy", logic_.Dy);
    QLineEdit* dz = Row("dzCaption", "Dz", "dz", logic_.Dz);
    QLineEdit* object = Row("objectCaption", "Object", "object", logic_.Object);
    SelectButton("selectObject", [this] { logic_.SelectObject(); });
    in = [this, dx, dy, dz, object] {
        logic_.Dx = FormParts::Std(dx->text());
        logic_.Dy = FormParts::Std(dy->text());
        logic_.Dz = FormParts::Std(dz->text());
        logic_.Object = FormParts::Std(object->text());
    };
    // Only the object is written back, so the typed Dx, Dy and Dz stay untouched.
    out = [this, object] { object->setText(QString::fromStdString(logic_.Object)); };
    Buttons([this] { return logic_.Ok(); }, [this] { logic_.Cancel(); });
}
