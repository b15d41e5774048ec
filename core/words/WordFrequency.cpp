#include "words/WordFrequency.h"

#include <algorithm>
#include <utility>

#include "letters/Cleaning.h"
#include "numbers/DecimalForm.h"
#include "words/SequenceCounts.h"

namespace nuvrek {
namespace {

Text joinWords(const SequenceCounts& counts, std::size_t from, std::size_t length)
{
    std::size_t bytes = length - 1;
    for (std::size_t k = 0; k < length; ++k)
        bytes += counts.word(from + k).size();
    Text joined;
    joined.reserve(bytes);
    for (std::size_t k = 0; k < length; ++k) {
        if (k > 0)
            joined += ' ';
        joined += counts.word(from + k);
    }
    return joined;
}

// A stable counting sort, highest count first. Linear: every count lies
// between 1 and the number of words, which bounds the buckets.
void sortByCount(std::vector<AList>& records)
{
    std::int32_t highest = 0;
    for (const AList& record : records)
        highest = std::max(highest, record.count);
    // Bucket b holds the records of count highest - b; first[b] is where it starts.
    std::vector<std::size_t> first(static_cast<std::size_t>(highest) + 1, 0);
    for (const AList& record : records)
        ++first[static_cast<std::size_t>(highest - record.count)];
    std::size_t start = 0;
    for (std::size_t& bucket : first)
        start += std::exchange(bucket, start);
    std::vector<AList> sorted(records.size());
    for (AList& record : records)
        sorted[first[static_cast<std::size_t>(highest - record.count)]++] = std::move(record);
    records = std::move(sorted);
}

// The records of the counted words, in collection order.
std::vector<AList> recordsOf(const SequenceCounts& counts)
{
    // Offering a candidate at every position and keeping the first one of each
    // text keeps exactly the first occurrence of each distinct sequence: the
    // joined texts of two different sequences always differ. A word holds a
    // space only inside a quote that it closes again (only the last word of
    // the text can end inside an open quote), so splitting a joined text gives
    // back its words; and the one word that ends inside an open quote cannot
    // equal a text whose quotes all close. The count taken at the first
    // occurrence is the total, since it counts from there to the end.
    std::vector<AList> records;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        for (std::size_t length = 1; length <= SequenceCounts::longest && i + length <= counts.size(); ++length) {
            const std::int32_t count = counts.atFirst(length, i);
            if (count > 0 && (length == 1 || count > 1))
                records.push_back({count, joinWords(counts, i, length)});
        }
    }
    return records;
}

}  // namespace

std::vector<AList> collectFrequencies(std::string_view cleaned)
{
    return recordsOf(countSequences(cleaned));
}

void wordfreq(std::string_view selection, LineList& report)
{
    report.clear();
    report.append("Selected Text = ");
    report.append(selection);

    const SequenceCounts counts = countSequences(Temizle2(selection));
    report.append("Frequency of " + decimalForm(static_cast<std::int64_t>(counts.size())) + " Words = ");

    std::vector<AList> records = recordsOf(counts);
    if (records.empty())
        return;
    sortByCount(records);
    // One append for all record lines: the cleaned words hold no line break,
    // so each record stays one line.
    std::size_t bytes = 0;
    for (const AList& record : records)
        bytes += record.text.size() + 16;  // the count, the colon and the line break
    Text lines;
    lines.reserve(bytes);
    for (const AList& record : records) {
        if (!lines.empty())
            lines += "\r\n";
        lines += decimalForm(record.count);
        lines += ':';
        lines += record.text;
    }
    report.append(lines);
}

}  // namespace nuvrek
