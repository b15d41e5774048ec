// LineList, the core's view of a multi-line pane, and ReportInput, what a report reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/text/LineWriter.h"
#include "core/text/Text.h"

namespace nuvrek {

// The core's view of a multi-line pane: one text whose lines are separated by
// CR LF. Reports clear it and append their lines; the verse search reads it.
class LineList {
public:
    // Line i reads at most this many bytes of its line.
    static constexpr std::size_t maxLineBytes = 4096;

    virtual ~LineList() = default;

    virtual void clear() = 0;
    // Adds `line` as a new last line; a line break inside it makes several lines.
    virtual void append(std::string_view line) = 0;
    // The number of lines; a final empty line is not counted.
    virtual std::int32_t count() const = 0;
    // Line i (0 <= i < count()) without its break, at most maxLineBytes of it;
    // any other i raises EStringListError.
    virtual Text line(std::int32_t i) const = 0;
    // Every byte, line breaks included.
    virtual Text text() const = 0;

    // The calls below have a meaning of their own only for speed and memory:
    // each does what its default, made of the calls above, does.

    // Line i as line(i) gives it, as a view valid until `scratch` or the
    // list changes; the default copies it into `scratch`.
    virtual std::string_view lineView(std::int32_t i, Text& scratch) const;
    // Adds the pieces, one after another, as one line: append of their
    // concatenation, without building it.
    virtual void appendJoined(std::initializer_list<std::string_view> pieces);
    // Adds the line that `write(out)` puts with out.put(bytes or a byte):
    // append of those bytes, built where the pane keeps them. `write` is run
    // twice, with a LineCounter and then with a LineWriter, so that the room
    // made is what the same code counted; runs that disagree raise
    // std::logic_error and add nothing.
    template <typename Write>
    void appendWritten(const Write& write)
    {
        LineCounter counter;
        write(counter);
        const std::size_t size = counter.size();
        appendFilled(size, [&](char* room) {
            LineWriter writer(room, size);
            write(writer);
            writer.finish();
        });
    }
    // Adds line i of `source` as line(i) gives it, for each i of `lines` in
    // order, as append would.
    virtual void appendLinesOf(const LineList& source, std::span<const std::int32_t> lines);
    // Makes room for `bytes` more bytes of text in `lines` more lines;
    // nothing changes but how often the pane grows.
    virtual void reserveMore(std::size_t bytes, std::size_t lines);
    // Whether `text` may lie inside the pane's own storage, so that clearing
    // or appending could change it under its reader. The default does not
    // know and says yes.
    virtual bool mayAlias(std::string_view text) const;

private:
    // Adds a line of `size` bytes that `fill` writes at the pointer it is
    // given, or raises what `fill` raises and adds nothing. Only
    // appendWritten calls it, with a `fill` that never writes past `size`.
    virtual void appendFilled(std::size_t size, const std::function<void(char*)>& fill);
};

// What a report reads, held where the report's writing cannot reach it: a
// text that the pane may hold is copied once, before the pane is touched;
// any other text is read where it lies. Every report takes its inputs
// through one of these, so a selection taken from the report pane is read
// as it was when the report started.
class ReportInput {
public:
    ReportInput(std::string_view text, const LineList& pane);
    ReportInput(const ReportInput&) = delete;
    ReportInput& operator=(const ReportInput&) = delete;

    std::string_view view() const { return view_; }
    operator std::string_view() const { return view_; }

private:
    Text copy_;
    std::string_view view_;
};

}  // namespace nuvrek
