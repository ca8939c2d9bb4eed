// The 2D axis dialog's widgets: the background style pictures are small gradients painted here.
#include "scene/ui/AxisForm2D.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"
#include "scene/AxisStyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace FormParts;

namespace {

// Style 1 is a flat green; the others run from green to white in the directions the canvas's
// background takes.
QIcon StylePicture(int index) {
    QPixmap picture(29, 29);
    QPainter painter(&picture);
    float dx = 0, dy = 0;
    // index counts from 0 and the styles from 1. A false result means there is no direction to run
    // along, so the picture is filled flat.
    if (!AxisStyle::BackgroundDirection(index + 1, dx, dy)) {
        painter.fillRect(picture.rect(), QColor(0, 255, 0));
    } else {
        // The picture's y runs down; the ends are its corners furthest along the direction.
        const double reach = 14.5 * (std::abs(dx) + std::abs(dy));
        // For direction (1, 0) reach is 14.5 and the run goes from (0, 14.5) to (29, 14.5). For
        // (0.7071, 0.7071) reach is about 20.5, and the run goes from the bottom left corner (0,
        // 29) to the top right (29, 0).
        const QPointF centre(14.5, 14.5), along(reach * dx, -reach * dy);
        QLinearGradient gradient(centre - along, centre + along);
        gradient.setColorAt(0, QColor(0, 255, 0));
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(picture.rect(), gradient);
    }
    return QIcon(picture);
}


}  // namespace

// Builds five tabs whose widgets start from the values in logic_. Edits stay in the widgets until
// the OK handler at the end copies them back and calls logic_.Ok; the background style is
// different, going into logic_ at each click.
AxisForm2D::AxisForm2D(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Axis Properties"));
    // Must come before any widget is made, since the calls below read their starting values from
    // logic_.
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");

    // Made without a parent, because addTab hands the page to the tab widget, which then owns it.
    auto* general = new QWidget;
    auto* showAxis = Check(general, "showAxis", "Show Axis", logic_.ShowAxis);
    auto* usePi = Check(general, "usePi", "Use π To Label Ticks", logic_.UsePi);
    auto* scales = new QGroupBox(QStringLiteral("Scales"), general);
    scales->setObjectName("scales");
    auto* scaleGroup = new QButtonGroup(scales);
    auto* scaleLayout = new QGridLayout(scales);
    const char* scaleNames[] = {"square", "equal", "custom"};
    const char* scaleCaptions[] = {"Square", "Equal", "Custom"};
    // k is both the ScaleType value and the button id, so the handlers can use the id as it is;
    // names, captions and columns count from 0.
    for (int k = 1; k <= 3; ++k) {
        auto* option = Option(scales, scaleNames[k - 1], scaleCaptions[k - 1], logic_.ScaleType == k);
        scaleGroup->addButton(option, k);
        scaleLayout->addWidget(option, 0, k - 1);
    }
    auto* ratioLabel = new QLabel(QStringLiteral("X:Y="), scales);
    auto* ratioX = Text(scales, "ratioX", logic_.RatioX);
    auto* colon = new QLabel(QStringLiteral(":"), scales);
    auto* ratioY = Text(scales, "ratioY", logic_.RatioY);
    auto* ratioRow = new QHBoxLayout;
    // The list type is spelled out because labels and text boxes are different pointer types, from
    // which a bare braced list could not deduce one.
    for (QWidget* part : std::initializer_list<QWidget*>{ratioLabel, ratioX, colon, ratioY}) ratioRow->addWidget(part);
    scaleLayout->addLayout(ratioRow, 1, 0, 1, 3);
    // Captures the pointers by value: the lambda is called after the constructor has returned,
    // when references to its locals would dangle.
    auto enableRatios = [=](bool on) {
        for (QWidget* part : std::initializer_list<QWidget*>{ratioLabel, ratioX, colon, ratioY}) part->setEnabled(on);
    };
    // Checking an option in code sends no idClicked, so the starting state is set by hand.
    enableRatios(logic_.RatiosEnabled());
    // Id 3 is Custom; a click on either other scale greys the ratio row out.
    connect(scaleGroup, &QButtonGroup::idClicked, this, [=](int id) { enableRatios(id == 3); });
    auto* legend = Check(general, "showLegend", "Show Legend", logic_.ShowLegend);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(showAxis);
    generalLayout->addWidget(usePi);
    generalLayout->addWidget(scales);
    generalLayout->addWidget(legend);
    tabs->addTab(general, QStringLiteral("General"));

    auto* axisTab = new QWidget;
    auto* axisColour = new ColourSwatch(logic_.Colour[0], axisTab, "axisColour");
    auto* width = EditableList(axisTab, "axisWidth", {"1", "2", "3", "4", "5"}, logic_.AxisWidth);
    auto* secondaryTicks = Check(axisTab, "showSecondaryTicks", "Show Secondary Ticks", logic_.ShowSecondaryTicks);
    auto* axisLayout = new QFormLayout(axisTab);
    axisLayout->addRow(QStringLiteral("Color"), axisColour);
    axisLayout->addRow(QStringLiteral("Width"), width);
    axisLayout->addRow(secondaryTicks);
    tabs->addTab(axisTab, QStringLiteral("Axis"));

    auto* gridTab = new QWidget;
    auto* primary = Check(gridTab, "showPrimaryGrid", "Show Primary Grid", logic_.ShowPrimaryGrid);
    auto* primaryColour = new ColourSwatch(logic_.Colour[1], gridTab, "primaryGridColour");
    auto* secondary = Check(gridTab, "showSecondaryGrid", "Show Secondary Grid", logic_.ShowSecondaryGrid);
    auto* secondaryColour = new ColourSwatch(logic_.Colour[2], gridTab, "secondaryGridColour");
    auto* gridLayout = new QFormLayout(gridTab);
    gridLayout->addRow(primary);
    gridLayout->addRow(QStringLiteral("Color"), primaryColour);
    gridLayout->addRow(secondary);
    gridLayout->addRow(QStringLiteral("Color"), secondaryColour);
    tabs->addTab(gridTab, QStringLiteral("Grid"));

    auto* backTab = new QWidget;
    auto* background = Check(backTab, "showBackground", "Show Background", logic_.ShowBackground);
    auto* firstBackColour = new ColourSwatch(logic_.Colour[3], backTab, "firstBackColour");
    auto* secondBackColour = new ColourSwatch(logic_.Colour[4], backTab, "secondBackColour");
    auto* styles = new QGroupBox(QStringLiteral("Select A Style"), backTab);
    styles->setObjectName("styles");
    // A button group is exclusive by default, so these checkable tool buttons behave like radio
    // buttons.
    auto* styleGroup = new QButtonGroup(styles);
    auto* styleLayout = new QGridLayout(styles);
    for (int i = 0; i < Axis2DDialog::kStyles; ++i) {
        auto* picture = new QToolButton(styles);
        picture->setObjectName(QStringLiteral("style%1").arg(i + 1));
        picture->setIcon(StylePicture(i));
        picture->setIconSize(QSize(29, 29));
        picture->setCheckable(true);
        // FramedStyle is compared with the index from 0, whereas SelStyle holds index + 1. A value
        // that matches no index leaves every picture unchecked.
        picture->setChecked(i == logic_.FramedStyle());
        styleGroup->addButton(picture, i);
        // Seven pictures to a row: i = 9 lands in row 1, column 2.
        styleLayout->addWidget(picture, i / 7, i % 7);
    }
    // Stored at once and not read back by the OK handler, so without a click SelStyle keeps the
    // value it had.
    connect(styleGroup, &QButtonGroup::idClicked, this, [this](int index) { logic_.SelStyle = index + 1; });
    auto* shadow = Check(backTab, "showShadow", "Show Shadow", logic_.ShowShadow);
    auto* backLayout = new QFormLayout(backTab);
    backLayout->addRow(background);
    backLayout->addRow(QStringLiteral("1st Color/ Single Color"), firstBackColour);
    backLayout->addRow(QStringLiteral("2nd Color"), secondBackColour);
    backLayout->addRow(styles);
    backLayout->addRow(shadow);
    tabs->addTab(backTab, QStringLiteral("Background"));

    auto* fontsTab = new QWidget;
    auto* betterFonts = Check(fontsTab, "betterFonts", "Better Fonts", logic_.BetterFonts);
    (new QVBoxLayout(fontsTab))->addWidget(betterFonts);
    tabs->addTab(fontsTab, QStringLiteral("Fonts"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    // Everything is copied into logic_ before Ok is called on it, and Ok's result is passed back
    // to OkCancel. The widgets are captured as pointers by value, since the handler outlives this
    // constructor; this is captured to reach logic_.
    layout->addLayout(OkCancel(this, [=, this] {
        // checkedId is -1 when no option is checked, as after loading a ScaleType outside 1 to 3;
        // 1, Square, is stored then.
        logic_.ScaleType = scaleGroup->checkedId() > 0 ? scaleGroup->checkedId() : 1;
        logic_.RatioX = Std(ratioX->text());
        logic_.RatioY = Std(ratioY->text());
        logic_.ShowAxis = showAxis->isChecked();
        logic_.ShowPrimaryGrid = primary->isChecked();
        logic_.ShowSecondaryGrid = secondary->isChecked();
        logic_.ShowBackground = background->isChecked();
        logic_.ShowSecondaryTicks = secondaryTicks->isChecked();
        logic_.UsePi = usePi->isChecked();
        logic_.ShowShadow = shadow->isChecked();
        logic_.BetterFonts = betterFonts->isChecked();
        logic_.ShowLegend = legend->isChecked();
        // Passed on as text, because the list is editable and may hold something other than the
        // widths offered.
        logic_.AxisWidth = Std(width->currentText());
        // The order must match the indices the swatches were made from: 0 axis, 1 primary grid, 2
        // secondary grid, 3 and 4 the background colours. Swapping two here would exchange their
        // colours on OK.
        logic_.Colour = {axisColour->Colour(), primaryColour->Colour(), secondaryColour->Colour(),
                         firstBackColour->Colour(), secondBackColour->Colour()};
        return logic_.Ok();
    }));
}

// Qt also sends Escape and the window's close button here, so Cancel runs for those too. It runs
// before the base call, which hides the dialog and emits rejected, so that whoever listens finds
// logic_ already cancelled.
void AxisForm2D::reject() {
    logic_.Cancel();
    QDialog::reject();
}
