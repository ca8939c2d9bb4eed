// The parameter form's rows, filled from the logic and copied back into it at OK.
#include "window/ui/ParameterForm.h"

#include "common/AppTitle.h"
#include "common/UserInterface.h"
#include "common/ui/FormParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

using FormParts::Button;
using FormParts::Label;
using FormParts::Guarded;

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
    auto* row = new QHBoxLayout;
    from_ = FormParts::Text(this, "timeFrom", logic_.timeFrom);
    to_ = FormParts::Text(this, "timeTo", logic_.timeTo);
    row->addWidget(Label(this, "timeFromLabel", "Time Control: From"));
    row->addWidget(from_, 1);
    row->addWidget(Label(this, "timeToLabel", "To"));
    row->addWidget(to_, 1);
    row->addWidget(Label(this, "timeHint", "(0~1)"));
    layout->addLayout(row);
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
    auto* row = new QHBoxLayout;
    player_ = FormParts::Text(this, "player", logic_.player);
    player_->setReadOnly(true);
    auto* create = Button(this, "createPlayer", "Create");
    connect(create, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_.CreatePlayer();
            player_->setText(QString::fromStdString(logic_.player));
            return true;
        });
    });
    row->addWidget(Label(this, "playerLabel", "Player"));
    row->addWidget(player_, 1);
    row->addWidget(create);
    layout->addLayout(row);
}

void ParameterForm::OkCancelRow(QVBoxLayout* layout) {
    auto* ok = Button(this, "ok", "OK");
    ok->setDefault(true);
    auto* cancel = Button(this, "cancel", "Cancel");
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &ParameterForm::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}

void ParameterForm::PlayerPicked(const std::string& id) {
    logic_.player = id;
    player_->setText(QString::fromStdString(id));
}

void ParameterForm::Ok() {
    const bool closes = Guarded([this] {
        logic_.name = FormParts::Std(name_->text());
        logic_.decimals = FormParts::Std(decimals_->currentText());
        logic_.minimum = FormParts::Std(min_->text());
        logic_.maximum = FormParts::Std(max_->text());
        logic_.timeFrom = FormParts::Std(from_->text());
        logic_.timeTo = FormParts::Std(to_->text());
        logic_.player = FormParts::Std(player_->text());
        return logic_.Ok();
    });
    if (closes) accept();
}

void ParameterForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
