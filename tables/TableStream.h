// A table written a row at a time to wherever its bytes go, so that a table too large to hold is never held.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/study/StudyTable.h"
#include "tables/TableFormat.h"

namespace nuvrek::tables {

// Hands the bytes of a table to `sink` as its rows come: at most about
// bufferBytes of them, plus one row, are held at a time. The bytes handed
// over, in order, are those of writeTable for the same rows.
class TableStream {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    static constexpr std::size_t bufferBytes = std::size_t{1} << 16;

    // Starts the table: its opening is held until the first hand-over.
    TableStream(TableWriter writer, Sink sink);
    TableStream(const TableStream&) = delete;
    TableStream& operator=(const TableStream&) = delete;

    void row(std::span<const Cell> cells);
    // Ends the table and hands over every byte still held.
    void finish();

private:
    void handOver();

    TableWriter writer_;
    Sink sink_;
    std::string buffer_;
};

}  // namespace nuvrek::tables
