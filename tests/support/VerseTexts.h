// Verse texts generated with a fixed seed: references, chapters of uneven sizes, every counted letter and mark.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/letters/LetterTable.h"

namespace versetexts {

// The real text's shape by default: 6,236 verses in 114 chapters, long
// chapters first and short ones last, a verse of 1 to 30 words.
struct VerseTextShape {
    int verses = 6236;
    int chapters = 114;
    std::uint32_t seed = 19;
    // "c:v " before every verse; none when false.
    bool references = true;
};

// How many verses each chapter holds: falling as 1 / c, at least one each.
inline std::vector<int> chapterSizes(const VerseTextShape& shape)
{
    std::vector<double> weights;
    double total = 0;
    for (int c = 1; c <= shape.chapters; ++c)
        total += weights.emplace_back(1.0 / c);
    std::vector<int> sizes;
    int given = 0;
    for (int c = 0; c < shape.chapters; ++c) {
        const int left = shape.verses - given - (shape.chapters - c - 1);
        const auto share = static_cast<int>(std::lround(weights[static_cast<std::size_t>(c)] / total * shape.verses));
        const int size = c + 1 == shape.chapters ? left : std::clamp(share, 1, left);
        sizes.push_back(size);
        given += size;
    }
    return sizes;
}

// Words of the 45 entries of the letter table (every counted letter, the
// tatweel and the eight marks, so a shadda after a letter or after a mark),
// CR LF after every verse, as Windows-1256 bytes.
inline std::string generatedVerseText(const VerseTextShape& shape = {})
{
    std::mt19937 random(shape.seed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    std::string text;
    const std::vector<int> sizes = chapterSizes(shape);
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        for (int v = 1; v <= sizes[c]; ++v) {
            if (shape.references)
                text += std::to_string(c + 1) + ":" + std::to_string(v) + " ";
            const int words = 1 + below(30);
            for (int w = 0; w < words; ++w) {
                if (w > 0)
                    text += ' ';
                const int length = 1 + below(9);
                for (int k = 0; k < length; ++k) {
                    // Letters three times as often as marks.
                    const int marks = nuvrek::letterTableSize - nuvrek::countedLetterCount;
                    const int entry =
                        below(4) > 0 ? below(nuvrek::countedLetterCount) : nuvrek::countedLetterCount + below(marks);
                    text += static_cast<char>(nuvrek::letterTableByte(entry));
                }
            }
            text += "\r\n";
        }
    }
    return text;
}

}  // namespace versetexts
