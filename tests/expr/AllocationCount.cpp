// The test program's operator new and delete, counting the bytes allocated.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

// Single-threaded tests only read it between calls.
int64_t& AllocatedBytes() {
    static int64_t bytes = 0;
    return bytes;
}

}  // namespace

AllocationCount::AllocationCount() : start_(AllocatedBytes()) {}

int64_t AllocationCount::Bytes() const { return AllocatedBytes() - start_; }

void* operator new(std::size_t size) {
    AllocatedBytes() += static_cast<int64_t>(size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
