// The text of an undo snapshot. A large snapshot is kept in transparent huge pages: keeping a new
// one then costs one page fault instead of hundreds, which is most of an undo push's time for a
// document of thousands of objects.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include <sys/mman.h>

template <class T>
struct SnapshotAllocator {
    using value_type = T;
    static constexpr size_t kHugePage = size_t{2} << 20;

    SnapshotAllocator() = default;
    template <class U>
    SnapshotAllocator(const SnapshotAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < kHugePage / 2) return static_cast<T*>(::operator new(bytes));
        const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* memory = std::aligned_alloc(kHugePage, rounded);
        if (!memory) throw std::bad_alloc();
        madvise(memory, rounded, MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, size_t n) {
        if (n * sizeof(T) < kHugePage / 2) ::operator delete(memory);
        else std::free(memory);
    }

    template <class U>
    bool operator==(const SnapshotAllocator<U>&) const { return true; }
};

using SnapshotText = std::basic_string<char, std::char_traits<char>, SnapshotAllocator<char>>;
