// Memory that runs out, for the tests: while a limit lives, every operator new of this program asking
// for more than its bytes throws std::bad_alloc, as a machine without that much memory would. Small
// allocations (messages, bookkeeping) still succeed. Or, counted: the allocation of one number on the
// thread that set the limit is refused, as at one point where memory runs out, or every one from that
// number on, as when it stays out: what runs while an exception unwinds must then allocate nothing.
#pragma once

#include <cstddef>

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t largest);
    // Counts this thread's allocations from 1; the one numbered refused throws std::bad_alloc, every
    // other succeeds (0 refuses none, to count them). Onwards, every one from it on is refused too.
    enum class Refusing { One, Onwards };
    struct Counted {
        long refused;
        Refusing refusing = Refusing::One;
    };
    explicit AllocationLimit(Counted counted);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

    // How many allocations were refused while it lived.
    long Refused() const;
    // How many allocations this thread asked for while a counted limit lived.
    long Made() const;
};
