// The step counts of the records: each at its largest value reads, one past it is a read error that
// names the field and its largest value, raised before anything is sampled.
#include "common/StepBounds.h"
#include "common/VbError.h"
#include "derived/CRotationSurface.h"
#include "document/DocumentOpener.h"
#include "document/DocumentTestSupport.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace SurfaceCodes;

// Builds the saved text of one curve or surface with a chosen step count and feeds it to the
// document reader. A table pairs each record builder with its reader, its bound and the wording of
// its field, and one test walks that table, going first through the opener of whole documents and
// then through the record reader alone. A second test covers a count that is not bounded. Both use
// the global document, which the fixture resets around each test.
constexpr const char* kHead = "GL Ver3.00 2 1 1 0 0;;";

std::string FunctionCurve(int32_t steps) {
    const auto c = CFunCurve::Init(0, "n", 0, 1, "x", "sin(x)", "", steps, 1, "-6", "6", -6, 6, 255, 1);
    c->ID = "C20001";
    c->FunForm = 2;
    return c->Save();
}

CSurface Graph(const char* id, int32_t kind, int32_t form, const char* x, const char* y, const char* z, int32_t stepU,
               int32_t stepV) {
    CSurface s = CSurface::Init({id, "n", kind, Cartesian, x, y, z, stepU, stepV, "-1", "1", "-1", "1"});
    s.FunForm = form;
    return s;
}

std::string SpaceCurve(int32_t steps) {
    // A space curve's second count costs nothing: it is left past any bound.
    return Graph("C30001", SurfaceCodes::SpaceCurve, Parametric, "cos(u)", "sin(u)", "u/10", steps, 2000000000).Save();
}

// The z range and count are set on the object after Graph, which takes only the u and v counts.
// Those two stay at 2, so only the third count can reach its bound.
std::string ImplicitSurface(int32_t stepsZ) {
    CSurface s = Graph("SF0001", Surface, Implicit, "x^2+y^2+z^2-0.5", "y", "z", 2, 2);
    s.MinW = -1, s.MaxW = 1, s.StepW = stepsZ;
    return s.Save();
}

std::string RotationSurface(int32_t turns) {
    CRotationSurface s;
    s.ID = "SR0001";
    s.NameS = "n";
    s.RotCenterID = "LN0001";
    s.RotObjID = "CR0001";
    s.RotAngle = "pi";
    s.StepU = 30;
    s.StepV = turns;
    return s.Save();
}

// The value in largest serves twice: as the count written into the record and as the number
// expected in the message.
struct Case {
    const char* name;
    std::function<std::string(int32_t)> record;  // the record with the count given
    RecordReaders::Reader reader;
    int32_t largest;
    const char* field;
};

// In the rows for a surface's first and second count the other count is 1, so a refusal can come
// only from the count under test.
const Case kCases[] = {
    {"function curve", FunctionCurve, RecordReaders::ReadFunCurve, StepBounds::kCurveSteps,
     "The steps of a 2D function graph"},
    {"space curve", SpaceCurve, RecordReaders::ReadSurface, StepBounds::kSpaceCurveSteps, "The steps of a space curve"},
    {"surface, first count",
     [](int32_t n) { return Graph("SF0001", Surface, Explicit, "x", "y", "x*y", n, 1).Save(); },
     RecordReaders::ReadSurface, StepBounds::kSurfaceSteps, "The steps u of a 3D function graph"},
    {"surface, second count",
     [](int32_t n) { return Graph("SF0001", Surface, Parametric, "u", "v", "u*v", 1, n).Save(); },
     RecordReaders::ReadSurface, StepBounds::kSurfaceSteps, "The steps v of a 3D function graph"},
    {"implicit surface, third count", ImplicitSurface, RecordReaders::ReadSurface, StepBounds::kImplicitDepthSteps,
     "The steps z of an implicit surface"},
    {"surface of rotation", RotationSurface, RecordReaders::ReadRotationSurface, StepBounds::kSurfaceSteps,
     "The steps of a swept surface"},
};

class StepBoundRecordTest : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }
};

TEST_F(StepBoundRecordTest, ACountAtItsBoundReadsAndOnePastItIsAReadErrorNamingTheField) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The fixture resets only around the whole test, so each round has to drop the record of
        // the round before, or the sum below would exceed 1.
        Doc().Reset();
        EXPECT_TRUE(DocumentIO::OpenUnRe(kHead + c.record(c.largest)));
        // Summing the three containers lets one check serve every row, whichever container its
        // record lands in.
        EXPECT_EQ(Doc().gFunCurves.count() + Doc().gSurfaces.count() + Doc().gRotationSurfaces.count(), 1);

        Doc().Reset();
        std::string failure;
        EXPECT_FALSE(DocumentIO::OpenUnRe(kHead + c.record(c.largest + 1), &failure));
        // A clause the messages go on after with their own period.
        EXPECT_TRUE(failure.ends_with(" must not be larger than " + std::to_string(c.largest))) << failure;
        EXPECT_EQ(Doc().gFunCurves.count() + Doc().gSurfaces.count() + Doc().gRotationSurfaces.count(), 0);
        // The opener reports a failure as false and a text. Calling the record reader directly
        // shows the VbError itself and its exact message.
        try {
            DocumentTest::Read(c.reader, c.record(c.largest + 1));
            ADD_FAILURE() << "read past the bound";
        } catch (const VbError& error) {
            EXPECT_EQ(error.what(), StepBounds::Refusal(c.field, c.largest));
        }
    }
}

TEST_F(StepBoundRecordTest, AnExplicitSurfaceKeepsWhateverThirdCountItWasWritten) {
    // Only an implicit surface samples its third variable.
    CSurface s = Graph("SF0001", Surface, Explicit, "x", "y", "x*y", 2, 2);
    s.StepW = 2000000000;
    EXPECT_TRUE(DocumentIO::OpenUnRe(kHead + s.Save()));
    ASSERT_EQ(Doc().gSurfaces.count(), 1);
    EXPECT_EQ(Doc().gSurfaces.Item(1)->StepW, 2000000000);
}

}  // namespace
