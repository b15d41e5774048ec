// Generating the marked text from its figures: the words' counts first, then spellings, then the shuffled occurrences.
#include "MarkedCorpus.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "core/letters/LetterTable.h"

namespace nuvrek::bench {
namespace {

constexpr char alef = '\xC7';
constexpr char shadda = '\xF8';

// How often each distinct word occurs, the most frequent first: a power law
// r -> top * ((1 + q) / (r + 1 + q))^s, never below 2, for the words that
// repeat, and 1 for the words met once. The exponent is the one that makes
// the counts add up to the words; what rounding leaves over goes one by one
// to the words after the first.
std::vector<std::size_t> occurrenceCounts(const MarkedShape& shape)
{
    const std::size_t repeating = shape.distinctWords - shape.wordsMetOnce;
    const std::size_t repeatedOccurrences = shape.words - shape.wordsMetOnce;
    if (repeating < 2 || shape.mostFrequent < 2 || repeatedOccurrences < 2 * repeating)
        throw std::invalid_argument("the marked text's figures cannot be met");
    constexpr double q = 5;  // flattens the head: the next words are nearly as frequent as the first
    auto countsFor = [&](double s) {
        std::vector<std::size_t> counts(repeating);
        for (std::size_t r = 0; r < repeating; ++r) {
            const double law =
                static_cast<double>(shape.mostFrequent) * std::pow((1 + q) / (static_cast<double>(r) + 1 + q), s);
            counts[r] = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(law)));
        }
        counts[0] = shape.mostFrequent;
        return counts;
    };
    auto total = [](const std::vector<std::size_t>& counts) {
        return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
    };
    double flat = 0, steep = 8;  // the total falls as the exponent grows
    for (int step = 0; step < 60; ++step) {
        const double s = (flat + steep) / 2;
        (total(countsFor(s)) > repeatedOccurrences ? flat : steep) = s;
    }
    std::vector<std::size_t> counts = countsFor(steep);
    for (std::size_t r = 1, left = repeatedOccurrences - total(counts); left > 0; --left, r = r % (repeating - 1) + 1)
        ++counts[r];
    counts.resize(shape.distinctWords, 1);
    return counts;
}

// Which distinct words hold alef, so that they are `alefWords` and occur
// `alefOccurrences` times: words that repeat are taken in a random order
// while their occurrences beyond the first fit what is left, then as many
// words met once as there are still words to find.
std::vector<bool> alefHolders(const MarkedShape& shape, const std::vector<std::size_t>& counts, std::mt19937& random)
{
    const std::size_t repeating = shape.distinctWords - shape.wordsMetOnce;
    std::vector<std::size_t> order(repeating);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), random);
    std::vector<bool> holds(counts.size(), false);
    std::size_t beyondFirst = shape.alefOccurrences - shape.alefWords, taken = 0;
    for (const std::size_t w : order) {
        if (counts[w] - 1 <= beyondFirst) {
            holds[w] = true;
            beyondFirst -= counts[w] - 1;
            ++taken;
        }
        if (beyondFirst == 0)
            break;
    }
    if (beyondFirst != 0 || taken > shape.alefWords || shape.alefWords - taken > shape.wordsMetOnce)
        throw std::invalid_argument("the marked text's alef figures cannot be met");
    std::vector<std::size_t> once(shape.wordsMetOnce);
    std::iota(once.begin(), once.end(), repeating);
    std::shuffle(once.begin(), once.end(), random);
    for (std::size_t k = 0; k < shape.alefWords - taken; ++k)
        holds[once[k]] = true;
    return holds;
}

// Spells distinct words of letters, each but alef followed by a vowel mark
// most of the time and by shadda and a vowel now and then. The most
// frequent words are short, as particles and pronouns are.
class Speller {
public:
    explicit Speller(std::mt19937& random) : random_(random)
    {
        for (int i = 0; i < countedLetterCount; ++i)
            if (i != tatweelIndex && letterTableByte(i) != static_cast<unsigned char>(alef))
                letters_.push_back(static_cast<char>(letterTableByte(i)));
        for (int i = countedLetterCount; i < letterTableSize; ++i)
            if (letterTableByte(i) != static_cast<unsigned char>(shadda))
                vowels_.push_back(static_cast<char>(letterTableByte(i)));
    }

    Text spell(std::size_t rank, bool holdsAlef)
    {
        // 2 to 9 letters; about 4.2 a word met, more in a word met rarely.
        std::binomial_distribution<int> extra(7, rank < 200 ? 0.25 : 0.355);
        const int length = 2 + extra(random_);
        const int alefAt = holdsAlef ? std::uniform_int_distribution<int>(0, length - 1)(random_) : -1;
        std::uniform_int_distribution<std::size_t> letter(0, letters_.size() - 1);
        std::uniform_int_distribution<std::size_t> vowel(0, vowels_.size() - 1);
        std::uniform_real_distribution<double> chance(0, 1);
        Text word;
        for (int k = 0; k < length; ++k) {
            if (k == alefAt) {
                word += alef;
                continue;
            }
            word += letters_[letter(random_)];
            const double marks = chance(random_);
            if (marks < 0.07)
                word += shadda;
            if (marks < 0.90)
                word += vowels_[vowel(random_)];
        }
        return word;
    }

private:
    std::mt19937& random_;
    std::vector<char> letters_;  // the counted letters but tatweel and alef
    std::vector<char> vowels_;   // the marks but shadda
};

}  // namespace

Text generateMarkedText(const MarkedShape& shape)
{
    std::mt19937 random(shape.seed);
    const std::vector<std::size_t> counts = occurrenceCounts(shape);
    const std::vector<bool> holdsAlef = alefHolders(shape, counts, random);

    Speller speller(random);
    std::vector<Text> spellings(counts.size());
    std::unordered_set<Text> spelled;
    for (std::size_t w = 0; w < counts.size(); ++w) {
        do
            spellings[w] = speller.spell(w, holdsAlef[w]);
        while (!spelled.insert(spellings[w]).second);
    }

    std::vector<std::uint32_t> occurrences;
    occurrences.reserve(shape.words);
    for (std::size_t w = 0; w < counts.size(); ++w)
        occurrences.insert(occurrences.end(), counts[w], static_cast<std::uint32_t>(w));
    std::shuffle(occurrences.begin(), occurrences.end(), random);

    // A line ends after `lines - 1` of the gaps between words, taken at
    // random: most verses hold a dozen words, a few many more.
    std::vector<bool> endsLine(shape.words, false);
    endsLine.back() = true;
    std::uniform_int_distribution<std::size_t> gap(0, shape.words - 2);
    for (std::size_t ends = 1; ends < shape.lines;) {
        const std::size_t at = gap(random);
        if (!endsLine[at])
            endsLine[at] = true, ++ends;
    }

    Text text;
    text.reserve(shape.words * 9);
    bool lineStart = true;
    for (std::size_t k = 0; k < shape.words; ++k) {
        if (!lineStart)
            text += ' ';
        text += spellings[occurrences[k]];
        lineStart = endsLine[k];
        if (lineStart)
            text += "\r\n";
    }
    return text;
}

Text copiesOf(const Text& text, std::size_t copies)
{
    Text all;
    all.reserve(text.size() * copies);
    for (std::size_t k = 0; k < copies; ++k)
        all += text;
    return all;
}

}  // namespace nuvrek::bench
