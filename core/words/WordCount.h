// The word count report: the verses that hold the selection, and the counts of the tokens that hold it.
#pragma once

#include <functional>
#include <string_view>

#include "core/text/LineList.h"

namespace nuvrek {

// The word count report of a raw selection: clears `report`, then appends
// "Verses which have the word = " with the selection, every verse line of
// `verses` (read through LineList::line) that contains it, "Total Verses = "
// with their number, "Frequency of Word = " with the selection, and one
// "token:count" line for every distinct token of those verses that contains
// it, in order of first occurrence, the token shown cut to 255 bytes but
// compared in full. Time and memory are linear in the verse text.
void words(std::string_view selection, const LineList& verses, LineList& report);

// The bytes words() leaves in an empty pane, handed to `write` piece by
// piece (of about 64 KB) as they are made, after the verses are read: no
// pane holds the verses a second time. The selection must not view into
// what `write` writes to.
void writeWords(std::string_view selection, const LineList& verses, const std::function<void(std::string_view)>& write);

}  // namespace nuvrek
