#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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
};

}  // namespace nuvrek
