// The 3D axis dialog's widgets.
#include "scene/ui/AxisForm3D.h"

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
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

using namespace FormParts;

// Fills the widgets from the dialog logic's fields and copies them back into those fields on OK.
// The constructor loads logic_ before it makes any widget, since each one takes its starting value
// from there. The widget pointers are locals, so the OK handler captures them by value and uses
// them after the constructor has returned. Until OK, edits live only in the widgets, and the
// connected lambdas change nothing but which parts are enabled. OK ends in logic_.Ok(), whose
// result is handed to OkCancel, while reject() tells the logic of a cancel.
AxisForm3D::AxisForm3D(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Axis Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");

    auto* general = new QWidget;
    auto* showAxis = Check(general, "showAxis", " Show Axis", logic_.ShowAxis);
    auto* style = new QGroupBox(QStringLiteral("Style"), general);
    // The two options exclude each other because they share the group box as parent. An AxisStyle
    // other than 1 or 2 leaves both unchecked, and OK then stores 1.
    auto* panelStyle = Option(style, "panelStyle", "Panel Style", logic_.AxisStyle == 1);
    auto* lineStyle = Option(style, "lineStyle", "Line Style", logic_.AxisStyle == 2);
    auto* styleLayout = new QHBoxLayout(style);
    styleLayout->addWidget(panelStyle);
    styleLayout->addWidget(lineStyle);
    auto* scales = new QGroupBox(QStringLiteral("Scales"), general);
    // Each option's id in this group is its ScaleType value, 1 to 3, so OK can read the type
    // straight from checkedId().
    auto* scaleGroup = new QButtonGroup(scales);
    auto* scaleLayout = new QGridLayout(scales);
    const char* scaleNames[] = {"square", "equal", "custom"};
    const char* scaleCaptions[] = {"Square", "Equal", "Custom"};
    for (int k = 1; k <= 3; ++k) {
        auto* option = Option(scales, scaleNames[k - 1], scaleCaptions[k - 1], logic_.ScaleType == k);
        scaleGroup->addButton(option, k);
        scaleLayout->addWidget(option, 0, k - 1);
    }
    auto* ratioRow = new QHBoxLayout;
    // Holds the caption, the three boxes and the two colons between them in display order, six
    // widgets in all, so that the whole row is enabled or greyed together.
    std::vector<QWidget*> ratioParts = {new QLabel(QStringLiteral("X:Y:Z="), scales)};
    std::array<QLineEdit*, 3> ratios{};
    const char* ratioNames[] = {"ratioX", "ratioY", "ratioZ"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) ratioParts.push_back(new QLabel(QStringLiteral(":"), scales));
        ratios[i] = Text(scales, ratioNames[i], logic_.Ratio[i]);
        ratioParts.push_back(ratios[i]);
    }
    for (QWidget* part : ratioParts) {
        ratioRow->addWidget(part);
        part->setEnabled(logic_.RatiosEnabled());
    }
    scaleLayout->addLayout(ratioRow, 1, 0, 1, 3);
    // idClicked comes only from a user's click, not from checking an option in code, which is why
    // the loop above sets the first state itself. The lambda holds its own copy of the vector, as
    // the local one ends with the constructor. Id 3 is Custom, the one type whose ratios can be
    // edited here.
    connect(scaleGroup, &QButtonGroup::idClicked, this, [=](int id) {
        for (QWidget* part : ratioParts) part->setEnabled(id == 3);
    });
    auto* legend = Check(general, "showLegend", "Show Legend", logic_.ShowLegend);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(showAxis);
    generalLayout->addWidget(style);
    generalLayout->addWidget(scales);
    generalLayout->addWidget(legend);
    tabs->addTab(general, QStringLiteral("General"));

    auto* panelTab = new QWidget;
    auto* panelLayout = new QVBoxLayout(panelTab);
    const char* panelFrames[] = {"XY Panel", "XZ Panel", "YZ Panel"};
    const char* showNames[] = {"showXYPanel", "showXZPanel", "showYZPanel"};
    const char* panelColourNames[] = {"xyPanelColour", "xzPanelColour", "yzPanelColour"};
    const char* materialNames[] = {"xyMaterial", "xzMaterial", "yzMaterial"};
    std::array<QCheckBox*, 3> panelShown{};
    std::array<ColourSwatch*, 3> panelColours{};
    std::array<QComboBox*, 3> materials{};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(panelFrames[i]), panelTab);
        panelShown[i] = Check(frame, showNames[i], " Show", logic_.PanelShown[i]);
        panelColours[i] = new ColourSwatch(logic_.PanelColour[i], frame, panelColourNames[i]);
        // The list position is the stored value: PanelMaterial selects the entry here and
        // currentIndex() is written back on OK, so reordering Materials() would change what stored
        // numbers mean.
        materials[i] = List(frame, materialNames[i], Axis3DDialog::Materials(), logic_.PanelMaterial[i]);
        auto* colourLabel = new QLabel(QStringLiteral("Color"), frame);
        auto* materialLabel = new QLabel(QStringLiteral("Material"), frame);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(panelShown[i]);
        row->addWidget(colourLabel);
        row->addWidget(panelColours[i]);
        row->addWidget(materialLabel);
        row->addWidget(materials[i]);
        // The Show box is left out of the parts, otherwise a hidden panel could not be switched on
        // again.
        const std::array<QWidget*, 4> parts = {colourLabel, panelColours[i], materialLabel, materials[i]};
        auto enable = [parts](bool on) {
            for (QWidget* part : parts) part->setEnabled(on);
        };
        // toggled fires only on a change, so the loaded state has to be applied once by hand.
        enable(logic_.PanelShown[i]);
        connect(panelShown[i], &QCheckBox::toggled, this, enable);
        panelLayout->addWidget(frame);
    }
    tabs->addTab(panelTab, QStringLiteral("Panel"));

    auto* gridTab = new QWidget;
    auto* gridLayout = new QVBoxLayout(gridTab);
    const char* gridFrames[] = {"XY", "XZ", "YZ"};
    const char* directionCaptions[] = {"X direction", "Y direction", "X direction",
                                       "Z direction", "Y direction", "Z direction"};
    const char* directionNames[] = {"xyGridX", "xyGridY", "xzGridX", "xzGridZ", "yzGridY", "yzGridZ"};
    const char* gridColourNames[] = {"xyGridColour", "xzGridColour", "yzGridColour"};
    std::array<QCheckBox*, 6> directions{};
    std::array<ColourSwatch*, 3> gridColours{};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(gridFrames[i]), gridTab);
        auto* row = new QHBoxLayout(frame);
        // GridShown is one flat array with two directions per panel. For i = 1 the loop takes d =
        // 2 and 3, which are xzGridX and xzGridZ, so the caption and name arrays must keep this
        // order.
        for (int d = 2 * i; d < 2 * i + 2; ++d) {
            directions[d] = Check(frame, directionNames[d], directionCaptions[d], logic_.GridShown[d]);
            row->addWidget(directions[d]);
        }
        gridColours[i] = new ColourSwatch(logic_.GridColour[i], frame, gridColourNames[i]);
        row->addWidget(new QLabel(QStringLiteral("Color"), frame));
        row->addWidget(gridColours[i]);
        gridLayout->addWidget(frame);
    }
    tabs->addTab(gridTab, QStringLiteral("Grid"));

    auto* labelTab = new QWidget;
    auto* labelLayout = new QFormLayout(labelTab);
    auto* titleTab = new QWidget;
    auto* titleLayout = new QFormLayout(titleTab);
    const char* axes[] = {"X", "Y", "Z"};
    const char* intervalNames[] = {"intervalsX", "intervalsY", "intervalsZ"};
    const char* titleNames[] = {"titleX", "titleY", "titleZ"};
    std::array<QLineEdit*, 3> intervals{}, titles{};
    for (int i = 0; i < 3; ++i) {
        // One pass fills a row on both the Label and the Title tab, so index i means the same axis
        // in Intervals and Titles.
        intervals[i] = Text(labelTab, intervalNames[i], logic_.Intervals[i]);
        labelLayout->addRow(QStringLiteral("%1 Axis Intervals").arg(axes[i]), intervals[i]);
        titles[i] = Text(titleTab, titleNames[i], logic_.Titles[i]);
        titleLayout->addRow(QStringLiteral("%1 Axis Title").arg(axes[i]), titles[i]);
    }
    tabs->addTab(labelTab, QStringLiteral("Label"));
    tabs->addTab(titleTab, QStringLiteral("Title"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.ShowAxis = showAxis->isChecked();
        logic_.AxisStyle = lineStyle->isChecked() ? 2 : 1;
        // checkedId() is -1 when no option is checked, as after loading a ScaleType outside 1 to
        // 3; that is stored as 1, Square.
        logic_.ScaleType = scaleGroup->checkedId() > 0 ? scaleGroup->checkedId() : 1;
        logic_.ShowLegend = legend->isChecked();
        // Greyed widgets are read as well, so a hidden panel keeps its colour and material, and
        // the ratios are kept when the scale is not Custom. Ratios and intervals are passed on as
        // text, without being parsed here.
        for (int i = 0; i < 3; ++i) {
            logic_.Ratio[i] = Std(ratios[i]->text());
            logic_.PanelShown[i] = panelShown[i]->isChecked();
            logic_.PanelColour[i] = panelColours[i]->Colour();
            logic_.PanelMaterial[i] = materials[i]->currentIndex();
            logic_.GridColour[i] = gridColours[i]->Colour();
            logic_.Intervals[i] = Std(intervals[i]->text());
            logic_.Titles[i] = Std(titles[i]->text());
        }
        for (int d = 0; d < 6; ++d) logic_.GridShown[d] = directions[d]->isChecked();
        // Must come last, because the logic works on the fields filled just above.
        return logic_.Ok();
    }));
}

// Qt also calls this for the Escape key and for closing the window, so the logic hears of the
// cancel on those paths too, before the dialog is hidden.
void AxisForm3D::reject() {
    logic_.Cancel();
    QDialog::reject();
}
