// The 3D function graph form: its ten tabs, and an edited graph's values shown in its widgets.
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

using namespace FormTest;

namespace {

TEST(FunctionSurfaceFormTest, AnEditedGraphShowsItsValuesInTheWidgets) {
    RecordingUserInterface ui;
    CSurface g = CSurface::Init({"SF0001", "dome", 2, 5, "u", "v", "2", 8, 9, "0", "2*pi", "0", "pi", 5, 0x00FF00,
                                 0x00FFFF, 13, 2, 1});
    g.FunForm = 3;
    g.ColorName = "Fiery";
    g.ShowTrans = true, g.TransAlpha = 0.8f;
    g.TexMode = 2;
    Doc().gSurfaces.Add(g, "SF0001");
    DocumentIO::ResetUndo();
    Doc().gEditMode = 1;
    Doc().gEditID = "SF0001";
    FunctionSurfaceForm form;
    Show(form);
    const auto& tabs = Find<QTabWidget>(form, "SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i) captions << tabs.tabText(i);
    EXPECT_EQ(captions, (QStringList{"Function", "Color", "Material", "Appearance", "Special Graph",
                                     "Partial Derivative", "Tangent", "Normal", "Texture", "Transparency"}));
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(TextOf(form, "Text1"), "dome");
    EXPECT_EQ(Find<QComboBox>(form, "Combo1").currentText(), "Spherical");
    EXPECT_EQ(Find<QComboBox>(form, "Combo3").currentText(), "a=f1(u,v),b=f2(u,v),r=f3(u,v)");
    EXPECT_EQ(Find<QLabel>(form, "Label3").text(), "b(u,v)");
    EXPECT_EQ(TextOf(form, "Text4"), "2");
    EXPECT_EQ(TextOf(form, "Text6"), "2*pi");
    EXPECT_EQ(TextOf(form, "Text10"), "9");
    EXPECT_EQ(Find<QComboBox>(form, "Combo4").currentText(), "Fiery");
    EXPECT_TRUE(Find<QRadioButton>(form, "Option16").isChecked());
    EXPECT_EQ(Find<QListWidget>(form, "List1").currentItem()->text(), "Winter");
    EXPECT_TRUE(Find<QRadioButton>(form, "Option6").isChecked());
    EXPECT_TRUE(Find<QRadioButton>(form, "Option8").isChecked());
    EXPECT_TRUE(Find<QRadioButton>(form, "Option14").isChecked());
    EXPECT_TRUE(Find<QCheckBox>(form, "Check7").isChecked());
    EXPECT_EQ(Find<QSlider>(form, "Slider1").value(), 8);
    EXPECT_FALSE(Find<QCheckBox>(form, "Check1").isEnabled());

    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(Doc().undo.gUndoNum(), 1u) << "nothing changed, nothing pushed";
    const auto kept = Doc().gSurfaces.Item(1);
    EXPECT_EQ(kept->ColorName, "Fiery");
    EXPECT_EQ(kept->FirstColor, 0x00FF00);
}

}  // namespace
