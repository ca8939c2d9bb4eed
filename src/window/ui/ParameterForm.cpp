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
    from_ = FormParts::Text(this, "Text4", logic_.Text4);
    to_ = FormParts::Text(this, "Text5", logic_.Text5);
    row->addWidget(Label(this, "Label4", "Time Control: From"));
    row->addWidget(from_, 1);
    row->addWidget(Label(this, "Label6", "To"));
    row->addWidget(to_, 1);
    row->addWidget(Label(this, "Label7", "(0~1)"));
    layout->addLayout(row);
}

void ParameterForm::NameRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    name_ = FormParts::Text(this, "Text1", logic_.Text1);
    decimals_ = FormParts::EditableList(this, "Combo1", ParameterDialog::Decimals(), logic_.Combo1);
    const int chosen = decimals_->findText(QString::fromStdString(logic_.Combo1));
    if (chosen >= 0) decimals_->setCurrentIndex(chosen);
    row->addWidget(Label(this, "Label1", "Name"));
    row->addWidget(name_, 1);
    row->addWidget(Label(this, "Label2", "Decimal"));
    row->addWidget(decimals_, 1);
    layout->addLayout(row);
}

void ParameterForm::RangeRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    min_ = FormParts::Text(this, "Text2", logic_.Text2);
    max_ = FormParts::Text(this, "Text3", logic_.Text3);
    row->addWidget(Label(this, "Label3", "Min"));
    row->addWidget(min_, 1);
    row->addWidget(Label(this, "Label5", "Max"));
    row->addWidget(max_, 1);
    layout->addLayout(row);
}

void ParameterForm::PlayerRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    player_ = FormParts::Text(this, "Text6", logic_.Text6);
    player_->setReadOnly(true);
    auto* create = Button(this, "Command1", "Create");
    connect(create, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_.Command1_Click();
            player_->setText(QString::fromStdString(logic_.Text6));
            return true;
        });
    });
    row->addWidget(Label(this, "Label8", "Player"));
    row->addWidget(player_, 1);
    row->addWidget(create);
    layout->addLayout(row);
}

void ParameterForm::OkCancelRow(QVBoxLayout* layout) {
    auto* ok = Button(this, "Command3", "OK");
    ok->setDefault(true);
    auto* cancel = Button(this, "Command4", "Cancel");
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &ParameterForm::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}

void ParameterForm::PlayerPicked(const std::string& id) {
    logic_.Text6 = id;
    player_->setText(QString::fromStdString(id));
}

void ParameterForm::Ok() {
    const bool closes = Guarded([this] {
        logic_.Text1 = FormParts::Std(name_->text());
        logic_.Combo1 = FormParts::Std(decimals_->currentText());
        logic_.Text2 = FormParts::Std(min_->text());
        logic_.Text3 = FormParts::Std(max_->text());
        logic_.Text4 = FormParts::Std(from_->text());
        logic_.Text5 = FormParts::Std(to_->text());
        logic_.Text6 = FormParts::Std(player_->text());
        return logic_.Command3_Click();
    });
    if (closes) accept();
}

void ParameterForm::reject() {
    logic_.Command4_Click();
    QDialog::reject();
}
