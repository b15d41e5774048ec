#include "core/numbers/ValueSet.h"

namespace nuvrek {

ValueSet::ValueSet(const std::vector<std::int32_t>& values)
{
    unsigned bits = 1;
    while ((std::size_t{1} << bits) < 2 * values.size())
        ++bits;
    shift_ = 64 - bits;
    slots_.assign(std::size_t{1} << bits, 0);
    used_.assign(slots_.size(), false);
    const std::size_t mask = slots_.size() - 1;
    for (const std::int32_t value : values) {
        const auto key = static_cast<std::uint32_t>(value);
        std::size_t slot = slotOf(key);
        while (used_[slot] && slots_[slot] != key)
            slot = (slot + 1) & mask;
        slots_[slot] = key;
        used_[slot] = true;
    }
}

// Fibonacci hashing: the top bits of the product spread runs of close values
// over the whole table.
std::size_t ValueSet::slotOf(std::uint32_t value) const
{
    return static_cast<std::size_t>((value * std::uint64_t{0x9E3779B97F4A7C15}) >> shift_);
}

bool ValueSet::contains(std::int32_t value) const
{
    const auto key = static_cast<std::uint32_t>(value);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = slotOf(key); used_[slot]; slot = (slot + 1) & mask)
        if (slots_[slot] == key)
            return true;
    return false;
}

}  // namespace nuvrek
