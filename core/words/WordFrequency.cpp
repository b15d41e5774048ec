// The frequency report: the records of the words and runs, sorted by count and written.
#include "core/words/WordFrequency.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/text/DecimalForm.h"
#include "core/text/TextLines.h"
#include "core/words/SequenceCounts.h"

namespace nuvrek {
namespace {

// A record told by where its words are: `length` words from position `from`.
// Its text is joined only when its line is written, straight into the pane.
struct Record {
    std::int32_t count;
    std::uint32_t from;
    std::uint32_t length;
};

std::size_t joinedSize(const SequenceCounts& counts, const Record& record)
{
    std::size_t bytes = record.length - 1;
    for (std::size_t k = 0; k < record.length; ++k)
        bytes += counts.word(record.from + k).size();
    return bytes;
}

void appendJoined(Text& out, const SequenceCounts& counts, const Record& record)
{
    for (std::size_t k = 0; k < record.length; ++k) {
        if (k > 0)
            out += ' ';
        out += counts.word(record.from + k);
    }
}

// The order of the record lines: by count, the highest first, records of
// equal count in collection order. A stable counting sort of the records'
// indices, linear because no count exceeds the number of words; sorting the
// indices spares moving the records themselves.
std::vector<std::uint32_t> byCount(const std::vector<Record>& records)
{
    std::int32_t highest = 0;
    for (const Record& record : records)
        highest = std::max(highest, record.count);
    // Bucket b holds the records of count highest - b; first[b] is where it starts.
    std::vector<std::size_t> first(static_cast<std::size_t>(highest) + 1, 0);
    for (const Record& record : records)
        ++first[static_cast<std::size_t>(highest - record.count)];
    std::size_t start = 0;
    for (std::size_t& bucket : first)
        start += std::exchange(bucket, start);
    std::vector<std::uint32_t> order(records.size());
    for (std::size_t r = 0; r < records.size(); ++r)
        order[first[static_cast<std::size_t>(highest - records[r].count)]++] = static_cast<std::uint32_t>(r);
    return order;
}

// The records of the counted words, in collection order.
std::vector<Record> recordsOf(const SequenceCounts& counts)
{
    // Offering a candidate at every position and keeping the first one of each
    // text keeps exactly the first occurrence of each distinct sequence: the
    // joined texts of two different sequences always differ. A word holds a
    // space only inside a quote that it closes again (only the last word of
    // the text can end inside an open quote), so splitting a joined text gives
    // back its words; and the one word that ends inside an open quote cannot
    // equal a text whose quotes all close. The count taken at the first
    // occurrence is the total, since it counts from there to the end.
    std::vector<Record> records;
    std::size_t expected = counts.distinctWords();
    for (std::size_t length = 2; length <= SequenceCounts::longest; ++length)
        expected += counts.repeatedSequences(length);
    records.reserve(expected);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::uint8_t firsts = counts.firstsAt(i);
        if (firsts == 0)
            continue;
        for (std::size_t length = 1; length <= SequenceCounts::longest; ++length)
            if (firsts & (1u << (length - 1)))
                records.push_back(
                    {counts.atFirst(length, i), static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(length)});
    }
    return records;
}

// The number of decimal digits of a count (1 or more), as decimalForm writes it.
std::size_t digitCount(std::int32_t count)
{
    std::size_t digits = 1;
    for (std::int32_t rest = count; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

void appendDecimal(Text& out, std::int32_t count)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, count);
    out.append(digits, written.ptr);
}

}  // namespace

std::vector<AList> collectFrequencies(std::string_view cleaned)
{
    const SequenceCounts counts = countSequences(cleaned);
    std::vector<AList> lists;
    for (const Record& record : recordsOf(counts)) {
        AList list{record.count, {}};
        appendJoined(list.text, counts, record);
        lists.push_back(std::move(list));
    }
    return lists;
}

void wordfreq(std::string_view selectionView, LineList& report)
{
    const ReportInput input(selectionView, report);
    const std::string_view selection = input.view();
    report.clear();

    // Everything is counted before the first line is written, so that the
    // pane knows its size and grows once for all of it.
    const SequenceCounts counts = countSequencesOfUncleaned(selection);
    const std::vector<Record> records = recordsOf(counts);
    const Text heading = "Frequency of " + decimalForm(static_cast<std::int64_t>(counts.size())) + " Words = ";
    std::size_t bytes = 18 + sizeWithCrLfBreaks(selection) + 2 + heading.size() + 2;
    for (const Record& record : records)
        bytes += digitCount(record.count) + 1 + joinedSize(counts, record) + 2;
    report.reserveMore(bytes, records.size() + 3);

    report.append("Selected Text = ");
    report.append(selection);
    report.append(heading);
    // The record lines go to the pane many at a time, joined by line breaks
    // (no record holds one: the cleaning turned them into spaces), so that
    // the pane's work for each append is shared by hundreds of lines; the
    // batch stays small enough to sit in cache beside the pane.
    constexpr std::size_t batchBytes = 1 << 16;
    Text batch;
    batch.reserve(batchBytes + 512);
    for (const std::uint32_t r : byCount(records)) {
        if (!batch.empty())
            batch += "\r\n";
        appendDecimal(batch, records[r].count);
        batch += ':';
        appendJoined(batch, counts, records[r]);
        if (batch.size() >= batchBytes) {
            report.append(batch);
            batch.clear();
        }
    }
    if (!batch.empty())
        report.append(batch);
}

void writeWordfreq(std::string_view selection, const std::function<void(std::string_view)>& write)
{
    const SequenceCounts counts = countSequencesOfUncleaned(selection);
    const std::vector<Record> records = recordsOf(counts);
    // The lines are made by a pane of their own, emptied after each piece:
    // a pane that ends with a line break adds lines the same whatever it
    // holds, so the bytes are the pane's of wordfreq().
    TextLines piece;
    piece.append("Selected Text = ");
    write(piece.bytes());
    piece.clear();
    // The selection is a line of its own, its breaks made CR LF: written a
    // slice at a time, never cut between the CR and the LF of one break.
    constexpr std::size_t sliceBytes = std::size_t{1} << 20;
    Text slice;
    for (std::size_t at = 0; at < selection.size();) {
        std::size_t end = std::min(selection.size(), at + sliceBytes);
        if (end < selection.size() && selection[end - 1] == '\r' && selection[end] == '\n')
            ++end;
        slice.clear();
        appendWithCrLfBreaks(slice, selection.substr(at, end - at));
        write(slice);
        at = end;
    }
    write("\r\n");
    piece.append("Frequency of " + decimalForm(static_cast<std::int64_t>(counts.size())) + " Words = ");
    constexpr std::size_t batchBytes = 1 << 16;
    Text batch;
    batch.reserve(batchBytes + 512);
    auto flush = [&] {
        if (!batch.empty())
            piece.append(batch);
        batch.clear();
        write(piece.bytes());
        piece.clear();
    };
    for (const std::uint32_t r : byCount(records)) {
        if (!batch.empty())
            batch += "\r\n";
        appendDecimal(batch, records[r].count);
        batch += ':';
        appendJoined(batch, counts, records[r]);
        if (batch.size() >= batchBytes)
            flush();
    }
    flush();
}

}  // namespace nuvrek
