// The generated corpus of the users' text: words with their vowel marks, a long tail of words met once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/text/Text.h"

namespace nuvrek::bench {

// The figures of one copy of the verse text the users have, with its vowel
// marks. The corpus of Corpus.h draws every word from a small vocabulary;
// this one holds as many distinct words as the real text, most of them met
// once, each about 7.7 bytes of which 40% are marks (bytes F0 to FA). The
// lines hold words alone, one space between two: with 6,236 CR LF and
// 71,193 spaces, 7.7 bytes a word is what makes up the 682,727 bytes.
struct MarkedShape {
    std::size_t lines = 6236;
    std::size_t words = 77429;
    std::size_t distinctWords = 18636;
    std::size_t wordsMetOnce = 11765;
    // How often the most frequent word occurs.
    std::size_t mostFrequent = 1184;
    // The distinct words that hold alef (byte C7), and their occurrences.
    std::size_t alefWords = 8203;
    std::size_t alefOccurrences = 34256;
    std::uint32_t seed = 23;
};

// A text of that shape: each distinct word is given its number of
// occurrences first (the most frequent `mostFrequent` times, a power law
// down to 2, then the words met once), so that the counts are the real
// text's exactly; then the occurrences are shuffled and cut into lines at
// random places. Fixed seed: the same text every time.
Text generateMarkedText(const MarkedShape& shape = {});

// `copies` copies of `text` back to back: the users' text "ten times over"
// is ten copies, so every word and every run of words repeats.
Text copiesOf(const Text& text, std::size_t copies);

}  // namespace nuvrek::bench
