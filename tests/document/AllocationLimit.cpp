// The test program's operator new and delete, refusing allocations past the limit that is set, or the
// one of the number set, or every one from it on.
#include "document/AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t>& Largest() {
    static std::atomic<std::size_t> largest{std::numeric_limits<std::size_t>::max()};
    return largest;
}

std::atomic<long>& RefusedCount() {
    static std::atomic<long> refused{0};
    return refused;
}

// The counted limit of this thread: whether it counts, how many it counted, the number it refuses.
struct ThreadCount {
    bool counting = false;
    long made = 0;
    long refused = 0;
    bool onwards = false;
};

ThreadCount& Counting() {
    thread_local ThreadCount count;
    return count;
}

// Whether the allocation asked for now is the counted one to refuse.
bool CountedRefusal() {
    ThreadCount& count = Counting();
    if (!count.counting) return false;
    ++count.made;
    return count.onwards ? count.refused > 0 && count.made >= count.refused : count.made == count.refused;
}

}  // namespace

AllocationLimit::AllocationLimit(std::size_t largest) {
    RefusedCount() = 0;
    Largest() = largest;
}

AllocationLimit::AllocationLimit(Counted counted) {
    RefusedCount() = 0;
    Counting() = {true, 0, counted.refused, counted.refusing == Refusing::Onwards};
}

AllocationLimit::~AllocationLimit() {
    Largest() = std::numeric_limits<std::size_t>::max();
    Counting().counting = false;
}

long AllocationLimit::Refused() const { return RefusedCount(); }

long AllocationLimit::Made() const { return Counting().made; }

void* operator new(std::size_t size) {
    if (size > Largest() || CountedRefusal()) {
        ++RefusedCount();
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
