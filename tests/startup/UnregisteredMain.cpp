// Entry point of a test program that links the core as an outside program may: it skips the
// start-up call that gives the dependency order its placing functions.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
