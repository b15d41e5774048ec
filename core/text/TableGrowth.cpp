// The block a thread holds for the next table to grow on it, and the ending when a table cannot grow.
#include "core/text/TableGrowth.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace nuvrek {
namespace {

// One block a thread: tables are grown by the thread that uses them, one
// insertion at a time.
struct PreparedBlock {
    void* block = nullptr;
    std::size_t bytes = 0;

    PreparedBlock() = default;
    PreparedBlock(const PreparedBlock&) = delete;
    PreparedBlock& operator=(const PreparedBlock&) = delete;
    ~PreparedBlock() { release(); }

    void release() noexcept
    {
        ::operator delete(block);
        block = nullptr;
        bytes = 0;
    }
};

thread_local PreparedBlock prepared;

void sayOutOfMemory()
{
    std::fputs("Out of memory\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

std::atomic<TableMemoryEnding> ending{sayOutOfMemory};

}  // namespace

void prepareTableGrowth(std::size_t bytes)
{
    if (prepared.block && prepared.bytes >= bytes)
        return;
    prepared.release();
    prepared.block = ::operator new(bytes);
    prepared.bytes = bytes;
}

void* takePreparedTableBlock(std::size_t bytes) noexcept
{
    if (!prepared.block || prepared.bytes < bytes)
        return nullptr;
    void* block = prepared.block;
    prepared.block = nullptr;
    prepared.bytes = 0;
    return block;
}

void releasePreparedTableBlock() noexcept
{
    prepared.release();
}

void setTableMemoryEnding(TableMemoryEnding newEnding) noexcept
{
    ending.store(newEnding ? newEnding : sayOutOfMemory);
}

void endForLackOfTableMemory() noexcept
{
    ending.load()();
    std::_Exit(1);
}

}  // namespace nuvrek
