// The word count report, its tokens counted in one seeded table in order of first occurrence.
#include "core/words/WordCount.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/text/DecimalForm.h"
#include "core/text/TextHash.h"
#include "core/text/TextLines.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr std::size_t shownTokenBytes = 255;

// Counts equal tokens and remembers the order in which each was first met,
// which is the order the report lists them in. The table hashes with
// abseil's per-process seed: no verse file can be written whose tokens all
// fall together and make each look-up walk the others.
class FirstOccurrenceTally {
public:
    void add(std::string_view token)
    {
        if (const auto found = numbers_.find(token); found != numbers_.end()) {
            ++counts_[found->second];
            return;
        }
        // The deque never moves its texts, so the table's keys can view them.
        spellings_.emplace_back(token);
        numbers_.emplace(spellings_.back(), static_cast<std::uint32_t>(counts_.size()));
        counts_.push_back(1);
    }

    template <typename OnToken>
    void forEachInOrder(OnToken&& onToken) const
    {
        for (std::size_t k = 0; k < counts_.size(); ++k)
            onToken(std::string_view(spellings_[k]), counts_[k]);
    }

private:
    TextViewMap<std::uint32_t> numbers_;
    std::deque<Text> spellings_;        // each distinct token, in order of first occurrence
    std::vector<std::int64_t> counts_;  // by the same order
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
void forEachTokenHolding(SubstringFinder& finder, bool patternHoldsSeparator, std::string_view verse,
                         std::size_t first, OnToken&& onToken)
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

bool holdsQuote(std::string_view text)
{
    return text.find('"') != std::string_view::npos || text.find('\'') != std::string_view::npos;
}

// Whether no verse of `verses` holds a NUL byte or a quote, told for the
// whole text at once when the verses lie in one text (three searches of a
// few megabytes), rather than three searches of every verse.
bool plainVerses(const LineList& verses)
{
    const auto* lines = dynamic_cast<const TextLines*>(&verses);
    if (!lines)
        return false;
    const std::string_view text = lines->bytes();
    return text.find('\0') == std::string_view::npos && !holdsQuote(text);
}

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

    SubstringFinder finder(selection);
    // A one-byte selection, the commonest, is looked for in a token by a
    // plain loop: tokens are short, and a call per token would cost more
    // than the look itself.
    const std::string_view pattern = finder.pattern();
    const bool oneByte = pattern.size() == 1;
    const char byte = oneByte ? pattern[0] : '\0';
    auto tokenMatches = [&](std::string_view token) {
        if (oneByte)
            return std::find(token.begin(), token.end(), byte) != token.end();
        return finder.foundIn(token);
    };
    const bool patternHoldsSeparator = std::any_of(pattern.begin(), pattern.end(), [](char c) {
        return spaceSeparators().kindOf(static_cast<unsigned char>(c)) == SeparatorSet::Kind::separator;
    });
    FirstOccurrenceTally tally;

    // The verses are read first: the ones that hold the selection, and the
    // tally of their tokens. Then the pane knows its size and grows once to
    // hold the report, rather than copying megabytes as it grows.
    const std::int32_t lineCount = verses.count();
    Text scratch;
    std::vector<std::int32_t> found;
    std::size_t reportBytes = 0;
    const bool plain = plainVerses(verses);
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = verses.lineView(i, scratch);
        // Both the search and the splitting read a verse up to its first NUL.
        const std::string_view verse = plain ? line : upToFirstNul(line);
        // A token is a piece of its verse, so a verse without the selection
        // holds no matching token and need not be split.
        const std::size_t first = finder.findIn(verse);
        if (first == std::string_view::npos)
            continue;
        found.push_back(i);
        reportBytes += line.size() + 2;
        auto add = [&](std::string_view token) { tally.add(token); };
        if (plain || !holdsQuote(verse)) {
            forEachTokenHolding(finder, patternHoldsSeparator, verse, first, add);
            continue;
        }
        forEachWord(spaceSeparators(), verse, [&](std::string_view token) {
            if (tokenMatches(token))
                add(token);
        });
    }
    const Text totalLine = "Total Verses = " + decimalForm(static_cast<std::int64_t>(found.size()));
    const std::string_view verseHeading = "Verses which have the word = ";
    const std::string_view wordHeading = "Frequency of Word = ";
    std::size_t tallyLines = 0;
    tally.forEachInOrder([&](std::string_view token, std::int64_t count) {
        reportBytes += std::min(token.size(), shownTokenBytes) + 1 + decimalForm(count).size() + 2;
        ++tallyLines;
    });
    reportBytes += verseHeading.size() + wordHeading.size() + 2 * sizeWithCrLfBreaks(selection) + totalLine.size() + 6;
    report.reserveMore(reportBytes, found.size() + tallyLines + 3);

    report.appendJoined({verseHeading, selection});
    report.appendLinesOf(verses, found);
    report.append(totalLine);
    report.appendJoined({wordHeading, selection});
    Text line;
    tally.forEachInOrder([&](std::string_view token, std::int64_t count) {
        line = token.substr(0, shownTokenBytes);
        line += ':';
        line += decimalForm(count);
        report.append(line);
    });
}

}  // namespace nuvrek
