// A table's bytes handed on as its rows come, a buffer at a time.
#include "tables/TableStream.h"

#include <utility>

namespace nuvrek::tables {

TableStream::TableStream(TableWriter writer, Sink sink) : writer_(std::move(writer)), sink_(std::move(sink))
{
    buffer_.reserve(bufferBytes + bufferBytes / 4);
    writer_.appendOpening(buffer_);
}

void TableStream::row(std::span<const Cell> cells)
{
    writer_.appendRow(buffer_, cells);
    if (buffer_.size() >= bufferBytes)
        handOver();
}

void TableStream::finish()
{
    writer_.appendEnd(buffer_);
    handOver();
}

void TableStream::handOver()
{
    if (!buffer_.empty())
        sink_(buffer_);
    buffer_.clear();
}

}  // namespace nuvrek::tables
