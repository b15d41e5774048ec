// Records of bytes kept in large blocks, each found again by an id that grows in the order they were made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nuvrek {

// Many small records without a heap block or a pointer each, and without
// the copying and the spare room of one growing buffer: records go one
// after another into blocks (a larger record gets a block of its own), so
// at most a block's room is unused and nothing moves. The first block is
// small and each next one twice the last, up to blockBytes, so that a few
// records take a few kilobytes rather than a whole large block.
class RecordArena {
public:
    static constexpr std::size_t firstBlockBytes = std::size_t{4} << 10;
    static constexpr std::size_t blockBytes = std::size_t{1} << 20;

    // Room for a record of `size` bytes, to be written at once, and its id:
    // ids grow in the order the records are made.
    char* add(std::size_t size, std::uint64_t& id);
    // The id that add would give a record of `size` bytes now.
    std::uint64_t nextId(std::size_t size) const;
    // The record with id `id`.
    const char* at(std::uint64_t id) const;

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;
    std::size_t room_ = 0;
};

}  // namespace nuvrek
