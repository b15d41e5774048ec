// The frequency report wordfreq: how often each word and each run of words occurs.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/text/LineList.h"
#include "core/text/Text.h"

namespace nuvrek {

// One line of the frequency report: how often `text` occurs, where `text` is
// one word or two to four words joined by single spaces.
struct AList {
    std::int32_t count = 0;
    Text text;

    bool operator==(const AList&) const = default;
};

// The records of the words of a cleaned text, split as SplitWords splits it
// with the separators space, carriage return and line feed, in collection order:
// at each position, in text order, the word met there for the first time and
// then each sequence of two, three and four words from there that is met for
// the first time and occurs at least twice. Counts are totals over the whole
// list, overlapping occurrences included.
std::vector<AList> collectFrequencies(std::string_view cleaned);

// The frequency report of a raw selection: clears `report`, appends
// "Selected Text = ", the selection unchanged, "Frequency of " n " Words = "
// for the n words of its Temizle2 cleaning, then "count:text" per record,
// sorted by count.
void wordfreq(std::string_view selection, LineList& report);

// The bytes wordfreq() leaves in an empty pane, handed to `write` piece by
// piece as they are made, after the counting: no pane holds the selection
// a second time.
void writeWordfreq(std::string_view selection, const std::function<void(std::string_view)>& write);

}  // namespace nuvrek
