// The 2D axis dialog's widgets: the background style pictures are small gradients painted here.
#include "scene/ui/AxisForm2D.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"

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

using namespace FormParts;

namespace {

// Style 1 is a flat green; the others run from green to white in eighteen directions.
QIcon StylePicture(int index) {
    QPixmap picture(29, 29);
    QPainter painter(&picture);
    if (index == 0) {
        painter.fillRect(picture.rect(), QColor(0, 255, 0));
    } else {
        const double angle = (index - 1) * 2 * 3.14159265 / 18;
        const QPointF centre(14.5, 14.5), reach(14.5 * std::cos(angle), 14.5 * std::sin(angle));
        QLinearGradient gradient(centre - reach, centre + reach);
        gradient.setColorAt(0, QColor(0, 255, 0));
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(picture.rect(), gradient);
    }
    return QIcon(picture);
}


}  // namespace

AxisForm2D::AxisForm2D(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Axis Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");

    auto* general = new QWidget;
    auto* showAxis = Check(general, "Check1", "Show Axis", logic_.Check1);
    auto* usePi = Check(general, "Check6", "Use π To Label Ticks", logic_.Check6);
    auto* scales = new QGroupBox(QStringLiteral("Scales"), general);
    scales->setObjectName("Frame2");
    auto* scaleGroup = new QButtonGroup(scales);
    auto* scaleLayout = new QGridLayout(scales);
    const char* scaleNames[] = {"Option1", "Option2", "Option3"};
    const char* scaleCaptions[] = {"Square", "Equal", "Custom"};
    for (int k = 1; k <= 3; ++k) {
        auto* option = Option(scales, scaleNames[k - 1], scaleCaptions[k - 1], logic_.ScaleType == k);
        scaleGroup->addButton(option, k);
        scaleLayout->addWidget(option, 0, k - 1);
    }
    auto* ratioLabel = new QLabel(QStringLiteral("X:Y="), scales);
    auto* ratioX = Text(scales, "Text1", logic_.Text1);
    auto* colon = new QLabel(QStringLiteral(":"), scales);
    auto* ratioY = Text(scales, "Text2", logic_.Text2);
    auto* ratioRow = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{ratioLabel, ratioX, colon, ratioY}) ratioRow->addWidget(part);
    scaleLayout->addLayout(ratioRow, 1, 0, 1, 3);
    auto enableRatios = [=](bool on) {
        for (QWidget* part : std::initializer_list<QWidget*>{ratioLabel, ratioX, colon, ratioY}) part->setEnabled(on);
    };
    enableRatios(logic_.RatiosEnabled());
    connect(scaleGroup, &QButtonGroup::idClicked, this, [=](int id) { enableRatios(id == 3); });
    auto* legend = Check(general, "Check9", "Show Legend", logic_.Check9);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(showAxis);
    generalLayout->addWidget(usePi);
    generalLayout->addWidget(scales);
    generalLayout->addWidget(legend);
    tabs->addTab(general, QStringLiteral("General"));

    auto* axisTab = new QWidget;
    auto* axisColour = new ColourSwatch(logic_.Colour[0], axisTab, "Picture1");
    auto* width = EditableList(axisTab, "Combo1", {"1", "2", "3", "4", "5"}, logic_.Combo1Text);
    auto* secondaryTicks = Check(axisTab, "Check5", "Show Secondary Ticks", logic_.Check5);
    auto* axisLayout = new QFormLayout(axisTab);
    axisLayout->addRow(QStringLiteral("Color"), axisColour);
    axisLayout->addRow(QStringLiteral("Width"), width);
    axisLayout->addRow(secondaryTicks);
    tabs->addTab(axisTab, QStringLiteral("Axis"));

    auto* gridTab = new QWidget;
    auto* primary = Check(gridTab, "Check2", "Show Primary Grid", logic_.Check2);
    auto* primaryColour = new ColourSwatch(logic_.Colour[1], gridTab, "Picture2");
    auto* secondary = Check(gridTab, "Check3", "Show Secondary Grid", logic_.Check3);
    auto* secondaryColour = new ColourSwatch(logic_.Colour[2], gridTab, "Picture3");
    auto* gridLayout = new QFormLayout(gridTab);
    gridLayout->addRow(primary);
    gridLayout->addRow(QStringLiteral("Color"), primaryColour);
    gridLayout->addRow(secondary);
    gridLayout->addRow(QStringLiteral("Color"), secondaryColour);
    tabs->addTab(gridTab, QStringLiteral("Grid"));

    auto* backTab = new QWidget;
    auto* background = Check(backTab, "Check4", "Show Background", logic_.Check4);
    auto* backColour = new ColourSwatch(logic_.Colour[3], backTab, "Picture4");
    auto* backColour2 = new ColourSwatch(logic_.Colour[4], backTab, "Picture5");
    auto* styles = new QGroupBox(QStringLiteral("Select A Style"), backTab);
    styles->setObjectName("Frame1");
    auto* styleGroup = new QButtonGroup(styles);
    auto* styleLayout = new QGridLayout(styles);
    for (int i = 0; i < Axis2DDialog::kStyles; ++i) {
        auto* picture = new QToolButton(styles);
        picture->setObjectName(QStringLiteral("Image1_%1").arg(i));
        picture->setIcon(StylePicture(i));
        picture->setIconSize(QSize(29, 29));
        picture->setCheckable(true);
        picture->setChecked(i == logic_.FramedStyle());
        styleGroup->addButton(picture, i);
        styleLayout->addWidget(picture, i / 7, i % 7);
    }
    connect(styleGroup, &QButtonGroup::idClicked, this, [this](int index) { logic_.SelStyle = index + 1; });
    auto* shadow = Check(backTab, "Check7", "Show Shadow", logic_.Check7);
    auto* backLayout = new QFormLayout(backTab);
    backLayout->addRow(background);
    backLayout->addRow(QStringLiteral("1st Color/ Single Color"), backColour);
    backLayout->addRow(QStringLiteral("2nd Color"), backColour2);
    backLayout->addRow(styles);
    backLayout->addRow(shadow);
    tabs->addTab(backTab, QStringLiteral("Background"));

    auto* fontsTab = new QWidget;
    auto* betterFonts = Check(fontsTab, "Check8", "Better Fonts", logic_.Check8);
    (new QVBoxLayout(fontsTab))->addWidget(betterFonts);
    tabs->addTab(fontsTab, QStringLiteral("Fonts"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.ScaleType = scaleGroup->checkedId() > 0 ? scaleGroup->checkedId() : 1;
        logic_.Text1 = Std(ratioX->text());
        logic_.Text2 = Std(ratioY->text());
        logic_.Check1 = showAxis->isChecked();
        logic_.Check2 = primary->isChecked();
        logic_.Check3 = secondary->isChecked();
        logic_.Check4 = background->isChecked();
        logic_.Check5 = secondaryTicks->isChecked();
        logic_.Check6 = usePi->isChecked();
        logic_.Check7 = shadow->isChecked();
        logic_.Check8 = betterFonts->isChecked();
        logic_.Check9 = legend->isChecked();
        logic_.Combo1Text = Std(width->currentText());
        logic_.Colour = {axisColour->Colour(), primaryColour->Colour(), secondaryColour->Colour(),
                         backColour->Colour(), backColour2->Colour()};
        return logic_.Command1_Click();
    }));
}

void AxisForm2D::reject() {
    logic_.Command2_Click();
    QDialog::reject();
}
