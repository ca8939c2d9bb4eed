// The parameter form's rows, filled from the logic and copied back into it at OK.
#include "window/ui/ParameterForm.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "common/ui/DialogRows.h"
#include "common/ui/FormParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using FormParts::Label;

}  // namespace

ParameterForm::ParameterForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Parameter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    logic_.Form_Load();
    auto* layout = new QVBoxLayout(this);
    TimeRow(layout);
    NameRow(layout);
    RangeRow(layout);
    PlayerRow(layout);
    OkCancelRow(layout);
}

void ParameterForm::TimeRow(QVBoxLayout* layout) {
    const auto boxes = DialogRows::TimeRow(this, layout, "Time Control: From", logic_.timeFrom, logic_.timeTo);
    from_ = boxes.from;
    to_ = boxes.to;
}

void ParameterForm::NameRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    name_ = FormParts::Text(this, "name", logic_.name);
    decimals_ = FormParts::EditableList(this, "decimals", ParameterDialog::Decimals(), logic_.decimals);
    const int chosen = decimals_->findText(QString::fromStdString(logic_.decimals));
    if (chosen >= 0) decimals_->setCurrentIndex(chosen);
    row->addWidget(Label(this, "nameLabel", "Name"));
    row->addWidget(name_, 1);
    row->addWidget(Label(this, "decimalsLabel", "Decimal"));
    row->addWidget(decimals_, 1);
    layout->addLayout(row);
}

void ParameterForm::RangeRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    min_ = FormParts::Text(this, "minimum", logic_.minimum);
    max_ = FormParts::Text(this, "maximum", logic_.maximum);
    row->addWidget(Label(this, "minimumLabel", "Min"));
    row->addWidget(min_, 1);
    row->addWidget(Label(this, "maximumLabel", "Max"));
    row->addWidget(max_, 1);
    layout->addLayout(row);
}

void ParameterForm::PlayerRow(QVBoxLayout* layout) {
    player_ = DialogRows::PlayerRow(this, layout, logic_.player, [this] {
        logic_.CreatePlayer();
        return logic_.player;
    });
}

void ParameterForm::OkCancelRow(QVBoxLayout* layout) {
    DialogRows::OkCancelRow(this, layout, [this] {
        logic_.name = FormParts::Std(name_->text());
        logic_.decimals = FormParts::Std(decimals_->currentText());
        logic_.minimum = FormParts::Std(min_->text());
        logic_.maximum = FormParts::Std(max_->text());
        logic_.timeFrom = FormParts::Std(from_->text());
        logic_.timeTo = FormParts::Std(to_->text());
        logic_.player = FormParts::Std(player_->text());
        return logic_.Ok();
    });
}

void ParameterForm::PlayerPicked(const std::string& id) {
    logic_.player = id;
    player_->setText(QString::fromStdString(id));
}

void ParameterForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
