// Gathering the word table, making words plain, and selecting its rows.
#include "core/study/WordTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "core/errors.h"
#include "core/letters/LetterTable.h"
#include "core/study/Reference.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr int tatweelEntry = 26;

const std::array<bool, 256>& droppedInPlainForm()
{
    static const std::array<bool, 256> dropped = [] {
        std::array<bool, 256> built{};
        built[letterTableByte(tatweelEntry)] = true;
        for (int entry = countedLetterCount; entry < letterTableSize; ++entry)
            built[letterTableByte(entry)] = true;
        return built;
    }();
    return dropped;
}

void makePlain(std::string_view word, Text& out)
{
    const auto& dropped = droppedInPlainForm();
    out.clear();
    for (const char c : word)
        if (!dropped[static_cast<unsigned char>(c)])
            out += c;
}

}  // namespace

Text plainWord(std::string_view word)
{
    Text plain;
    makePlain(word, plain);
    return plain;
}

// The slice of spelling_ from this word's start to the next word's start, or to the end for the
// last word: with starts {0, 3, 7} and 10 spelling bytes, id 1 gives bytes 3 to 7 and id 2 gives
// bytes 7 to 10.
std::string_view WordRows::spelled(std::uint32_t id) const
{
    const std::size_t start = spellingStart_[id];
    const std::size_t end = id + 1 < spellingStart_.size() ? spellingStart_[id + 1] : spelling_.size();
    return std::string_view(spelling_).substr(start, end - start);
}

WordRow WordRows::operator[](std::size_t row) const
{
    // A row is a position in the sorted order_, which maps it to the word's number; the counts are
    // indexed by that number.
    const std::uint32_t id = order_[row];
    WordRow word;
    word.word = spelled(id);
    word.count = count_[id];
    word.verses = verses_[id];
    // Figures are not stored; each call counts them again from the spelling under the table's own
    // convention.
    word.figures = textFigures(word.word, convention_);
    return word;
}

std::vector<std::int32_t> WordTable::versesOf(std::size_t row) const
{
    if (rows.pairs_ == VersePairs::dropped)
        throw std::logic_error("the word table was built without its verses");
    const std::uint32_t id = rows.order_[row];
    std::vector<std::int32_t> verses;
    // Scans every pair of every verse, so the cost is linear in all pairs kept. Verses come out
    // ascending because add pushes them in ascending order, and a word has one pair per verse, so
    // no verse repeats.
    for (std::size_t v = 0; v < rows.pairVerse_.size(); ++v) {
        const std::size_t end = v + 1 < rows.pairStart_.size() ? rows.pairStart_[v + 1] : rows.pairWord_.size();
        for (std::size_t p = rows.pairStart_[v]; p < end; ++p)
            if (rows.pairWord_[p] == id)
                verses.push_back(rows.pairVerse_[v]);
    }
    return verses;
}

WordTableBuilder::WordTableBuilder(WordForm form, const Convention& convention, VersePairs pairs)
    : form_(form), rows_(std::make_unique<WordRows>()), numbers_(0, Hash{rows_.get()}, Equal{rows_.get()})
{
    rows_->convention_ = convention;
    rows_->pairs_ = pairs;
}

void WordTableBuilder::add(std::string_view word, std::int32_t verse)
{
    // A word that plain form empties returns before the verse check, so it is neither counted nor
    // able to open a verse in pairVerse_.
    if (form_ == WordForm::plain) {
        makePlain(word, plain_);
        if (plain_.empty())
            return;
        word = plain_;
    }
    WordRows& rows = *rows_;
    const bool keepsPairs = rows.pairs_ == VersePairs::kept;
    // When pairs are kept, pairWord_ doubles as the current verse's word list: its tail from the
    // last pairStart_ entry on.
    std::vector<std::uint32_t>& verseWords = keepsPairs ? rows.pairWord_ : verseWords_;
    // Only the previous verse's own words have their bits cleared, so the cost follows that
    // verse's length rather than the vocabulary. This keeps the whole build linear in the text.
    if (verse != verse_) {
        // The words of the verse before are no longer the current verse's.
        for (std::size_t p = keepsPairs && !rows.pairStart_.empty() ? rows.pairStart_.back() : 0; p < verseWords.size();
             ++p)
            inVerse_[verseWords[p] >> 6] &= ~(std::uint64_t{1} << (verseWords[p] & 63));
        verse_ = verse;
        if (keepsPairs) {
            rows.pairVerse_.push_back(verse);
            rows.pairStart_.push_back(rows.pairWord_.size());
        } else {
            verseWords_.clear();
        }
    }
    // Words are numbered, and counted, in 32 bits.
    constexpr std::size_t mostCount = std::numeric_limits<std::uint32_t>::max();
    // Throws once the distinct words reach the 32-bit limit, even when this word is already known,
    // so that every new number fits in uint32_t.
    if (rows.count_.size() == mostCount)
        throw ETextTooLarge::moreWordsThan(mostCount);
    // The lambda runs only for a word not yet numbered. The spelling is appended before construct
    // stores the number, because Hash and Equal read a stored number back through spelled().
    // inVerse_ gains a 64-bit word with every 64 new words: the 65th word makes the size 65, which
    // is over 64, so a second word is pushed.
    const std::uint32_t id = *numbers_.lazy_emplace(word, [&](const auto& construct) {
        rows.spellingStart_.push_back(rows.spelling_.size());
        rows.spelling_ += word;
        rows.count_.push_back(0);
        rows.verses_.push_back(0);
        if (rows.count_.size() > 64 * inVerse_.size())
            inVerse_.push_back(0);
        construct(static_cast<std::uint32_t>(rows.count_.size() - 1));
    });
    if (rows.count_[id] == mostCount)
        throw ETextTooLarge::moreWordsThan(mostCount);
    ++rows.count_[id];
    std::uint64_t& seen = inVerse_[id >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (id & 63);
    // The first time this word appears in the current verse: mark it, count one more verse for it,
    // and record the (word, verse) pair.
    if (!(seen & bit)) {
        seen |= bit;
        ++rows.verses_[id];
        verseWords.push_back(id);
    }
}

WordTable WordTableBuilder::finish(std::size_t verseCount) &&
{
    // The number table and the verse marks are done with before the rows'
    // order takes its room.
    numbers_ = {};
    inVerse_ = {};
    WordTable table;
    table.verseCount = verseCount;
    // The rows move out of the builder's heap object. Hash and Equal point at that object, which
    // is why numbers_ was emptied first.
    table.rows = std::move(*rows_);
    WordRows& rows = table.rows;
    // order_ starts as 0, 1, 2, ... and is sorted in place.
    rows.order_.resize(rows.count_.size());
    std::iota(rows.order_.begin(), rows.order_.end(), 0);
    // Ties in order of first occurrence, which is the words' numbering: a
    // sort on both keys gives the stable sort's order without the room for
    // a second copy of the rows that a stable sort takes.
    std::sort(rows.order_.begin(), rows.order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        // With counts {2, 5, 2}, the order becomes {1, 0, 2}: word 1 has the highest count, and
        // words 0 and 2 tie and keep their numbering.
        return rows.count_[a] != rows.count_[b] ? rows.count_[a] > rows.count_[b] : a < b;
    });
    return table;
}

WordTable buildWordTable(const VerseTable& verses, WordForm form, const Convention& convention)
{
    WordTableBuilder builder(form, convention);
    // Verse numbers are the verse table's row indices, counted as int32_t.
    const auto verseCount = static_cast<std::int32_t>(verses.rows.size());
    for (std::int32_t v = 0; v < verseCount; ++v)
        forEachWord(spaceSeparators(), verses.rows[static_cast<std::size_t>(v)].text(),
                    [&](std::string_view word) { builder.add(word, v); });
    return std::move(builder).finish(verses.rows.size());
}

namespace {

// Calls onWord(word, verse) for each word of the verse lines of `crLfText`,
// references left out; the number of lines.
template <typename OnWord>
std::size_t forEachVerseWord(std::string_view crLfText, OnWord&& onWord)
{
    std::size_t lines = 0;
    // lines counts each line, the last one included even without a break. A final CR LF ends the
    // loop with at at the end, so no empty line is added after it.
    for (std::size_t at = 0; at < crLfText.size(); ++lines) {
        const LineBreak lineBreak = nextLineBreak(crLfText, at);
        const std::string_view line = crLfText.substr(at, lineBreak.end - at);
        const auto verse = static_cast<std::int32_t>(lines);
        // Throws before a line number could pass the int32_t range that verse numbers use.
        if (lines == static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw ETextTooLarge::moreLinesThan(lines);
        // The line's reference is skipped: only text from findReference's textStart on is split
        // into words.
        forEachWord(spaceSeparators(), line.substr(findReference(line).textStart),
                    [&](std::string_view word) { onWord(word, verse); });
        // A line without a break is the last; jumping to the end stops the loop.
        at = lineBreak.found() ? lineBreak.next : crLfText.size();
    }
    return lines;
}

}  // namespace

void WordTableBuilder::reserve(std::size_t words, std::size_t bytes)
{
    WordRows& rows = *rows_;
    // The text's size bounds the spelling bytes, and the word occurrences bound the distinct words
    // and the pairs. Each column gets its full room once.
    rows.spelling_.reserve(bytes);
    rows.spellingStart_.reserve(words);
    rows.count_.reserve(words);
    rows.verses_.reserve(words);
    // pairWord_ is used only when pairs are kept.
    if (rows.pairs_ == VersePairs::kept)
        rows.pairWord_.reserve(words);
}

WordTable buildWordTable(std::string_view crLfText, WordForm form, const Convention& convention, VersePairs pairs)
{
    WordTableBuilder builder(form, convention, pairs);
    // The words are counted first, so that the table's columns are made as
    // large as they can grow: a column grown by doubling holds both blocks
    // as it moves, and keeps the freed one, which at 8 million distinct
    // words took the peak over four times the text. The room is only
    // reserved: a page of it is taken when a word is written there.
    std::size_t words = 0;
    // The first pass counts every word occurrence, an upper bound on the distinct words and on the
    // pairs. No word is stored in this pass.
    forEachVerseWord(crLfText, [&](std::string_view, std::int32_t) { ++words; });
    builder.reserve(words, crLfText.size());
    const std::size_t lines =
        forEachVerseWord(crLfText, [&](std::string_view word, std::int32_t verse) { builder.add(word, verse); });
    // The line count, not the number of verses that held words, becomes verseCount.
    return std::move(builder).finish(lines);
}

StudyTables buildStudyTables(const LineList& verses, WordForm form, const Convention& convention)
{
    WordTableBuilder words(form, convention);
    StudyTables tables;
    // The builder is handed to buildVerseTable. It is finished only after that call returns, using
    // the verse table's row count.
    tables.verses = buildVerseTable(verses, &words, convention);
    tables.words = std::move(words).finish(tables.verses.rows.size());
    return tables;
}

StudyTables buildStudyTables(TextLines&& verses, WordForm form, const Convention& convention)
{
    WordTableBuilder words(form, convention);
    StudyTables tables;
    tables.verses = buildVerseTable(std::move(verses), &words, convention);
    tables.words = std::move(words).finish(tables.verses.rows.size());
    return tables;
}

std::vector<std::int32_t> selectWords(const WordTable& table, std::string_view selection, WordForm form)
{
    std::vector<std::int32_t> rows;
    const auto rowCount = static_cast<std::int32_t>(table.rows.size());
    // An empty selection keeps every row, 0 to size-1, without building a finder.
    if (selection.empty()) {
        rows.resize(table.rows.size());
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    // In plain form the selection is made plain, as the table's words were, so that marks in it
    // cannot miss a match.
    SubstringFinder finder(form == WordForm::plain ? plainWord(selection) : Text(selection));
    for (std::int32_t r = 0; r < rowCount; ++r)
        if (finder.foundIn(table.rows.word(static_cast<std::size_t>(r))))
            rows.push_back(r);
    return rows;
}

std::int64_t versesHoldingAny(const WordTable& table, std::span<const std::int32_t> rows)
{
    const WordRows& words = table.rows;
    if (words.pairs_ == VersePairs::dropped)
        throw std::logic_error("the word table was built without its verses");
    // The flags are indexed by word number, not by row: each row given is mapped through order_.
    std::vector<bool> listed(words.count_.size());
    for (const std::int32_t row : rows)
        listed[words.order_[static_cast<std::size_t>(row)]] = true;
    std::int64_t count = 0;
    for (std::size_t v = 0; v < words.pairVerse_.size(); ++v) {
        const std::size_t end = v + 1 < words.pairStart_.size() ? words.pairStart_[v + 1] : words.pairWord_.size();
        for (std::size_t p = words.pairStart_[v]; p < end; ++p)
            if (listed[words.pairWord_[p]]) {
                ++count;
                break;
            }
    }
    return count;
}

WordRowTest::WordRowTest(std::string_view selection, WordForm form, const ValueFilter& filter,
                         const Convention& convention)
    : finder_(selection.empty()
                  ? nullptr
                  : std::make_shared<SubstringFinder>(form == WordForm::plain ? plainWord(selection) : Text(selection)))
    , filter_(filter)
    , convention_(convention)
{
}

bool WordRowTest::operator()(std::string_view word) const
{
    // As selectWords finds the selection; a row without its figures asked
    // for is kept without counting them.
    if (finder_ && !finder_->foundIn(word))
        return false;
    // Figures are counted only when the filter sets a value or a multiple; otherwise the row is
    // kept after the substring test.
    return (!filter_.value && !filter_.multipleOf) || filter_.keeps(textFigures(word, convention_).value);
}

std::int64_t versesHoldingAny(std::string_view crLfText, WordForm form,
                              const std::function<bool(std::string_view word)>& listed)
{
    std::int64_t count = 0;
    // The verse already counted. forEachVerseWord gives verses in ascending order, so one number
    // is enough to skip the rest of that verse's words.
    std::int32_t counted = -1;
    Text plain;
    forEachVerseWord(crLfText, [&](std::string_view word, std::int32_t verse) {
        if (verse == counted)
            return;
        // Words are made plain and empty ones skipped exactly as add does, so the count agrees
        // with the table-based versesHoldingAny.
        if (form == WordForm::plain) {
            makePlain(word, plain);
            if (plain.empty())
                return;
            word = plain;
        }
        if (listed(word)) {
            ++count;
            counted = verse;
        }
    });
    return count;
}

}  // namespace nuvrek
