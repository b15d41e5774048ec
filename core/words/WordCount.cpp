// The word count report, its tokens counted in one seeded table in order of first occurrence.
#include "core/words/WordCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/text/DecimalForm.h"
#include "core/text/TextHash.h"
#include "core/text/TextLines.h"
#include "core/words/BytePlaces.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr std::size_t shownTokenBytes = 255;

// Counts equal tokens and remembers the order in which each was first met,
// which is the order the report lists them in. The tokens are kept one after
// another in blocks, in that order, so that the spellings a look-up compares
// lie close together (each kept in a text of its own, they were a miss of
// the cache each on the users' text). The table hashes with abseil's
// per-process seed: no verse file can be written whose tokens all fall
// together and make each look-up walk the others.
class FirstOccurrenceTally {
public:
    void add(std::string_view token)
    {
        if (const auto found = numbers_.find(token); found != numbers_.end()) {
            ++counts_[found->second];
            return;
        }
        spellings_.push_back(kept(token));
        numbers_.emplace(spellings_.back(), static_cast<std::uint32_t>(counts_.size()));
        counts_.push_back(1);
    }

    template <typename OnToken>
    void forEachInOrder(OnToken&& onToken) const
    {
        for (std::size_t k = 0; k < counts_.size(); ++k)
            onToken(spellings_[k], counts_[k]);
    }

private:
    // A copy of `token` that never moves, in the last block or a new one.
    // A token is a piece of a pane line, never longer than a block.
    std::string_view kept(std::string_view token)
    {
        constexpr std::size_t blockBytes = std::size_t{64} * 1024;
        static_assert(LineList::maxLineBytes <= blockBytes);
        if (blocks_.empty() || blockBytes - used_ < token.size()) {
            blocks_.push_back(std::make_unique<char[]>(blockBytes));
            used_ = 0;
        }
        char* at = blocks_.back().get() + used_;
        std::copy(token.begin(), token.end(), at);
        used_ += token.size();
        return {at, token.size()};
    }

    TextViewMap<std::uint32_t> numbers_;
    std::vector<std::string_view> spellings_;  // each distinct token, in order of first occurrence
    std::vector<std::int64_t> counts_;         // by the same order
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;  // bytes of the last block taken
};

// Calls onToken(token) for every token of `verse` that holds the pattern,
// in order, the first occurrence being at `first`. A verse without a quote
// splits at each separator, so its tokens are the runs of other bytes: the
// token that holds an occurrence is the run around it, found by looking from
// the occurrence to the separators on either side, and the search goes on
// from the end of that run. Each byte is searched or looked at once (the
// searcher stops at the first occurrence, which it finds in time linear in
// what it reads), and only the tokens that hold the pattern are read whole:
// a verse of the users' text holds it in fewer than half of its tokens.
// A pattern that holds a separator is in no token of such a verse.
template <typename OnToken>
void forEachTokenHolding(SubstringFinder& finder, bool patternHoldsSeparator, std::string_view verse, std::size_t first,
                         OnToken&& onToken)
{
    if (patternHoldsSeparator)
        return;
    const SeparatorSet& separators = spaceSeparators();
    auto separates = [&](char c) {
        return separators.kindOf(static_cast<unsigned char>(c)) == SeparatorSet::Kind::separator;
    };
    const std::size_t patternSize = finder.pattern().size();
    for (std::size_t at = first; at != std::string_view::npos;) {
        std::size_t start = at, end = at + patternSize;
        while (start > 0 && !separates(verse[start - 1]))
            --start;
        while (end < verse.size() && !separates(verse[end]))
            ++end;
        onToken(verse.substr(start, end - start));
        at = finder.findIn(verse, end);
    }
}

// Calls onToken(token) for every token of `verse` that holds `byte` (no
// separator), in order, and tells whether there was one: for a verse of a
// plain text (see plainVerses), whose one separator is the space, a line
// holding no break. Its spaces and its bytes `byte` are found 64 bytes at a
// time as bit masks, and each token that holds the byte is read off them:
// from the first such byte not yet in a token, back to the space before it
// and on to the space after it. No byte is looked at one by one, and no
// call is made for each token but to onToken.
template <typename OnToken>
bool forEachTokenHoldingByte(std::string_view verse, char byte, OnToken&& onToken)
{
    constexpr std::size_t most = LineList::maxLineBytes / 64;
    // Only the verse's pieces are written and read: a verse is a hundred
    // bytes, and clearing room for 4096 would cost more than reading it.
    std::array<std::uint64_t, most> spaces, hits;
    const std::size_t pieces = (verse.size() + 63) / 64;
    if (pieces == 0)
        return false;
    bool any = false;
    for (std::size_t p = 0; p < pieces; ++p) {
        const BytePlaces places = placesOf(verse.data() + 64 * p, verse.size() - 64 * p, ' ', byte);
        spaces[p] = places.first;
        hits[p] = places.second;
        any = any || places.second != 0;
    }
    std::size_t p = 0;             // the piece read
    std::uint64_t left = hits[0];  // its bytes `byte` not yet in a token
    while (any) {
        while (left == 0) {
            if (++p == pieces)
                return true;
            left = hits[p];
        }
        const std::size_t at = 64 * p + static_cast<std::size_t>(std::countr_zero(left));
        // The last space before `at`, in its piece or an earlier one.
        std::size_t s = p;
        std::uint64_t before = spaces[s] & ((std::uint64_t{1} << (at % 64)) - 1);
        while (before == 0 && s > 0)
            before = spaces[--s];
        const std::size_t start = before == 0 ? 0 : 64 * s + 64 - static_cast<std::size_t>(std::countl_zero(before));
        // The first space after `at`.
        std::size_t e = p;
        std::uint64_t after = spaces[e] & ~((std::uint64_t{2} << (at % 64)) - 1);
        while (after == 0 && e + 1 < pieces)
            after = spaces[++e];
        const std::size_t end = after == 0 ? verse.size() : 64 * e + static_cast<std::size_t>(std::countr_zero(after));
        onToken(verse.substr(start, end - start));
        if (end == verse.size())
            return true;
        p = end / 64;
        left = hits[p] & ~((std::uint64_t{2} << (end % 64)) - 1);
    }
    return false;
}

bool holdsQuote(std::string_view text)
{
    return text.find('"') != std::string_view::npos || text.find('\'') != std::string_view::npos;
}

// Whether no verse of `verses` holds a NUL byte or a quote, told for the
// whole text at once when the verses lie in one text (three searches of a
// few megabytes), rather than three searches of every verse. Such a text's
// lines hold no line break either, all of its breaks being between lines.
bool plainVerses(const LineList& verses)
{
    const auto* lines = dynamic_cast<const TextLines*>(&verses);
    if (!lines)
        return false;
    const std::string_view text = lines->bytes();
    return text.find('\0') == std::string_view::npos && !holdsQuote(text);
}

// The verses' tokens that hold the selection, tallied verse by verse, each
// verse read the fastest way that its text allows.
class VerseReader {
public:
    VerseReader(std::string_view selection, bool plainText)
        : finder_(selection)
        , plain_(plainText)
        , oneByte_(finder_.pattern().size() == 1)
        , byte_(oneByte_ ? finder_.pattern()[0] : '\0')
    {
        const std::string_view pattern = finder_.pattern();
        patternHoldsSeparator_ = std::any_of(pattern.begin(), pattern.end(), [](char c) {
            return spaceSeparators().kindOf(static_cast<unsigned char>(c)) == SeparatorSet::Kind::separator;
        });
    }

    // Tallies the tokens of verse line `line` that hold the selection, and
    // tells whether the line holds it.
    bool read(std::string_view line)
    {
        auto add = [&](std::string_view token) { tally_.add(token); };
        if (plain_ && oneByte_ && !patternHoldsSeparator_ && line.size() <= LineList::maxLineBytes)
            return forEachTokenHoldingByte(line, byte_, add);
        // Both the search and the splitting read a verse up to its first NUL.
        const std::string_view verse = plain_ ? line : upToFirstNul(line);
        // A token is a piece of its verse, so a verse without the selection
        // holds no matching token and need not be split.
        const std::size_t first = finder_.findIn(verse);
        if (first == std::string_view::npos)
            return false;
        if (plain_ || !holdsQuote(verse)) {
            forEachTokenHolding(finder_, patternHoldsSeparator_, verse, first, add);
            return true;
        }
        forEachWord(spaceSeparators(), verse, [&](std::string_view token) {
            if (tokenMatches(token))
                add(token);
        });
        return true;
    }

    const FirstOccurrenceTally& tally() const { return tally_; }

private:
    bool tokenMatches(std::string_view token)
    {
        // A one-byte selection, the commonest, is looked for in a token by
        // a plain loop: tokens are short, and a call per token would cost
        // more than the look itself.
        if (oneByte_)
            return std::find(token.begin(), token.end(), byte_) != token.end();
        return finder_.foundIn(token);
    }

    SubstringFinder finder_;
    bool plain_;
    bool oneByte_;
    char byte_;
    bool patternHoldsSeparator_ = false;
    FirstOccurrenceTally tally_;
};

}  // namespace

namespace {

const std::string_view verseHeading = "Verses which have the word = ";
const std::string_view wordHeading = "Frequency of Word = ";

// What the report lists, read from the verses first: the lines that hold the
// selection and the tally of their tokens.
struct Findings {
    explicit Findings(std::string_view selection, const LineList& verses) : reader(selection, plainVerses(verses))
    {
        const std::int32_t lineCount = verses.count();
        Text scratch;
        for (std::int32_t i = 0; i < lineCount; ++i) {
            const std::string_view line = verses.lineView(i, scratch);
            if (reader.read(line)) {
                found.push_back(i);
                verseBytes += line.size() + 2;
            }
        }
    }

    Text totalLine() const { return "Total Verses = " + decimalForm(static_cast<std::int64_t>(found.size())); }

    // Calls onLine(line) with each "token:count" line, in order.
    template <typename OnLine>
    void forEachTallyLine(OnLine&& onLine) const
    {
        Text line;
        reader.tally().forEachInOrder([&](std::string_view token, std::int64_t count) {
            line = token.substr(0, shownTokenBytes);
            line += ':';
            line += decimalForm(count);
            onLine(std::string_view(line));
        });
    }

    VerseReader reader;
    std::vector<std::int32_t> found;
    std::size_t verseBytes = 0;
};

}  // namespace

void words(std::string_view selectionView, const LineList& versesList, LineList& report)
{
    const ReportInput input(selectionView, report);
    const std::string_view selection = input.view();
    // The verses too are read as they were, should they be the report pane.
    std::optional<TextLines> ownVerses;
    if (static_cast<const void*>(&versesList) == static_cast<const void*>(&report))
        ownVerses.emplace(versesList.text());
    const LineList& verses = ownVerses ? *ownVerses : versesList;
    report.clear();

    // The verses are read first. Then the pane knows its size and grows once
    // to hold the report, rather than copying megabytes as it grows.
    const Findings findings(selection, verses);
    const Text totalLine = findings.totalLine();
    std::size_t reportBytes = findings.verseBytes;
    std::size_t tallyLines = 0;
    findings.forEachTallyLine([&](std::string_view line) {
        reportBytes += line.size() + 2;
        ++tallyLines;
    });
    reportBytes += verseHeading.size() + wordHeading.size() + 2 * sizeWithCrLfBreaks(selection) + totalLine.size() + 6;
    report.reserveMore(reportBytes, findings.found.size() + tallyLines + 3);

    report.appendJoined({verseHeading, selection});
    report.appendLinesOf(verses, findings.found);
    report.append(totalLine);
    report.appendJoined({wordHeading, selection});
    findings.forEachTallyLine([&](std::string_view line) { report.append(line); });
}

void writeWords(std::string_view selection, const LineList& verses, const std::function<void(std::string_view)>& write)
{
    const Findings findings(selection, verses);
    // The report is made in pieces by a pane of its own, emptied after each:
    // a pane that ends with a line break adds lines the same whatever it
    // holds, so the bytes are the pane's of words().
    constexpr std::size_t pieceBytes = std::size_t{64} * 1024;
    TextLines piece;
    auto flush = [&] {
        write(piece.bytes());
        piece.clear();
    };
    piece.appendJoined({verseHeading, selection});
    const std::span<const std::int32_t> found = findings.found;
    for (std::size_t at = 0; at < found.size();) {
        // A pane line is at most 4096 bytes: 16 of them fit in a piece.
        const std::size_t lines = std::min<std::size_t>(found.size() - at, pieceBytes / (LineList::maxLineBytes + 2));
        piece.appendLinesOf(verses, found.subspan(at, lines));
        at += lines;
        if (piece.bytes().size() >= pieceBytes)
            flush();
    }
    piece.append(findings.totalLine());
    piece.appendJoined({wordHeading, selection});
    findings.forEachTallyLine([&](std::string_view line) {
        piece.append(line);
        if (piece.bytes().size() >= pieceBytes)
            flush();
    });
    flush();
}

}  // namespace nuvrek
