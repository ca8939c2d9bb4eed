// A program that never calls ObjectPlacing::Register(): the first re-derivation stops with a message
// naming the kind and the call to make, rather than leaving what is built on a moved point behind.
#include "document/DerivationOrder.h"
#include "tools/SelectTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace SelectTest;

class Unregistered : public SelectFixture {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }
};

// M halves AB; B is dragged from (4, 0) to (8, 2).
TEST_F(Unregistered, ADragStopsWithTheMessageInsteadOfLeavingTheMiddlePointBehind) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    const auto middle = AddConstructed("PT0003", PointKind::Middle, "PT0001", "PT0002");
    middle->Para1 = 2;
    middle->Pos = 1;
    middle->SetCoordinates(2, 0, 0);
    const char* message = "no placing function for a point: call ObjectPlacing::Register\\(\\)";
#ifndef NDEBUG
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Drag(4, 0, {{8, 2}}), message);
#else
    try {
        Drag(4, 0, {{8, 2}});
        ADD_FAILURE() << "the drag went on silently; the middle point stands at (" << middle->x << ", " << middle->y
                      << ")";
    } catch (const PlacingMissing& missing) {
        EXPECT_THAT(missing.Message(), testing::ContainsRegex(message));
    }
#endif
}

}  // namespace
