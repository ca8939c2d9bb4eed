// Builders of the rows the animation, locus, parameter and transformation forms share.
#include "common/ui/DialogRows.h"

#include "common/ui/FormParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace DialogRows {

using FormParts::Button;
using FormParts::Guarded;
using FormParts::Label;

// Builds form rows from the FormParts controls and appends each to the layout the form passes in.
// The returned pointers are how a form reads or fills its controls later; the widgets themselves
// belong to the parent. The row buttons run the form's callbacks inside Guarded, so an exception
// ends in a message box and not in Qt's event loop.
TimeBoxes TimeRow(QWidget* parent, QBoxLayout* layout, const char* fromCaption, const std::string& from,
                  const std::string& to) {
    const TimeBoxes boxes{FormParts::Text(parent, "timeFrom", from), FormParts::Text(parent, "timeTo", to)};
    auto* row = new QHBoxLayout;
    row->addWidget(Label(parent, "timeFromLabel", fromCaption));
    row->addWidget(boxes.from, 1);
    row->addWidget(Label(parent, "timeToLabel", "To"));
    row->addWidget(boxes.to, 1);
    row->addWidget(Label(parent, "timeHint", "(0~1)"));
    layout->addLayout(row);
    return boxes;
}

QLineEdit* PlayerRow(QWidget* parent, QBoxLayout* layout, const std::string& player,
                     std::function<std::string()> create) {
    auto* box = FormParts::Text(parent, "player", player);
    box->setReadOnly(true);
    auto* button = Button(parent, "createPlayer", "Create");
    // The parent is the connection's context, so the callback is dropped with the form. The box is
    // captured as a plain pointer, which holds because the same parent owns it.
    QObject::connect(button, &QPushButton::clicked, parent, [box, create = std::move(create)] {
        Guarded([&] {
            // create finishes before setText starts, so a throw leaves the old ID in the box.
            box->setText(QString::fromStdString(create()));
            // Guarded wants a bool; its result is not used here, since this button never closes
            // the form.
            return true;
        });
    });
    auto* row = new QHBoxLayout;
    row->addWidget(Label(parent, "playerLabel", "Player"));
    row->addWidget(box, 1);
    row->addWidget(button);
    layout->addLayout(row);
    return box;
}

QListWidget* ObjectsRow(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption,
                        std::function<void()> bind) {
    auto* list = new QListWidget(parent);
    list->setObjectName("objects");
    auto* button = Button(parent, name, caption);
    QObject::connect(button, &QPushButton::clicked, parent, [bind = std::move(bind)] {
        // bind returns nothing, so reaching the end counts as success.
        Guarded([&] {
            bind();
            return true;
        });
    });
    auto* row = new QHBoxLayout;
    row->addWidget(Label(parent, "objectsLabel", "Objects"));
    row->addWidget(list, 1);
    row->addWidget(button, 0, Qt::AlignTop);
    layout->addLayout(row);
    return list;
}

void ShowIDs(QListWidget* list, const std::vector<std::string>& ids) {
    // Clearing first makes the list a full replacement: calling again does not pile up rows, and
    // an empty ids leaves it empty.
    list->clear();
    for (const std::string& id : ids) list->addItem(QString::fromStdString(id));
}

void OkCancelRow(QDialog* dialog, QBoxLayout* layout, std::function<bool()> ok) {
    layout->addLayout(FormParts::OkCancel(dialog, std::move(ok)));
}

}  // namespace DialogRows
