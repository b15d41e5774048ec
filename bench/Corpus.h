// The generated corpus: a verse text shaped like the real one, and pieces of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/text/Text.h"

namespace nuvrek::bench {

// A verse text shaped like the real one: `lines` verses ("s:v " then words),
// words of 2 to 12 Arabic letters drawn with a Zipf-like law from
// `vocabulary` distinct words, fixed seed, CR LF after every verse. The
// default is the real text's size: 6,236 verses, about 80,000 words.
struct CorpusShape {
    std::size_t lines = 6236;
    std::size_t words = 80000;
    std::size_t vocabulary = 15000;
    std::uint32_t seed = 19;
};

Text generateCorpus(const CorpusShape& shape = {});

// The Arabic letter `text` holds most often, as its one byte: the
// selection with the most rows in a concordance.
Text mostFrequentLetter(std::string_view text);

// Verse-like bytes of exactly `size` bytes, cut from repeated corpus text.
Text verseLikeBytes(std::size_t size);

}  // namespace nuvrek::bench
