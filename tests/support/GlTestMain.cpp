// Entry point of tests that draw: a GUI application for the GL context, and a reset before each test.
#include "document/DocumentContainer.h"
#include "tools/ObjectPlacing.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class ResetContainer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Doc().Reset(); }
};

}  // namespace

// The GL driver is unloaded before the leak check runs, so its own allocations cannot be told from ours.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Every program using the core gives the dependency order its placing functions first, once.
    ObjectPlacing::Register();
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    QGuiApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetContainer);
    return RUN_ALL_TESTS();
}
