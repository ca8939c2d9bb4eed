// The surface-of-rotation form's rows: the angle, the centre or axis and the rotated object.
#include "window/ui/RotationSurfaceForm.h"

#include "common/ui/FormParts.h"

#include <QLineEdit>

RotationSurfaceForm::RotationSurfaceForm(QWidget* parent) : SweptSurfaceForm(parent, "Surface of Rotation") {
    logic_.Form_Load();
    QLineEdit* angle = Row("Label1", "Angle", "Text1", logic_.Text1);
    QLineEdit* centre = Row("Label2", "Center or Axis", "Text2", logic_.Text2);
    SelectButton("Command5", [this] { logic_.Command5_Click(); });
    QLineEdit* object = Row("Label8", "Rotating Object", "Text3", logic_.Text3);
    SelectButton("Command2", [this] { logic_.Command2_Click(); });
    in = [this, angle, centre, object] {
        logic_.Text1 = FormParts::Std(angle->text());
        logic_.Text2 = FormParts::Std(centre->text());
        logic_.Text3 = FormParts::Std(object->text());
    };
    out = [this, angle, centre, object] {
        angle->setText(QString::fromStdString(logic_.Text1));
        centre->setText(QString::fromStdString(logic_.Text2));
        object->setText(QString::fromStdString(logic_.Text3));
    };
    Buttons([this] { return logic_.Command3_Click(); });
}
