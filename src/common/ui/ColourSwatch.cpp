// The dialogs' colour swatch.
#include "common/ui/ColourSwatch.h"

#include "common/UserInterface.h"

#include <QColor>

// Keeps a &HBBGGRR number and paints the button with it. A click hands the dialog a copy, so only
// a confirmed choice reaches SetColour, which changes the stored number and the style sheet
// together.
ColourSwatch::ColourSwatch(int32_t colour, QWidget* parent, const char* objectName) : QPushButton(parent) {
    if (objectName) setObjectName(objectName);
    setFixedSize(41, 17);
    SetColour(colour);
    connect(this, &QPushButton::clicked, this, [this] {
        int32_t chosen = colour_;
        if (Ui().ChooseColor(chosen)) SetColour(chosen);
    });
}

void ColourSwatch::SetColour(int32_t colour) {
    colour_ = colour;
    const auto bits = static_cast<uint32_t>(colour);
    // Red is the low byte: &H0000FF gives (255, 0, 0), shown as #ff0000.
    const QColor shown(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(shown.name()));
}
