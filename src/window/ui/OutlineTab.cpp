// The shared colour, style and width tab.
#include "window/ui/OutlineTab.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"
#include "document/DialogFields.h"

#include <QComboBox>
#include <QFormLayout>

OutlineTab::OutlineTab(int32_t colour, int32_t styleIndex, const std::string& width) {
    swatch_ = new ColourSwatch(colour, this);
    swatch_->setObjectName("colour");
    style_ = FormParts::List(this, "style", DialogFields::LineStyles(), styleIndex);
    width_ = FormParts::EditableList(this, "width", DialogFields::Sizes(), width);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Color"), swatch_);
    layout->addRow(QStringLiteral("Style"), style_);
    layout->addRow(QStringLiteral("Width"), width_);
}

int32_t OutlineTab::Colour() const { return swatch_->Colour(); }
int32_t OutlineTab::StyleIndex() const { return style_->currentIndex(); }
std::string OutlineTab::Width() const { return FormParts::Std(width_->currentText()); }
