#pragma once

#include <cstdint>
#include <vector>

namespace nuvrek {

// A fixed set of 32-bit values for membership tests, built once: open
// addressing in a flat table at most half full, so a lookup is a probe or two
// and the build allocates once.
class ValueSet {
public:
    explicit ValueSet(const std::vector<std::int32_t>& values);

    bool contains(std::int32_t value) const;

private:
    std::size_t slotOf(std::uint32_t value) const;

    std::vector<std::uint32_t> slots_;
    std::vector<bool> used_;
    unsigned shift_ = 0;
};

}  // namespace nuvrek
