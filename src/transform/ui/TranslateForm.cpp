// The translation form's widgets: the type, its three parameter rows and the point choices.
#include "transform/ui/TranslateForm.h"

#include "common/ui/FormParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* Caption(QWidget* parent, const char* name, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName(name);
    return label;
}

QPushButton* Select(QWidget* parent, const char* name) {
    auto* button = new QPushButton(QStringLiteral("Select"), parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

TranslateForm::TranslateForm(QWidget* parent) : TransformForm(parent, logic_, TranslateDialog::kCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ModeRow());
    // Option3 "Cartesian" (2), Option4 "Polar" (1), Option5 "Vector" (3).
    const FormParts::KindChoice types = FormParts::KindOptions(this, "Type", {"Cartesian", "Polar", "Vector"}, 1);
    types.group->button(1)->setObjectName("Option3");
    types.group->button(2)->setObjectName("Option4");
    types.group->button(3)->setObjectName("Option5");
    layout->addWidget(types.frame);
    connect(types.group, &QButtonGroup::idClicked, this, [this](int id) {
        constexpr MoveType kTypes[] = {MoveType::Cartesian, MoveType::Polar, MoveType::Vector};
        if (id < 1 || id > 3) return;
        logic_.ChooseType(kTypes[id - 1]);
        ShowType();
    });

    auto* grid = new QGridLayout;
    label1_ = Caption(this, "Label1", logic_.Label1);
    label2_ = Caption(this, "Label2", logic_.Label2);
    label3_ = Caption(this, "Label3", "dz");
    text1_ = FormParts::Text(this, "Text1", logic_.Text1);
    text2_ = FormParts::Text(this, "Text2", logic_.Text2);
    text3_ = FormParts::Text(this, "Text3", logic_.Text3);
    command1_ = Select(this, "Command1");
    command5_ = Select(this, "Command5");
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(text1_, 0, 1);
    grid->addWidget(command1_, 0, 2);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(text2_, 1, 1);
    grid->addWidget(command5_, 1, 2);
    grid->addWidget(label3_, 2, 0);
    grid->addWidget(text3_, 2, 1);
    layout->addLayout(grid);
    connect(command1_, &QPushButton::clicked, this, [this] {
        ReadTexts();
        logic_.Command1_Click();
        text1_->setText(QString::fromStdString(logic_.Text1));
    });
    connect(command5_, &QPushButton::clicked, this, [this] {
        ReadTexts();
        logic_.Command5_Click();
        text2_->setText(QString::fromStdString(logic_.Text2));
    });

    layout->addLayout(ObjectsRow());
    layout->addLayout(OkCancelRow([this] {
        ReadTexts();
        return logic_.Command3_Click();
    }));
    ShowType();
}

void TranslateForm::ShowType() {
    label1_->setText(QString::fromStdString(logic_.Label1));
    label2_->setText(QString::fromStdString(logic_.Label2));
    text1_->setText(QString::fromStdString(logic_.Text1));
    text2_->setText(QString::fromStdString(logic_.Text2));
    text3_->setText(QString::fromStdString(logic_.Text3));
    label3_->setVisible(logic_.dzShown);
    text3_->setVisible(logic_.dzShown);
    option1_->setEnabled(logic_.option1Enabled);
    option1_->setChecked(logic_.Option1);
    option2_->setChecked(logic_.Option2);
    command1_->setEnabled(logic_.selectEnabled);
    command5_->setEnabled(logic_.selectEnabled);
}

void TranslateForm::ReadTexts() {
    logic_.Text1 = FormParts::Std(text1_->text());
    logic_.Text2 = FormParts::Std(text2_->text());
    logic_.Text3 = FormParts::Std(text3_->text());
    logic_.Option1 = option1_->isChecked();
    logic_.Option2 = option2_->isChecked();
}
