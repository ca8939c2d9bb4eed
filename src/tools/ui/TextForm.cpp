// The Text dialog's widgets, made for each showing and bound to the dialog's logic.
#include "tools/ui/TextForm.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

bool TextForm::Show(TextDialog& dialog) {
    QDialog form(parent_);
    form.setWindowTitle(QStringLiteral("Text"));
    auto* sizes = new QComboBox(&form);
    for (const auto& entry : dialog.FontSizes) sizes->addItem(QString::fromStdString(entry));
    sizes->setCurrentIndex(dialog.FontSizeIndex);
    sizes->setObjectName(QStringLiteral("fontSize"));
    auto* swatch = new ColourSwatch(dialog.SwatchColour, &form, "fontColour");
    auto* content = new QPlainTextEdit(QString::fromStdString(dialog.Content), &form);
    content->setObjectName(QStringLiteral("content"));

    auto* grid = new QGridLayout(&form);
    grid->addWidget(new QLabel(QStringLiteral("Font Size"), &form), 0, 0);
    grid->addWidget(sizes, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Font Color"), &form), 0, 2);
    grid->addWidget(swatch, 0, 3);
    grid->addWidget(content, 1, 0, 1, 4);
    grid->addLayout(FormParts::OkCancel(&form, [&] {
                        dialog.SwatchColour = swatch->Colour();
                        dialog.Content = content->toPlainText().toStdString();
                        dialog.FontSizeIndex = sizes->currentIndex();
                        return dialog.Ok();
                    }),
                    2, 0, 1, 4);
    // Typing goes into the content: the size list comes first in the tab order but is not where the
    // user starts.
    content->setFocus();
    if (form.exec() == QDialog::Accepted) return true;
    dialog.Cancel();
    return false;
}
