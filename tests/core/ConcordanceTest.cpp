// Tests of the concordance: its occurrences, and its rows sorted by the words around the match.
#include <gtest/gtest.h>

#include "core/study/Concordance.h"
#include "core/text/TextLines.h"

using nuvrek::ConcordanceSort;

namespace {

// The listing's rows, one a line, cells joined by '|', a cell holding
// nothing (not even an empty text) as '-'.
std::string shown(const nuvrek::Concordance& concordance)
{
    const nuvrek::ConcordanceListing listing(concordance);
    std::string out;
    for (std::size_t r = 0; r < listing.rowCount(); ++r) {
        for (std::size_t c = 0; c < listing.columns().size(); ++c) {
            const nuvrek::Cell cell = listing.cell(r, c);
            if (c > 0)
                out += '|';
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

TEST(Concordance, FindsEachOccurrenceInItsWords)
{
    struct Case {
        const char* name;
        std::string_view verses;
        const char* selection;
        std::size_t context;
        const char* rows;
    };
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
        const nuvrek::TextLines verses(c.verses);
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
        nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, "m", 5);
        // From another order than the lines': the ties must not depend on it.
        nuvrek::sortConcordance(concordance, ConcordanceSort::after);
        std::string lines;
        if (c.direction == SortDirection::ascending) {
            nuvrek::sortConcordance(concordance, c.order);
            for (const auto& row : concordance.rows)
                lines += std::to_string(row.line) + " ";
        } else {
            for (const std::uint32_t i : nuvrek::concordanceOrder(concordance, c.order, c.direction))
                lines += std::to_string(concordance.rows[i].line) + " ";
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Concordance, LineOrderKeepsTheReadingOrderWithinALine)
{
    const nuvrek::TextLines verses("1:1 b m a m");
    nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, "m", 1);
    nuvrek::sortConcordance(concordance, ConcordanceSort::after);
    nuvrek::sortConcordance(concordance, ConcordanceSort::line);
    EXPECT_EQ(shown(concordance), "1|1:1|b|m|a\n1|1:1|a|m|\n");
}
