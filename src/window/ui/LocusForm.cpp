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
    row->addWidget(Label(this, "timeFromLabel", "Time Control:  From"));
    row->addWidget(FormParts::Text(this, "timeFrom", logic_.timeFrom), 1);
    row->addWidget(Label(this, "timeToLabel", "To"));
    row->addWidget(FormParts::Text(this, "timeTo", logic_.timeTo), 1);
    row->addWidget(Label(this, "timeHint", "(0~1)"));
    layout->addLayout(row);
}

void LocusForm::PlayerRow(QVBoxLayout* layout) {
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

void LocusForm::ObjectsRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("objects");
    auto* bind = Button(this, "bindObjects", "Bind");
    connect(bind, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            logic_.BindObjects();
            ShowList();
            return true;
        });
    });
    row->addWidget(Label(this, "objectsLabel", "Objects"));
    row->addWidget(list_, 1);
    row->addWidget(bind, 0, Qt::AlignTop);
    layout->addLayout(row);
}

void LocusForm::OkCancelRow(QVBoxLayout* layout) {
    auto* ok = Button(this, "ok", "OK");
    ok->setDefault(true);
    auto* cancel = Button(this, "cancel", "Cancel");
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
    for (const std::string& id : logic_.objects) list_->addItem(QString::fromStdString(id));
}

void LocusForm::PlayerPicked(const std::string& id) {
    logic_.player = id;
    player_->setText(QString::fromStdString(id));
}

void LocusForm::Ok() {
    if (Guarded([this] { return logic_.Ok(); })) accept();
}

void LocusForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
