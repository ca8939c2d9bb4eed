// The style dialogs' widgets over their logic.
#include "window/ui/StyleForm.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"
#include "document/DialogFields.h"
#include "window/LineStyleDialog.h"
#include "window/PointStyleDialog.h"
#include "window/SurfaceStyleDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

using namespace FormParts;

namespace {

const char* Caption(StyleForm::Kind kind) {
    switch (kind) {
    case StyleForm::Kind::Point: return "Point Properties";
    case StyleForm::Kind::Line: return "Line Properties";
    default: return "Region Properties";
    }
}

}  // namespace

StyleForm::StyleForm(Kind kind, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(Caption(kind)));
    auto* fields = new QFormLayout;
    auto* swatch = new ColourSwatch(0, this);
    swatch->setObjectName("colour");
    fields->addRow(QStringLiteral("Color"), swatch);
    QComboBox* first = nullptr;
    QComboBox* second = nullptr;
    switch (kind) {
    case Kind::Point:
        first = List(this, "symbol", DialogFields::Symbols(), PointStyleDialog().SymbolIndex);
        second = List(this, "size", DialogFields::Sizes(), PointStyleDialog().SizeIndex);
        fields->addRow(QStringLiteral("Symbol"), first);
        fields->addRow(QStringLiteral("Size"), second);
        break;
    case Kind::Line:
        first = List(this, "style", DialogFields::LineStyles(), LineStyleDialog().StyleIndex);
        second = List(this, "width", DialogFields::Sizes(), LineStyleDialog().WidthIndex);
        fields->addRow(QStringLiteral("Style"), first);
        fields->addRow(QStringLiteral("Width"), second);
        break;
    case Kind::Region:
        first = List(this, "alpha", DialogFields::Opacities(), SurfaceStyleDialog().AlphaIndex);
        fields->addRow(QStringLiteral("Alpha"), first);
        break;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(OkCancel(this, [=] {
        const int32_t colour = swatch->Colour();
        switch (kind) {
        case Kind::Point:
            PointStyleDialog{colour, first->currentIndex(), second->currentIndex()}.Ok();
            break;
        case Kind::Line: LineStyleDialog{colour, first->currentIndex(), second->currentIndex()}.Ok(); break;
        case Kind::Region: SurfaceStyleDialog{colour, first->currentIndex()}.Ok(); break;
        }
        return true;
    }));
}
