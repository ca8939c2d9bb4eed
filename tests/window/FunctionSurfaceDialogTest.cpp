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

// Tests share one document through Doc() and count undo snapshots, so each starts from a reset
// undo history. Dialogs are plain objects driven by setting their public fields and calling Ok(),
// with no window behind them.
class FunctionSurfaceDialogTest : public testing::Test {
protected:
    void SetUp() override { DocumentIO::ResetUndo(); }

    // Runs Form_Load by hand, as no window does it here. Form_Load reads gEditMode and gEditID
    // from the document, so a test that edits must set both before calling this.
    static FunctionSurfaceDialog Opened() {
        FunctionSurfaceDialog dialog;
        dialog.Form_Load();
        return dialog;
    }
    // Puts the document in edit mode for the given graph first, then opens. The dialog binds to
    // its graph while loading, so setting these after Opened() would give a dialog for a new
    // graph.
    static FunctionSurfaceDialog Editing(const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        return Opened();
    }
    // A graph in the document, as a file brings it.
    static std::shared_ptr<CSurface> Add(CSurface graph) {
        // Graphs start in draw mode 1, while 2 marks a selected one; the edit test further down
        // relies on that difference.
        graph.DrawMode = 1;
        const std::string id = graph.ID;
        // Moves the document's serial past this ID, so that the next new graph cannot take it:
        // after adding SF0001, a new surface gets SF0002.
        Bump(id);
        auto stored = Doc().gSurfaces.Add(graph, id);
        // Samples the stored graph, not the local one. Tests that look at its samples or pick it
        // with the cursor need the points to exist.
        stored->GetPoints();
        // Clears the history after the graph is in place, so a later Snapshots() counts only what
        // the dialog's OK took.
        DocumentIO::ResetUndo();
        return stored;
    }
    // An explicit surface z=x*y over -1 to 1 in both directions, with 6 steps each way, single
    // colour fill (code 4) and material 9. The small grid keeps the sampling cheap.
    static std::shared_ptr<CSurface> Saddle(const std::string& id = "SF0001") {
        CSurface s = CSurface::Init({id, "saddle", 2, 3, "x", "y", "x*y", 6, 6, "-1", "1", "-1", "1", 4, 0x00FF00,
                                     0x00FFFF, 9, 3, 2});
        // FunForm is a code, not the position in the form combo: 1 is implicit (position 2), 2
        // explicit (position 0) and 3 parametric (position 1). Init does not take it, so it is set
        // separately.
        s.FunForm = 2;
        return Add(s);
    }

    // Stands in for the real user interface: it records messages and opened dialogs, and answers
    // colour and file dialogs from queues. An empty queue counts as a cancel.
    RecordingUserInterface ui_;
};

// ---- The three combos -------------------------------------------------------------------------

struct LayoutCase {
    // Combo positions: coordinate 0 is Cartesian, 1 cylindrical, 2 spherical; graph type 0 is a
    // curve, 1 a surface; form 0 is explicit, 1 parametric, 2 implicit. Curves have no form 2.
    int coordinate, graphType, form;
    std::vector<std::string> forms;
    std::string expressions[3];  // the three expression rows; empty: hidden
    std::string first[3];        // min, max and steps of the first range
    std::string second[3];       // of the second range; empty: hidden
    std::string third[3];        // of the third range; empty: min and max shown as they were, steps hidden
    // Whether the analysis options, the first tangent and normal position and the second one are
    // enabled. In the table, analyses and the second position go with the Cartesian explicit
    // surface alone, while the first position goes with the explicit forms and the Cartesian
    // parametric curve.
    bool analyses, position, secondPosition;
};

// The order of entries in these six lists matters, because formIndex is a position in them and the
// layout test compares the whole list.
const std::vector<std::string> kCartesianCurve = {"z=f(x) or z=f(y)", "x=f1(u),y=f2(u),z=f3(u)"};
const std::vector<std::string> kCartesianSurface = {"z=f(x,y)", "x=f1(u,v),y=f2(u,v),z=f3(u,v)", "f(x,y,z)=0"};
const std::vector<std::string> kCylindricalCurve = {"z=f(a) or z=f(r)", "a=f1(u),r=f2(u),z=f3(u)"};
const std::vector<std::string> kCylindricalSurface = {"z=f(a,r)", "a=f1(u,v),r=f2(u,v),z=f3(u,v)", "f(a,r,z)=0"};
const std::vector<std::string> kSphericalCurve = {"r=f(a) or r=f(b)", "a=f1(u),b=f2(u),r=f3(u)"};
const std::vector<std::string> kSphericalSurface = {"r=f(a,b)", "a=f1(u,v),b=f2(u,v),r=f3(u,v)", "f(a,b,r)=0"};

// One row for each valid combination: three coordinate systems, each with two curve forms and
// three surface forms, so 15 in all. A new form or coordinate system needs its rows here, or the
// layout test passes without looking at it.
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

// An empty caption stands for a hidden row. The caption of a hidden row is not compared, since it
// may still hold the text of an earlier layout. The trace names the row, because a failure would
// otherwise point only at this helper.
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
        // A fresh dialog for each layout keeps captions or fills left by the previous one from
        // hiding a missing update.
        FunctionSurfaceDialog d = Opened();
        // The form is chosen last because the other two choices decide which forms are listed:
        // position 2 exists only once the graph is a surface.
        d.ChooseGraphType(c.graphType);
        d.ChooseCoordinate(c.coordinate);
        d.ChooseForm(c.form);
        EXPECT_EQ(d.formEntries, c.forms);
        ExpectRow(d.firstExpressionLabel, c.expressions[0], "firstExpressionLabel");
        ExpectRow(d.secondExpressionLabel, c.expressions[1], "secondExpressionLabel");
        ExpectRow(d.thirdExpressionLabel, c.expressions[2], "thirdExpressionLabel");
        ExpectRow(d.minULabel, c.first[0], "minULabel");
        ExpectRow(d.maxULabel, c.first[1], "maxULabel");
        ExpectRow(d.stepsULabel, c.first[2], "stepsULabel");
        ExpectRow(d.minVLabel, c.second[0], "minVLabel");
        ExpectRow(d.maxVLabel, c.second[1], "maxVLabel");
        ExpectRow(d.stepsVLabel, c.second[2], "stepsVLabel");
        // Outside the implicit forms the third minimum and maximum stay on view, but their
        // captions are left as they were, so only visibility is checked here. The third step count
        // has no use there and is hidden.
        if (c.third[0].empty()) {
            EXPECT_TRUE(d.minWLabel.shown && d.maxWLabel.shown);
            EXPECT_FALSE(d.stepsWLabel.shown);
        } else {
            ExpectRow(d.minWLabel, c.third[0], "minWLabel");
            ExpectRow(d.maxWLabel, c.third[1], "maxWLabel");
            ExpectRow(d.stepsWLabel, c.third[2], "stepsWLabel");
        }
        EXPECT_EQ(d.analysesEnabled, c.analyses);
        EXPECT_EQ(d.positionEnabled, c.position);
        EXPECT_EQ(d.secondPositionEnabled, c.secondPosition);
        // An implicit surface is limited to a single colour: choosing that form selects the single
        // fill and disables the gradients. The other forms select the colour map.
        const bool implicitSurface = c.form == 2;
        EXPECT_EQ(d.fill, implicitSurface ? Fill::Single : Fill::ColourMap);
        EXPECT_EQ(d.gradientsEnabled, !implicitSurface);
        // The words swap with the dimension: a curve has a tangent line and a normal plane, a
        // surface a tangent plane and a normal line.
        EXPECT_EQ(d.tangentCaption, c.graphType == 0 ? "Show Tangent Line" : "Show Tangent Plane");
        EXPECT_EQ(d.normalCaption, c.graphType == 0 ? "Show Normal Plane" : "Show Normal Line");
    }
}

TEST_F(FunctionSurfaceDialogTest, FormPositionSurvivesAChangeOfCoordinatesOrTypeAndThirdCaptionsCarryOver) {
    FunctionSurfaceDialog d = Opened();
    d.ChooseCoordinate(1);
    d.ChooseForm(1);
    // Going from cylindrical to spherical keeps position 1 in the new list but must relabel the
    // rows, so the second expression changes from r(u,v) to b(u,v).
    d.ChooseCoordinate(2);
    EXPECT_EQ(d.formIndex, 1);
    EXPECT_EQ(d.firstExpressionLabel.caption, "a(u,v)");
    EXPECT_EQ(d.secondExpressionLabel.caption, "b(u,v)");

    // The third variable of a spherical implicit surface is r, so the third range is relabelled
    // from here on.
    d.ChooseForm(2);
    EXPECT_EQ(d.minWLabel.caption, "Min r");
    d.ChooseForm(0);
    // Only an implicit form writes the third captions. Back at the Cartesian explicit form the
    // rows therefore still read \"Min r\", and they become \"Min z\" once the Cartesian implicit
    // form is chosen.
    d.ChooseCoordinate(0);
    EXPECT_EQ(d.formEntries[size_t(d.formIndex)], "z=f(x,y)");
    EXPECT_EQ(d.minWLabel.caption, "Min r") << "kept from the last implicit form";
    d.ChooseForm(2);
    EXPECT_EQ(d.minWLabel.caption, "Min z");

    d.secondExpression = "typed";
    // A fill has to be set after the form, since choosing a form overwrites it; the build cases
    // below keep to that order.
    d.fill = Fill::LeftToRight;
    d.ChooseForm(1);
    EXPECT_EQ(d.secondExpression, "typed") << "a change of form writes no field";
    EXPECT_EQ(d.fill, Fill::ColourMap) << "every form choice selects the colour map again";
}

TEST_F(FunctionSurfaceDialogTest, AnImplicitSurfaceTurnedIntoACurveTakesTheLastCurveForm) {
    FunctionSurfaceDialog d = Opened();
    d.ChooseForm(2);
    // The surface list has three entries and the curve list two, so position 2 no longer exists.
    // The index falls back to 1, the last curve form, and labels and fill follow that form instead
    // of the implicit one.
    d.ChooseGraphType(0);
    ASSERT_EQ(d.formEntries.size(), 2u);
    EXPECT_EQ(d.formIndex, 1);
    EXPECT_EQ(d.firstExpressionLabel.caption, "x(u)");
    EXPECT_EQ(d.minULabel.caption, "Min u");
    EXPECT_FALSE(d.stepsWLabel.shown);
    EXPECT_EQ(d.fill, Fill::ColourMap);
}

// ---- Opening ------------------------------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, ANewGraphOpensWithTheDefaults) {
    const FunctionSurfaceDialog d = Opened();
    EXPECT_EQ(d.graphName, "Untitled");
    EXPECT_EQ(d.coordinateIndex, 0);
    EXPECT_EQ(d.graphTypeIndex, 1);
    EXPECT_EQ(d.formIndex, 0);
    EXPECT_EQ(d.formEntries, kCartesianSurface);
    EXPECT_EQ(d.firstExpressionLabel.caption, "z(x,y)");
    EXPECT_EQ(d.firstExpression, "u");
    // The nine domain fields are gathered in one list, so a failure prints them together. The
    // third range takes 20 steps where the other two take 30.
    const std::vector<std::string> domain = {d.minU, d.maxU, d.stepsU, d.minV, d.maxV,
                                             d.stepsV, d.minW, d.maxW, d.stepsW};
    EXPECT_EQ(domain, (std::vector<std::string>{"-3", "3", "30", "-3", "3", "30", "-3", "3", "20"}));
    EXPECT_EQ(d.fill, Fill::ColourMap);
    EXPECT_EQ(d.colourMapIndex, 0);
    EXPECT_EQ(d.firstColourBox, 255);
    EXPECT_EQ(d.singleColourBox, 255);
    EXPECT_EQ(d.secondColourBox, 0xFF0000);
    // The combo position counts from 0 and the material code from 1, so the code is one higher:
    // position 3 gives code 4.
    EXPECT_EQ(d.materialIndex, 3);
    EXPECT_EQ(d.MaterialCode, 4);
    EXPECT_EQ(d.ShowChoice, 3);
    EXPECT_EQ(d.SmoothnessChoice, 3);
    EXPECT_EQ(d.TexModeChoice, 1);
    EXPECT_EQ(d.transparency, 0);
    EXPECT_FALSE(d.showColourMap || d.showContour || d.showVector || d.showTangent || d.showNormal || d.showTexture ||
                 d.transparent);
    EXPECT_TRUE(d.tangentX.empty() && d.normalX.empty() && d.tangentY.empty() && d.normalY.empty() &&
                d.textureFile.empty());
    // An empty EditedID is how the dialog tells a new graph from an edited one.
    EXPECT_TRUE(d.EditedID().empty());
}

// A stored graph and the controls expected when it is edited. The form field is the stored FunForm
// code and position the matching combo position, so code 3 goes with position 1.
struct OpeningCase {
    const char* name;
    CSurface::Definition definition;
    int32_t form;
    int coordinate, graphType, position;
    // A parametric graph fills all three rows. An explicit one shows only its third stored
    // expression, and an implicit one only its first, both in the first row; the other two rows
    // then keep the defaults \"v\" and \"sin(u)*sin(v)\".
    std::string expressions[3];
    std::string firstLabel;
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
        // Several cases use the same ID, so the document must be emptied before the next graph
        // goes in.
        Doc().Reset();
        CSurface graph = CSurface::Init(c.definition);
        graph.FunForm = c.form;
        Add(graph);
        const FunctionSurfaceDialog d = Editing(c.definition.id);
        EXPECT_EQ(d.EditedID(), c.definition.id);
        EXPECT_EQ(d.coordinateIndex, c.coordinate);
        EXPECT_EQ(d.graphTypeIndex, c.graphType);
        EXPECT_EQ(d.formIndex, c.position);
        EXPECT_EQ(d.firstExpression, c.expressions[0]);
        EXPECT_EQ(d.secondExpression, c.expressions[1]);
        EXPECT_EQ(d.thirdExpression, c.expressions[2]);
        EXPECT_EQ(d.firstExpressionLabel.caption, c.firstLabel);
    }
}

TEST_F(FunctionSurfaceDialogTest, OpeningRestoresTheLookAndClampsCodesBeyondTheLists) {
    // The first five members are stored values, the rest what the controls must show for them.
    struct Case {
        int32_t fillStyle, funForm, material;
        float alpha;
        int32_t coordType;
        Fill fill;
        int32_t materialIndex, transparency, coordinate;
    };
    // Values outside the lists go to the nearest end: material 99 gives position 12 and 0 gives 0,
    // coordinate code 9 opens as spherical and 2 as Cartesian. Transparency is ten times alpha,
    // held to 0 to 10, with halves going to the even number: 0.25 gives 2, 0.75 gives 8. Fill code
    // 5 opens as the colour map for an explicit surface, but as a single colour for an implicit
    // one.
    const Case cases[] = {
        {2, 2, 13, 0.25f, 3, Fill::FrontToBack, 12, 2, 0}, {3, 2, 1, 0.75f, 4, Fill::TopToBottom, 0, 8, 1},
        {5, 2, 4, 0.3f, 5, Fill::ColourMap, 3, 3, 2},      {5, 1, 4, 1, 3, Fill::Single, 3, 10, 0},
        {1, 2, 0, -1, 2, Fill::LeftToRight, 0, 0, 0},      {4, 3, 99, 5, 9, Fill::Single, 12, 10, 2},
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
        EXPECT_EQ(d.materialIndex, c.materialIndex);
        // The code follows the clamped position, not the stored value: a stored 99 becomes
        // position 12 and so code 13.
        EXPECT_EQ(d.MaterialCode, c.materialIndex + 1);
        EXPECT_EQ(d.transparency, c.transparency);
        EXPECT_EQ(d.coordinateIndex, c.coordinate);
        EXPECT_EQ(d.firstColourBox, 0x00FF00);
        EXPECT_EQ(d.secondColourBox, 0x00FFFF);
        // A single-colour graph keeps its colour in the second colour, so that box and the single
        // box both open with the second stored value.
        EXPECT_EQ(d.singleColourBox, 0x00FFFF);
        EXPECT_EQ(d.ShowChoice, 2);
        EXPECT_EQ(d.SmoothnessChoice, 1);
        EXPECT_TRUE(d.transparent);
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
         // Blanks are taken out of an expression, so the record holds r*2. For an explicit surface
         // it goes to the third expression, and the first two are filled with the variable names a
         // and r.
         d.firstExpression = "r * 2";
         d.fill = Fill::TopToBottom;
     },
     "SF0001 @Untitled@ 2 2 4 3 255 16711680 0 0 4 3 3 1 @@ @a@ @r@ @r*2@ 30 30 @-3@ @3@ @-3@ @3@ -3 3 20 0 1 0 0 "
     "@@ 0 0 0 0 0 0 0 0 0 0;;"},
    {"spherical parametric curve, single colour, tangent",
     [](FunctionSurfaceDialog& d) {
         // The record shows the codes behind these choices: type 1 for a curve, form 3 for
         // parametric and coordinate 5 for spherical.
         d.ChooseGraphType(0);
         d.ChooseCoordinate(2);
         d.ChooseForm(1);
         d.graphName = "helix";
         d.firstExpression = "1", d.secondExpression = "u", d.thirdExpression = "u/2";
         // Range limits stay as text with the outer blanks removed, so pi is recorded as typed.
         // Steps become whole numbers with halves going to the even one: 1.5 gives 2. A curve
         // repeats its first range and steps as the second, hence 2 2 and 0 to pi twice.
         d.minU = " 0 ", d.maxU = "pi", d.stepsU = "1.5";
         d.minV = "#", d.stepsV = "0";  // hidden for a curve: neither read nor checked
         d.fill = Fill::Single;
         d.showTangent = true, d.tangentX = "1";
     },
     "C30001 @helix@ 1 3 5 4 255 255 0 0 4 3 3 1 @@ @1@ @u@ @u/2@ 2 2 @0@ @pi@ @0@ @pi@ -3 3 20 0 1 0 0 @@ 0 0 0 0 "
     "1 1 1 0 0 0 0 0;;"},
    {"Cartesian implicit surface, texture, transparency, material, grid",
     [](FunctionSurfaceDialog& d) {
         // Choosing the form comes first because it also sets the fill to a single colour,
         // recorded as code 4.
         d.ChooseForm(2);
         d.firstExpression = "x^2+y^2+z^2-4", d.stepsU = "8", d.stepsV = "8";
         // The third range is stored as numbers, not text, and a comma is read as a decimal point:
         // \"2,5\" gives 2.5. The step count 10.5 goes to the even neighbour 10.
         d.minW = "-2.5", d.maxW = "2,5", d.stepsW = "10.5";
         d.showTexture = true, d.TexModeChoice = 2;
         // Transparency 7 is stored as an alpha of 0.7, the reverse of what opening does.
         d.transparent = true, d.transparency = 7;
         // Takes the position in the list, so 12 is recorded as material code 13.
         d.ChooseMaterial(12);
         d.ShowChoice = 2, d.SmoothnessChoice = 1;
     },
     "SF0001 @Untitled@ 2 1 3 4 255 255 0 0 13 2 1 1 @@ @x^2+y^2+z^2-4@ @y@ @z@ 8 8 @-3@ @3@ @-3@ @3@ -2.5 2.5 10 1 2 "
     "1 0.7 @ @ 0 0 0 0 0 0 0 0 0 0;;"},
    {"Cartesian explicit surface, colour map, analyses, tangent and normal",
     [](FunctionSurfaceDialog& d) {
         // A number at the start of the text is enough for a step count: \"30 steps\" gives 30,
         // and 2.5 goes to the even 2.
         d.firstExpression = "x*y", d.stepsU = "2.5", d.stepsV = "30 steps";
         // The map is stored by name: position 1 is recorded as Earth, while position 0 is Rainbow
         // in the next case. With another fill the name stays empty.
         d.colourMapIndex = 1;
         d.showColourMap = d.showContour = d.showVector = true;
         d.showTangent = true, d.tangentX = "1", d.tangentY = "2";
         // No position is typed for the normal, so both of its coordinates are recorded as 0.
         d.showNormal = true;
     },
     "SF0001 @Untitled@ 2 2 3 5 255 16711680 0 0 4 3 3 1 @Earth@ @x@ @y@ @x*y@ 2 30 @-3@ @3@ @-3@ @3@ -3 3 20 0 1 0 0 "
     "@@ 1 1 1 10 1 1 1 2 1 1 0 0 0 0;;"},
    // A plain number is held as a reading gives it back: 0.50 as 0.5.
    {"tangent and normal positions typed with trailing zeros and as expressions",
     [](FunctionSurfaceDialog& d) {
         d.firstExpression = "x*y";
         // Tangent and normal positions are normalised only when they are plain numbers: \"0.50\"
         // becomes 0.5, \"-1.0\" becomes -1 and \" 002 \" becomes 2. The expression pi/4 is kept
         // as text between @ signs.
         d.showTangent = true, d.tangentX = "0.50", d.tangentY = "-1.0";
         d.showNormal = true, d.normalX = "pi/4", d.normalY = " 002 ";
     },
     "SF0001 @Untitled@ 2 2 3 5 255 16711680 0 0 4 3 3 1 @Rainbow@ @x@ @y@ @x*y@ 30 30 @-3@ @3@ @-3@ @3@ -3 3 20 0 1 0 "
     "0 @@ 0 0 0 0 1 1 0.5 -1 1 1 @pi/4@ 2 0 0;;"},
};

TEST_F(FunctionSurfaceDialogTest, OkMapsTheControlsToTheGraphARecordWouldGive) {
    for (const BuildCase& c : kBuilds) {
        SCOPED_TRACE(c.name);
        // Resetting the document also starts the serial again, which is why the expected records
        // all carry number 0001. The undo history needs its own reset for the count of one
        // snapshot to hold.
        Doc().Reset();
        DocumentIO::ResetUndo();
        FunctionSurfaceDialog d = Opened();
        c.fill(d);
        ASSERT_TRUE(d.Ok());
        ASSERT_EQ(Doc().gSurfaces.count(), 1);
        // Comparing the whole saved record also catches a control that changes a field it should
        // leave alone.
        EXPECT_EQ(Doc().gSurfaces.Item(1)->Save(), c.record);
        EXPECT_EQ(Snapshots(), 1u);
        EXPECT_TRUE(ui_.messages.empty());
    }
}

TEST_F(FunctionSurfaceDialogTest, NewGraphsTakeTheNextSerialAndOneThatDoesNotSampleSpendsIt) {
    Doc().gIDNum = 41;
    FunctionSurfaceDialog d = Opened();
    // The missing bracket gets past the check for characters and fails only when the graph is
    // sampled. By then the ID has been taken, so the serial goes from 41 to 42 although nothing is
    // added.
    d.firstExpression = "sin(x";
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(Doc().gSurfaces.count(), 0);
    EXPECT_EQ(Doc().gIDNum, 42);
    EXPECT_EQ(Snapshots(), 0u);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].title, "Syntax Error") << "the reason the graph was not made";
    d.firstExpression = "sin(x)";
    ASSERT_TRUE(d.Ok());
    // The same dialog can be used again after a failure; it takes a new number, 43, and does not
    // return to 42.
    EXPECT_EQ(Doc().gSurfaces.Item(1)->ID, "SF0043");

    // The serial is padded to four digits but not cut to them: 12345 follows the curve prefix C3
    // in full and gives C312345.
    Doc().gIDNum = 12344;
    FunctionSurfaceDialog curve = Opened();
    curve.ChooseGraphType(0);
    ASSERT_TRUE(curve.Ok());
    EXPECT_EQ(Doc().gSurfaces.Item(2)->ID, "C312345");
    EXPECT_EQ(Snapshots(), 2u);
}

// A case spoils one or more fields of a fresh dialog and gives the exact prompt and title of the
// single message expected.
struct RefusalCase {
    const char* name;
    void (*fill)(FunctionSurfaceDialog&);
    const char* message;
    const char* title;
};

TEST_F(FunctionSurfaceDialogTest, BadFieldsAreRefusedWithTheirMessageAndNothingChanges) {
    // The first case breaks two rules and expects one message, so the characters are checked
    // before the steps. Lower limits apply to the number as typed: 0.9 is refused although it
    // would round to 1. Upper bounds are 300 steps for each surface direction tried here, 100 for
    // the third direction of an implicit surface and 100000 for a parametric curve. The third
    // minimum and maximum are checked for an explicit surface too.
    const RefusalCase cases[] = {
        {"a character not allowed", [](FunctionSurfaceDialog& d) { d.firstExpression = "x#y", d.stepsU = "0"; },
         "Illegal data exist.\n\"z(x,y)\" holds a character an expression cannot.", "Error"},
        {"a minimum of blanks", [](FunctionSurfaceDialog& d) { d.minU = "   "; }, "Input Min x please.", "Note"},
        {"an empty maximum, which cleaning would read as 0", [](FunctionSurfaceDialog& d) { d.maxU = ""; },
         "Input Max x please.", "Note"},
        {"empty steps", [](FunctionSurfaceDialog& d) { d.stepsU = ""; }, "Input Steps x please.", "Note"},
        {"explicit steps below 1", [](FunctionSurfaceDialog& d) { d.stepsU = "0.9"; },
         "Steps x,y ,a,r or b must be larger than 1.", "Note"},
        {"explicit second steps below 1", [](FunctionSurfaceDialog& d) { d.stepsV = "0"; },
         "Steps y(or r,b) must be larger than 1.", "Note"},
        {"parametric steps below 1", [](FunctionSurfaceDialog& d) { d.ChooseForm(1), d.stepsU = "-2"; },
         "Steps u must be larger than 1.", "Note"},
        {"parametric second steps below 1", [](FunctionSurfaceDialog& d) { d.ChooseForm(1), d.stepsV = "0.4"; },
         "Steps v must be larger than 1.", "Note"},
        {"empty Min z", [](FunctionSurfaceDialog& d) { d.minW = ""; }, "Illegal data exist.\n\"Min z\" is empty.", "Error"},
        {"a word as Max z", [](FunctionSurfaceDialog& d) { d.maxW = "top"; },
         "Illegal data exist.\n\"Max z\" is not a number.", "Error"},
        {"empty Steps z of an implicit surface", [](FunctionSurfaceDialog& d) { d.ChooseForm(2), d.stepsW = ""; },
         "Illegal data exist.\n\"Steps z\" is empty.", "Error"},
        {"no Steps z of an implicit surface", [](FunctionSurfaceDialog& d) { d.ChooseForm(2), d.stepsW = "0"; },
         "Steps z must be larger than 1.", "Note"},
        {"negative Steps z of an implicit surface", [](FunctionSurfaceDialog& d) { d.ChooseForm(2), d.stepsW = "-1"; },
         "Steps z must be larger than 1.", "Note"},
        // A word is no number, not a count below 1.
        {"a word as Steps x", [](FunctionSurfaceDialog& d) { d.stepsU = "abc"; },
         "Illegal data exist.\n\"Steps x\" is not a number.", "Error"},
        {"a word as Steps v", [](FunctionSurfaceDialog& d) { d.ChooseForm(1), d.stepsV = "many"; },
         "Illegal data exist.\n\"Steps v\" is not a number.", "Error"},
        // Each count past its bound, named by its row.
        {"explicit steps past their bound", [](FunctionSurfaceDialog& d) { d.stepsU = "301"; },
         "Steps x must not be larger than 300.", "Note"},
        {"explicit second steps past their bound", [](FunctionSurfaceDialog& d) { d.stepsV = "100000"; },
         "Steps y must not be larger than 300.", "Note"},
        {"parametric second steps past their bound", [](FunctionSurfaceDialog& d) { d.ChooseForm(1), d.stepsV = "1e9"; },
         "Steps v must not be larger than 300.", "Note"},
        {"implicit third steps past their bound",
         [](FunctionSurfaceDialog& d) { d.ChooseForm(2), d.stepsU = d.stepsV = "2", d.stepsW = "101"; },
         "Steps z must not be larger than 100.", "Note"},
        {"space curve steps past their bound",
         [](FunctionSurfaceDialog& d) { d.ChooseGraphType(0), d.ChooseForm(1), d.stepsU = "100001"; },
         "Steps u must not be larger than 100000.", "Note"},
        {"steps beyond a Long", [](FunctionSurfaceDialog& d) { d.stepsU = "1e12"; },
         "Illegal data exist.\n\"Steps x\" must be a whole number that fits.", "Error"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives for the whole test, so messages of the previous case must go before
        // the count of one can be checked.
        ui_.messages.clear();
        FunctionSurfaceDialog d = Opened();
        c.fill(d);
        EXPECT_FALSE(d.Ok());
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, c.message);
        EXPECT_EQ(ui_.messages[0].title, c.title);
        EXPECT_EQ(Doc().gSurfaces.count(), 0);
        // The fields are checked before an ID is taken, so a refusal spends no serial, unlike a
        // graph that fails to sample.
        EXPECT_EQ(Doc().gIDNum, 0);
        EXPECT_EQ(Snapshots(), 0u);
    }
}

TEST_F(FunctionSurfaceDialogTest, StepsOfOnePassAndAnImplicitSurfaceChecksNoSteps) {
    FunctionSurfaceDialog d = Opened();
    // Exactly 1 is accepted, although the refusal message speaks of \"larger than 1\".
    d.stepsU = "1", d.stepsV = "1";
    EXPECT_TRUE(d.Ok());
    FunctionSurfaceDialog implicit = Opened();
    implicit.ChooseForm(2);
    // For an implicit surface, empty or zero steps in the first two directions raise no message.
    // Its third step count is still checked, as the refusal cases show.
    implicit.firstExpression = "x+y+z", implicit.stepsU = "", implicit.stepsV = "0";
    EXPECT_TRUE(implicit.Ok());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(Doc().gSurfaces.count(), 2);
}

// ---- Colour and texture choices ----------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, ACancelledColourOrFileDialogChangesNothing) {
    FunctionSurfaceDialog d = Opened();
    // Only one colour is queued for three clicks, so the second and third dialogs come back as
    // cancelled.
    ui_.QueueColour(0x00FF00);
    d.PickColour(Box::Single);
    EXPECT_EQ(d.singleColourBox, 0x00FF00);
    // The single box writes to the same SecondColour as the second box. The two can therefore
    // differ: the second box still shows its old colour while SecondColour already holds the new
    // one.
    EXPECT_EQ(d.SecondColour, 0x00FF00);
    EXPECT_EQ(d.secondColourBox, 0xFF0000) << "only the clicked box shows it";
    d.PickColour(Box::First);   // cancelled
    d.PickColour(Box::Second);  // cancelled
    EXPECT_EQ(ui_.colourDialogs, 3);
    EXPECT_EQ(d.firstColourBox, 255);
    EXPECT_EQ(d.FirstColour, 255);
    EXPECT_EQ(d.secondColourBox, 0xFF0000);
    EXPECT_EQ(d.SecondColour, 0x00FF00);

    ui_.QueueFileName("/pictures/wood.bmp");
    d.ChooseTexture();
    EXPECT_EQ(d.textureFile, "/pictures/wood.bmp");
    EXPECT_FALSE(d.showTexture) << "choosing a file does not tick the texture";
    d.ChooseTexture();  // cancelled
    EXPECT_EQ(d.textureFile, "/pictures/wood.bmp");
    // The cancelled dialog is recorded as well, which shows that the second call did ask for a
    // file.
    ASSERT_EQ(ui_.fileDialogTitles.size(), 2u);
    EXPECT_EQ(ui_.fileDialogTitles[0], "Open File");
}

// ---- Editing ------------------------------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, AnEditedGraphComesBackUnchangedFromOkWithoutASnapshot) {
    // Since whole records are compared, the graph must already have the shape OK gives a curve: x
    // and y as its first two expressions, and the second range and steps equal to the first.
    // Different second values would be overwritten and show up as a change.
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
    // A parametric surface with a gradient, a texture and transparency, to cover what the curve
    // and the single-colour surface leave out. An alpha of 0.4 opens as 4 and goes back as 0.4, so
    // it survives the trip.
    CSurface gradient = CSurface::Init({"SF0003", "ramp", 2, 4, "u", "v", "u", 4, 4, "0", "1", "0", "1", 1, 0x0000FF,
                                        0x00FF00, 5, 3, 3});
    gradient.FunForm = 3;
    gradient.ShowTex = true, gradient.TexName = "wood.bmp", gradient.TexMode = 2;
    gradient.ShowTrans = true, gradient.TransAlpha = 0.4f;
    for (const CSurface& graph : {curve, single, gradient}) {
        SCOPED_TRACE(graph.ID);
        const auto stored = Add(graph);
        // Taken from the stored graph after it was sampled, so the comparison covers just what
        // opening the dialog and pressing OK do.
        const std::string before = stored->Save();
        FunctionSurfaceDialog d = Editing(graph.ID);
        ASSERT_TRUE(d.Ok());
        EXPECT_EQ(stored->Save(), before);
        // OK on an unchanged graph must not add an undo step that would undo nothing, yet it still
        // has to end edit mode.
        EXPECT_EQ(Snapshots(), 0u);
        EXPECT_EQ(Doc().gEditMode, 0);
    }
}

TEST_F(FunctionSurfaceDialogTest, AnEditChangesTheGraphAndItsSelectionCopyWithOneSnapshot) {
    const auto graph = Saddle();
    graph->DrawMode = 2;  // selected, as the double click's first press leaves it
    Doc().changed.Mark(graph);
    // The selection holds a separate object under the same ID. An edit must reach both, or the
    // selected copy would go on showing the old graph.
    const auto copy = Doc().gSelSurfaces.Add(*graph, graph->ID);
    FunctionSurfaceDialog d = Editing("SF0001");
    d.firstExpression = "x+y";
    d.graphName = "plane";
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(graph->ExpressZ, "x+y");
    EXPECT_EQ(copy->ExpressZ, "x+y");
    EXPECT_EQ(copy->NameS, "plane");
    EXPECT_EQ(copy->ID, "SF0001");
    EXPECT_FALSE(copy->Samples().grid.empty()) << "the copy is sampled too";
    // The dialog has no control for the draw mode, so OK has to carry it over from the graph being
    // edited.
    EXPECT_EQ(graph->DrawMode, 2) << "still drawn as selected";
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(Doc().gSurfaces.count(), 1);
}

TEST_F(FunctionSurfaceDialogTest, AnEditThatDoesNotSampleLeavesBothCopiesAsTheyWere) {
    const auto graph = Saddle();
    const auto copy = Doc().gSelSurfaces.Add(*graph, graph->ID);
    // Samples the copy as well, so both objects are complete before the edit fails.
    copy->GetPoints();
    const std::string before = graph->Save(), copyBefore = copy->Save();
    FunctionSurfaceDialog d = Editing("SF0001");
    // Passes the check for characters but cannot be sampled because of the open bracket. Neither
    // the graph nor its copy may keep any of the new values, and the graph must still have its
    // samples.
    d.firstExpression = "x*(y";
    EXPECT_FALSE(d.Ok());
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
    // The document now names the other graph. OK must go by the ID taken at opening; reading
    // gEditID again would rename SF0002.
    Doc().gEditID = "SF0002";
    d.graphName = "edited";
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(first->NameS, "edited");
    EXPECT_EQ(second->Save(), secondBefore);
}

TEST_F(FunctionSurfaceDialogTest, AGraphGoneWhileEditingIsReportedThenOkMakesANewOne) {
    Saddle();
    FunctionSurfaceDialog d = Editing("SF0001");
    // Removes the graph behind the open dialog, so its stored ID no longer leads anywhere when OK
    // looks it up.
    Doc().gSurfaces.Remove("SF0001");
    EXPECT_FALSE(d.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Snapshots(), 0u);
    // The first OK only reports the loss and ends the edit. The dialog then counts as one for a
    // new graph, so a second OK adds one with the controls as they stand, numbered 2 because the
    // removed graph had used 1.
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(Doc().gSurfaces.Item(1)->ID, "SF0002");
    EXPECT_EQ(Snapshots(), 1u);
}

// ---- Openers -------------------------------------------------------------------------------------

TEST_F(FunctionSurfaceDialogTest, TheMenuOpensANewGraphModalAfterACancelledEdit) {
    Saddle();
    Doc().gEditMode = 1;  // an edit dialog that was cancelled
    Doc().gEditID = "SF0001";
    // Starts as a value no dialog returns, so the empty string checked at the end also proves that
    // the callback ran.
    std::string edited = "none";
    // Runs when the opener shows the dialog and loads one from the document as it is at that
    // moment. If NewSurface left the old edit mode set, EditedID would be SF0001.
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
    // The three points share x and y and differ only in height, so they lie on one vertical line.
    const auto at = [](float z) {
        Position p;
        p.x = 0.5f, p.y = 0.5f, p.z = z;
        return p;
    };
    // The saddle's height at (0.5, 0.5) is 0.5*0.5 = 0.25, so the cursor lies exactly on the
    // surface, with the other two points far above and below it.
    const Position cursor = at(0.25f), above = at(10), below = at(-10);
    // Makes sure the point hits the graph before the double click is tried, so a failure in
    // picking is not mistaken for one in opening.
    ASSERT_EQ(PropertyDispatch::ObjectAt(cursor, above, below, 50, 50), "SF0001");
    PropertyDispatch::picDraw_DblClick(cursor, above, below, 50, 50);
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].name, "FunctionSurfaceDialog");
    // Opened by double click the dialog is modeless, so the document's edit ID can change while it
    // is open; the menu opens it modal.
    EXPECT_FALSE(ui_.dialogs[0].modal);
    EXPECT_EQ(ui_.dialogs[0].editID, "SF0001");
    Doc().gSurfaces.Item(1)->Hide = true;
    EXPECT_EQ(PropertyDispatch::ObjectAt(cursor, above, below, 50, 50), "") << "a hidden graph is not there";
}

}  // namespace
