// Memory that runs out, for the tests: while a limit lives, every operator new of this program asking
// for more than its bytes throws std::bad_alloc, as a machine without that much memory would. Small
// allocations (messages, bookkeeping) still succeed.
#pragma once

#include <cstddef>

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t largest);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

    // How many allocations were refused while it lived.
    long Refused() const;
};
