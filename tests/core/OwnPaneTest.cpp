// A report may be given a selection that is a view into the very pane it
// writes (a selection taken from the report pane). Every report reads it as it
// was when the report started: the pane it leaves is the one it leaves for a
// copy of the same bytes. Under AddressSanitizer a report that cleared or
// grew its pane before reading such a view is a use of freed memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Arabic.h"
#include "core/errors.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterValue.h"
#include "core/numbers/Divide.h"
#include "core/numbers/MirrorSeries.h"
#include "core/text/TextLines.h"
#include "core/words/WordCount.h"
#include "core/words/WordFrequency.h"

using nuvrek::LineList;
using nuvrek::TextLines;

namespace {

using Report = std::function<void(std::string_view selection, LineList& pane)>;

// The pane's bytes after `report` ran on `selection`, with the message of the
// error that stopped it, if any.
std::string after(const Report& report, std::string_view selection, TextLines& pane)
{
    try {
        report(selection, pane);
    } catch (const nuvrek::NuvrekError& error) {
        return pane.bytes() + " / " + error.message();
    }
    return pane.bytes();
}

// A text long enough that every report's pane outgrows the room it had.
std::string arabicText()
{
    using namespace arabic;
    std::string text;
    for (int verse = 1; verse <= 40; ++verse)
        text += "1:" + std::to_string(verse) + " " + bism + " " + allah + " " + alef + lam + reh + hah + meem + noon
                + " " + allah + "\r\n";
    return text;
}

std::string numberText()
{
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += std::to_string(100 + 7 * i) + (i % 10 == 9 ? "\r\n" : " ");
    return text;
}

}  // namespace

TEST(ReportOnItsOwnPane, ReadsTheSelectionAsItWasWhenItStarted)
{
    const TextLines verses(arabicText() + arabic::allah + "\r\n");
    struct Case {
        const char* name;
        std::string paneText;
        Report report;
    };
    const Case cases[] = {
        {"Nuvrekyaz", arabicText(), [](std::string_view s, LineList& pane) { nuvrek::Nuvrekyaz(s, pane); }},
        {"Letters", arabicText(), [](std::string_view s, LineList& pane) { nuvrek::Letters(s, pane); }},
        {"words", arabic::allah + "\r\n" + arabicText(),
         [&](std::string_view s, LineList& pane) { nuvrek::words(s.substr(0, 4), verses, pane); }},
        {"wordfreq", arabicText(), [](std::string_view s, LineList& pane) { nuvrek::wordfreq(s, pane); }},
        {"Divide", "19\r\n" + std::string(3000, '7'),
         [](std::string_view s, LineList& pane) { nuvrek::Divide(s.substr(0, 2), s.substr(4), pane); }},
        {"PelvunSeries", numberText(), [](std::string_view s, LineList& pane) { nuvrek::PelvunSeries(s, pane); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines elsewhere(c.paneText);
        const std::string copy = elsewhere.bytes();
        const std::string expected = after(c.report, copy, elsewhere);

        TextLines pane(c.paneText);
        const std::string_view own = pane.bytes();
        EXPECT_EQ(after(c.report, own, pane), expected);
    }
}

TEST(ReportOnItsOwnPane, WordsReadsVersesThatAreItsOwnPaneAsTheyWere)
{
    const std::string text = arabicText();
    const TextLines copy(text);
    TextLines expected;
    nuvrek::words(arabic::allah, copy, expected);

    TextLines pane(text);
    nuvrek::words(arabic::allah, pane, pane);
    EXPECT_EQ(pane.bytes(), expected.bytes());
}
