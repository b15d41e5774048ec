// Harfler's letter counts, their tally over many texts, and the letter report Letters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/letters/LetterTable.h"
#include "core/text/LineList.h"

namespace nuvrek {

// How often each counted letter occurs, indexed like entries 0 to 36.
using LetterCounts = std::array<std::int32_t, countedLetterCount>;

// Overwrites all 37 counts with the number of bytes of `text` that match each
// counted letter; every other byte is counted nowhere. The text is taken as
// it is: callers clean it first.
void Harfler(std::string_view text, LetterCounts& counts);

// The counts of Harfler over many texts at once, as if they were one.
class LetterTally {
public:
    void add(std::string_view text);
    LetterCounts counts() const;

private:
    // Four tables take turns so that a run of one letter does not make every
    // increment wait for the one before.
    std::array<std::array<std::uint32_t, 256>, 4> lanes_{};
};

// The letter report of a raw selection: clears `report`, then appends
// "Selected Text = ", the selection, "Number of Letters = " with the length of
// its Temizle cleaning, "Frequency of Letters = ", and the line of
// letter:count, items in table order for every letter that occurs.
void Letters(std::string_view selection, LineList& report);

}  // namespace nuvrek
