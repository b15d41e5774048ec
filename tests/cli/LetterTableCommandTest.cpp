// Tests of letter-table and compare as commands, on a verse file of the real text's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "VerseTexts.h"

namespace {

// The built program is run with `input` on stdin, nothing by default.
ProcessResult report(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return runProcess(NUVREK_REPORT, arguments, input);
}

// A file in the test's temporary folder, removed at the end.
class TemporaryFile {
public:
    // The bytes are written in binary so that the CR LF line ends of a verse file reach the
    // program unchanged.
    TemporaryFile(const std::string& name, const std::string& bytes) : path_(::testing::TempDir() + name)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    // The file is removed at the end of its scope, even when an ASSERT ends the test early.
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Empty parts are kept: "a,,b" gives "a", "" and "b", and "x\n" split at "\n" gives "x" and "".
// Tests count that last empty part.
std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            return parts;
        at = end + separator.size();
    }
}

// The letter report's "Frequency of Letters" line, letter by letter.
std::map<std::string, std::string> letterReportCounts(const std::string& pane)
{
    const std::vector<std::string> lines = split(pane, "\r\n");
    // The counts are on the line after the heading, so the heading must be found first.
    const auto heading = std::find(lines.begin(), lines.end(), "Frequency of Letters = ");
    EXPECT_NE(heading, lines.end());
    std::map<std::string, std::string> counts;
    // Each item is "X:N": its first byte is the letter and `substr(2)` skips the letter and the
    // colon. Empty items, such as one after a trailing comma, are skipped.
    for (const std::string& item : split(*(heading + 1), ","))
        if (!item.empty())
            counts[item.substr(0, 1)] = item.substr(2);
    return counts;
}

}  // namespace

TEST(LetterTableCommand, ItsTotalsAreTheLettersReportOfTheWholeVerseFile)
{
    // The letters report of the whole file counts the references' digits
    // too, which are no letters: its counts are the texts'.
    const std::string text = versetexts::generatedVerseText();
    const TemporaryFile verses("nuvrek-letter-table.txt", text);
    // The letters report reads the whole verse file as its selection on stdin.
    const std::map<std::string, std::string> expected = letterReportCounts(report({"letters"}, text).out);
    // More than 30 letters must be found, so a heading that was missed or an empty counts line
    // cannot pass as agreement.
    ASSERT_GT(expected.size(), 30u);
    for (const char* by : {"verse", "chapter"}) {
        SCOPED_TRACE(by);
        const auto table = report({"letter-table", "--verses", verses.path(), "--by", by, "--totals"});
        ASSERT_EQ(table.status, 0) << table.err;
        const std::vector<std::string> lines = split(table.out, "\n");
        // There are 6236 verse rows or 114 chapter rows. Besides these, split gives the heading,
        // the totals and the empty part after the final LF.
        ASSERT_EQ(lines.size(), (by == std::string("verse") ? 6236u : 114u) + 3u);  // heading, totals, ""
        const std::vector<std::string> columns = split(lines.front(), "\t");
        const std::vector<std::string> totals = split(lines[lines.size() - 2], "\t");
        ASSERT_EQ(columns.size(), totals.size());
        std::map<std::string, std::string> counted;
        // Columns named by one byte are the letters, and those totalling 0 are left out of the
        // comparison.
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].size() == 1 && totals[c] != "0")
                counted[columns[c]] = totals[c];
        EXPECT_EQ(counted, expected);
    }
}

TEST(LetterTableCommand, CompareOfATextAndItsMarksRemovedMovesTheLettersAlone)
{
    const std::string text = versetexts::generatedVerseText();
    std::array<bool, 256> isMark{};
    // The letter table's entries from countedLetterCount onward are the marks. Every byte of them
    // is dropped to make the plain text.
    for (int entry = nuvrek::countedLetterCount; entry < nuvrek::letterTableSize; ++entry)
        isMark[nuvrek::letterTableByte(entry)] = true;
    std::string plain;
    for (const char c : text)
        if (!isMark[static_cast<unsigned char>(c)])
            plain += c;
    const TemporaryFile a("nuvrek-compare-a.txt", text), b("nuvrek-compare-b.txt", plain);
    const auto result = report({"compare", "--verses", a.path(), "--against", b.path(), "--format", "csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = split(result.out, "\r\n");
    const std::vector<std::string> columns = split(rows.front(), ",");
    // The difference columns are checked by name first, so a reordered header fails here instead
    // of comparing the wrong cells.
    ASSERT_EQ(columns[9], "letters_diff");
    ASSERT_EQ(columns[12], "counted_diff");
    ASSERT_EQ(columns[15], "value_diff");
    std::size_t differing = 0;
    // The rows run from 1 to the one before the empty part after the final CR LF. Each is a
    // differing verse pair and is counted in `differing`.
    for (std::size_t r = 1; r + 1 < rows.size(); ++r, ++differing) {
        const std::vector<std::string> cells = split(rows[r], ",");
        // With the marks removed, the letters change, but the counted letters and the value do
        // not.
        ASSERT_NE(cells[9], "0") << rows[r];
        ASSERT_EQ(cells[12], "0") << rows[r];
        ASSERT_EQ(cells[15], "0") << rows[r];
    }
    ASSERT_GT(differing, 6000u);
    // The count is written with a thousands comma: 6236 gives "6" and "1236" minus its first
    // digit, so "6,236". Adding 1000 keeps leading zeros, so 6042 gives "6,042".
    const std::string thousands =
        std::to_string(differing / 1000) + "," + std::to_string(1000 + differing % 1000).substr(1);
    // stderr: both fingerprints, the pairs, and the eight marks alone.
    const std::vector<std::string> err = split(result.err, "\n");
    // The expected lines are two fingerprint lines, one line on the pairs, eight lines for the
    // marks, and the empty part after the last LF.
    ASSERT_EQ(err.size(), 3u + 8u + 1u) << result.err;
    EXPECT_EQ(err[0].rfind(a.path() + ": file sha256 ", 0), 0u);
    EXPECT_EQ(err[1].rfind(b.path() + ": file sha256 ", 0), 0u);
    EXPECT_EQ(err[2], "6,236 verse pairs by reference: " + thousands
                          + " differ in a figure, 0 more in the text alone; 0 verses only in A, 0 only in B");
    // Each mark line must show that mark in A only.
    for (std::size_t line = 3; line < 11; ++line)
        EXPECT_NE(err[line].find(" in A, 0 in B"), std::string::npos) << err[line];
}
