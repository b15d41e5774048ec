// The allocator of every hash table of ours, and the room it takes for a table's growth before the table grows.
#pragma once

#include <cstddef>
#include <new>

namespace nuvrek {

// Makes sure that this thread holds a block of at least `bytes`, for the next
// table to grow on it: allocated now, while no table is half grown, so that
// running out of memory raises std::bad_alloc here and leaves every table as
// it was.
void prepareTableGrowth(std::size_t bytes);

// The block prepared on this thread when it has at least `bytes`, handed
// over; nullptr otherwise.
void* takePreparedTableBlock(std::size_t bytes) noexcept;

// Frees the block prepared on this thread, if any.
void releasePreparedTableBlock() noexcept;

// What ends the program when a table grows with no block prepared for it and
// none can be had: a table that throws from the middle of its growth is left
// half grown, and destroying it frees the wrong block. The default says "Out
// of memory" on stderr and exits with status 1; the window puts its own
// ending, with its error box, in its place.
using TableMemoryEnding = void (*)();
void setTableMemoryEnding(TableMemoryEnding ending) noexcept;
[[noreturn]] void endForLackOfTableMemory() noexcept;

// The allocator of our hash tables. A table allocates only when it grows, and
// its growth is prepared (prepareTableGrowth) by GrowthSafe before the
// insertion that may grow it, so the block is there already; a growth that
// was not prepared allocates here and, when no memory is left, ends the
// program rather than unwind through the half-grown table. It frees without
// a size: a prepared block may be larger than the table asked for.
template <typename T>
class TableAllocator {
public:
    using value_type = T;

    TableAllocator() noexcept = default;
    template <typename U>
    TableAllocator(const TableAllocator<U>&) noexcept  // NOLINT(google-explicit-constructor): rebinding is implicit
    {
    }

    T* allocate(std::size_t n)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a table's block is aligned as new aligns");
        const std::size_t bytes = n * sizeof(T);
        void* block = takePreparedTableBlock(bytes);
        if (!block)
            block = ::operator new(bytes, std::nothrow);
        if (!block)
            endForLackOfTableMemory();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t) noexcept { ::operator delete(block); }

    friend bool operator==(const TableAllocator&, const TableAllocator&) noexcept { return true; }
};

}  // namespace nuvrek
