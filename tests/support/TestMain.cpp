// Test entry point: the application object the program has, so that timers run, and every test
// started from the start-up state of the document container.
#include "document/DocumentContainer.h"
#include "tools/ObjectPlacing.h"

#include <QCoreApplication>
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
    // A player's timer, like every timer, runs only under an application object.
    QCoreApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetContainer);
    return RUN_ALL_TESTS();
}
