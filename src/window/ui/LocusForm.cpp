// The Locus form's rows, filled from the logic; OK hands the player box and the list back to it.
#include "window/ui/LocusForm.h"

#include "common/AppTitle.h"
#include "common/ui/FormParts.h"
#include "document/DocumentContainer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

using FormParts::Button;
using FormParts::Label;
using FormParts::Guarded;

}  // namespace

LocusForm::LocusForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle("Locus");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    logic_.Form_Load();
    auto* layout = new QVBoxLayout(this);
    TimeRow(layout);
    PlayerRow(layout);
    ObjectsRow(layout);
    OkCancelRow(layout);
    ShowList();
}

void LocusForm::TimeRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addWidget(Label(this, "Label4", "Time Control:  From"));
    row->addWidget(FormParts::Text(this, "Text4", logic_.Text4), 1);
    row->addWidget(Label(this, "Label6", "To"));
    row->addWidget(FormParts::Text(this, "Text5", logic_.Text5), 1);
    row->addWidget(Label(this, "Label7", "(0~1)"));
    layout->addLayout(row);
}

void LocusForm::PlayerRow(QVBoxLayout* layout) {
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

void LocusForm::ObjectsRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    auto* bind = Button(this, "Command2", "Bind");
    connect(bind, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_.Command2_Click();
            ShowList();
            return true;
        });
    });
    row->addWidget(Label(this, "Label9", "Objects"));
    row->addWidget(list_, 1);
    row->addWidget(bind, 0, Qt::AlignTop);
    layout->addLayout(row);
}

void LocusForm::OkCancelRow(QVBoxLayout* layout) {
    auto* ok = Button(this, "Command3", "OK");
    ok->setDefault(true);
    auto* cancel = Button(this, "Command4", "Cancel");
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &LocusForm::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}

void LocusForm::ShowList() {
    list_->clear();
    for (const std::string& id : logic_.List1) list_->addItem(QString::fromStdString(id));
}

void LocusForm::PlayerPicked(const std::string& id) {
    logic_.Text6 = id;
    player_->setText(QString::fromStdString(id));
}

void LocusForm::Ok() {
    if (Guarded([this] { return logic_.Command3_Click(); })) accept();
}

void LocusForm::reject() {
    logic_.Command4_Click();
    QDialog::reject();
}
