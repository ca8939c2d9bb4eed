// The Locus form's rows, filled from the logic; OK hands the player box and the list back to it.
#include "window/ui/LocusForm.h"

#include "common/AppTitle.h"
#include "common/ui/DialogRows.h"
#include "document/DocumentContainer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>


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
    DialogRows::TimeRow(this, layout, "Time Control:  From", logic_.timeFrom, logic_.timeTo);
}

void LocusForm::PlayerRow(QVBoxLayout* layout) {
    player_ = DialogRows::PlayerRow(this, layout, logic_.player, [this] {
        logic_.CreatePlayer();
        return logic_.player;
    });
}

void LocusForm::ObjectsRow(QVBoxLayout* layout) {
    list_ = DialogRows::ObjectsRow(this, layout, "bindObjects", "Bind", [this] {
        logic_.BindObjects();
        ShowList();
    });
}

void LocusForm::OkCancelRow(QVBoxLayout* layout) {
    DialogRows::OkCancelRow(this, layout, [this] { return logic_.Ok(); });
}

void LocusForm::ShowList() { DialogRows::ShowIDs(list_, logic_.objects); }

void LocusForm::PlayerPicked(const std::string& id) {
    logic_.player = id;
    player_->setText(QString::fromStdString(id));
}

void LocusForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
