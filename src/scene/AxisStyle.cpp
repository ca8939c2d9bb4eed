// Defaults of the axes style.
#include "scene/AxisStyle.h"

void AxisStyle::SetDefault() {
    Show = true;
    ShowXYPanel = ShowXZPanel = ShowYZPanel = false;
    ShowXYXGrid = ShowXZXGrid = ShowYZYGrid = true;
    ShowXYYGrid = ShowXZZGrid = ShowYZZGrid = true;
    LabelNumX = LabelNumY = LabelNumZ = 2;
    XYPanelColor = XZPanelColor = YZPanelColor = kPanelColor;
    XYGridColor = XZGridColor = YZGridColor = kPanelGridColor;
    TitleX = "X";
    TitleY = "Y";
    TitleZ = "Z";
    XYPanelMaterial = XZPanelMaterial = YZPanelMaterial = 4;
    AxisColor = 0;
    AxisWidth = 1;
    BetterFonts = true;
}
