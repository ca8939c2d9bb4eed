// The test program's operator new and delete, refusing allocations past the limit that is set.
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

}  // namespace

AllocationLimit::AllocationLimit(std::size_t largest) {
    RefusedCount() = 0;
    Largest() = largest;
}

AllocationLimit::~AllocationLimit() { Largest() = std::numeric_limits<std::size_t>::max(); }

long AllocationLimit::Refused() const { return RefusedCount(); }

void* operator new(std::size_t size) {
    if (size > Largest()) {
        ++RefusedCount();
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
