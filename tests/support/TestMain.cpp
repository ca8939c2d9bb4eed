// Test entry point: every test starts from the start-up state of the document container.
#include "document/DocumentContainer.h"
#include "tools/ObjectPlacing.h"

#include <gtest/gtest.h>

namespace {

class ResetContainer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Doc().Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Every program using the core gives the dependency order its placing functions first, once.
    ObjectPlacing::Register();
    testing::UnitTest::GetInstance()->listeners().Append(new ResetContainer);
    return RUN_ALL_TESTS();
}
