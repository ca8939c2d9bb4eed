// The Text dialog's widgets, made for each showing and bound to the dialog's logic.
#include "tools/ui/TextForm.h"

#include "common/ui/ColourSwatch.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

bool TextForm::Show(TextDialog& dialog) {
    QDialog form(parent_);
    form.setWindowTitle(QStringLiteral("Text"));
    auto* sizes = new QComboBox(&form);
    for (const auto& entry : dialog.Combo1) sizes->addItem(QString::fromStdString(entry));
    sizes->setCurrentIndex(dialog.Combo1Index);
    sizes->setObjectName(QStringLiteral("Combo1"));
    auto* swatch = new ColourSwatch(dialog.SwatchColour, &form, "Picture1");
    auto* content = new QPlainTextEdit(QString::fromStdString(dialog.Text1), &form);
    content->setObjectName(QStringLiteral("Text1"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &form);
    cancel->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(&form);
    grid->addWidget(new QLabel(QStringLiteral("Font Size"), &form), 0, 0);
    grid->addWidget(sizes, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Font Color"), &form), 0, 2);
    grid->addWidget(swatch, 0, 3);
    grid->addWidget(content, 1, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 4);

    QObject::connect(ok, &QPushButton::clicked, &form, [&] {
        dialog.SwatchColour = swatch->Colour();
        dialog.Text1 = content->toPlainText().toStdString();
        dialog.Combo1Index = sizes->currentIndex();
        if (dialog.Command1_Click()) form.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &form, [&] { form.reject(); });
    // Typing goes into the content: the size list comes first in the tab order but is not where the
    // user starts.
    content->setFocus();
    if (form.exec() == QDialog::Accepted) return true;
    dialog.Command2_Click();
    return false;
}
