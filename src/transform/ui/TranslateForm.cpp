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

// Shows the translation logic in widgets and carries texts both ways: ReadTexts copies the widgets
// into the logic, ShowType copies the logic back into the widgets. A click on a type changes the
// logic first and then refreshes everything, as captions, defaults and enabled controls depend on
// the type. The Select and OK handlers read the widgets first, because the logic does not follow
// typing.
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
    const FormParts::KindChoice types = FormParts::KindOptions(this, "Type", {"Cartesian", "Polar", "Vector"}, 1);
    types.frame->setObjectName("moveType");
    layout->addWidget(types.frame);
    // idClicked comes from a user's click, not from a button checked in code, so ShowType cannot
    // set this off.
    connect(types.group, &QButtonGroup::idClicked, this, [this](int id) {
        constexpr MoveType kTypes[] = {MoveType::Cartesian, MoveType::Polar, MoveType::Vector};
        // The ids run from 1 to 3 and the array from 0, so id 2 picks kTypes[1], Polar; the check
        // keeps other ids out of the array.
        if (id < 1 || id > 3) return;
        logic_.ChooseType(kTypes[id - 1]);
        ShowType();
    });

    auto* grid = new QGridLayout;
    firstCaption_ = Caption(this, "firstCaption", logic_.firstCaption);
    secondCaption_ = Caption(this, "secondCaption", logic_.secondCaption);
    dzCaption_ = Caption(this, "dzCaption", "dz");
    firstValue_ = FormParts::Text(this, "firstValue", logic_.firstValue);
    secondValue_ = FormParts::Text(this, "secondValue", logic_.secondValue);
    dz_ = FormParts::Text(this, "dz", logic_.dz);
    selectStart_ = Select(this, "selectStart");
    selectEnd_ = Select(this, "selectEnd");
    grid->addWidget(firstCaption_, 0, 0);
    grid->addWidget(firstValue_, 0, 1);
    grid->addWidget(selectStart_, 0, 2);
    grid->addWidget(secondCaption_, 1, 0);
    grid->addWidget(secondValue_, 1, 1);
    grid->addWidget(selectEnd_, 1, 2);
    grid->addWidget(dzCaption_, 2, 0);
    grid->addWidget(dz_, 2, 1);
    layout->addLayout(grid);
    connect(selectStart_, &QPushButton::clicked, this, [this] {
        // If no point is selected the logic leaves its text alone, and setText below then puts
        // back what was typed; without this read it would put back an older text.
        ReadTexts();
        logic_.SelectStart();
        firstValue_->setText(QString::fromStdString(logic_.firstValue));
    });
    connect(selectEnd_, &QPushButton::clicked, this, [this] {
        ReadTexts();
        logic_.SelectEnd();
        secondValue_->setText(QString::fromStdString(logic_.secondValue));
    });

    ObjectsRow(layout);
    OkCancelRow(layout, [this] {
        ReadTexts();
        return logic_.Ok();
    });
    // Sets what the construction above leaves open, such as the disabled Select buttons of the
    // Cartesian type; it needs the option row and all the widgets to exist.
    ShowType();
}

void TranslateForm::ShowType() {
    firstCaption_->setText(QString::fromStdString(logic_.firstCaption));
    secondCaption_->setText(QString::fromStdString(logic_.secondCaption));
    firstValue_->setText(QString::fromStdString(logic_.firstValue));
    secondValue_->setText(QString::fromStdString(logic_.secondValue));
    dz_->setText(QString::fromStdString(logic_.dz));
    dzCaption_->setVisible(logic_.dzShown);
    dz_->setVisible(logic_.dzShown);
    transformItself_->setEnabled(logic_.transformItselfEnabled);
    // In an exclusive group, unchecking the checked button does nothing; checking the other one is
    // what clears it. Setting both therefore ends right whichever was checked before.
    transformItself_->setChecked(logic_.transformItself);
    generateNew_->setChecked(logic_.generateNew);
    selectStart_->setEnabled(logic_.selectEnabled);
    selectEnd_->setEnabled(logic_.selectEnabled);
}

// Takes the option buttons along with the texts, so a later ShowType does not undo the user's
// choice of mode.
void TranslateForm::ReadTexts() {
    logic_.firstValue = FormParts::Std(firstValue_->text());
    logic_.secondValue = FormParts::Std(secondValue_->text());
    logic_.dz = FormParts::Std(dz_->text());
    logic_.transformItself = transformItself_->isChecked();
    logic_.generateNew = generateNew_->isChecked();
}
