// Builders of the dialog forms' controls.
#include "common/ui/FormParts.h"

#include "common/AppTitle.h"
#include "document/DocumentContainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace FormParts {

QLineEdit* Text(QWidget* parent, const char* name, const std::string& text) {
    auto* box = new QLineEdit(QString::fromStdString(text), parent);
    box->setObjectName(name);
    return box;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& entries, int index) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const auto& entry : entries) list->addItem(QString::fromStdString(entry));
    list->setCurrentIndex(index);
    return list;
}

QComboBox* EditableList(QWidget* parent, const char* name, const std::vector<std::string>& entries,
                        const std::string& text) {
    auto* list = List(parent, name, entries, -1);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCurrentText(QString::fromStdString(text));
    return list;
}

QHBoxLayout* OkCancel(QDialog* dialog, std::function<bool()> ok) {
    auto* okButton = new QPushButton(QStringLiteral("OK"), dialog);
    okButton->setObjectName("Command1");
    okButton->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName("Command2");
    QObject::connect(okButton, &QPushButton::clicked, dialog, [dialog, ok = std::move(ok)] {
        bool closes = false;
        try {
            closes = ok();
        } catch (const std::exception& error) {
            // Last resort: the user is told and the dialog stays open.
            Doc().Ui().MsgBox(error.what(), UserInterface::Critical, AppTitle::kText);
            return;
        }
        if (closes) dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancel);
    return row;
}

std::string Std(const QString& text) { return text.toStdString(); }

}  // namespace FormParts
