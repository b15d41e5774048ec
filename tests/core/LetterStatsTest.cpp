// Tests of the letter counts Harfler, their tally, and the letter report Letters.
#include <gtest/gtest.h>

#include "Arabic.h"
#include "ReportPane.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterTable.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::LetterCounts;

namespace {

// Checks letter counting three ways. Harfler fills a LetterCounts array with one count per
// counted-letter index. LetterTally must reach the same array when fed a text in pieces. Letters
// writes a four-part report into a pane, which is either a fresh one or one whose own bytes hold
// the selection. Reports are compared byte for byte, including the CRLF breaks, the trailing
// commas and the frequency order, which follows the letter table rather than the text.
std::string letterReport(std::string_view selection)
{
    return reportPaneAfter([&](nuvrek::LineList& pane) { nuvrek::Letters(selection, pane); });
}

}  // namespace

// Each entry k is inserted at the text's current midpoint k + 1 times (k = 0 once, k = 2 three
// times), so the letters end up interleaved with each other and with the non-letter bytes at the
// start, none of which may add to any count.
TEST(Harfler, CountsEveryCountedLetterApartAndNothingElse)
{
    // Counted letter k occurs k + 1 times, so a letter counted under a
    // neighbour's index (an alef form, teh marbuta, alef maksura) shows.
    std::string text = "12:3 \r\nAz.," + fatha + shadda + "\xF0\xFA\xD7\xE0";
    LetterCounts expected{};
    for (int k = 0; k < nuvrek::countedLetterCount; ++k) {
        for (int n = 0; n <= k; ++n)
            text.insert(text.size() / 2, nuvrek::letterTableEntry(k));
        expected[static_cast<std::size_t>(k)] = k + 1;
    }
    LetterCounts counts;
    // Filling every slot with 99 first shows that Harfler overwrites the whole array instead of
    // adding to what the caller passes in.
    counts.fill(99);
    nuvrek::Harfler(text, counts);
    EXPECT_EQ(counts, expected);

    // The same array, now nonzero, must come back all zeros for an empty text.
    nuvrek::Harfler("", counts);
    EXPECT_EQ(counts, LetterCounts{});
}

// Number of Letters also counts marks, full stops and Latin letters (fatha, shadda, '..AB' gives
// 6) but not spaces, verse numbers or line breaks ('1:1 ' + bism + CRLF + lam + fatha gives 5).
// The frequency line lists only counted letters, as 'letter:count,' in table order, and is empty
// when none occur.
TEST(Letters, FiveLinesByteForByte)
{
    struct Case {
        const char* name;
        std::string selection;
        std::string expected;
    };
    // The heading ends in CRLF, so the echoed selection starts on its own line.
    const std::string heading = "Selected Text = \r\n";
    const Case cases[] = {
        {"the example", bism + " " + allah,
         heading + bism + " " + allah + "\r\nNumber of Letters = 7\r\nFrequency of Letters = \r\n" + alef + ":1," + beh
             + ":1," + seen + ":1," + lam + ":2," + meem + ":1," + heh + ":1,\r\n"},
        {"empty selection", "", heading + "\r\nNumber of Letters = 0\r\nFrequency of Letters = \r\n\r\n"},
        {"marks, full stops and latin letters only", fatha + shadda + "..AB",
         heading + fatha + shadda + "..AB\r\nNumber of Letters = 6\r\nFrequency of Letters = \r\n\r\n"},
        {"variants counted apart",
         alef + alefHamzaAbove + alefHamzaBelow + alefMadda + teh + tehMarbuta + teh + yeh + alefMaksura + alef,
         heading + alef + alefHamzaAbove + alefHamzaBelow + alefMadda + teh + tehMarbuta + teh + yeh + alefMaksura
             + alef + "\r\nNumber of Letters = 10\r\nFrequency of Letters = \r\n" + alefMadda + ":1," + alefHamzaAbove
             + ":1," + alefHamzaBelow + ":1," + alef + ":2," + tehMarbuta + ":1," + teh + ":2," + alefMaksura + ":1,"
             + yeh + ":1,\r\n"},
        {"table order, not order of occurrence", heh + beh,
         heading + heh + beh + "\r\nNumber of Letters = 2\r\nFrequency of Letters = \r\n" + beh + ":1," + heh
             + ":1,\r\n"},
        {"tatweel between ghain and feh", feh + tatweel + ghain,
         heading + feh + tatweel + ghain + "\r\nNumber of Letters = 3\r\nFrequency of Letters = \r\n" + ghain + ":1,"
             + tatweel + ":1," + feh + ":1,\r\n"},
        {"verse number and a line break", "1:1 " + bism + "\r\n" + lam + fatha,
         heading + "1:1 " + bism + "\r\n" + lam + fatha + "\r\nNumber of Letters = 5\r\nFrequency of Letters = \r\n"
             + beh + ":1," + seen + ":1," + lam + ":1," + meem + ":1,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(letterReport(c.selection), c.expected);
    }
}

TEST(Letters, SelectionTakenFromTheReportPaneIsCountedAsItWas)
{
    nuvrek::TextLines pane(bism + "\r\n");
    // The selection is a view onto the first three bytes of the very pane Letters rewrites; the
    // expected report, with bism and its three counts, holds only if Letters reads the selection
    // before the pane's bytes change.
    nuvrek::Letters(std::string_view(pane.bytes()).substr(0, 3), pane);
    EXPECT_EQ(pane.bytes(), "Selected Text = \r\n" + bism + "\r\nNumber of Letters = 3\r\nFrequency of Letters = \r\n"
                                + beh + ":1," + seen + ":1," + meem + ":1,\r\n");
}

// Harfler over the whole text is the reference: a verse number, spaces, a CRLF, a mark and tatweel
// mixed with every third counted letter.
TEST(LetterTally, CountsManyTextsAsHarflerCountsThemJoined)
{
    std::string text = "2:7 " + alef + lam + lam + heh + " " + beh + seen + meem + "\r\n" + fatha + tatweel;
    for (int k = 0; k < nuvrek::countedLetterCount; k += 3)
        text += nuvrek::letterTableEntry(k);
    LetterCounts joined;
    nuvrek::Harfler(text, joined);
    // Pieces shorter and longer than the four lanes, and empty ones.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{64}}) {
        SCOPED_TRACE(piece);
        nuvrek::LetterTally tally;
        // An empty piece must leave the tally unchanged.
        tally.add("");
        // substr clips the last piece at the text's end, so it may be shorter than the others.
        for (std::size_t at = 0; at < text.size(); at += piece)
            tally.add(std::string_view(text).substr(at, piece));
        EXPECT_EQ(tally.counts(), joined);
    }
    // A fresh tally reports all zeros.
    EXPECT_EQ(nuvrek::LetterTally().counts(), LetterCounts{});
}
