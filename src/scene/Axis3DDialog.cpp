// The 3D axis dialog's logic.
#include "scene/Axis3DDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "scene/Material.h"
#include "scene/SceneView.h"

#include <limits>

// Carries the 3D axis choices between the document and the dialog's fields. Form_Load fills the
// fields, turning material numbers into positions in the Materials list; Ok checks the texts into
// local arrays, then writes to the document and turns positions back into numbers. The panel,
// grid, label and title choices are checked and written only for a shown axis in panel style.
const std::vector<std::string>& Axis3DDialog::Materials() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> names;
        // Material m lands at position m - 1, which the + 1 in Ok relies on.
        for (int32_t material = 1; material <= Material::kPresets; ++material)
            names.emplace_back(Material::Name(material));
        return names;
    }();
    return list;
}

void Axis3DDialog::Form_Load() {
    const DocumentContainer& doc = Doc();
    const SceneView& view = *doc.sceneView;
    // The leading :: is needed because the member AxisStyle hides the class of that name here.
    const ::AxisStyle& axis = view.gAxis;
    ScaleType = view.gScaleType;
    if (ScaleType == 3)
        Ratio = {ShownNumber::Format(view.gScaleRatioX), ShownNumber::Format(view.gScaleRatioY),
                 ShownNumber::Format(view.gScaleRatioZ)};
    ShowAxis = doc.view.gShowAxis;  // the toolbar's axis button shows the same state
    // Any stored code other than 2 is shown as panel style.
    AxisStyle = axis.AxisStyle == 2 ? 2 : 1;
    PanelShown = {axis.ShowXYPanel, axis.ShowXZPanel, axis.ShowYZPanel};
    // Ok reads the grid flags back by index, 0 to 5 in this order.
    GridShown = {axis.ShowXYXGrid, axis.ShowXYYGrid, axis.ShowXZXGrid,
                 axis.ShowXZZGrid, axis.ShowYZYGrid, axis.ShowYZZGrid};
    ShowLegend = doc.view.gShowLegend;
    PanelColour = {axis.XYPanelColor, axis.XZPanelColor, axis.YZPanelColor};
    GridColour = {axis.XYGridColor, axis.XZGridColor, axis.YZGridColor};
    Intervals = {std::to_string(axis.LabelNumX), std::to_string(axis.LabelNumY), std::to_string(axis.LabelNumZ)};
    Titles = {axis.TitleX, axis.TitleY, axis.TitleZ};
    PanelMaterial = {DialogFields::PositionOf(axis.XYPanelMaterial, Materials()),
                     DialogFields::PositionOf(axis.XZPanelMaterial, Materials()),
                     DialogFields::PositionOf(axis.YZPanelMaterial, Materials())};
}

bool Axis3DDialog::Ok() {
    std::array<float, 3> ratios{};
    const char* axes[] = {"X", "Y", "Z"};
    if (ScaleType == 3)
        for (size_t i = 0; i < Ratio.size(); ++i)
            if (!DialogFields::ReadPositive(std::string("Ratio ") + axes[i], Ratio[i], ratios[i])) return false;
    // This one flag decides both whether the interval texts are checked and whether the panel
    // choices are written, so a bad interval text cannot block OK in line style.
    const bool panelStyle = ShowAxis && AxisStyle == 1;
    std::array<int32_t, 3> counts{};
    // Zero, negative and very large counts pass here; AxesDrawing::LabelPositions takes the count
    // between 1 and kMostLabelIntervals.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    if (panelStyle)
        for (size_t i = 0; i < Intervals.size(); ++i)
            if (!DialogFields::ReadWhole(std::string(axes[i]) + " Axis Intervals", Intervals[i], -kMax, kMax, counts[i]))
                return false;

    DocumentContainer& doc = Doc();
    SceneView& view = *doc.sceneView;
    ::AxisStyle& axis = view.gAxis;
    view.gAxisDlgOK = true;
    axis.Show = doc.view.gShowAxis = ShowAxis;
    axis.XYPanelColor = PanelColour[0];
    axis.XZPanelColor = PanelColour[1];
    axis.YZPanelColor = PanelColour[2];
    axis.XYGridColor = GridColour[0];
    axis.XZGridColor = GridColour[1];
    axis.YZGridColor = GridColour[2];
    axis.AxisStyle = AxisStyle;
    view.gScaleType = ScaleType;
    if (ScaleType == 3) {
        view.gScaleRatioX = ratios[0];
        view.gScaleRatioY = ratios[1];
        view.gScaleRatioZ = ratios[2];
    }
    doc.view.gShowLegend = ShowLegend;
    // In line style or with the axis hidden, the document keeps its earlier panel, grid, label and
    // title values although OK succeeds.
    if (!panelStyle) return true;
    axis.ShowXYPanel = PanelShown[0];
    axis.ShowXZPanel = PanelShown[1];
    axis.ShowYZPanel = PanelShown[2];
    int32_t* materials[] = {&axis.XYPanelMaterial, &axis.XZPanelMaterial, &axis.YZPanelMaterial};
    // Position -1 means no list entry and leaves the stored material alone; position 3 is stored
    // as material 4.
    for (size_t i = 0; i < 3; ++i)
        if (PanelMaterial[i] >= 0) *materials[i] = PanelMaterial[i] + 1;
    axis.ShowXYXGrid = GridShown[0];
    axis.ShowXYYGrid = GridShown[1];
    axis.ShowXZXGrid = GridShown[2];
    axis.ShowXZZGrid = GridShown[3];
    axis.ShowYZYGrid = GridShown[4];
    axis.ShowYZZGrid = GridShown[5];
    axis.LabelNumX = counts[0];
    axis.LabelNumY = counts[1];
    axis.LabelNumZ = counts[2];
    axis.TitleX = Titles[0];
    axis.TitleY = Titles[1];
    axis.TitleZ = Titles[2];
    return true;
}

void Axis3DDialog::Cancel() { Doc().sceneView->gAxisDlgOK = false; }
