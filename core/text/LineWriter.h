// The two writers that LineList::appendWritten runs a line's writing code with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace nuvrek {

// The first run: counts the bytes put, writes none.
class LineCounter {
public:
    void put(char) { ++size_; }
    void put(std::string_view bytes) { size_ += bytes.size(); }
    std::size_t size() const { return size_; }

private:
    std::size_t size_ = 0;
};

// The second run: writes the bytes put into the room it is given, which is
// what the first run counted. A put that would pass the room's end raises
// std::logic_error before it writes anything, and finish() raises it when
// the room is not full, in every build.
class LineWriter {
public:
    LineWriter(char* room, std::size_t size) : next_(room), end_(room + size) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void put(char byte)
    {
        if (next_ == end_)
            overrun();
        *next_++ = byte;
    }

    void put(std::string_view bytes)
    {
        if (bytes.size() > static_cast<std::size_t>(end_ - next_))
            overrun();
        next_ = std::copy(bytes.begin(), bytes.end(), next_);
    }

    void finish() const
    {
        if (next_ != end_)
            underrun();
    }

private:
    [[noreturn]] static void overrun();
    [[noreturn]] static void underrun();

    char* next_;
    char* const end_;
};

}  // namespace nuvrek
