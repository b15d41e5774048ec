// Tests of the Study window's status line against the command line's totals of the same rows.
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arabic.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "ui/Field.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::ui::StudyWindow;

std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// The status line's first line as it must read for a table that
// `nuvrek-report ... --totals` wrote as TSV: the rows above the totals row,
// then each figure of that row named by its column.
QString statusOfTotals(const std::string& tsv)
{
    std::vector<std::string> lines = splitAt(tsv, '\n');
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    EXPECT_GE(lines.size(), 2u);
    const std::vector<std::string> columns = splitAt(lines.front(), '\t');
    const std::vector<std::string> totals = splitAt(lines.back(), '\t');
    EXPECT_EQ(totals.front(), "total");
    const std::size_t rows = lines.size() - 2;
    QString line = QStringLiteral("%1 rows shown").arg(rows);
    if (rows == 0)
        return line;
    for (std::size_t column = 1; column < columns.size(); ++column)
        if (columns[column] != "line" && !totals[column].empty())
            line += QString::fromStdString(", " + columns[column] + " " + totals[column]);
    return line;
}

class StudyTotals : public StudyWindowFixture {};

}  // namespace

TEST_F(StudyTotals, TheStatusLineGivesTheCommandLinesTotalsOfTheRowsShown)
{
    start(generatedVerses(240));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.setShuffles(0);
    const std::string here = QDir::currentPath().toStdString();
    struct Case {
        const char* name;
        std::string contains;
        std::string value;
        std::string multipleOf;
        bool plain;
    };
    // A word held twice by a verse, a verse holding two of the words shown,
    // words of many occurrences: where adding the rows up goes wrong.
    const Case cases[] = {
        {"every row", "", "", "", false},
        {"contains", arabic::reh + arabic::hah + arabic::meem, "", "", false},
        {"contains a letter of many words", arabic::lam, "", "", false},
        {"value =", "", "95", "", false},
        {"multiple of", "", "", "7", false},
        {"contains and multiple of", arabic::noon, "", "3", false},
        {"plain words", arabic::seen + arabic::lam, "", "", true},
        {"no row", arabic::ghain + arabic::ghain, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parts.plainWords->setChecked(c.plain);
        parts.contains->setBytes(c.contains);
        parts.valueIs->setBytes(c.value);
        parts.multipleOf->setBytes(c.multipleOf);
        std::vector<std::string> filters;
        if (!c.value.empty())
            filters.insert(filters.end(), {"--value", c.value});
        if (!c.multipleOf.empty())
            filters.insert(filters.end(), {"--multiple-of", c.multipleOf});
        struct Table {
            StudyWindow::Tab tab;
            std::vector<std::string> arguments;
        };
        std::vector<std::string> wordTable = {"word-table", "--totals"};
        if (c.plain)
            wordTable.emplace_back("--plain");
        const Table tables[] = {{StudyWindow::Tab::verses, {"verse-table", "--totals"}},
                                {StudyWindow::Tab::words, wordTable}};
        for (const Table& table : tables) {
            std::vector<std::string> arguments = table.arguments;
            arguments.insert(arguments.end(), filters.begin(), filters.end());
            SCOPED_TRACE(arguments.front());
            const ProcessResult result = runProcess(NUVREK_REPORT, arguments, c.contains, here);
            ASSERT_EQ(result.status, 0) << result.err;
            study.showTab(table.tab);
            // Under "multiple of" the sentences on chance follow on lines of their own.
            EXPECT_EQ(parts.status->text().section(QLatin1Char('\n'), 0, 0), statusOfTotals(result.out));
        }
    }
}
