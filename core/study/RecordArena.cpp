// Records put one after another in blocks, an id their block and place in it.
#include "core/study/RecordArena.h"

#include <algorithm>

namespace nuvrek {

char* RecordArena::add(std::size_t size, std::uint64_t& id)
{
    // A new block is started when there is none yet or the current one has fewer than `size` bytes
    // left; whatever room the old block still had stays unused.
    if (blocks_.empty() || room_ - used_ < size) {
        // Blocks go 4 KiB, 8 KiB, 16 KiB and so on up to 1 MiB. A record larger than the next
        // block's room gets a block exactly its own size.
        room_ = std::max(size, blocks_.empty() ? firstBlockBytes : std::min(2 * room_, blockBytes));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(room_));
        used_ = 0;
    }
    // The block index goes in the high 32 bits and the offset in the low 32, so a later record's
    // id compares greater.
    id = (static_cast<std::uint64_t>(blocks_.size() - 1) << 32) | used_;
    char* record = blocks_.back().get() + used_;
    used_ += size;
    return record;
}

std::uint64_t RecordArena::nextId(std::size_t size) const
{
    // This makes the same test as add: a record that would open a new block gets offset 0 in block
    // blocks_.size().
    if (blocks_.empty() || room_ - used_ < size)
        return static_cast<std::uint64_t>(blocks_.size()) << 32;
    return (static_cast<std::uint64_t>(blocks_.size() - 1) << 32) | used_;
}

const char* RecordArena::at(std::uint64_t id) const
{
    return blocks_[static_cast<std::size_t>(id >> 32)].get() + (id & 0xFFFFFFFFU);
}

}  // namespace nuvrek
