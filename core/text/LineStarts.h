// Where each line of a text starts, four bytes a line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nuvrek {

// The ascending offsets at which the lines of a text start, kept as their
// low 32 bits: a text of short lines has an index several times its size,
// and half of an offset of 64 bits is zeros below 4 GiB. The high bits are
// how many multiples of 4 GiB the offsets have passed, found from the few
// lines at which an offset first passes one.
class LineStarts {
public:
    std::size_t size() const { return low_.size(); }
    std::size_t capacity() const { return low_.capacity(); }
    void reserve(std::size_t count) { low_.reserve(count); }
    void clear()
    {
        low_.clear();
        passing_.clear();
    }

    // Offsets come in ascending order.
    void push_back(std::size_t start)
    {
        // Shifted as 64 bits, so that where size_t has 32 (WebAssembly) the
        // shift is defined and no offset ever passes 4 GiB.
        while ((static_cast<std::uint64_t>(start) >> 32) > passing_.size())
            passing_.push_back(low_.size());
        low_.push_back(static_cast<std::uint32_t>(start));
    }

    std::size_t operator[](std::size_t i) const
    {
        const std::size_t low = low_[i];
        if (passing_.empty())
            return low;
        const auto high =
            static_cast<std::size_t>(std::upper_bound(passing_.begin(), passing_.end(), i) - passing_.begin());
        return static_cast<std::size_t>((static_cast<std::uint64_t>(high) << 32) | low);
    }

private:
    std::vector<std::uint32_t> low_;
    // passing_[k]: the first line whose offset is at least (k + 1) * 4 GiB.
    std::vector<std::size_t> passing_;
};

}  // namespace nuvrek
