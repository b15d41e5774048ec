// abseil's hash tables made safe to run out of memory in: the room for each growth is taken before the table grows.
#pragma once

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include <cstddef>
#include <utility>

#include "core/text/TableGrowth.h"

namespace nuvrek {

// An abseil table whose every insertion first takes the room that the table
// would allocate if the insertion grew it. The abseil of Debian 12 records a
// table's new capacity before it allocates the new block; when that
// allocation throws, the table is left with the old block and the new
// capacity, and destroying it reads past the old block and frees it as the
// new one. Here the allocation is done first (prepareTableGrowth), where
// std::bad_alloc leaves the table whole, and the table's allocator
// (TableAllocator) then takes the block without allocating.
//
// A table grows when a new key finds it 7/8 full (from a capacity of 0, at
// its first key), to twice its capacity and one; the room is taken from one
// insertion before that, so a library that grows one key earlier is covered
// too. What the insertions below do not cover (rehash, merge, a range
// insertion) is not offered. Nothing is erased from our tables, so no
// tombstone brings a growth forward.
template <typename Table>
class GrowthSafe : public Table {
public:
    using Table::Table;
    using typename Table::const_iterator;
    using typename Table::size_type;
    using typename Table::value_type;

    GrowthSafe() = default;
    GrowthSafe(const GrowthSafe& other) : Table((prepareForCount(other.size()), other)) {}
    GrowthSafe(GrowthSafe&&) noexcept = default;
    GrowthSafe& operator=(const GrowthSafe& other)
    {
        if (this != &other) {
            prepareForCount(other.size());
            Table::operator=(other);
        }
        return *this;
    }
    GrowthSafe& operator=(GrowthSafe&&) noexcept = default;
    // The room taken for a growth that did not come is not held on.
    ~GrowthSafe() { releasePreparedTableBlock(); }

    auto insert(const value_type& value)
    {
        prepareForOneMore();
        return Table::insert(value);
    }
    auto insert(value_type&& value)
    {
        prepareForOneMore();
        return Table::insert(std::move(value));
    }
    template <typename Value>
    auto insert(Value&& value)
    {
        prepareForOneMore();
        return Table::insert(std::forward<Value>(value));
    }
    template <typename Value>
    auto insert(const_iterator hint, Value&& value)
    {
        prepareForOneMore();
        return Table::insert(hint, std::forward<Value>(value));
    }
    template <typename... Arguments>
    auto emplace(Arguments&&... arguments)
    {
        prepareForOneMore();
        return Table::emplace(std::forward<Arguments>(arguments)...);
    }
    template <typename... Arguments>
    auto emplace_hint(Arguments&&... arguments)
    {
        prepareForOneMore();
        return Table::emplace_hint(std::forward<Arguments>(arguments)...);
    }
    template <typename... Arguments>
    auto try_emplace(Arguments&&... arguments)
    {
        prepareForOneMore();
        return Table::try_emplace(std::forward<Arguments>(arguments)...);
    }
    template <typename... Arguments>
    auto insert_or_assign(Arguments&&... arguments)
    {
        prepareForOneMore();
        return Table::insert_or_assign(std::forward<Arguments>(arguments)...);
    }
    template <typename Key, typename Construct>
    auto lazy_emplace(const Key& key, Construct&& construct)
    {
        prepareForOneMore();
        return Table::lazy_emplace(key, std::forward<Construct>(construct));
    }
    template <typename Key>
    decltype(auto) operator[](Key&& key)
    {
        prepareForOneMore();
        return Table::operator[](std::forward<Key>(key));
    }
    void reserve(size_type count)
    {
        const std::size_t capacity = this->capacity();
        if (count >= capacity - capacity / 8)
            prepareForCount(count);
        Table::reserve(count);
    }

    void rehash(size_type) = delete;
    template <typename Other>
    void merge(Other&&) = delete;

private:
    // A block for a table of `capacity`: a control byte and a slot for each
    // key, the control bytes' copy of the first group, and room for what the
    // library keeps beside them.
    static std::size_t blockFor(std::size_t capacity)
    {
        return capacity * (sizeof(value_type) + 1) + 64 + alignof(value_type);
    }

    void prepareForOneMore()
    {
        const std::size_t capacity = this->capacity();
        if (this->size() + 1 < capacity - capacity / 8)
            return;
        prepareTableGrowth(blockFor(2 * capacity + 1));
    }

    // Room for a table of `count` keys made at once: at most 8/7 of them,
    // rounded up to a power of two less one.
    static void prepareForCount(std::size_t count)
    {
        if (count == 0)
            return;
        std::size_t capacity = 1;
        while (capacity - capacity / 8 <= count)
            capacity = 2 * capacity + 1;
        prepareTableGrowth(blockFor(capacity));
    }
};

// The tables the program uses, keyed and compared as abseil's by default.
template <typename Key, typename Value, typename Hash = typename absl::flat_hash_map<Key, Value>::hasher,
          typename Equal = typename absl::flat_hash_map<Key, Value, Hash>::key_equal>
using HashMap = GrowthSafe<absl::flat_hash_map<Key, Value, Hash, Equal, TableAllocator<std::pair<const Key, Value>>>>;

template <typename Key, typename Hash = typename absl::flat_hash_set<Key>::hasher,
          typename Equal = typename absl::flat_hash_set<Key, Hash>::key_equal>
using HashSet = GrowthSafe<absl::flat_hash_set<Key, Hash, Equal, TableAllocator<Key>>>;

}  // namespace nuvrek
