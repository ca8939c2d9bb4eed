// The colouring animation form's swatches, which ask the dialog's logic for a colour.
#include "window/ui/ColoringForm.h"

#include "common/ui/ColourSwatch.h"
#include "window/ColoringDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds the colouring form: ColoringLogic makes and loads the logic before the base class takes
// ownership, and the constructor then puts two swatches above the shared rows. A click on a swatch
// runs one of the logic's choose methods, which leaves its result in the logic's own colour field,
// and the swatch repaints from that field. The colours therefore need no copying at OK, and
// readOwn_ stays empty.
std::unique_ptr<AnimationDialog> ColoringLogic() {
    auto logic = std::make_unique<ColoringDialog>();
    logic->Form_Load();
    return logic;
}

// A swatch whose click runs choose and then shows the colour it left.
ColourSwatch* Swatch(QWidget* parent, const char* name, const int32_t& colour, void (ColoringDialog::*choose)(),
                     ColoringDialog& logic) {
    auto* swatch = new ColourSwatch(colour, parent, name);
    // Drops whatever is connected to the swatch's click so far, so that only choose answers it.
    // Must stay before the connect below, which it would otherwise undo.
    QObject::disconnect(swatch, &QPushButton::clicked, nullptr, nullptr);
    // The colour is captured by reference to see the value choose leaves; this relies on the form
    // owning the logic and the swatch alike.
    QObject::connect(swatch, &QPushButton::clicked, parent, [swatch, choose, &logic, &colour] {
        (logic.*choose)();
        swatch->SetColour(colour);
    });
    return swatch;
}

}  // namespace

ColoringForm::ColoringForm(QWidget* parent) : AnimationForm(ColoringLogic(), "Coloring Animation", parent) {
    auto& logic = static_cast<ColoringDialog&>(Logic());
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(NamedLabel(this, "fromCaption", "Color From"));
    row->addWidget(Swatch(this, "fromColour", logic.FromColour, &ColoringDialog::ChooseFromColour, logic));
    row->addWidget(NamedLabel(this, "toCaption", "To"));
    row->addWidget(Swatch(this, "toColour", logic.ToColour, &ColoringDialog::ChooseToColour, logic));
    row->addStretch();
    layout->addLayout(row);
    TimeRow(layout);
    PlayerRow(layout);
    ObjectsRow(layout);
    OkCancelRow(layout);
    ShowList();
}
