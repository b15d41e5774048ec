// The replaced global operator new and delete that count the live bytes and their peak.
#include "HeapPeak.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread, so plain counters do.
bool watching = false;
std::size_t live = 0;
std::size_t peak = 0;

void* allocate(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    if (watching) {
        // The usable size, not the asked one, so that delete subtracts the same.
        live += malloc_usable_size(block);
        if (live > peak)
            peak = live;
    }
    return block;
}

void release(void* block) noexcept
{
    if (block && watching) {
        const std::size_t size = malloc_usable_size(block);
        live = live > size ? live - size : 0;  // a block from before the watch may go
    }
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    release(block);
}
void operator delete[](void* block) noexcept
{
    release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    release(block);
}

namespace heap {

void startWatching()
{
    live = 0;
    peak = 0;
    watching = true;
}

std::size_t stopWatching()
{
    watching = false;
    return peak;
}

}  // namespace heap
