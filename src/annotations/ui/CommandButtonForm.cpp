// The "Command Button" window.
#include "annotations/ui/CommandButtonForm.h"

#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CommandButtonForm::CommandButtonForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Command Button"));
    logic_.Form_Load();
    caption_ = FormParts::Text(this, "caption", logic_.caption);
    all_ = new QListWidget(this);
    all_->setObjectName(QStringLiteral("allCommands"));
    for (const std::string& name : logic_.allCommands) all_->addItem(QString::fromStdString(name));
    chosen_ = new QListWidget(this);
    chosen_->setObjectName(QStringLiteral("chosenCommands"));
    move_ = new QPushButton(this);
    move_->setObjectName(QStringLiteral("move"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Caption"), this), 0, 0);
    grid->addWidget(caption_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Select Commands"), this), 1, 0, 1, 3);
    grid->addWidget(all_, 2, 0);
    grid->addWidget(move_, 2, 1, Qt::AlignVCenter);
    grid->addWidget(chosen_, 2, 2);
    grid->addLayout(FormParts::OkCancel(this, [this] {
                        logic_.caption = FormParts::Std(caption_->text());
                        return logic_.Ok();
                    }),
                    3, 0, 1, 3);
    Show();

    // The move button's direction follows the user's clicks only: a list's current row also changes
    // when it takes the focus or the window is activated, which must not turn it. A click on the row
    // already chosen still says which list was clicked last.
    connect(all_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        logic_.SelectInAll(all_->row(item));
        Show();
    });
    connect(chosen_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        logic_.SelectInChosen(chosen_->row(item));
        Show();
    });
    connect(move_, &QPushButton::clicked, this, [this] {
        logic_.Move();
        Show();
    });
}

void CommandButtonForm::Show() {
    chosen_->clear();
    for (const std::string& name : logic_.chosenCommands) chosen_->addItem(QString::fromStdString(name));
    chosen_->setCurrentRow(logic_.chosenIndex);
    all_->setCurrentRow(logic_.allIndex);
    move_->setText(QString::fromStdString(logic_.moveCaption));
}

void CommandButtonForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}
