// The extrusion form's rows: Dx, Dy, Dz and the object.
#include "window/ui/ExtrusionSurfaceForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>

ExtrusionSurfaceForm::ExtrusionSurfaceForm(QWidget* parent) : SweptSurfaceForm(parent, "Stretching Surface") {
    logic_.Form_Load();
    QLineEdit* dx = Row("Label1", "Dx", "Text1", logic_.Text1);
    QLineEdit* dy = Row("Label2", "Dy", "Text2", logic_.Text2);
    QLineEdit* dz = Row("Label3", "Dz", "Text3", logic_.Text3);
    QLineEdit* object = Row("Label4", "Object", "Text4", logic_.Text4);
    SelectButton("Command2", [this] { logic_.Command2_Click(); });
    in = [this, dx, dy, dz, object] {
        logic_.Text1 = FormParts::Std(dx->text());
        logic_.Text2 = FormParts::Std(dy->text());
        logic_.Text3 = FormParts::Std(dz->text());
        logic_.Text4 = FormParts::Std(object->text());
    };
    out = [this, object] { object->setText(QString::fromStdString(logic_.Text4)); };
    Buttons([this] { return logic_.Command3_Click(); }, [this] { logic_.Command4_Click(); });
}
