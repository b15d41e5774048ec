// Pairing the verses or chapters of two texts, in one pass over each, and finding what differs in each pair.
#include "core/study/Comparison.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/text/TextHash.h"

namespace nuvrek {
namespace {

// For each row of A, the row of B it is paired with, or -1.
using PairedWith = std::vector<std::int32_t>;

PairedWith pairedByLine(std::size_t aRows, std::size_t bRows)
{
    PairedWith paired(aRows, -1);
    for (std::size_t i = 0; i < std::min(aRows, bRows); ++i)
        paired[i] = static_cast<std::int32_t>(i);
    return paired;
}

// The n-th row of A with a key is paired with the n-th row of B with the
// same key. B's rows of one key are chained in their order, and each key
// keeps the first of its rows not paired yet, so that the pairing is one
// look-up a row.
template <typename KeyOf>
PairedWith pairedByKey(std::size_t aRows, std::size_t bRows, KeyOf&& keyOfA, KeyOf&& keyOfB)
{
    std::vector<std::int32_t> nextWithKey(bRows, -1);
    TextViewMap<std::int32_t> firstUnpaired;
    firstUnpaired.reserve(bRows);
    for (std::size_t i = bRows; i-- > 0;) {
        const auto [found, added] = firstUnpaired.try_emplace(keyOfB(i), static_cast<std::int32_t>(i));
        if (!added) {
            nextWithKey[i] = found->second;
            found->second = static_cast<std::int32_t>(i);
        }
    }
    PairedWith paired(aRows, -1);
    for (std::size_t i = 0; i < aRows; ++i) {
        const auto found = firstUnpaired.find(keyOfA(i));
        if (found == firstUnpaired.end() || found->second < 0)
            continue;
        paired[i] = found->second;
        found->second = nextWithKey[static_cast<std::size_t>(found->second)];
    }
    return paired;
}

// Each row of B alone, with the row of A it comes before (A's size for the
// end): the one after the pair of the B row before it, in B's order.
std::vector<std::pair<std::size_t, std::int32_t>> rowsOfBAlone(const PairedWith& paired, std::size_t bRows)
{
    constexpr std::int32_t none = -1;
    std::vector<std::int32_t> aOfB(bRows, none);
    for (std::size_t i = 0; i < paired.size(); ++i)
        if (paired[i] >= 0)
            aOfB[static_cast<std::size_t>(paired[i])] = static_cast<std::int32_t>(i);
    std::vector<std::pair<std::size_t, std::int32_t>> alone;
    std::size_t slot = 0;
    for (std::size_t j = 0; j < bRows; ++j) {
        if (aOfB[j] != none)
            slot = static_cast<std::size_t>(aOfB[j]) + 1;
        else
            alone.emplace_back(slot, static_cast<std::int32_t>(j));
    }
    std::stable_sort(alone.begin(), alone.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return alone;
}

void countRows(Comparison& comparison)
{
    for (const ComparedRow& row : comparison.rows) {
        switch (row.presence) {
            case Presence::both:
                ++comparison.pairs;
                comparison.differInFigures += row.figuresDiffer ? 1 : 0;
                comparison.differInTextAlone += !row.figuresDiffer && row.textDiffers ? 1 : 0;
                break;
            case Presence::onlyInA:
                ++comparison.onlyInA;
                break;
            case Presence::onlyInB:
                ++comparison.onlyInB;
                break;
        }
    }
}

// The rows in A's order, each row of B alone after the pair of the B row
// before it; `compare(row)` fills in a pair's differences.
template <typename Compare>
Comparison laidOut(Pairing pairing, const PairedWith& paired, std::size_t bRows, Compare&& compare)
{
    Comparison comparison;
    comparison.pairing = pairing;
    const std::vector<std::pair<std::size_t, std::int32_t>> alone = rowsOfBAlone(paired, bRows);
    comparison.rows.reserve(paired.size() + alone.size());
    auto nextAlone = alone.begin();
    for (std::size_t i = 0; i <= paired.size(); ++i) {
        for (; nextAlone != alone.end() && nextAlone->first == i; ++nextAlone)
            comparison.rows.push_back({Presence::onlyInB, -1, nextAlone->second, true, false});
        if (i == paired.size())
            break;
        ComparedRow row{paired[i] < 0 ? Presence::onlyInA : Presence::both, static_cast<std::int32_t>(i), paired[i],
                        true, false};
        if (row.presence == Presence::both)
            compare(row);
        comparison.rows.push_back(row);
    }
    countRows(comparison);
    return comparison;
}

bool hasReferences(const VerseTable& table)
{
    return std::any_of(table.rows.begin(), table.rows.end(),
                       [](const VerseRow& row) { return !row.reference.empty(); });
}

}  // namespace

ComparedFigures comparedFigures(const VerseRow& verse)
{
    return {1, verse.words, verse.figures.letters, verse.figures.counted, verse.figures.value};
}

ComparedFigures comparedFigures(const ChapterRow& chapter)
{
    return {chapter.verses, chapter.words, chapter.figures.letters, chapter.figures.counted, chapter.figures.value};
}

Comparison compareVerses(const VerseTable& a, const VerseTable& b)
{
    const bool byReference = hasReferences(a) && hasReferences(b);
    const auto referenceOf = [](const VerseTable& table) {
        return [&table](std::size_t i) { return std::string_view(table.rows[i].reference); };
    };
    const PairedWith paired = byReference ? pairedByKey(a.rows.size(), b.rows.size(), referenceOf(a), referenceOf(b))
                                          : pairedByLine(a.rows.size(), b.rows.size());
    return laidOut(byReference ? Pairing::byReference : Pairing::byLine, paired, b.rows.size(), [&](ComparedRow& row) {
        const VerseRow& inA = a.rows[static_cast<std::size_t>(row.a)];
        const VerseRow& inB = b.rows[static_cast<std::size_t>(row.b)];
        row.figuresDiffer = comparedFigures(inA) != comparedFigures(inB);
        row.textDiffers = inA.text() != inB.text();
    });
}

Comparison compareChapters(const std::vector<ChapterRow>& a, const std::vector<ChapterRow>& b)
{
    const auto nameOf = [](const std::vector<ChapterRow>& chapters) {
        return [&chapters](std::size_t i) { return std::string_view(chapters[i].chapter); };
    };
    const PairedWith paired = pairedByKey(a.size(), b.size(), nameOf(a), nameOf(b));
    return laidOut(Pairing::byChapter, paired, b.size(), [&](ComparedRow& row) {
        row.figuresDiffer =
            comparedFigures(a[static_cast<std::size_t>(row.a)]) != comparedFigures(b[static_cast<std::size_t>(row.b)]);
    });
}

std::array<std::uint64_t, 256> textByteCounts(const VerseTable& table)
{
    // Four tables take turns so that a run of one byte does not make every
    // increment wait for the one before.
    std::array<std::array<std::uint64_t, 256>, 4> lanes{};
    for (const VerseRow& row : table.rows) {
        const std::string_view text = row.text();
        std::size_t i = 0;
        for (; i + 4 <= text.size(); i += 4)
            for (std::size_t lane = 0; lane < 4; ++lane)
                ++lanes[lane][static_cast<unsigned char>(text[i + lane])];
        for (; i < text.size(); ++i)
            ++lanes[0][static_cast<unsigned char>(text[i])];
    }
    std::array<std::uint64_t, 256> counts{};
    for (std::size_t byte = 0; byte < 256; ++byte)
        counts[byte] = lanes[0][byte] + lanes[1][byte] + lanes[2][byte] + lanes[3][byte];
    return counts;
}

}  // namespace nuvrek
