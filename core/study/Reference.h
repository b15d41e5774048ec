// The reference at the start of a verse line, such as "2:255", and where its text begins.
#pragma once

#include <cstddef>
#include <string_view>

namespace nuvrek {

// Where a verse line's reference and text are. A line starts with a reference
// when it begins with digits, ':', digits and then a space or a tab
// ("2:255 ..."), or with digits, '|', digits, '|' ("2|255|..."); the text is
// the rest of the line after that one separator.
struct LineReference {
    // The digits as written; both empty when the line has no reference.
    std::string_view chapter;
    std::string_view verse;
    // Where the text starts: 0 when the line has no reference.
    std::size_t textStart = 0;

    bool present() const { return textStart != 0; }
};

// The reference of `line`; the views point into `line`.
LineReference findReference(std::string_view line);

}  // namespace nuvrek
