// Counts the bytes this test program allocates with operator new, to bound the work of a call by the
// memory it asks for rather than by the time it takes.
#pragma once

#include <cstdint>

class AllocationCount {
public:
    AllocationCount();
    // Bytes allocated since construction.
    int64_t Bytes() const;

private:
    int64_t start_;
};
