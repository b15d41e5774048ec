// Counting the letters through a histogram of bytes, and the letter report Letters.
#include "core/letters/LetterStats.h"

#include "core/letters/Cleaning.h"
#include "core/text/DecimalForm.h"

namespace nuvrek {
namespace {

using ByteHistogram = std::array<std::uint32_t, 256>;

// The counts wrap like the 32-bit counters they end up in.
void addToLanes(std::string_view text, std::array<ByteHistogram, 4>& lanes)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        ++lanes[0][bytes[i]];
        ++lanes[1][bytes[i + 1]];
        ++lanes[2][bytes[i + 2]];
        ++lanes[3][bytes[i + 3]];
    }
    for (; i < size; ++i)
        ++lanes[0][bytes[i]];
}

ByteHistogram sumOfLanes(const std::array<ByteHistogram, 4>& lanes)
{
    ByteHistogram total{};
    for (std::size_t b = 0; b < 256; ++b)
        total[b] = lanes[0][b] + lanes[1][b] + lanes[2][b] + lanes[3][b];
    return total;
}

// How often each byte value occurs.
ByteHistogram byteHistogram(std::string_view text)
{
    std::array<ByteHistogram, 4> lanes{};
    addToLanes(text, lanes);
    return sumOfLanes(lanes);
}

void countsFromHistogram(const ByteHistogram& histogram, LetterCounts& counts)
{
    for (int k = 0; k < countedLetterCount; ++k)
        counts[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(histogram[letterTableByte(k)]);
}

}  // namespace

void Harfler(std::string_view text, LetterCounts& counts)
{
    countsFromHistogram(byteHistogram(text), counts);
}

void LetterTally::add(std::string_view text)
{
    addToLanes(text, lanes_);
}

LetterCounts LetterTally::counts() const
{
    LetterCounts counts;
    countsFromHistogram(sumOfLanes(lanes_), counts);
    return counts;
}

void Letters(std::string_view selectionView, LineList& report)
{
    const ReportInput input(selectionView, report);
    const std::string_view selection = input.view();
    report.clear();
    report.append("Selected Text = ");
    report.append(selection);

    // Temizle only deletes bytes that are no counted letter, so one histogram
    // of the raw selection gives both the cleaned length and the counts of
    // the cleaned text without building it.
    const ByteHistogram histogram = byteHistogram(selection);
    std::uint64_t removed = 0;
    for (std::size_t b = 0; b < 256; ++b)
        if (isLetterLevelRemovable(static_cast<unsigned char>(b)))
            removed += histogram[b];
    const auto cleanedLength = static_cast<std::int64_t>(selection.size() - removed);
    report.append("Number of Letters = " + decimalForm(cleanedLength));

    LetterCounts counts;
    countsFromHistogram(histogram, counts);
    report.append("Frequency of Letters = ");
    Text frequencies;
    for (int k = 0; k < countedLetterCount; ++k) {
        const std::int32_t count = counts[static_cast<std::size_t>(k)];
        if (count == 0)
            continue;
        frequencies += letterTableEntry(k);
        frequencies += ':';
        frequencies += decimalForm(count);
        frequencies += ',';
    }
    report.append(frequencies);
}

}  // namespace nuvrek
