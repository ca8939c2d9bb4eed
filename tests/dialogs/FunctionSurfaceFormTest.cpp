// The 3D function graph form: its ten tabs, an edited graph's values shown in its widgets, and each
// check box reaching its own field of a new graph.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "graphs/CSurface.h"
#include "support/RecordingUserInterface.h"
#include "window/ui/FunctionSurfaceForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>

#include <utility>

using namespace FormTest;

namespace {

// Checks the form in both directions: a stored surface has to appear in the widgets, and clicks in
// the widgets have to end up in a stored surface. The document carries the data between the two
// sides: a surface in gSurfaces is named by gEditID with gEditMode at 1 before the form is built,
// and after OK the test reads gSurfaces again. An edit confirmed without changes must leave the
// undo count alone. For new graphs the document is reset before each pass, so the one surface
// found afterwards comes from that pass.
TEST(FunctionSurfaceFormTest, AnEditedGraphShowsItsValuesInTheWidgets) {
    RecordingUserInterface ui;
    CSurface g = CSurface::Init({"SF0001", "dome", 2, 5, "u", "v", "2", 8, 9, "0", "2*pi", "0", "pi", 5, 0x00FF00,
                                 0x00FFFF, 13, 2, 1});
    // These fields are set after Init, before the graph is added. FunForm 3 is what the form list
    // must show as its three-function entry in a, b and r.
    g.FunForm = 3;
    g.ColorName = "Fiery";
    // The slider works in tenths, so an alpha of 0.8 must be read back below as 8.
    g.ShowTrans = true, g.TransAlpha = 0.8f;
    g.TexMode = 2;
    Doc().gSurfaces.Add(g, "SF0001");
    // Taken after the graph is added, so the base snapshot already holds it and the later count of
    // 1 means that base alone.
    DocumentIO::ResetUndo();
    Doc().gEditMode = 1;
    Doc().gEditID = "SF0001";
    FunctionSurfaceForm form;
    Show(form);
    const auto& tabs = Find<QTabWidget>(form, "tabs");
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i) captions << tabs.tabText(i);
    EXPECT_EQ(captions, (QStringList{"Function", "Color", "Material", "Appearance", "Special Graph",
                                     "Partial Derivative", "Tangent", "Normal", "Texture", "Transparency"}));
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(TextOf(form, "graphName"), "dome");
    EXPECT_EQ(Find<QComboBox>(form, "coordinate").currentText(), "Spherical");
    EXPECT_EQ(Find<QComboBox>(form, "form").currentText(), "a=f1(u,v),b=f2(u,v),r=f3(u,v)");
    EXPECT_EQ(Find<QLabel>(form, "secondExpressionLabel").text(), "b(u,v)");
    EXPECT_EQ(TextOf(form, "thirdExpression"), "2");
    EXPECT_EQ(TextOf(form, "maxU"), "2*pi");
    EXPECT_EQ(TextOf(form, "stepsV"), "9");
    EXPECT_EQ(Find<QComboBox>(form, "colourMap").currentText(), "Fiery");
    EXPECT_TRUE(Find<QRadioButton>(form, "colourMapFill").isChecked());
    EXPECT_EQ(Find<QListWidget>(form, "material").currentItem()->text(), "Winter");
    EXPECT_TRUE(Find<QRadioButton>(form, "showGrid").isChecked());
    EXPECT_TRUE(Find<QRadioButton>(form, "flat").isChecked());
    EXPECT_TRUE(Find<QRadioButton>(form, "blend").isChecked());
    EXPECT_TRUE(Find<QCheckBox>(form, "transparent").isChecked());
    EXPECT_EQ(Find<QSlider>(form, "transparency").value(), 8);
    EXPECT_FALSE(Find<QCheckBox>(form, "showColourMap").isEnabled());

    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(Doc().undo.gUndoNum(), 1u) << "nothing changed, nothing pushed";
    // Read back after OK, so the colour map name and the first colour must survive the trip
    // through the widgets.
    const auto kept = Doc().gSurfaces.Item(1);
    EXPECT_EQ(kept->ColorName, "Fiery");
    EXPECT_EQ(kept->FirstColor, 0x00FF00);
}

// Ticking one check box of a new graph sets its own field and no other.
TEST(FunctionSurfaceFormTest, EachCheckBoxReachesItsOwnField) {
    using Flag = bool CSurface::*;
    // One table serves twice: its names pick the box to click, and its member pointers pick the
    // fields to compare. A new check box needs one line here.
    const std::pair<const char*, Flag> boxes[] = {
        {"showColourMap", &CSurface::ShowColormap}, {"showContour", &CSurface::ShowContour},
        {"showVector", &CSurface::ShowVector},       {"showTangent", &CSurface::ShowTangent},
        {"showNormal", &CSurface::ShowNormal},       {"showTexture", &CSurface::ShowTex},
        {"transparent", &CSurface::ShowTrans},
    };
    for (const auto& [name, ticked] : boxes) {
        SCOPED_TRACE(name);
        // Without the reset the graphs of earlier passes would pile up, and neither the count of 1
        // nor Item(1) would fit this pass.
        Doc().Reset();
        RecordingUserInterface ui;
        DocumentIO::ResetUndo();
        FunctionSurfaceForm form;
        Show(form);
        Click(form, name);
        ASSERT_TRUE(Find<QCheckBox>(form, name).isChecked());
        ASSERT_TRUE(PressOk(form));
        ASSERT_EQ(Doc().gSurfaces.count(), 1);
        const auto graph = Doc().gSurfaces.Item(1);
        // Comparing the member pointers gives the expected value. In the "showVector" pass field
        // == ticked holds for ShowVector alone, so the other six must be false, which also pins
        // them as off by default.
        for (const auto& [other, field] : boxes) EXPECT_EQ((*graph).*field, field == ticked) << other;
    }
}

}  // namespace
