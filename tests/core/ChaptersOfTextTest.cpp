// Tests of the chapter rows summed straight from a text against those of its verse table.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/study/ChaptersOfText.h"
#include "core/study/VerseGroups.h"
#include "core/text/TextLines.h"

namespace {

struct Sums {
    std::string chapter;
    std::int64_t verses, words, letters, counted, value, tokens;
    bool operator==(const Sums&) const = default;
};

void PrintTo(const Sums& s, std::ostream* out)
{
    *out << "{" << ::testing::PrintToString(s.chapter) << " " << s.verses << " " << s.words << " " << s.letters << " "
         << s.counted << " " << s.value << " " << s.tokens << "}";
}

std::vector<Sums> sums(const std::vector<nuvrek::ChapterRow>& rows)
{
    std::vector<Sums> out;
    out.reserve(rows.size());
    for (const auto& row : rows)
        out.push_back({row.chapter, row.verses, row.words, row.figures.letters, row.figures.counted, row.figures.value,
                       row.tokens});
    return out;
}

// The rows the verse table gives: its verses selected, grouped by chapter and summed.
std::vector<nuvrek::ChapterRow> throughTheTable(const std::string& text, const std::string& selection,
                                                const nuvrek::Convention& convention)
{
    const nuvrek::VerseTable table = nuvrek::buildVerseTable(nuvrek::TextLines(text), nullptr, convention);
    return nuvrek::groupRows(table, nuvrek::selectVerses(table, selection), nuvrek::chapterGroups(table));
}

// Lines of references whole, cut short and written both ways, words of
// letters, marks and digits, and every kind of line break, CR and LF alone
// included, the text ending with one or not.
std::string randomText(std::mt19937& random)
{
    const std::vector<std::string> pieces = {"1:1 ", "2:3 ", "02:3 ", "1|2|",     "3|",   "4:",   "12:7\t", " ", " ",
                                             "  ",   "\xC7", "\xE1",  "\xC8\xF3", "\xC9", "\xF8", "ab",     "7", ":",
                                             "|",    "\r\n", "\r\n",  "\n",       "\r",   "\n\r", "\t"};
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 60)(random);
    for (int k = 0; k < count; ++k)
        text += pieces[pick(random)];
    return text;
}

}  // namespace

TEST(ChaptersOfText, GiveTheRowsOfTheVerseTableGroupedByChapter)
{
    nuvrek::ConventionChoices counted;
    counted.values = nuvrek::ValueSystem::maghribi;
    counted.shadda = nuvrek::ShaddaRule::doubled;
    const nuvrek::Convention conventions[] = {nuvrek::defaultConvention(), nuvrek::Convention(counted)};
    std::mt19937 random(30);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random);
        for (const nuvrek::Convention& convention : conventions)
            for (const char* selection : {"", "\xC7", "a", "1", " ", "\xC8\xF3"}) {
                SCOPED_TRACE(::testing::Message() << "text " << ::testing::PrintToString(text) << ", selection "
                                                  << ::testing::PrintToString(std::string(selection)));
                ASSERT_EQ(sums(nuvrek::chapterRowsOfText(text, selection, convention)),
                          sums(throughTheTable(text, selection, convention)));
            }
    }
}
