// Generating the corpus from a Zipf-like law of words with a fixed seed, and the pieces taken from it.
#include "Corpus.h"

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "core/letters/LetterTable.h"
#include "core/text/DecimalForm.h"

namespace nuvrek::bench {

Text generateCorpus(const CorpusShape& shape)
{
    std::mt19937 random(shape.seed);
    // Letters 0 to 36 but the tatweel, which words rarely hold.
    std::vector<char> letters;
    for (int i = 0; i < countedLetterCount; ++i)
        if (i != 26)
            letters.push_back(static_cast<char>(letterTableByte(i)));
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> length(2, 12);

    std::vector<Text> vocabulary(shape.vocabulary);
    for (Text& word : vocabulary) {
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            word += letters[letter(random)];
    }
    // Zipf with exponent 1: rank r is drawn with weight 1 / (r + 1).
    std::vector<double> weights(shape.vocabulary);
    for (std::size_t r = 0; r < weights.size(); ++r)
        weights[r] = 1.0 / static_cast<double>(r + 1);
    std::discrete_distribution<std::size_t> rank(weights.begin(), weights.end());

    Text text;
    text.reserve(shape.words * 9);
    const std::size_t perLine = shape.words / shape.lines;
    const std::size_t extra = shape.words % shape.lines;
    std::size_t verse = 1, chapter = 1;
    for (std::size_t line = 0; line < shape.lines; ++line) {
        text +=
            decimalForm(static_cast<std::int64_t>(chapter)) + ":" + decimalForm(static_cast<std::int64_t>(verse)) + " ";
        const std::size_t count = perLine + (line < extra ? 1 : 0);
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0)
                text += ' ';
            text += vocabulary[rank(random)];
        }
        text += "\r\n";
        if (++verse > 50)
            verse = 1, ++chapter;
    }
    return text;
}

Text verseLikeBytes(std::size_t size)
{
    const Text corpus = generateCorpus({.lines = 600, .words = 8000, .vocabulary = 3000, .seed = 7});
    Text bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes.append(corpus, 0, std::min(corpus.size(), size - bytes.size()));
    return bytes;
}

Text mostFrequentLetter(std::string_view text)
{
    std::array<std::size_t, 256> counts{};
    for (const unsigned char c : text)
        ++counts[c];
    // Only Arabic letters, not the spaces, digits and line breaks.
    std::size_t best = 0xC1;
    for (std::size_t c = 0xC1; c < 256; ++c)
        if (counts[c] > counts[best])
            best = c;
    return Text(1, static_cast<char>(best));
}

}  // namespace nuvrek::bench
