// Tests of the record arena: records of every size read back as written, their ids growing and foretold by nextId.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/study/RecordArena.h"

namespace {

using nuvrek::RecordArena;

// Records from a byte to more than a block, so that blocks of every size
// the arena grows through are filled to their last byte and passed over.
std::vector<std::size_t> recordSizes()
{
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < 3000; ++i)
        sizes.push_back(1 + (i * 7919) % 700);
    sizes.push_back(RecordArena::firstBlockBytes);
    sizes.push_back(RecordArena::blockBytes + 3);
    for (std::size_t i = 0; i < 3000; ++i)
        sizes.push_back(1 + (i * 104729) % 2500);
    sizes.push_back(RecordArena::blockBytes);
    sizes.push_back(1);
    return sizes;
}

TEST(RecordArena, EveryRecordReadsBackAsWrittenWithIdsGrowingAsForetold)
{
    RecordArena arena;
    std::vector<std::uint64_t> ids;
    std::vector<std::string> written;
    for (const std::size_t size : recordSizes()) {
        const std::uint64_t foretold = arena.nextId(size);
        std::uint64_t id = 0;
        char* room = arena.add(size, id);
        EXPECT_EQ(id, foretold) << "a record of " << size << " bytes";
        if (!ids.empty()) {
            EXPECT_GT(id, ids.back()) << "a record of " << size << " bytes";
        }
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + (written.size() + i) % 26);
        std::memcpy(room, bytes.data(), size);
        ids.push_back(id);
        written.push_back(std::move(bytes));
    }
    // Read back only once all are made: no later record may have moved or
    // overwritten an earlier one.
    for (std::size_t r = 0; r < ids.size(); ++r)
        ASSERT_EQ(std::string(arena.at(ids[r]), written[r].size()), written[r]) << "record " << r;
}

}  // namespace
