// Memory that has run out, for the tests: while one lives, every operator new this thread asks for
// throws std::bad_alloc; other threads allocate as ever.
#pragma once

class RefusedAllocations {
public:
    RefusedAllocations();
    ~RefusedAllocations();
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;

    // How many allocations were refused while it lived.
    long Refused() const;
};
