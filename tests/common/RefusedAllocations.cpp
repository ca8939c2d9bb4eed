// The test program's operator new and delete, refusing this thread's allocations while asked to.
#include "RefusedAllocations.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the program's global operator new and delete, with a switch and a counter held per
// thread. A RefusedAllocations object turns the switch on and clears the counter, and its
// destructor turns the switch off.
struct Refusing {
    bool on = false;
    long refused = 0;
};

Refusing& ThisThread() {
    thread_local Refusing refusing;
    return refusing;
}

}  // namespace

RefusedAllocations::RefusedAllocations() { ThisThread() = {true, 0}; }

RefusedAllocations::~RefusedAllocations() { ThisThread().on = false; }

long RefusedAllocations::Refused() const { return ThisThread().refused; }

void* operator new(std::size_t size) {
    if (Refusing& refusing = ThisThread(); refusing.on) {
        ++refusing.refused;
        throw std::bad_alloc();
    }
    // malloc may return null for zero bytes, but operator new must not, so one byte is asked for.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
