// Making the concordance's rows a verse at a time, holding them compactly, and sorting them by the words around.
#include "core/study/Concordance.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

#include "core/errors.h"
#include "core/study/Reference.h"
#include "core/text/Thousands.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr std::array<std::string_view, 5> columnNames = {"line", "reference", "before", "match", "after"};

constexpr std::size_t bound = concordanceFieldBound;

// The bits of a row record's cut byte.
enum CutBit : std::uint8_t { beforeBit = 1, matchBeforeBit = 2, matchAfterBit = 4, afterBit = 8 };

// A word of the verse's text, as offsets into it.
struct Word {
    std::size_t start;
    std::size_t end;
};

// The rows of one verse's text, made occurrence by occurrence. Its words are
// read once, in order, and only those that may still be shown are held: at
// most the context's words (and the bound's characters) before the next
// occurrence, the words of the occurrence, and those after it that its row
// shows.
class VerseRows {
public:
    VerseRows(std::string_view text, std::size_t context)
        : text_(text), cursor_(spaceSeparators(), text), context_(context)
    {
    }

    // The row of the occurrence at [at, end), which lies after the previous one.
    void make(std::size_t at, std::size_t end, ConcordanceRow& row, std::vector<std::string_view>& beforeWords,
              std::vector<std::string_view>& afterWords);

private:
    const Word& word(std::size_t index) const { return window_[index - windowFirst_]; }
    // Whether word `index` (from 0, in the text) exists, read when it was not yet.
    bool has(std::size_t index);
    // Drops the words before `first` that no later row can show.
    void dropBefore(std::size_t first);
    void makeMatch(std::size_t at, std::size_t end, std::size_t first, std::size_t last, ConcordanceRow& row) const;
    void makeBefore(std::size_t first, ConcordanceRow& row, std::vector<std::string_view>& words) const;
    void makeAfter(std::size_t last, ConcordanceRow& row, std::vector<std::string_view>& words);
    std::string_view view(std::size_t start, std::size_t end) const { return text_.substr(start, end - start); }

    std::string_view text_;
    WordCursor cursor_;
    std::size_t context_;
    std::deque<Word> window_;
    std::size_t windowFirst_ = 0;
    // The first word that ends after the last occurrence starts.
    std::size_t first_ = 0;
};

bool VerseRows::has(std::size_t index)
{
    std::string_view next;
    while (index >= windowFirst_ + window_.size()) {
        if (!cursor_.next(next))
            return false;
        const auto start = static_cast<std::size_t>(next.data() - text_.data());
        window_.push_back({start, start + next.size()});
    }
    return true;
}

void VerseRows::dropBefore(std::size_t first)
{
    // Past the context, or wholly beyond the bound from the nearest word
    // before: no row from this one on shows it.
    while (windowFirst_ < first
           && (first - windowFirst_ > context_ || window_.front().end + bound <= word(first - 1).end)) {
        window_.pop_front();
        ++windowFirst_;
    }
}

void VerseRows::make(std::size_t at, std::size_t end, ConcordanceRow& row, std::vector<std::string_view>& beforeWords,
                     std::vector<std::string_view>& afterWords)
{
    while (has(first_) && word(first_).end <= at) {
        ++first_;
        dropBefore(first_);
    }
    std::size_t last = first_;  // one past the last word that starts before the occurrence ends
    while (has(last) && word(last).start < end)
        ++last;
    makeMatch(at, end, first_, last, row);
    makeBefore(first_, row, beforeWords);
    makeAfter(last, row, afterWords);
}

void VerseRows::makeMatch(std::size_t at, std::size_t end, std::size_t first, std::size_t last,
                          ConcordanceRow& row) const
{
    std::size_t start = at;
    std::size_t stop = end;
    if (first < last) {
        start = std::min(start, word(first).start);
        stop = std::max(stop, word(last - 1).end);
    }
    if (stop - start > bound) {
        // The occurrence stays in sight, with as much of its words on each
        // side as the bound leaves, shared evenly while both sides have it.
        const std::size_t shown = std::min(end - at, bound);
        const std::size_t spare = bound - shown;
        const std::size_t leftHas = at - start;
        const std::size_t rightHas = stop - end;
        const std::size_t left = std::min(leftHas, spare - std::min(rightHas, spare / 2));
        const std::size_t right = std::min(rightHas, spare - left);
        row.matchCutBefore = at - left > start;
        row.matchCutAfter = at + shown + right < stop;
        start = at - left;
        stop = at + shown + right;
    }
    row.match = view(start, stop);
}

void VerseRows::makeBefore(std::size_t first, ConcordanceRow& row, std::vector<std::string_view>& words) const
{
    // After dropBefore, the words held before `first` are those shown.
    const std::size_t shownFirst = windowFirst_;
    if (shownFirst == first)
        return;
    const std::size_t stop = word(first - 1).end;
    std::size_t start = word(shownFirst).start;
    // Fewer words than the context holds when the bound left some out.
    row.beforeCut = first - shownFirst < std::min(context_, first);
    if (stop - start > bound) {
        start = stop - bound;
        row.beforeCut = true;
    }
    row.before = view(start, stop);
    for (std::size_t k = shownFirst; k < first; ++k)
        words.push_back(view(std::max(word(k).start, start), word(k).end));
}

void VerseRows::makeAfter(std::size_t last, ConcordanceRow& row, std::vector<std::string_view>& words)
{
    if (context_ == 0 || !has(last))
        return;
    const std::size_t start = word(last).start;
    std::size_t end = last;
    while (end - last < context_ && has(end) && word(end).start < start + bound)
        ++end;
    // A word the bound left out, though the context had room for it.
    row.afterCut = end - last < context_ && has(end);
    std::size_t stop = word(end - 1).end;
    if (stop - start > bound) {
        stop = start + bound;
        row.afterCut = true;
    }
    row.after = view(start, stop);
    for (std::size_t k = last; k < end; ++k)
        words.push_back(view(word(k).start, std::min(word(k).end, stop)));
}

// A record's numbers as varints: seven bits a byte, the high bit set on all
// but the last, so that the small numbers of most rows take a byte each.
std::size_t varintSize(std::uint64_t value)
{
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

void putVarint(char*& out, std::uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
}

std::uint64_t getVarint(const char*& in)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

// A side's words, nearest the match first, each ended by a NUL (no word
// holds one): compared byte by byte, two keys order their rows word by word,
// a word before the words it begins, a missing word first.
std::size_t keySize(std::span<const std::string_view> words)
{
    std::size_t size = 0;
    for (const std::string_view word : words)
        size += word.size() + 1;
    return size;
}

void putKey(char*& out, std::span<const std::string_view> words, bool nearestLast)
{
    putVarint(out, keySize(words));
    const std::size_t n = words.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string_view word = words[nearestLast ? n - 1 - k : k];
        out = std::copy(word.begin(), word.end(), out);
        *out++ = '\0';
    }
}

std::string_view getKey(const char*& in)
{
    const auto size = static_cast<std::size_t>(getVarint(in));
    const std::string_view key(in, size);
    in += size;
    return key;
}

}  // namespace

std::array<Cell, 5> ConcordanceRow::cells() const
{
    return {Cell::of(static_cast<std::int64_t>(line)), reference.empty() ? Cell::empty() : Cell::of(reference),
            Cell::cut(before, beforeCut, false), Cell::cut(match, matchCutBefore, matchCutAfter),
            Cell::cut(after, false, afterCut)};
}

std::span<const std::string_view> concordanceColumns()
{
    return columnNames;
}

void ConcordanceCuts::count(const ConcordanceRow& row)
{
    if (row.matchCutBefore || row.matchCutAfter)
        ++matches;
    contexts += (row.beforeCut ? 1 : 0) + (row.afterCut ? 1 : 0);
}

std::string concordanceCutNotice(const ConcordanceCuts& cuts)
{
    if (!cuts.any())
        return {};
    const auto counted = [](std::int64_t n, const char* one, const char* many) {
        return withThousands(static_cast<std::uint64_t>(n)) + " " + (n == 1 ? one : many);
    };
    std::string what;
    if (cuts.matches > 0)
        what = counted(cuts.matches, "match", "matches");
    if (cuts.contexts > 0)
        what += (what.empty() ? "" : " and ") + counted(cuts.contexts, "context", "contexts");
    return "concordance: " + what + " longer than " + withThousands(bound) + " characters "
           + (cuts.matches + cuts.contexts == 1 ? "is" : "are") + " cut short, an ellipsis where each was cut";
}

namespace {

// The rows of the lines `forEachLine` gives, calling `onLine(i, line)` for
// each line of the verses in order.
template <typename ForEachLine>
void forEachRowOfLines(ForEachLine&& forEachLine, std::string_view selection, std::size_t context,
                       const std::function<void(const ConcordanceRow&, const ConcordanceRowWords&)>& onRow)
{
    SubstringFinder finder(selection);
    const std::size_t patternSize = finder.pattern().size();
    if (patternSize == 0)
        return;
    Text reference;
    std::vector<std::string_view> beforeWords;
    std::vector<std::string_view> afterWords;
    forEachLine([&](std::int32_t i, std::string_view line) {
        const LineReference found = findReference(line);
        // The text ends at a NUL byte, as everywhere a verse is read.
        const std::string_view text = upToFirstNul(line.substr(found.textStart));
        std::size_t at = finder.findIn(text);
        if (at == std::string_view::npos)
            return;
        reference.clear();
        if (found.present()) {
            reference += found.chapter;
            reference += ':';
            reference += found.verse;
        }
        VerseRows rows(text, context);
        for (; at != std::string_view::npos; at = finder.findIn(text, at + patternSize)) {
            ConcordanceRow row;
            row.line = i + 1;
            row.reference = reference;
            beforeWords.clear();
            afterWords.clear();
            rows.make(at, at + patternSize, row, beforeWords, afterWords);
            onRow(row, {beforeWords, afterWords});
        }
    });
}

}  // namespace

void forEachConcordanceRow(const TextLines& verses, std::string_view selection, std::size_t context,
                           const std::function<void(const ConcordanceRow&, const ConcordanceRowWords&)>& onRow)
{
    const auto eachLine = [&](const auto& onLine) {
        const std::int32_t lineCount = verses.count();
        for (std::int32_t i = 0; i < lineCount; ++i)
            onLine(i, verses.fullLine(i));
    };
    forEachRowOfLines(eachLine, selection, context, onRow);
}

void forEachConcordanceRow(std::string_view verseText, std::string_view selection, std::size_t context,
                           const std::function<void(const ConcordanceRow&, const ConcordanceRowWords&)>& onRow)
{
    // The lines as a line list of the text would number them: a break at the
    // very end starts no line.
    const auto eachLine = [&](const auto& onLine) {
        std::int32_t i = 0;
        for (std::size_t at = 0; at < verseText.size(); ++i) {
            if (i == std::numeric_limits<std::int32_t>::max())
                throw ETextTooLarge::moreLinesThan(static_cast<std::size_t>(i));
            const LineBreak lineBreak = nextLineBreak(verseText, at);
            onLine(i, verseText.substr(at, lineBreak.end - at));
            at = lineBreak.found() ? lineBreak.next : verseText.size();
        }
    };
    forEachRowOfLines(eachLine, selection, context, onRow);
}

// A verse's record: its line, then its reference. A row's record: the key
// of each side it can be sorted by, then how far back its verse's record
// is, where its match starts in the verses' bytes, the match's size, the
// gap before it and the size of the words before, the gap after it and the
// size of the words after, and its cut bits.
void Concordance::add(const ConcordanceRow& row, const ConcordanceRowWords& words)
{
    if (rows_.empty() || row.line != verseLine_) {
        const auto line = static_cast<std::uint64_t>(row.line);
        char* out = records_.add(varintSize(line) + varintSize(row.reference.size()) + row.reference.size(), verseId_);
        putVarint(out, line);
        putVarint(out, row.reference.size());
        std::copy(row.reference.begin(), row.reference.end(), out);
        verseLine_ = row.line;
    }
    const auto matchAt = static_cast<std::uint64_t>(row.match.data() - text_);
    const std::uint64_t beforeGap =
        row.before.empty() ? 0 : static_cast<std::uint64_t>(row.match.data() - (row.before.data() + row.before.size()));
    const std::uint64_t afterGap =
        row.after.empty() ? 0 : static_cast<std::uint64_t>(row.after.data() - (row.match.data() + row.match.size()));
    const std::uint64_t numbers[] = {matchAt,           row.match.size(), beforeGap,
                                     row.before.size(), afterGap,         row.after.size()};
    std::size_t size = 1;  // the cut bits
    if (sortable_.before)
        size += varintSize(keySize(words.before)) + keySize(words.before);
    if (sortable_.after)
        size += varintSize(keySize(words.after)) + keySize(words.after);
    for (const std::uint64_t number : numbers)
        size += varintSize(number);
    // The verse's distance back takes a byte in the verse's block, more
    // when the row starts a block.
    std::uint64_t id = records_.nextId(size + 1);
    if (records_.nextId(size + varintSize(id - verseId_)) != id)
        id = records_.nextId(size + varintSize(UINT64_MAX));
    size += varintSize(id - verseId_);
    char* out = records_.add(size, id);
    if (sortable_.before)
        putKey(out, words.before, true);  // read from the nearest word outward
    if (sortable_.after)
        putKey(out, words.after, false);
    putVarint(out, id - verseId_);
    for (const std::uint64_t number : numbers)
        putVarint(out, number);
    *out = static_cast<char>((row.beforeCut ? beforeBit : 0) | (row.matchCutBefore ? matchBeforeBit : 0)
                             | (row.matchCutAfter ? matchAfterBit : 0) | (row.afterCut ? afterBit : 0));
    rows_.push_back(id);
    cuts_.count(row);
}

ConcordanceRow Concordance::row(std::size_t i) const
{
    const std::uint64_t id = rows_[i];
    const char* in = records_.at(id);
    if (sortable_.before)
        getKey(in);
    if (sortable_.after)
        getKey(in);
    const char* verse = records_.at(id - getVarint(in));
    ConcordanceRow row;
    row.line = static_cast<std::int32_t>(getVarint(verse));
    const auto referenceSize = static_cast<std::size_t>(getVarint(verse));
    row.reference = {verse, referenceSize};
    const char* match = text_ + getVarint(in);
    row.match = {match, static_cast<std::size_t>(getVarint(in))};
    const auto beforeGap = static_cast<std::size_t>(getVarint(in));
    const auto beforeSize = static_cast<std::size_t>(getVarint(in));
    row.before = {match - beforeGap - beforeSize, beforeSize};
    const auto afterGap = static_cast<std::size_t>(getVarint(in));
    const auto afterSize = static_cast<std::size_t>(getVarint(in));
    row.after = {match + row.match.size() + afterGap, afterSize};
    const auto cuts = static_cast<std::uint8_t>(*in);
    row.beforeCut = (cuts & beforeBit) != 0;
    row.matchCutBefore = (cuts & matchBeforeBit) != 0;
    row.matchCutAfter = (cuts & matchAfterBit) != 0;
    row.afterCut = (cuts & afterBit) != 0;
    return row;
}

std::int32_t Concordance::lineOf(std::uint64_t id) const
{
    const char* in = records_.at(id);
    if (sortable_.before)
        getKey(in);
    if (sortable_.after)
        getKey(in);
    const char* verse = records_.at(id - getVarint(in));
    return static_cast<std::int32_t>(getVarint(verse));
}

std::string_view Concordance::keyOf(std::uint64_t id, bool after) const
{
    const char* in = records_.at(id);
    if (after && sortable_.before)
        getKey(in);
    return getKey(in);
}

Concordance buildConcordance(const TextLines& verses, std::string_view selection, std::size_t context,
                             SortableSides sortable)
{
    Concordance concordance;
    concordance.text_ = verses.bytes().data();
    concordance.sortable_ = sortable;
    forEachConcordanceRow(verses, selection, context, [&](const ConcordanceRow& row, const ConcordanceRowWords& words) {
        concordance.add(row, words);
    });
    return concordance;
}

Concordance buildConcordance(std::string_view verseText, std::string_view selection, std::size_t context,
                             SortableSides sortable)
{
    Concordance concordance;
    concordance.text_ = verseText.data();
    concordance.sortable_ = sortable;
    forEachConcordanceRow(
        verseText, selection, context,
        [&](const ConcordanceRow& row, const ConcordanceRowWords& words) { concordance.add(row, words); });
    return concordance;
}

std::optional<ConcordanceSort> concordanceSortNamed(std::string_view name)
{
    if (name == "line")
        return ConcordanceSort::line;
    if (name == "before")
        return ConcordanceSort::before;
    if (name == "after")
        return ConcordanceSort::after;
    return std::nullopt;
}

void sortConcordance(Concordance& concordance, ConcordanceSort order, SortDirection direction)
{
    const bool descending = direction == SortDirection::descending;
    // Ids grow in line order: they break every tie.
    const auto sortBy = [&](auto compare) {
        std::sort(concordance.rows_.begin(), concordance.rows_.end(), [&](std::uint64_t a, std::uint64_t b) {
            if (const int cmp = compare(a, b); cmp != 0)
                return descending ? cmp > 0 : cmp < 0;
            return a < b;
        });
    };
    switch (order) {
        case ConcordanceSort::line:
            sortBy([&](std::uint64_t a, std::uint64_t b) {
                const std::int32_t lineA = concordance.lineOf(a);
                const std::int32_t lineB = concordance.lineOf(b);
                return lineA < lineB ? -1 : lineA > lineB ? 1 : 0;
            });
            break;
        case ConcordanceSort::before:
        case ConcordanceSort::after: {
            const bool after = order == ConcordanceSort::after;
            if (!(after ? concordance.sortable_.after : concordance.sortable_.before))
                throw std::logic_error("the concordance was not built to be sorted by that side");
            sortBy([&](std::uint64_t a, std::uint64_t b) {
                return concordance.keyOf(a, after).compare(concordance.keyOf(b, after));
            });
            break;
        }
    }
}

std::span<const std::string_view> ConcordanceListing::columns() const
{
    return columnNames;
}

std::size_t ConcordanceListing::rowCount() const
{
    return concordance_.size();
}

Cell ConcordanceListing::cell(std::size_t row, std::size_t column) const
{
    return concordance_.row(row).cells()[column];
}

}  // namespace nuvrek
