// The sphere form's widgets: two point boxes with their Select buttons, four angle boxes, OK and
// Cancel.
#include "commands/ui/SphereForm.h"

#include "common/ui/FormParts.h"
#include "document/DocumentContainer.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FormParts::Button;

}  // namespace

// Lays out the sphere's fields in a grid and carries texts between the boxes and the logic. The
// boxes start with the logic's initial values, Select writes a point's ID into its box, and OK
// reads all the boxes back before the logic runs. The box pointers are members because Ok needs
// them after the constructor has ended.
SphereForm::SphereForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QString::fromUtf8(SphereDialog::kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* grid = new QGridLayout(this);
    // The box is taken by reference to the pointer, so each call sets the member it is given.
    const auto row = [&](int at, const char* caption, QLineEdit*& box, const char* name, const std::string& text) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), at, 0);
        box = FormParts::Text(this, name, text);
        grid->addWidget(box, at, 1);
    };
    row(0, "Center Point", centrePoint_, "centrePoint", logic_.centrePoint);
    row(1, "A Point On The Sphere", spherePoint_, "spherePoint", logic_.spherePoint);
    row(2, "Min Angle A", minAngleA_, "minAngleA", logic_.minAngleA);
    row(3, "Max Angle A", maxAngleA_, "maxAngleA", logic_.maxAngleA);
    row(4, "Min Angle B", minAngleB_, "minAngleB", logic_.minAngleB);
    row(5, "Max Angle B", maxAngleB_, "maxAngleB", logic_.maxAngleB);

    auto* selectCentre = Button(this, "selectCentre", "Select");
    auto* selectPoint = Button(this, "selectSpherePoint", "Select");
    // Only the two point rows use the third column.
    grid->addWidget(selectCentre, 0, 2);
    grid->addWidget(selectPoint, 1, 2);
    connect(selectCentre, &QPushButton::clicked, this, [this] {
        // With no point selected the logic's field becomes empty, and so does the box, without a
        // prompt.
        logic_.SelectCentre();
        centrePoint_->setText(QString::fromStdString(logic_.centrePoint));
    });
    connect(selectPoint, &QPushButton::clicked, this, [this] {
        logic_.SelectSpherePoint();
        spherePoint_->setText(QString::fromStdString(logic_.spherePoint));
    });

    // Row 6 lies below the six field rows and spans all three columns.
    grid->addLayout(FormParts::OkCancel(this, [this] { return Ok(); }), 6, 0, 1, 3);
}

bool SphereForm::Ok() {
    // Each box is paired with the field it fills; a new field needs its pair here or its edits
    // never reach the logic.
    for (auto [box, field] :
         {std::pair{centrePoint_, &logic_.centrePoint}, std::pair{spherePoint_, &logic_.spherePoint},
          std::pair{minAngleA_, &logic_.minAngleA}, std::pair{maxAngleA_, &logic_.maxAngleA},
          std::pair{minAngleB_, &logic_.minAngleB}, std::pair{maxAngleB_, &logic_.maxAngleB}})
        *field = FormParts::Std(box->text());
    if (!logic_.Ok()) return false;
    // The logic records the sphere but does not redraw, so the form asks for it, and only after
    // success.
    Ui().RequestRedraw();
    return true;
}
