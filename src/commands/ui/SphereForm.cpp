// The sphere form's widgets: two point boxes with their Select buttons, four angle boxes, OK and
// Cancel.
#include "commands/ui/SphereForm.h"

#include "common/AppTitle.h"
#include "common/ui/FormParts.h"
#include "document/DocumentContainer.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace {

using FormParts::Button;

}  // namespace

SphereForm::SphereForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QString::fromUtf8(SphereDialog::kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* grid = new QGridLayout(this);
    const auto row = [&](int at, const char* caption, QLineEdit*& box, const char* name, const std::string& text) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), at, 0);
        box = FormParts::Text(this, name, text);
        grid->addWidget(box, at, 1);
    };
    row(0, "Center Point", text4_, "Text4", logic_.Text4);
    row(1, "A Point On The Sphere", text5_, "Text5", logic_.Text5);
    row(2, "Min Angle A", text1_, "Text1", logic_.Text1);
    row(3, "Max Angle A", text2_, "Text2", logic_.Text2);
    row(4, "Min Angle B", text3_, "Text3", logic_.Text3);
    row(5, "Max Angle B", text6_, "Text6", logic_.Text6);

    auto* selectCentre = Button(this, "Command2", "Select");
    auto* selectPoint = Button(this, "Command1", "Select");
    grid->addWidget(selectCentre, 0, 2);
    grid->addWidget(selectPoint, 1, 2);
    connect(selectCentre, &QPushButton::clicked, this, [this] {
        logic_.Command2_Click();
        text4_->setText(QString::fromStdString(logic_.Text4));
    });
    connect(selectPoint, &QPushButton::clicked, this, [this] {
        logic_.Command1_Click();
        text5_->setText(QString::fromStdString(logic_.Text5));
    });

    auto* ok = Button(this, "Command3", "OK");
    auto* cancel = Button(this, "Command4", "Cancel");
    grid->addWidget(ok, 6, 1);
    grid->addWidget(cancel, 6, 2);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SphereForm::Ok() {
    for (auto [box, field] : {std::pair{text1_, &logic_.Text1}, std::pair{text2_, &logic_.Text2},
                              std::pair{text3_, &logic_.Text3}, std::pair{text4_, &logic_.Text4},
                              std::pair{text5_, &logic_.Text5}, std::pair{text6_, &logic_.Text6}})
        *field = FormParts::Std(box->text());
    try {
        if (logic_.Command3_Click()) {
            Ui().RequestRedraw();
            accept();
        }
    } catch (const std::exception& error) {
        Ui().MsgBox(error.what(), UserInterface::Critical, AppTitle::kText);
    }
}
