// Fuzzing the concordance: the rows made one by one are the rows held, each field within the bound and in place with its cut marks, and every sort orders the same rows, marks and all.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/study/Concordance.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"

using namespace nuvrek;

namespace {

constexpr std::size_t bound = concordanceFieldBound;

// A field lies in its verse's line, the words before ending before the
// match and the words after starting after it.
void checkRow(const ConcordanceRow& row, const ConcordanceRowWords& words, std::string_view line,
              std::string_view selection)
{
    const char* lineEnd = line.data() + line.size();
    FUZZ_CHECK(row.match.data() >= line.data() && row.match.data() + row.match.size() <= lineEnd);
    FUZZ_CHECK(!row.match.empty() && row.match.size() <= bound);
    FUZZ_CHECK(row.before.size() <= bound && row.after.size() <= bound);
    // The occurrence, or as much of it as the bound holds, is in sight.
    FUZZ_CHECK(row.match.find(selection.substr(0, std::min(selection.size(), bound))) != std::string_view::npos);
    if (!row.before.empty())
        FUZZ_CHECK(row.before.data() >= line.data() && row.before.data() + row.before.size() <= row.match.data());
    if (!row.after.empty())
        FUZZ_CHECK(row.after.data() >= row.match.data() + row.match.size()
                   && row.after.data() + row.after.size() <= lineEnd);
    for (const std::string_view word : words.before)
        FUZZ_CHECK(word.data() >= row.before.data()
                   && word.data() + word.size() <= row.before.data() + row.before.size());
    for (const std::string_view word : words.after)
        FUZZ_CHECK(word.data() >= row.after.data() && word.data() + word.size() <= row.after.data() + row.after.size());
    FUZZ_CHECK(words.before.empty() == row.before.empty() && words.after.empty() == row.after.empty());
    // Only what is longer than the bound is cut, and a match cut shows the
    // bound's worth of it.
    if (line.size() < bound)
        FUZZ_CHECK(!row.anyCut());
    if (row.matchCutBefore || row.matchCutAfter)
        FUZZ_CHECK(row.match.size() == bound);
}

// A row's cells with texts of their own: a row's views live only until
// the next row is made. The five texts are kept one after another in one
// string (one allocation a row, not five). Never moved, so that the views
// stay on the copy.
struct CopiedCells {
    explicit CopiedCells(const std::array<Cell, 5>& of) : cells(of)
    {
        std::size_t size = 0;
        for (const Cell& cell : of)
            size += cell.text.size();
        texts.reserve(size);
        for (const Cell& cell : of)
            texts += cell.text;
        std::size_t at = 0;
        for (Cell& cell : cells) {
            cell.text = std::string_view(texts).substr(at, cell.text.size());
            at += cell.text.size();
        }
    }
    CopiedCells(const CopiedCells&) = delete;
    CopiedCells& operator=(const CopiedCells&) = delete;

    std::array<Cell, 5> cells;
    std::string texts;
};

// A row's words as places in its fields: each word's offset and size, the
// words before and those after ended by a mark, so that two rows whose
// fields read alike have the same words exactly when these are equal.
void appendWordPlaces(const ConcordanceRow& row, const ConcordanceRowWords& words, std::vector<std::size_t>& places)
{
    for (const std::string_view word : words.before) {
        places.push_back(static_cast<std::size_t>(word.data() - row.before.data()));
        places.push_back(word.size());
    }
    places.push_back(SIZE_MAX);
    for (const std::string_view word : words.after) {
        places.push_back(static_cast<std::size_t>(word.data() - row.after.data()));
        places.push_back(word.size());
    }
    places.push_back(SIZE_MAX);
}

}  // namespace

// The input is the context (its first byte, 255 for no limit), a
// selection, a NUL byte and a verse file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t context = data[0] == 255 ? SIZE_MAX : data[0] % 8;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = input.find('\0');
    const std::string_view selection = input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const Text verseText = verseTextFromBytes(file);
    const TextLines lines(verseText);

    Concordance held = buildConcordance(lines, selection, context);
    std::size_t made = 0;
    ConcordanceCuts cuts;
    // Each row's cells as made, cut marks and all, in line order (copied:
    // a row's views live only until the next).
    std::deque<CopiedCells> madeCells;
    // Each row's words as places in its fields, the rows one after another.
    std::vector<std::size_t> wordPlaces, wordsStart;
    forEachConcordanceRow(lines, selection, context, [&](const ConcordanceRow& row, const ConcordanceRowWords& words) {
        FUZZ_CHECK(made < held.size());
        FUZZ_CHECK(row.line >= 1 && row.line <= lines.count());
        checkRow(row, words, lines.fullLine(row.line - 1), selection);
        FUZZ_CHECK(held.row(made).cells() == row.cells());
        madeCells.emplace_back(row.cells());
        wordsStart.push_back(wordPlaces.size());
        appendWordPlaces(row, words, wordPlaces);
        cuts.count(row);
        ++made;
    });
    FUZZ_CHECK(made == held.size());
    // Read straight from the text, line by line, the rows are those of its
    // line list, cells, cut marks, words and all.
    wordsStart.push_back(wordPlaces.size());
    std::size_t streamed = 0;
    std::vector<std::size_t> places;
    forEachConcordanceRow(
        verseText, selection, context, [&](const ConcordanceRow& row, const ConcordanceRowWords& words) {
            FUZZ_CHECK(streamed < held.size());
            FUZZ_CHECK(row.line == held.row(streamed).line);
            FUZZ_CHECK(row.cells() == madeCells[streamed].cells);
            places.clear();
            appendWordPlaces(row, words, places);
            FUZZ_CHECK(std::equal(places.begin(), places.end(),
                                  wordPlaces.begin() + static_cast<std::ptrdiff_t>(wordsStart[streamed]),
                                  wordPlaces.begin() + static_cast<std::ptrdiff_t>(wordsStart[streamed + 1])));
            ++streamed;
        });
    FUZZ_CHECK(streamed == held.size());
    // The held rows count the cuts the rows made show, and stderr's notice
    // is there exactly when some field was cut.
    FUZZ_CHECK(held.cuts().matches == cuts.matches && held.cuts().contexts == cuts.contexts);
    FUZZ_CHECK(concordanceCutNotice(held.cuts()).empty() == !cuts.any());

    // Every sort shows every row once, and the line sort in line order.
    std::vector<std::uint64_t> lineOrder(held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        lineOrder[i] = held.rowId(i);
    FUZZ_CHECK(std::is_sorted(lineOrder.begin(), lineOrder.end()));
    for (const ConcordanceSort order : {ConcordanceSort::before, ConcordanceSort::after, ConcordanceSort::line}) {
        for (const SortDirection direction : {SortDirection::descending, SortDirection::ascending}) {
            sortConcordance(held, order, direction);
            std::vector<std::uint64_t> ids(held.size());
            for (std::size_t i = 0; i < held.size(); ++i) {
                ids[i] = held.rowId(i);
                if (order == ConcordanceSort::line && i > 0) {
                    const std::int32_t previous = held.row(i - 1).line;
                    FUZZ_CHECK(direction == SortDirection::ascending ? previous <= held.row(i).line
                                                                     : previous >= held.row(i).line);
                }
            }
            // Each row sorted is the row made, marks and all.
            for (std::size_t i = 0; i < held.size(); ++i) {
                const auto at = std::lower_bound(lineOrder.begin(), lineOrder.end(), ids[i]);
                FUZZ_CHECK(at != lineOrder.end() && *at == ids[i]);
                FUZZ_CHECK(held.row(i).cells() == madeCells[static_cast<std::size_t>(at - lineOrder.begin())].cells);
            }
            std::sort(ids.begin(), ids.end());
            FUZZ_CHECK(ids == lineOrder);
        }
    }
    // Line order again, and the listing the writers read shows the rows made.
    const ConcordanceListing listing(held);
    FUZZ_CHECK(listing.rowCount() == held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        FUZZ_CHECK(held.rowId(i) == lineOrder[i]);
        for (std::size_t column = 0; column < madeCells[i].cells.size(); ++column)
            FUZZ_CHECK(listing.cell(i, column) == madeCells[i].cells[column]);
    }
    // Held as read straight from the text, the same listing.
    const Concordance fromText = buildConcordance(std::string_view(verseText), selection, context);
    const ConcordanceListing textListing(fromText);
    FUZZ_CHECK(textListing.rowCount() == held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        for (std::size_t column = 0; column < madeCells[i].cells.size(); ++column)
            FUZZ_CHECK(textListing.cell(i, column) == madeCells[i].cells[column]);
    return 0;
}
