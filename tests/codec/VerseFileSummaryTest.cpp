// Tests of the summary of a verse file as the start-up and the reports say it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/VerseFileSummary.h"
#include "codec/VerseFileSummaryLines.h"

namespace {

using nuvrek::codec::VerseEncoding;
using nuvrek::codec::VerseFileSummary;
using Lines = std::vector<std::string>;

// A file of the real text's shape: a few letters mapped, many marks left out.
VerseFileSummary publishedText()
{
    // Mapped counts 2 + 13,000 + 1 make 13,003. Left-out counts 9,700 + 37,000 make 46,700. No
    // invalid bytes are set.
    VerseFileSummary summary;
    summary.encoding = VerseEncoding::Utf8;
    summary.byteOrderMark = true;
    summary.bytesRead = 1402113;
    summary.bytesLoaded = 752911;
    summary.lines = 6236;
    // Already in the order the lines come out: mapped first, then left out, each sorted by code
    // point.
    summary.changes = {
        {U"\u0627\u0654", "\xC3", 2}, {U"\u0671", "\xC7", 13000}, {U"\uFEFB", "\xE1\xC7", 1},
        {U"\u0670", "", 9700},        {U"\u06DC", "", 37000},
    };
    return summary;
}

// Its changes, mapped first, then left out, each by code point.
const Lines publishedChangeLines = {
    "mapped: U+0627 ARABIC LETTER ALEF + U+0654 ARABIC HAMZA ABOVE -> U+0623 ARABIC LETTER ALEF WITH HAMZA ABOVE x 2",
    "mapped: U+0671 ARABIC LETTER ALEF WASLA -> U+0627 ARABIC LETTER ALEF x 13,000",
    "mapped: U+FEFB ARABIC LIGATURE LAM WITH ALEF ISOLATED FORM -> U+0644 ARABIC LETTER LAM + U+0627 ARABIC LETTER "
    "ALEF x 1",
    "left out: U+0670 ARABIC LETTER SUPERSCRIPT ALEF x 9,700",
    "left out: U+06DC ARABIC SMALL HIGH SEEN x 37,000",
};

}  // namespace

// With no bound, the header is followed by one line for each of the five changes, numbers grouped
// in thousands.
TEST(VerseFileSummary, StartUpLinesNameTheFileAndEveryChange)
{
    Lines expected = {"arabic.txt read as UTF-8, with a byte-order mark: 6,236 lines"};
    expected.insert(expected.end(), publishedChangeLines.begin(), publishedChangeLines.end());
    EXPECT_EQ(nuvrek::codec::startUpSummaryLines("arabic.txt", publishedText()), expected);
}

// Each change and the invalid-bytes line count as one item, six in all. With most items shown, the
// rest are summed in one tail line: 0 leaves 6, 2 leaves 4, and 5 leaves 1 (the invalid-bytes
// line), singular. From 6 on, everything fits and no tail line is added.
TEST(VerseFileSummary, CappedStartUpLinesSumUpWhatIsLeftInOneLine)
{
    VerseFileSummary summary = publishedText();
    summary.invalidBytes = 3;
    const std::string first = "arabic.txt read as UTF-8, with a byte-order mark: 6,236 lines";
    const std::string invalid = "left out: 3 bytes that are not UTF-8";
    struct Case {
        std::size_t most;
        Lines expected;
    };
    const Case cases[] = {
        {0, {first, "6 more characters, see nuvrek-report verse-file"}},
        {2,
         {first, publishedChangeLines[0], publishedChangeLines[1], "4 more characters, see nuvrek-report verse-file"}},
        {5,
         {first, publishedChangeLines[0], publishedChangeLines[1], publishedChangeLines[2], publishedChangeLines[3],
          publishedChangeLines[4], "1 more character, see nuvrek-report verse-file"}},
        // Within the bound the lines are the whole summary's.
        {6,
         {first, publishedChangeLines[0], publishedChangeLines[1], publishedChangeLines[2], publishedChangeLines[3],
          publishedChangeLines[4], invalid}},
        {1000,
         {first, publishedChangeLines[0], publishedChangeLines[1], publishedChangeLines[2], publishedChangeLines[3],
          publishedChangeLines[4], invalid}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nuvrek::codec::startUpSummaryLines("arabic.txt", summary, c.most), c.expected) << c.most;
}

// 1,100,000 changes. Only the first 1000 get a line, plus the header and the tail: 1002 lines in
// all. The tail counts 1,100,000 − 1000 = 1,099,000.
TEST(VerseFileSummary, AFileOfEveryCodePointMakesNoMoreLinesThanTheBound)
{
    // As many changes as in a file holding every code point beyond the
    // basic plane: only the lines shown are built.
    VerseFileSummary summary;
    summary.encoding = VerseEncoding::Utf8;
    summary.lines = 1;
    for (char32_t point = 0x10000; point < 0x10000 + 1'100'000; ++point)
        summary.changes.push_back({std::u32string(1, point), "", 1});
    const Lines lines = nuvrek::codec::startUpSummaryLines("arabic.txt", summary, 1000);
    // ASSERT so that lines[1] and back() are only read when the size is right.
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[1], "left out: U+10000 LINEAR B SYLLABLE B008 A x 1");
    EXPECT_EQ(lines.back(), "1,099,000 more characters, see nuvrek-report verse-file");
}

// The totals come first, then every change, then the invalid bytes. "Characters left out" is
// 46,700 plus the 3 invalid bytes, which gives 46,703.
TEST(VerseFileSummary, ReportLinesGiveTheTotalsThenEveryChange)
{
    VerseFileSummary summary = publishedText();
    summary.byteOrderMark = false;
    summary.invalidBytes = 3;
    Lines expected = {
        "Encoding = UTF-8",           "Lines = 6,236",
        "Bytes read = 1,402,113",     "Bytes loaded = 752,911",
        "Characters mapped = 13,003", "Characters left out = 46,703",
    };
    expected.insert(expected.end(), publishedChangeLines.begin(), publishedChangeLines.end());
    expected.push_back("left out: 3 bytes that are not UTF-8");
    EXPECT_EQ(nuvrek::codec::verseFileReportLines(summary), expected);
}

// A default summary has Windows-1256 as its encoding. The zero-based offset 4 is reported
// one-based as byte 5. Loaded exceeds read because lone breaks grow to CR LF.
TEST(VerseFileSummary, AWindows1256FileHasNoChangesAndSaysWhereItIsNotUtf8)
{
    VerseFileSummary summary;
    summary.bytesRead = 361;
    summary.bytesLoaded = 371;
    summary.lines = 1;
    summary.firstInvalidByte = 4;
    const Lines expected = {
        "Encoding = Windows-1256 (not UTF-8 from byte 5)",
        "Lines = 1",
        "Bytes read = 361",
        "Bytes loaded = 371",
        "Characters mapped = 0",
        "Characters left out = 0",
    };
    EXPECT_EQ(nuvrek::codec::verseFileReportLines(summary), expected);
    // The start-up output is the header alone, with the singular "line" for one.
    EXPECT_EQ(nuvrek::codec::startUpSummaryLines("arabic.txt", summary),
              Lines{"arabic.txt read as Windows-1256: 1 line"});
}

// The notice counts characters left out without the invalid bytes, and mentions the mapped count
// only when it is nonzero. A Windows-1256 file gets a notice only when it was declared UTF-8.
TEST(VerseFileSummary, TheNoticeSaysHowTheFileWasRead)
{
    VerseFileSummary nothingChanged;
    nothingChanged.encoding = VerseEncoding::Utf8;
    VerseFileSummary oneLeftOut = nothingChanged;
    oneLeftOut.changes = {{U"\u0670", "", 1}};
    VerseFileSummary windows1256;
    // Offset 0 means the first byte failed; the notice calls it byte 1.
    windows1256.firstInvalidByte = 0;
    // Nothing set: Windows-1256 with no invalid offset, as for plain ASCII.
    VerseFileSummary ascii;

    struct Case {
        const char* name;
        VerseFileSummary summary;
        bool declaredUtf8;
        const char* notice;
    };
    const Case cases[] = {
        {"published text", publishedText(), false,
         "verses.txt: read as UTF-8; 46,700 characters left out, 13,003 mapped, see nuvrek-report verse-file"},
        {"nothing changed", nothingChanged, false,
         "verses.txt: read as UTF-8; 0 characters left out, see nuvrek-report verse-file"},
        {"one left out", oneLeftOut, true,
         "verses.txt: read as UTF-8; 1 character left out, see nuvrek-report verse-file"},
        {"windows-1256, as expected", windows1256, false, ""},
        {"windows-1256, said to be utf-8", windows1256, true,
         "verses.txt: not UTF-8 from byte 1, read as Windows-1256"},
        {"ascii without a declaration", ascii, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::codec::verseFileNotice("verses.txt", c.summary, c.declaredUtf8), c.notice);
    }
}
