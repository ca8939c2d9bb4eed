// Entry point of tests that show widgets: a widget application on the display, and a reset before
// each test.
#include "document/DocumentContainer.h"
#include "tools/ObjectPlacing.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class ResetContainer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Doc().Reset(); }
};

}  // namespace

// The GL driver is unloaded before the leak check runs, so its own allocations cannot be told from ours.
// Freed memory stays with the process: windows allocate and free frame-sized buffers on every paint,
// and handing them back to the system each time costs more than the tests themselves.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:allocator_release_to_os_interval_ms=-1"; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Every program using the core gives the dependency order its placing functions first, once.
    ObjectPlacing::Register();
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetContainer);
    return RUN_ALL_TESTS();
}
