// Tests of the concordance: its occurrences, its fields cut to the bound, and its rows sorted by the words around the match.
#include <gtest/gtest.h>

#include <random>

#include "core/study/Concordance.h"
#include "core/text/TextLines.h"
#include "core/words/SplitWords.h"

using nuvrek::ConcordanceSort;

namespace {

// The expected fields in the cut tests assume this is 1,000: a match of 500 'p', 'm' and 499 'q',
// a context of 998 'a' plus " b", and the notice's "1,000 characters".
constexpr std::size_t bound = nuvrek::concordanceFieldBound;

// The listing's rows, one a line, cells joined by '|', a cell holding
// nothing (not even an empty text) as '-'.
std::string shown(const nuvrek::Concordance& concordance)
{
    // The listing gives each row five columns: the line number, the reference, then the before,
    // match and after fields. The expected strings below are read in that order.
    const nuvrek::ConcordanceListing listing(concordance);
    std::string out;
    for (std::size_t r = 0; r < listing.rowCount(); ++r) {
        for (std::size_t c = 0; c < listing.columns().size(); ++c) {
            const nuvrek::Cell cell = listing.cell(r, c);
            // The '|' goes only between cells, so a row has no trailing bar. An empty text field
            // still shows as nothing between two bars, as in "1|1:1||b|" for a context of 0.
            if (c > 0)
                out += '|';
            // The line number is a number cell. A line without a reference has a none cell, shown
            // as '-'. Every other cell, even an empty field, is text.
            if (cell.kind == nuvrek::Cell::Kind::number)
                out += std::to_string(cell.number);
            else if (cell.kind == nuvrek::Cell::Kind::none)
                out += '-';
            else
                out += cell.text;
        }
        out += '\n';
    }
    return out;
}

}  // namespace

// Each case is one verse list and one search, and its expected rows are compared as shown() writes
// them.
TEST(Concordance, FindsEachOccurrenceInItsWords)
{
    struct Case {
        const char* name;
        std::string_view verses;
        const char* selection;
        std::size_t context;
        const char* rows;
    };
    // The matched field widens to the whole words holding the occurrence: "x y" in "a bx yc d"
    // shows "bx yc". The search restarts past each occurrence, so "aa" in "aaaaa" gives two rows,
    // at 0 and 2. An empty selection gives no rows. Nothing after a NUL is searched.
    const Case cases[] = {
        {"words around, cut at the context", "1:1 a b c d e f g h", "e", 2, "1|1:1|c d|e|f g\n"},
        {"fewer words than the context", "1:1 a b c", "b", 5, "1|1:1|a|b|c\n"},
        {"no context", "1:1 a b c", "b", 0, "1|1:1||b|\n"},
        {"the rest of the word belongs to the match", "1:1 a xbcy d", "bc", 5, "1|1:1|a|xbcy|d\n"},
        {"an occurrence across words", "1:1 a bx yc d", "x y", 5, "1|1:1|a|bx yc|d\n"},
        {"occurrences do not overlap", "1:1 aaaaa b", "aa", 1, "1|1:1||aaaaa|b\n1|1:1||aaaaa|b\n"},
        {"a separator only", "1:1 a b", " ", 5, "1|1:1|a| |b\n"},
        {"context as written", "1:1 a  b   c  d", "c", 5, "1|1:1|a  b|c|d\n"},
        {"a quote holds its spaces", "1:1 \"p q\" x r", "x", 5, "1|1:1|\"p q\"|x|r\n"},
        {"the reference is not searched", "2:5 x2 y\r\n2|6|z", "2", 5, "1|2:5||x2|y\n"},
        {"a line without a reference", "a b\r\n1:1 b", "b", 5, "1|-|a|b|\n2|1:1||b|\n"},
        {"the empty selection", "1:1 a b", "", 5, ""},
        {"not found", "1:1 a b", "z", 5, ""},
        {"a NUL ends the text", std::string_view("1:1 a\0 b", 8), "b", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The verses are given with "\r\n" breaks. A line is matched with its reference, as the
        // "1:1" column shows, only when it starts with one.
        const nuvrek::TextLines verses(c.verses);
        // The third argument is the number of words kept on each side of the match.
        EXPECT_EQ(shown(nuvrek::buildConcordance(verses, c.selection, c.context)), c.rows);
    }
}

TEST(Concordance, SortsByTheWordsAroundTheMatch)
{
    // Line 1's words before the match read outward are "b a", line 2's "a z",
    // line 3 has none, line 4's are "b a" like line 1's.
    const nuvrek::TextLines verses("1:1 a b m z\r\n1:2 z a m b a\r\n1:3 m y\r\n1:4 a b m a");
    using nuvrek::SortDirection;
    struct Case {
        const char* name;
        ConcordanceSort order;
        SortDirection direction;
        const char* lines;
    };
    const Case cases[] = {
        {"line", ConcordanceSort::line, SortDirection::ascending, "1 2 3 4 "},
        {"before: a missing word first, ties in line order", ConcordanceSort::before, SortDirection::ascending,
         "3 2 1 4 "},
        {"after: in reading order", ConcordanceSort::after, SortDirection::ascending, "4 2 3 1 "},
        {"line, descending", ConcordanceSort::line, SortDirection::descending, "4 3 2 1 "},
        {"before, descending: ties still in line order", ConcordanceSort::before, SortDirection::descending,
         "1 4 2 3 "},
        {"after, descending", ConcordanceSort::after, SortDirection::descending, "1 3 2 4 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, because sortConcordance reorders the rows in place.
        nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, "m", 5);
        // From another order than the lines': the ties must not depend on it.
        nuvrek::sortConcordance(concordance, ConcordanceSort::after);
        std::string lines;
        // The direction argument flips only the key order. The tie order stays ascending by line,
        // as the "descending" cases expect.
        nuvrek::sortConcordance(concordance, c.order, c.direction);
        // row(i).line is the 1-based number of the verse the occurrence was found in.
        for (std::size_t i = 0; i < concordance.size(); ++i)
            lines += std::to_string(concordance.row(i).line) + " ";
        EXPECT_EQ(lines, c.lines);
    }
}

// Both occurrences lie on the same line, so only their position can tell them apart under the line
// order.
TEST(Concordance, LineOrderKeepsTheReadingOrderWithinALine)
{
    const nuvrek::TextLines verses("1:1 b m a m");
    nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, "m", 1);
    // Sorted by after, the second 'm' has no word after it and comes first. Line order must still
    // put the first 'm' back in front.
    nuvrek::sortConcordance(concordance, ConcordanceSort::after);
    nuvrek::sortConcordance(concordance, ConcordanceSort::line);
    // With a context of 1, the first 'm' shows "b" and "a", and the second shows "a" and nothing.
    EXPECT_EQ(shown(concordance), "1|1:1|b|m|a\n1|1:1|a|m|\n");
}

// The verse runs past 5,000 characters. 'z' near its end must still be found, with "y" as its one
// word of context.
TEST(Concordance, ReadsEachVerseWholePastAPaneLine)
{
    const nuvrek::TextLines verses("1:1 " + std::string(5000, 'x') + " y z");
    EXPECT_EQ(shown(nuvrek::buildConcordance(verses, "z", 1)), "1|1:1|y|z|\n");
}

namespace {

// A row as a plain reading makes it: every word of the verse split first,
// then the context and the bound applied to the whole list.
struct PlainRow {
    // The field texts after the cut, as they lie in the verse with their own spacing.
    std::string before;
    std::string after;
    // Each word kept in the field, clipped where the field was cut. A word wholly outside the
    // bound is not in the list.
    std::vector<std::string> beforeWords;
    std::vector<std::string> afterWords;
    // Set when a context word was dropped or the outermost kept word was cut into.
    bool beforeCut = false;
    bool afterCut = false;
    // The whole words holding the occurrence, and where it lies in them.
    std::string_view wholeMatch;
    // Offsets of the occurrence itself in the text: at is its start, end is one past it.
    std::size_t at = 0;
    std::size_t end = 0;
};

// This is the reference reading checked against the concordance. It splits every word of the verse
// first, then finds each non-overlapping occurrence and cuts its context to the bound. The
// selection must not be empty, or the search would not move past an occurrence.
std::vector<PlainRow> plainRows(std::string_view text, std::string_view selection, std::size_t context)
{
    // The words are views into text, so a pointer difference gives a word's offset (startOf).
    const std::vector<std::string_view> words = nuvrek::splitWordViews(nuvrek::spaceSeparators(), text);
    const std::size_t count = words.size();
    const auto startOf = [&](std::size_t k) { return static_cast<std::size_t>(words[k].data() - text.data()); };
    const auto endOf = [&](std::size_t k) { return startOf(k) + words[k].size(); };
    std::vector<PlainRow> rows;
    for (std::size_t at = text.find(selection); at != std::string_view::npos;
         at = text.find(selection, at + selection.size())) {
        PlainRow row;
        row.at = at;
        row.end = at + selection.size();
        std::size_t first = 0;
        // first is the first word that ends after the occurrence starts: the word holding it, or
        // the next one.
        while (first < count && endOf(first) <= at)
            ++first;
        std::size_t last = first;
        // last is one past the final word that starts before the occurrence ends. For "x y" at
        // 3..6 in "a bx yc d", first is "bx" and last points at "d", so the whole match is "bx
        // yc".
        while (last < count && startOf(last) < row.end)
            ++last;
        std::size_t start = at;
        std::size_t stop = row.end;
        // When first equals last, the occurrence lies wholly in spaces, as a " " selection does,
        // and the match is the occurrence alone.
        if (first < last) {
            start = std::min(start, startOf(first));
            stop = std::max(stop, endOf(last - 1));
        }
        row.wholeMatch = text.substr(start, stop - start);
        // Before: the context's words, then the last `bound` characters of them.
        const std::size_t beforeFirst = first - std::min(context, first);
        if (beforeFirst < first) {
            const std::size_t beforeEnd = endOf(first - 1);
            std::size_t kept = beforeFirst;
            // Skips the words that end bound or more characters before the field's end, as they
            // lie wholly outside the shown part. The loop stops at first - 1 at the latest,
            // because that word ends at beforeEnd.
            while (endOf(kept) + bound <= beforeEnd)
                ++kept;
            // The field starts at the kept word, but no earlier than bound characters before its
            // end. For 1500 'a' then " b", this leaves 998 'a' and " b".
            const std::size_t shownStart = beforeEnd - std::min(beforeEnd - startOf(kept), bound);
            row.before = text.substr(shownStart, beforeEnd - shownStart);
            // In "a " + 999 'b' + " m", the word "a" ends exactly bound before the field's end. It
            // is dropped, so the field is the 999 'b', with the cut flagged.
            row.beforeCut = kept > beforeFirst || startOf(kept) < shownStart;
            for (std::size_t k = kept; k < first; ++k)
                row.beforeWords.emplace_back(
                    text.substr(std::max(startOf(k), shownStart), endOf(k) - std::max(startOf(k), shownStart)));
        }
        // After: the context's words, then the first `bound` characters of them.
        const std::size_t afterEnd = last + std::min(context, count - last);
        if (last < afterEnd) {
            const std::size_t afterStart = startOf(last);
            std::size_t shown = last;
            // The bound is measured from the first after word, not from the end of the match, so
            // the spaces between them do not count.
            while (shown < afterEnd && startOf(shown) < afterStart + bound)
                ++shown;
            // For "c " + 1500 'd', both words start within the bound. The field stops at 1000
            // characters, "c " and 998 'd', and is marked cut because 'd' runs past it.
            const std::size_t shownStop = std::min(endOf(shown - 1), afterStart + bound);
            row.after = text.substr(afterStart, shownStop - afterStart);
            row.afterCut = shown < afterEnd || endOf(shown - 1) > shownStop;
            for (std::size_t k = last; k < shown; ++k)
                row.afterWords.emplace_back(text.substr(startOf(k), std::min(endOf(k), shownStop) - startOf(k)));
        }
        rows.push_back(row);
    }
    return rows;
}

// Verses of short words and, now and then, a word or a gap of spaces longer
// than the bound, with quotes: every rule of the cut in a few lines.
std::string generatedVerse(std::mt19937& random)
{
    // 'a' appears twice so that it is drawn more often, while the quotes put quoted words into the
    // verses.
    const std::string letters = "aabcm\"'";
    std::string text;
    const int words = std::uniform_int_distribution<int>(1, 40)(random);
    for (int w = 0; w < words; ++w) {
        // One word in twenty is long (kind 0), from just under the bound to three times it. Kind 1
        // is followed by a gap of spaces from just under the bound to twice it.
        const int kind = std::uniform_int_distribution<int>(0, 19)(random);
        const std::size_t size = kind == 0 ? std::uniform_int_distribution<std::size_t>(bound - 5, 3 * bound)(random)
                                           : std::uniform_int_distribution<std::size_t>(1, 6)(random);
        for (std::size_t i = 0; i < size; ++i) {
            // Long words are mostly x, so that a run of x is many rows in them.
            text += kind == 0 && i % 97 != 0
                        ? 'x'
                        : letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
        }
        // The gap after each word is normally one or two spaces, so context fields keep their
        // spacing as written.
        text += std::string(kind == 1 ? std::uniform_int_distribution<std::size_t>(bound - 3, 2 * bound)(random)
                                      : std::uniform_int_distribution<std::size_t>(1, 2)(random),
                            ' ');
    }
    return text;
}

}  // namespace

TEST(Concordance, MakesTheRowsOfAPlainReadingOfEveryWordCutToTheBound)
{
    // A fixed seed makes every run read the same verses.
    std::mt19937 random(7);
    const std::string selections[] = {"a", "ab", "m", "a b", " ", "\"", "xxxxxxxx"};
    // SIZE_MAX asks for every word on each side, which plainRows caps at the verse's words.
    const std::size_t contexts[] = {0, 1, 5, SIZE_MAX};
    // Every kind of cut is met on the way.
    nuvrek::ConcordanceCuts cuts;
    std::int64_t uncut = 0;
    for (int file = 0; file < 12; ++file) {
        std::string verses;
        for (int line = 0; line < 5; ++line)
            verses += "1:" + std::to_string(line + 1) + " " + generatedVerse(random) + "\r\n";
        const nuvrek::TextLines lines(verses);
        // Each verse's text where the concordance reads it, after "1:n ".
        std::vector<std::string_view> texts;
        for (std::int32_t line = 0; line < lines.count(); ++line)
            texts.push_back(lines.fullLine(line).substr(4));
        for (const std::string& selection : selections) {
            for (const std::size_t context : contexts) {
                SCOPED_TRACE("file " + std::to_string(file) + ", selection \"" + selection + "\", context "
                             + std::to_string(context));
                // The expected rows in reading order, each with its 1-based line number.
                std::vector<std::pair<std::int32_t, PlainRow>> expected;
                for (std::size_t line = 0; line < texts.size(); ++line)
                    for (PlainRow& row : plainRows(texts[line], selection, context))
                        expected.emplace_back(static_cast<std::int32_t>(line + 1), std::move(row));
                const nuvrek::Concordance held = nuvrek::buildConcordance(lines, selection, context);
                // Checking the count first keeps the expected[i] reads in the callback in range.
                ASSERT_EQ(held.size(), expected.size());
                std::size_t i = 0;
                // The streamed rows must come in the same order as the held ones, and carry the
                // same words that sorting would use.
                nuvrek::forEachConcordanceRow(
                    lines, selection, context,
                    [&](const nuvrek::ConcordanceRow& row, const nuvrek::ConcordanceRowWords& words) {
                        ASSERT_LT(i, expected.size());
                        const auto& [line, plain] = expected[i];
                        EXPECT_EQ(row.line, line);
                        EXPECT_EQ(row.reference, "1:" + std::to_string(line));
                        EXPECT_EQ(row.before, plain.before);
                        EXPECT_EQ(row.beforeCut, plain.beforeCut);
                        EXPECT_EQ(row.after, plain.after);
                        EXPECT_EQ(row.afterCut, plain.afterCut);
                        EXPECT_EQ(std::vector<std::string>(words.before.begin(), words.before.end()),
                                  plain.beforeWords);
                        EXPECT_EQ(std::vector<std::string>(words.after.begin(), words.after.end()), plain.afterWords);
                        // The match is the whole words, or a piece of them of
                        // the bound that shows the occurrence, as much of the
                        // words on each side as the bound leaves.
                        const std::string_view whole = plain.wholeMatch;
                        if (whole.size() <= bound) {
                            EXPECT_EQ(row.match, whole);
                            EXPECT_FALSE(row.matchCutBefore || row.matchCutAfter);
                        } else {
                            ASSERT_EQ(row.match.size(), bound);
                            // from is where the shown piece starts within the whole words. The
                            // subtraction takes row.match to view the same characters as the line
                            // list's text.
                            const std::size_t from = static_cast<std::size_t>(row.match.data() - whole.data());
                            ASSERT_LE(from + bound, whole.size());
                            EXPECT_EQ(row.matchCutBefore, from > 0);
                            EXPECT_EQ(row.matchCutAfter, from + bound < whole.size());
                            // The occurrence's offset within the whole words, found from its
                            // offset in the verse minus the start of the whole words.
                            const std::size_t occurrence =
                                plain.at
                                - static_cast<std::size_t>(whole.data()
                                                           - texts[static_cast<std::size_t>(line - 1)].data());
                            const std::size_t occurrenceEnd = occurrence + (plain.end - plain.at);
                            EXPECT_LE(from, occurrence);
                            // A short occurrence lies wholly in the piece. The space left on its
                            // two sides differs by at most one, unless the piece meets an end of
                            // the whole words.
                            if (occurrenceEnd - occurrence < bound) {
                                EXPECT_GE(from + bound, occurrenceEnd);
                                // Balanced unless a side runs out.
                                const std::size_t left = occurrence - from;
                                const std::size_t right = from + bound - occurrenceEnd;
                                if (from > 0 && from + bound < whole.size()) {
                                    EXPECT_LE(left > right ? left - right : right - left, 1u);
                                }
                            } else {
                                // An occurrence of the bound or longer is shown from its own
                                // start.
                                EXPECT_EQ(from, occurrence);
                            }
                        }
                        // The held row is the same row.
                        const nuvrek::ConcordanceRow kept = held.row(i);
                        EXPECT_EQ(kept.cells(), row.cells());
                        ++i;
                        uncut += row.anyCut() ? 0 : 1;
                        cuts.count(row);
                    });
                EXPECT_EQ(i, expected.size());
            }
        }
    }
    // The thresholds show that the generated verses reach both kinds of cut, and many rows that
    // are not cut at all.
    EXPECT_GT(cuts.matches, 1000);
    EXPECT_GT(cuts.contexts, 1000);
    EXPECT_GT(uncut, 1000);
}

TEST(Concordance, CutsAFieldLongerThanTheBoundWhereItIsFarthestFromTheOccurrence)
{
    // 3,001 characters with the 'm' at offset 1500. A 1,000-character piece centred on it keeps
    // 500 'p' before and 499 'q' after.
    const std::string longWord = std::string(1500, 'p') + "m" + std::string(1500, 'q');
    struct Case {
        const char* name;
        std::string verse;
        const char* selection;
        std::string before, match, after;
        bool beforeCut, matchCutBefore, matchCutAfter, afterCut;
    };
    const Case cases[] = {
        {"a match in the middle of its word: the occurrence centred", "1:1 " + longWord, "m", "",
         std::string(500, 'p') + "m" + std::string(499, 'q'), "", false, true, true, false},
        {"a match at the start of its word: cut after only", "1:1 m" + std::string(1500, 'q'), "m", "",
         "m" + std::string(999, 'q'), "", false, false, true, false},
        {"an occurrence longer than the bound: its start", "1:1 " + std::string(1200, 'x'),
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "", std::string(1000, 'x'), "", false, false, true, false},
        {"context words on their far side, the words in it whole",
         "1:1 " + std::string(1500, 'a') + " b m c " + std::string(1500, 'd'), "m", std::string(998, 'a') + " b", "m",
         "c " + std::string(998, 'd'), true, false, false, true},
        {"a word wholly beyond the bound is left out, and said", "1:1 a " + std::string(999, 'b') + " m", "m",
         std::string(999, 'b'), "m", "", true, false, false, false},
        {"a context of exactly the bound is whole", "1:1 " + std::string(1000, 'a') + " m", "m", std::string(1000, 'a'),
         "m", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::TextLines verses(c.verse);
        // The context of 5 words is more than any case holds, so only the bound cuts these fields.
        const nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, c.selection, 5);
        ASSERT_GE(concordance.size(), 1u);
        const nuvrek::ConcordanceRow row = concordance.row(0);
        EXPECT_EQ(row.before, c.before);
        EXPECT_EQ(row.match, c.match);
        EXPECT_EQ(row.after, c.after);
        EXPECT_EQ(row.beforeCut, c.beforeCut);
        EXPECT_EQ(row.matchCutBefore, c.matchCutBefore);
        EXPECT_EQ(row.matchCutAfter, c.matchCutAfter);
        EXPECT_EQ(row.afterCut, c.afterCut);
        // The cells show each cut with the code page's ellipsis on its side.
        const std::array<nuvrek::Cell, 5> cells = row.cells();
        EXPECT_EQ(cells[2], nuvrek::Cell::cut(c.before, c.beforeCut, false));
        EXPECT_EQ(cells[3], nuvrek::Cell::cut(c.match, c.matchCutBefore, c.matchCutAfter));
        EXPECT_EQ(cells[4], nuvrek::Cell::cut(c.after, false, c.afterCut));
    }
}

TEST(Concordance, ALetterInAWordOfThousandsIsARowOfTheBoundEach)
{
    // Whole words made 4,096 rows of 4,096 letters: 16 MB for 4 KB of text.
    const nuvrek::TextLines verses(std::string(4096, '\xC7'));
    const nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, "\xC7");
    ASSERT_EQ(concordance.size(), 4096u);
    for (std::size_t i = 0; i < concordance.size(); ++i) {
        const nuvrek::ConcordanceRow row = concordance.row(i);
        ASSERT_EQ(row.match.size(), bound);
        // Offsets are measured from row 0's piece, which starts at the word's start.
        const std::size_t shownFrom = static_cast<std::size_t>(row.match.data() - concordance.row(0).match.data());
        // The row's own letter is in sight, as near the middle as the word allows.
        ASSERT_LE(shownFrom, i);
        ASSERT_GT(shownFrom + bound, i);
        // The piece starts bound/2 before the row's byte, clamped to the word. For i = 0 it starts
        // at 0, for i = 700 at 200, and for i = 4000 at min(3500, 3096) = 3096.
        EXPECT_EQ(shownFrom, std::min(i - std::min(i, bound / 2), 4096 - bound));
        EXPECT_EQ(row.matchCutBefore, shownFrom > 0);
        EXPECT_EQ(row.matchCutAfter, shownFrom + bound < 4096);
    }
    // Every match is cut, but there are no context words, so no context is counted.
    EXPECT_EQ(concordance.cuts().matches, 4096);
    EXPECT_EQ(concordance.cuts().contexts, 0);
}

TEST(Concordance, WordsCutByTheBoundSortAsShown)
{
    // The words after differ only past the bound: as shown they are the same,
    // so the rows stay in line order.
    const nuvrek::TextLines verses("1:1 m " + std::string(bound, 'x') + "b\r\n1:2 m " + std::string(bound, 'x') + "a");
    nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, "m");
    // The fields tie, so the rows keep line order even though "a" would sort before "b".
    nuvrek::sortConcordance(concordance, ConcordanceSort::after);
    EXPECT_EQ(concordance.row(0).line, 1);
    EXPECT_EQ(concordance.row(1).line, 2);
    // Held for one side only, the other cannot sort.
    nuvrek::Concordance beforeOnly = nuvrek::buildConcordance(verses, "m", 5, {true, false});
    EXPECT_THROW(nuvrek::sortConcordance(beforeOnly, ConcordanceSort::after), std::logic_error);
    EXPECT_NO_THROW(nuvrek::sortConcordance(beforeOnly, ConcordanceSort::before));
}

TEST(Concordance, TheNoticeCountsTheFieldsCutShort)
{
    // With nothing cut the notice is empty. Otherwise it names each count, in the singular or
    // plural, with thousands separators, joined by "and" when both are non-zero.
    EXPECT_EQ(nuvrek::concordanceCutNotice({}), "");
    EXPECT_EQ(nuvrek::concordanceCutNotice({1, 0}),
              "concordance: 1 match longer than 1,000 characters is cut short, an ellipsis where each was cut");
    EXPECT_EQ(nuvrek::concordanceCutNotice({0, 2}),
              "concordance: 2 contexts longer than 1,000 characters are cut short, an ellipsis where each was cut");
    EXPECT_EQ(nuvrek::concordanceCutNotice({204800, 1}),
              "concordance: 204,800 matches and 1 context longer than 1,000 "
              "characters are cut short, an ellipsis where each was cut");
}

TEST(Concordance, ReadStraightFromTheTextItGivesTheRowsOfItsLineList)
{
    // Every kind of break, empty lines, a NUL, a line past a pane line, a
    // break at the very end or none: the lines must be numbered alike.
    std::mt19937 random(11);
    // Each break kind, including "\n\r" and a doubled "\r\n", must give the same line numbering
    // whether the text is split by TextLines or read straight.
    const std::string_view breaks[] = {"\r\n", "\n", "\r", "\n\r", "\r\n\r\n"};
    for (int file = 0; file < 40; ++file) {
        std::string text;
        // Zero lines gives an empty text. Kind 2 adds nothing, making an empty line.
        const int lines = std::uniform_int_distribution<int>(0, 8)(random);
        for (int line = 0; line < lines; ++line) {
            const int kind = std::uniform_int_distribution<int>(0, 5)(random);
            if (kind == 0)
                text += std::string(5000, 'a') + " b";
            else if (kind == 1)
                text += std::string("1:1 a\0b a", 9);
            else if (kind > 2)
                text += "1:" + std::to_string(line + 1) + " " + generatedVerse(random);
            // The last line gets a break only half the time, to cover a text ending with and
            // without one.
            if (line + 1 < lines || random() % 2 == 0)
                text += breaks[std::uniform_int_distribution<std::size_t>(0, std::size(breaks) - 1)(random)];
        }
        const nuvrek::TextLines listed(text);
        for (const char* selection : {"a", "b", "a b"}) {
            for (const std::size_t context : {std::size_t{0}, std::size_t{3}}) {
                SCOPED_TRACE(::testing::Message() << "file " << file << " selection '" << selection << "'");
                const nuvrek::Concordance fromLines = nuvrek::buildConcordance(listed, selection, context);
                // Built straight from the text, the concordance must give the same rows as one
                // built from its line list.
                const nuvrek::Concordance fromText = nuvrek::buildConcordance(text, selection, context);
                EXPECT_EQ(shown(fromText), shown(fromLines));
                std::string streamed;
                // The streamed rows are compared only by line number and match, the fields most
                // tied to how lines are numbered.
                nuvrek::forEachConcordanceRow(text, selection, context, [&](const auto& row, const auto&) {
                    streamed += std::to_string(row.line) + '|' + std::string(row.match) + '\n';
                });
                std::string expected;
                for (std::size_t i = 0; i < fromLines.size(); ++i)
                    expected +=
                        std::to_string(fromLines.row(i).line) + '|' + std::string(fromLines.row(i).match) + '\n';
                EXPECT_EQ(streamed, expected);
            }
        }
    }
}
