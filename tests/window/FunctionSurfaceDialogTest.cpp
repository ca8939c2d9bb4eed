// The 3D function graph dialog without widgets: the forms, labels, shown fields and enabled options of
// every coordinate system, graph type and form; the controls at opening; the graph OK builds, its
// checks and messages; the edit bound to its graph; and the one undo snapshot of a made or changed
// graph.
#include "document/DocumentHistory.h"
#include "graphs/CSurface.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/DialogOpeners.h"
#include "window/FunctionSurfaceDialog.h"
#include "window/PropertyDispatch.h"

#include <gtest/gtest.h>

using namespace ToolTest;
using Fill = FunctionSurfaceDialog::Fill;
using Box = FunctionSurfaceDialog::Box;

namespace {

class FunctionSurfaceDialogTest : public testing::Test {
protected:
    void SetUp() override { DocumentIO::ResetUndo(); }

    static FunctionSurfaceDialog Opened() {
        FunctionSurfaceDialog dialog;
        dialog.Form_Load();
        return dialog;
    }
    static FunctionSurfaceDialog Editing(const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        return Opened();
    }
    // A graph in the document, as a file brings it.
    static std::shared_ptr<CSurface> Add(CSurface graph) {
        graph.DrawMode = 1;
        const std::string id = graph.ID;
        Bump(id);
        auto stored = Doc().gSurfaces.Add(graph, id);
        stored->GetPoints();
        DocumentIO::ResetUndo();
        return stored;
    }
    static std::shared_ptr<CSurface> Saddle(const std::string& id = "SF0001") {
        CSurface s = CSurface::Init({id, "saddle", 2, 3, "x", "y", "x*y", 6, 6, "-1", "1", "-1", "1", 4, 0x00FF00,
                                     0x00FFFF, 9, 3, 2});
        s.FunForm = 2;
        return Add(s);
    }

    RecordingUserInterface ui_;
};

// ---- The three combos -------------------------------------------------------------------------

struct LayoutCase {
    int coordinate, graphType, form;
    std::vector<std::string> forms;
    std::string expressions[3];  // Label2 to Label4; empty: hidden
    std::string first[3];        // Label17 to Label19
    std::string second[3];       // Label20 to Label22; empty: hidden
    std::string third[3];        // Label24 to Label26; empty: min and max shown as they were, steps hidden
    bool analyses, position, secondPosition;
};

const std::vector<std::string> kCartesianCurve = {"z=f(x) or z=f(y)", "x=f1(u),y=f2(u),z=f3(u)"};
const std::vector<std::string> kCartesianSurface = {"z=f(x,y)", "x=f1(u,v),y=f2(u,v),z=f3(u,v)", "f(x,y,z)=0"};
const std::vector<std::string> kCylindricalCurve = {"z=f(a) or z=f(r)", "a=f1(u),r=f2(u),z=f3(u)"};
const std::vector<std::string> kCylindricalSurface = {"z=f(a,r)", "a=f1(u,v),r=f2(u,v),z=f3(u,v)", "f(a,r,z)=0"};
const std::vector<std::string> kSphericalCurve = {"r=f(a) or r=f(b)", "a=f1(u),b=f2(u),r=f3(u)"};
const std::vector<std::string> kSphericalSurface = {"r=f(a,b)", "a=f1(u,v),b=f2(u,v),r=f3(u,v)", "f(a,b,r)=0"};

const LayoutCase kLayouts[] = {
    {0, 0, 0, kCartesianCurve, {"z(x,y)", "", ""}, {"Min x[y]", "Max x[y]", "Steps x[y]"}, {}, {}, false, true, false},
    {0, 0, 1, kCartesianCurve, {"x(u)", "y(u)", "z(u)"}, {"Min u", "Max u", "Steps u"}, {}, {}, false, true, false},
    {0, 1, 0, kCartesianSurface, {"z(x,y)", "", ""}, {"Min x", "Max x", "Steps x"}, {"Min y", "Max y", "Steps y"}, {},
     true, true, true},
    {0, 1, 1, kCartesianSurface, {"x(u,v)", "y(u,v)", "z(u,v)"}, {"Min u", "Max u", "Steps u"},
     {"Min v", "Max v", "Steps v"}, {}, false, false, false},
    {0, 1, 2, kCartesianSurface, {"f(x,y,z)", "", ""}, {"Min x", "Max x", "Steps x"}, {"Min y", "Max y", "Steps y"},
     {"Min z", "Max z", "Steps z"}, false, false, false},
    {1, 0, 0, kCylindricalCurve, {"z(a,r)", "", ""}, {"Min a[r]", "Max a[r]", "Steps a[r]"}, {}, {}, false, true, false},
    {1, 0, 1, kCylindricalCurve, {"a(u)", "r(u)", "z(u)"}, {"Min u", "Max u", "Steps u"}, {}, {}, false, false, false},
    {1, 1, 0, kCylindricalSurface, {"z(a,r)", "", ""}, {"Min a", "Max a", "Steps a"}, {"Min r", "Max r", "Steps r"}, {},
     false, true, false},
    {1, 1, 1, kCylindricalSurface, {"a(u,v)", "r(u,v)", "z(u,v)"}, {"Min u", "Max u", "Steps u"},
     {"Min v", "Max v", "Steps v"}, {}, false, false, false},
    {1, 1, 2, kCylindricalSurface, {"f(a,r,z)", "", ""}, {"Min a", "Max a", "Steps a"}, {"Min r", "Max r", "Steps r"},
     {"Min z", "Max z", "Steps z"}, false, false, false},
    {2, 0, 0, kSphericalCurve, {"r(a,b)", "", ""}, {"Min a[b]", "Max a[b]", "Steps a[b]"}, {}, {}, false, true, false},
    {2, 0, 1, kSphericalCurve, {"a(u)", "b(u)", "r(u)"}, {"Min u", "Max u", "Steps u"}, {}, {}, false, false, false},
    {2, 1, 0, kSphericalSurface, {"r(a,b)", "", ""}, {"Min a", "Max a", "Steps a"}, {"Min b", "Max b", "Steps b"}, {},
     false, true, false},
    {2, 1, 1, kSphericalSurface, {"a(u,v)", "b(u,v)", "r(u,v)"}, {"Min u", "Max u", "Steps u"},
     {"Min v", "Max v", "Steps v"}, {}, false, false, false},
    {2, 1, 2, kSphericalSurface, {"f(a,b,r)", "", ""}, {"Min a", "Max a", "Steps a"}, {"Min b", "Max b", "Steps b"},
     {"Min r", "Max r", "Steps r"}, false, false, false},
};

void ExpectRow(const FunctionSurfaceDialog::Row& row, const std::string& caption, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(row.shown, !caption.empty());
    if (!caption.empty()) {
        EXPECT_EQ(row.caption, caption);
    }
}

TEST_F(FunctionSurfaceDialogTest, EveryCoordinateTypeAndFormListsLabelsShowsAndEnables) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(testing::Message() << c.coordinate << " " << c.graphType << " " << c.form);
        FunctionSurfaceDialog d = Opened();
        d.ChooseGraphType(c.graphType);
        d.ChooseCoordinate(c.coordinate);
        d.ChooseForm(c.form);
        EXPECT_EQ(d.Combo3Entries, c.forms);
        ExpectRow(d.Label2, c.expressions[0], "Label2");
        ExpectRow(d.Label3, c.expressions[1], "Label3");
        ExpectRow(d.Label4, c.expressions[2], "Label4");
        ExpectRow(d.Label17, c.first[0], "Label17");
        ExpectRow(d.Label18, c.first[1], "Label18");
        ExpectRow(d.Label19, c.first[2], "Label19");
        ExpectRow(d.Label20, c.second[0], "Label20");
        ExpectRow(d.Label21, c.second[1], "Label21");
        ExpectRow(d.Label22, c.second[2], "Label22");
        if (c.third[0].empty()) {
            EXPECT_TRUE(d.Label24.shown && d.Label25.shown);
            EXPECT_FALSE(d.Label26.shown);
        } else {
            ExpectRow(d.Label24, c.third[0], "Label24");
            ExpectRow(d.Label25, c.third[1], "Label25");
            ExpectRow(d.Label26, c.third[2], "Label26");
        }
        EXPECT_EQ(d.analysesEnabled, c.analyses);
        EXPECT_EQ(d.positionEnabled, c.position);
        EXPECT_EQ(d.secondPositionEnabled, c.secondPosition);
        const bool implicitSurface = c.form == 2;
        EXPECT_EQ(d.fill, implicitSurface ? Fill::Option4 : Fill::Option16);
        EXPECT_EQ(d.gradientsEnabled, !implicitSurface);
        EXPECT_EQ(d.Check4Caption, c.graphType == 0 ? "Show Tangent Line" : "Show Tangent Plane");
        EXPECT_EQ(d.Check5Caption, c.graphType == 0 ? "Show Normal Plane" : "Show Normal Line");
    }
}

TEST_F(FunctionSurfaceDialogTest, FormPositionSurvivesAChangeOfCoordinatesOrTypeAndThirdCaptionsCarryOver) {
    FunctionSurfaceDialog d = Opened();
    d.ChooseCoordinate(1);
    d.ChooseForm(1);
    d.ChooseCoordinate(2);
    EXPECT_EQ(d.Combo3Index, 1);
    EXPECT_EQ(d.Label2.caption, "a(u,v)");
    EXPECT_EQ(d.Label3.caption, "b(u,v)");

    d.ChooseForm(2);
    EXPECT_EQ(d.Label24.caption, "Min r");
    d.ChooseForm(0);
    d.ChooseCoordinate(0);
    EXPECT_EQ(d.Combo3Entries[size_t(d.Combo3Index)], "z=f(x,y)");
    EXPECT_EQ(d.Label24.caption, "Min r") << "kept from the last implicit form";
    d.ChooseForm(2);
    EXPECT_EQ(d.Label24.caption, "Min z");

    d.Text3 = "typed";
    d.fill = Fill::Option1;
    d.ChooseForm(1);
    EXPECT_EQ(d.Text3, "typed") << "a change of form writes no field";
    EXPECT_EQ(d.fill, Fill::Option16) << "every form choice selects the colour map again";
}

TEST_F(FunctionSurfaceDialogTest, AnImplicitSurfaceTurnedIntoACurveTakesTheLastCurveForm) {
    FunctionSurfaceDialog d = Opened();
    d.ChooseForm(2);
    d.ChooseGraphType(0);
    ASSERT_EQ(d.Combo3Entries.size(), 2u);
    EXPECT_EQ(d.Combo3Index, 1);
    EXPECT_EQ(d.Label2.caption, "x(u)");
    EXPECT_EQ(d.Label17.caption, "Min u");
    EXPECT_FALSE(d.Label26.shown);
    EXPECT_EQ(d.fill, Fill::Option16);
}

// ---- Opening ------------------------------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, ANewGraphOpensWithTheDefaults) {
    const FunctionSurfaceDialog d = Opened();
    EXPECT_EQ(d.Text1, "Untitled");
    EXPECT_EQ(d.Combo1Index, 0);
    EXPECT_EQ(d.Combo2Index, 1);
    EXPECT_EQ(d.Combo3Index, 0);
    EXPECT_EQ(d.Combo3Entries, kCartesianSurface);
    EXPECT_EQ(d.Label2.caption, "z(x,y)");
    EXPECT_EQ(d.Text2, "u");
    const std::vector<std::string> domain = {d.Text5, d.Text6, d.Text7,  d.Text8, d.Text9,
                                             d.Text10, d.Text19, d.Text20, d.Text21};
    EXPECT_EQ(domain, (std::vector<std::string>{"-3", "3", "30", "-3", "3", "30", "-3", "3", "20"}));
    EXPECT_EQ(d.fill, Fill::Option16);
    EXPECT_EQ(d.Combo4Index, 0);
    EXPECT_EQ(d.Picture2, 255);
    EXPECT_EQ(d.Picture4, 255);
    EXPECT_EQ(d.Picture3, 0xFF0000);
    EXPECT_EQ(d.List1Index, 3);
    EXPECT_EQ(d.MaterialCode, 4);
    EXPECT_EQ(d.ShowChoice, 3);
    EXPECT_EQ(d.SmoothnessChoice, 3);
    EXPECT_EQ(d.TexModeChoice, 1);
    EXPECT_EQ(d.Slider1, 0);
    EXPECT_FALSE(d.Check1 || d.Check2 || d.Check3 || d.Check4 || d.Check5 || d.Check6 || d.Check7);
    EXPECT_TRUE(d.Text14.empty() && d.Text15.empty() && d.Text16.empty() && d.Text17.empty() && d.Text18.empty());
    EXPECT_TRUE(d.EditedID().empty());
}

struct OpeningCase {
    const char* name;
    CSurface::Definition definition;
    int32_t form;
    int coordinate, graphType, position;
    std::string texts[3];  // Text2 to Text4
    std::string label2;
};

TEST_F(FunctionSurfaceDialogTest, EachKindOfGraphOpensWithItsFormAndExpressions) {
    const OpeningCase cases[] = {
        {"cylindrical parametric surface", {"SF0001", "", 2, 4, "u", "v", "u+v", 5, 5, "0", "1", "0", "1"}, 3, 1, 1, 1,
         {"u", "v", "u+v"}, "a(u,v)"},
        {"Cartesian explicit curve", {"C30001", "", 1, 3, "x", "y", "x^2", 5, 5, "0", "1", "0", "1"}, 2, 0, 0, 0,
         {"x^2", "v", "sin(u)*sin(v)"}, "z(x,y)"},
        {"spherical parametric curve", {"C30001", "", 1, 5, "1", "u", "u/2", 5, 5, "0", "1", "0", "1"}, 3, 2, 0, 1,
         {"1", "u", "u/2"}, "a(u)"},
        {"spherical implicit surface", {"SF0001", "", 2, 5, "a+b+r", "b", "r", 5, 5, "0", "1", "0", "1"}, 1, 2, 1, 2,
         {"a+b+r", "v", "sin(u)*sin(v)"}, "f(a,b,r)"},
        {"cylindrical explicit surface", {"SF0001", "", 2, 4, "a", "r", "r*2", 5, 5, "0", "1", "0", "1"}, 2, 1, 1, 0,
         {"r*2", "v", "sin(u)*sin(v)"}, "z(a,r)"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        CSurface graph = CSurface::Init(c.definition);
        graph.FunForm = c.form;
        Add(graph);
        const FunctionSurfaceDialog d = Editing(c.definition.id);
        EXPECT_EQ(d.EditedID(), c.definition.id);
        EXPECT_EQ(d.Combo1Index, c.coordinate);
        EXPECT_EQ(d.Combo2Index, c.graphType);
        EXPECT_EQ(d.Combo3Index, c.position);
        EXPECT_EQ(d.Text2, c.texts[0]);
        EXPECT_EQ(d.Text3, c.texts[1]);
        EXPECT_EQ(d.Text4, c.texts[2]);
        EXPECT_EQ(d.Label2.caption, c.label2);
    }
}

TEST_F(FunctionSurfaceDialogTest, OpeningRestoresTheLookAndClampsCodesBeyondTheLists) {
    struct Case {
        int32_t fillStyle, funForm, material;
        float alpha;
        int32_t coordType;
        Fill fill;
        int32_t list, slider, coordinate;
    };
    const Case cases[] = {
        {2, 2, 13, 0.25f, 3, Fill::Option3, 12, 2, 0},  {3, 2, 1, 0.75f, 4, Fill::Option2, 0, 8, 1},
        {5, 2, 4, 0.3f, 5, Fill::Option16, 3, 3, 2},    {5, 1, 4, 1, 3, Fill::Option4, 3, 10, 0},
        {1, 2, 0, -1, 2, Fill::Option1, 0, 0, 0},       {4, 3, 99, 5, 9, Fill::Option4, 12, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fillStyle << " " << c.material << " " << c.alpha << " " << c.coordType);
        Doc().Reset();
        CSurface s = CSurface::Init({"SF0001", "", 2, c.coordType, "x", "y", "x", 4, 4, "0", "1", "0", "1", c.fillStyle,
                                     0x00FF00, 0x00FFFF, c.material, 2, 1});
        s.FunForm = c.funForm;
        s.ShowTrans = true;
        s.TransAlpha = c.alpha;
        Add(s);
        const FunctionSurfaceDialog d = Editing("SF0001");
        EXPECT_EQ(d.fill, c.fill);
        EXPECT_EQ(d.List1Index, c.list);
        EXPECT_EQ(d.MaterialCode, c.list + 1);
        EXPECT_EQ(d.Slider1, c.slider);
        EXPECT_EQ(d.Combo1Index, c.coordinate);
        EXPECT_EQ(d.Picture2, 0x00FF00);
        EXPECT_EQ(d.Picture3, 0x00FFFF);
        EXPECT_EQ(d.Picture4, 0x00FFFF);
        EXPECT_EQ(d.ShowChoice, 2);
        EXPECT_EQ(d.SmoothnessChoice, 1);
        EXPECT_TRUE(d.Check7);
    }
}

// ---- OK: the graph built -------------------------------------------------------------------------

struct BuildCase {
    const char* name;
    void (*fill)(FunctionSurfaceDialog&);
    const char* record;
};

const BuildCase kBuilds[] = {
    {"cylindrical explicit surface, gradient top to bottom",
     [](FunctionSurfaceDialog& d) {
         d.ChooseCoordinate(1);
         d.Text2 = "r * 2";
         d.fill = Fill::Option2;
     },
     "SF0001 @Untitled@ 2 2 4 3 255 16711680 0 0 4 3 3 1 @@ @a@ @r@ @r*2@ 30 30 @-3@ @3@ @-3@ @3@ -3 3 20 0 1 0 0 "
     "@@ 0 0 0 0 0 0 0 0 0 0;;"},
    {"spherical parametric curve, single colour, tangent",
     [](FunctionSurfaceDialog& d) {
         d.ChooseGraphType(0);
         d.ChooseCoordinate(2);
         d.ChooseForm(1);
         d.Text1 = "helix";
         d.Text2 = "1", d.Text3 = "u", d.Text4 = "u/2", d.Text5 = " 0 ", d.Text6 = "pi", d.Text7 = "1.5";
         d.Text8 = "#", d.Text10 = "0";  // hidden for a curve: neither read nor checked
         d.fill = Fill::Option4;
         d.Check4 = true, d.Text14 = "1";
     },
     "C30001 @helix@ 1 3 5 4 255 255 0 0 4 3 3 1 @@ @1@ @u@ @u/2@ 2 2 @0@ @pi@ @0@ @pi@ -3 3 20 0 1 0 0 @@ 0 0 0 0 "
     "1 1 1 0 0 0 0 0;;"},
    {"Cartesian implicit surface, texture, transparency, material, grid",
     [](FunctionSurfaceDialog& d) {
         d.ChooseForm(2);
         d.Text2 = "x^2+y^2+z^2-4", d.Text7 = "8", d.Text10 = "8";
         d.Text19 = "-2.5", d.Text20 = "2,5", d.Text21 = "10.5";
         d.Check6 = true, d.TexModeChoice = 2;
         d.Check7 = true, d.Slider1 = 7;
         d.ChooseMaterial(12);
         d.ShowChoice = 2, d.SmoothnessChoice = 1;
     },
     "SF0001 @Untitled@ 2 1 3 4 255 255 0 0 13 2 1 1 @@ @x^2+y^2+z^2-4@ @y@ @z@ 8 8 @-3@ @3@ @-3@ @3@ -2.5 2.5 10 1 2 "
     "1 0.7 @ @ 0 0 0 0 0 0 0 0 0 0;;"},
    {"Cartesian explicit surface, colour map, analyses, tangent and normal",
     [](FunctionSurfaceDialog& d) {
         d.Text2 = "x*y", d.Text7 = "2.5", d.Text10 = "30 steps";
         d.Combo4Index = 1;
         d.Check1 = d.Check2 = d.Check3 = true;
         d.Check4 = true, d.Text14 = "1", d.Text16 = "2";
         d.Check5 = true;
     },
     "SF0001 @Untitled@ 2 2 3 5 255 16711680 0 0 4 3 3 1 @Earth@ @x@ @y@ @x*y@ 2 30 @-3@ @3@ @-3@ @3@ -3 3 20 0 1 0 0 "
     "@@ 1 1 1 10 1 1 1 2 1 1 0 0 0 0;;"},
};

TEST_F(FunctionSurfaceDialogTest, OkMapsTheControlsToTheGraphARecordWouldGive) {
    for (const BuildCase& c : kBuilds) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        DocumentIO::ResetUndo();
        FunctionSurfaceDialog d = Opened();
        c.fill(d);
        ASSERT_TRUE(d.Command1_Click());
        ASSERT_EQ(Doc().gSurfaces.count(), 1);
        EXPECT_EQ(Doc().gSurfaces.Item(1)->Save(), c.record);
        EXPECT_EQ(Snapshots(), 1u);
        EXPECT_TRUE(ui_.messages.empty());
    }
}

TEST_F(FunctionSurfaceDialogTest, NewGraphsTakeTheNextSerialAndOneThatDoesNotSampleSpendsIt) {
    Doc().gIDNum = 41;
    FunctionSurfaceDialog d = Opened();
    d.Text2 = "sin(x";
    EXPECT_FALSE(d.Command1_Click());
    EXPECT_EQ(Doc().gSurfaces.count(), 0);
    EXPECT_EQ(Doc().gIDNum, 42);
    EXPECT_EQ(Snapshots(), 0u);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].title, "Syntax Error") << "the reason the graph was not made";
    d.Text2 = "sin(x)";
    ASSERT_TRUE(d.Command1_Click());
    EXPECT_EQ(Doc().gSurfaces.Item(1)->ID, "SF0043");

    Doc().gIDNum = 12344;
    FunctionSurfaceDialog curve = Opened();
    curve.ChooseGraphType(0);
    ASSERT_TRUE(curve.Command1_Click());
    EXPECT_EQ(Doc().gSurfaces.Item(2)->ID, "C312345");
    EXPECT_EQ(Snapshots(), 2u);
}

struct RefusalCase {
    const char* name;
    void (*fill)(FunctionSurfaceDialog&);
    const char* message;
    const char* title;
};

TEST_F(FunctionSurfaceDialogTest, BadFieldsAreRefusedWithTheirMessageAndNothingChanges) {
    const RefusalCase cases[] = {
        {"a character not allowed", [](FunctionSurfaceDialog& d) { d.Text2 = "x#y", d.Text7 = "0"; },
         "Illegal data exist.", "Error"},
        {"a minimum of blanks", [](FunctionSurfaceDialog& d) { d.Text5 = "   "; }, "Input all parameters please.", "Note"},
        {"empty steps", [](FunctionSurfaceDialog& d) { d.Text7 = ""; }, "Input all parameters please.", "Note"},
        {"explicit steps below 1", [](FunctionSurfaceDialog& d) { d.Text7 = "0.9"; },
         "Steps x,y ,a,r or b must be larger than 1.", "Note"},
        {"explicit second steps below 1", [](FunctionSurfaceDialog& d) { d.Text10 = "0"; },
         "Steps y(or r,b) must be larger than 1.", "Note"},
        {"parametric steps below 1", [](FunctionSurfaceDialog& d) { d.ChooseForm(1), d.Text7 = "-2"; },
         "Steps u must be larger than 1.", "Note"},
        {"parametric second steps below 1", [](FunctionSurfaceDialog& d) { d.ChooseForm(1), d.Text10 = "0.4"; },
         "Steps v must be larger than 1.", "Note"},
        {"empty Min z", [](FunctionSurfaceDialog& d) { d.Text19 = ""; }, "Illegal data exist.", "Error"},
        {"a word as Max z", [](FunctionSurfaceDialog& d) { d.Text20 = "top"; }, "Illegal data exist.", "Error"},
        {"empty Steps z of an implicit surface", [](FunctionSurfaceDialog& d) { d.ChooseForm(2), d.Text21 = ""; },
         "Illegal data exist.", "Error"},
        {"steps beyond a Long", [](FunctionSurfaceDialog& d) { d.Text7 = "1e12"; }, "Illegal data exist.", "Error"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        FunctionSurfaceDialog d = Opened();
        c.fill(d);
        EXPECT_FALSE(d.Command1_Click());
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, c.message);
        EXPECT_EQ(ui_.messages[0].title, c.title);
        EXPECT_EQ(Doc().gSurfaces.count(), 0);
        EXPECT_EQ(Doc().gIDNum, 0);
        EXPECT_EQ(Snapshots(), 0u);
    }
}

TEST_F(FunctionSurfaceDialogTest, StepsOfOnePassAndAnImplicitSurfaceChecksNoSteps) {
    FunctionSurfaceDialog d = Opened();
    d.Text7 = "1", d.Text10 = "1";
    EXPECT_TRUE(d.Command1_Click());
    FunctionSurfaceDialog implicit = Opened();
    implicit.ChooseForm(2);
    implicit.Text2 = "x+y+z", implicit.Text7 = "", implicit.Text10 = "0";
    EXPECT_TRUE(implicit.Command1_Click());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(Doc().gSurfaces.count(), 2);
}

// ---- Colour and texture choices ----------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, ACancelledColourOrFileDialogChangesNothing) {
    FunctionSurfaceDialog d = Opened();
    ui_.QueueColour(0x00FF00);
    d.PickColour(Box::Picture4);
    EXPECT_EQ(d.Picture4, 0x00FF00);
    EXPECT_EQ(d.SecondColour, 0x00FF00);
    EXPECT_EQ(d.Picture3, 0xFF0000) << "only the clicked box shows it";
    d.PickColour(Box::Picture2);  // cancelled
    d.PickColour(Box::Picture3);  // cancelled
    EXPECT_EQ(ui_.colourDialogs, 3);
    EXPECT_EQ(d.Picture2, 255);
    EXPECT_EQ(d.FirstColour, 255);
    EXPECT_EQ(d.Picture3, 0xFF0000);
    EXPECT_EQ(d.SecondColour, 0x00FF00);

    ui_.QueueFileName("/pictures/wood.bmp");
    d.ChooseTexture();
    EXPECT_EQ(d.Text18, "/pictures/wood.bmp");
    EXPECT_FALSE(d.Check6) << "choosing a file does not tick the texture";
    d.ChooseTexture();  // cancelled
    EXPECT_EQ(d.Text18, "/pictures/wood.bmp");
    ASSERT_EQ(ui_.fileDialogTitles.size(), 2u);
    EXPECT_EQ(ui_.fileDialogTitles[0], "Open File");
}

// ---- Editing ------------------------------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, AnEditedGraphComesBackUnchangedFromOkWithoutASnapshot) {
    CSurface curve = CSurface::Init({"C30001", "arc", 1, 3, "x", "y", "x^2", 12, 12, "-1", "1", "-1", "1", 5, 0x00FF00,
                                     0x00FFFF, 7, 3, 2});
    curve.FunForm = 2;
    curve.TexMode = 1;
    curve.ColorName = "Fiery";
    curve.ShowTangent = true, curve.TangentNum = 1;
    curve.TangentX.Set(1, "0.5"), curve.TangentY.Set(1, "0");
    curve.ShowNormal = true, curve.NormalNum = 1;
    curve.NormalX.Set(1, "-0.5"), curve.NormalY.Set(1, "0");
    CSurface single = CSurface::Init({"SF0002", "flat", 2, 3, "x", "y", "1", 4, 4, "0", "1", "0", "1", 4, 0x00FF00,
                                      0x808080, 2, 1, 1});
    single.FunForm = 2;
    single.TexMode = 1;
    CSurface gradient = CSurface::Init({"SF0003", "ramp", 2, 4, "u", "v", "u", 4, 4, "0", "1", "0", "1", 1, 0x0000FF,
                                        0x00FF00, 5, 3, 3});
    gradient.FunForm = 3;
    gradient.ShowTex = true, gradient.TexName = "wood.bmp", gradient.TexMode = 2;
    gradient.ShowTrans = true, gradient.TransAlpha = 0.4f;
    for (const CSurface& graph : {curve, single, gradient}) {
        SCOPED_TRACE(graph.ID);
        const auto stored = Add(graph);
        const std::string before = stored->Save();
        FunctionSurfaceDialog d = Editing(graph.ID);
        ASSERT_TRUE(d.Command1_Click());
        EXPECT_EQ(stored->Save(), before);
        EXPECT_EQ(Snapshots(), 0u);
        EXPECT_EQ(Doc().gEditMode, 0);
    }
}

TEST_F(FunctionSurfaceDialogTest, AnEditChangesTheGraphAndItsSelectionCopyWithOneSnapshot) {
    const auto graph = Saddle();
    graph->DrawMode = 2;  // selected, as the double click's first press leaves it
    Doc().changed.Mark(graph);
    const auto copy = Doc().gSelSurfaces.Add(*graph, graph->ID);
    FunctionSurfaceDialog d = Editing("SF0001");
    d.Text2 = "x+y";
    d.Text1 = "plane";
    ASSERT_TRUE(d.Command1_Click());
    EXPECT_EQ(graph->ExpressZ, "x+y");
    EXPECT_EQ(copy->ExpressZ, "x+y");
    EXPECT_EQ(copy->NameS, "plane");
    EXPECT_EQ(copy->ID, "SF0001");
    EXPECT_FALSE(copy->Samples().grid.empty()) << "the copy is sampled too";
    EXPECT_EQ(graph->DrawMode, 2) << "still drawn as selected";
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(Doc().gSurfaces.count(), 1);
}

TEST_F(FunctionSurfaceDialogTest, AnEditThatDoesNotSampleLeavesBothCopiesAsTheyWere) {
    const auto graph = Saddle();
    const auto copy = Doc().gSelSurfaces.Add(*graph, graph->ID);
    copy->GetPoints();
    const std::string before = graph->Save(), copyBefore = copy->Save();
    FunctionSurfaceDialog d = Editing("SF0001");
    d.Text2 = "x*(y";
    EXPECT_FALSE(d.Command1_Click());
    EXPECT_EQ(graph->Save(), before);
    EXPECT_EQ(copy->Save(), copyBefore);
    EXPECT_FALSE(graph->Samples().grid.empty());
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(FunctionSurfaceDialogTest, TheDialogKeepsTheGraphItOpenedFor) {
    const auto first = Saddle("SF0001");
    const auto second = Saddle("SF0002");
    const std::string secondBefore = second->Save();
    FunctionSurfaceDialog d = Editing("SF0001");
    // A double click on the other graph while this dialog is open.
    Doc().gEditMode = 1;
    Doc().gEditID = "SF0002";
    d.Text1 = "edited";
    ASSERT_TRUE(d.Command1_Click());
    EXPECT_EQ(first->NameS, "edited");
    EXPECT_EQ(second->Save(), secondBefore);
}

TEST_F(FunctionSurfaceDialogTest, AGraphGoneWhileEditingIsReportedThenOkMakesANewOne) {
    Saddle();
    FunctionSurfaceDialog d = Editing("SF0001");
    Doc().gSurfaces.Remove("SF0001");
    EXPECT_FALSE(d.Command1_Click());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Snapshots(), 0u);
    ASSERT_TRUE(d.Command1_Click());
    EXPECT_EQ(Doc().gSurfaces.Item(1)->ID, "SF0002");
    EXPECT_EQ(Snapshots(), 1u);
}

// ---- Openers -------------------------------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, TheMenuOpensANewGraphModalAfterACancelledEdit) {
    Saddle();
    Doc().gEditMode = 1;  // an edit dialog that was cancelled
    Doc().gEditID = "SF0001";
    std::string edited = "none";
    ui_.OnDialog("FunctionSurfaceDialog", [&] {
        edited = Opened().EditedID();
        return false;
    });
    DialogOpeners::NewSurface();
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_TRUE(ui_.dialogs[0].modal);
    EXPECT_EQ(edited, "");
}

TEST_F(FunctionSurfaceDialogTest, ADoubleClickOnAGraphOpensItsDialogModeless) {
    Saddle();
    const auto at = [](float z) {
        Position p;
        p.x = 0.5f, p.y = 0.5f, p.z = z;
        return p;
    };
    const Position cursor = at(0.25f), above = at(10), below = at(-10);
    ASSERT_EQ(PropertyDispatch::ObjectAt(cursor, above, below, 50, 50), "SF0001");
    PropertyDispatch::picDraw_DblClick(cursor, above, below, 50, 50);
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].name, "FunctionSurfaceDialog");
    EXPECT_FALSE(ui_.dialogs[0].modal);
    EXPECT_EQ(ui_.dialogs[0].editID, "SF0001");
    Doc().gSurfaces.Item(1)->Hide = true;
    EXPECT_EQ(PropertyDispatch::ObjectAt(cursor, above, below, 50, 50), "") << "a hidden graph is not there";
}

}  // namespace
