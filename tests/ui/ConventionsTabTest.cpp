// Tests of the Conventions tab on its own: a sweep shown, its range lines read back, its rows in the table.
#include <QFont>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arabic.h"
#include "core/study/ConventionSweep.h"
#include "core/study/SweepRanges.h"
#include "ui/study/ConventionsTab.h"
#include "ui/study/StudyModel.h"

using namespace arabic;

namespace {

// Two verses, one with a teh marbuta, swept by values and teh marbuta; the
// multiples of 7 asked.
nuvrek::ConventionSweep twoVersesSwept()
{
    // Two choices are swept, and the filter asks for multiples of 7.
    nuvrek::SweepRequest request;
    request.vary = {nuvrek::SweptChoice::values, nuvrek::SweptChoice::tehMarbuta};
    request.filter.multipleOf = 7;
    // Each verse line is a reference, a space and the words, ended by CR LF.
    const std::string verses = "1:1 " + bism + " " + allah + "\r\n1:2 " + beh + tehMarbuta + "\r\n";
    // sweepConventions calls the lambda with each combination's reading rules; here it returns the
    // same text whatever the rules are.
    return nuvrek::sweepConventions(request, [&](const nuvrek::ReadingRules&) { return nuvrek::Text(verses); });
}

// Converts the sweep's lines to QString, so they compare directly with the tab's lines.
std::vector<QString> asLines(const std::vector<std::string>& lines)
{
    std::vector<QString> shown;
    for (const std::string& line : lines)
        shown.push_back(QString::fromStdString(line));
    return shown;
}

}  // namespace

// The tab's lines must match figureRangeLines one for one; labels named rangeLine<i> are bold only
// for a figure that moves. The table has a column for each swept choice, then the figures, with p
// last; row 3 holding maghribi with heh shows that values changes more slowly than teh marbuta
// from row to row.
TEST(ConventionsTab, ShowsEachFiguresRangeAboveEveryCombination)
{
    nuvrek::ui::ConventionsTab tab;
    const nuvrek::ConventionSweep sweep = twoVersesSwept();
    tab.showSweep(sweep);

    const std::vector<QString> lines = tab.rangeLines();
    EXPECT_EQ(lines, asLines(nuvrek::figureRangeLines(sweep)));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], QStringLiteral("rows: 2 under every combination"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("value: "))) << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("(moved most by values)"))) << lines[4].toStdString();
    // What moves stands out; what does not, does not.
    const auto* rows = tab.findChild<QLabel*>(QStringLiteral("rangeLine0"));
    const auto* value = tab.findChild<QLabel*>(QStringLiteral("rangeLine4"));
    ASSERT_TRUE(rows && value);
    EXPECT_FALSE(rows->font().bold());
    EXPECT_TRUE(value->font().bold());

    const nuvrek::ui::StudyModel& model = *tab.sweepModel;
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), 10);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("values"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("teh-marbuta"));
    EXPECT_EQ(model.headerData(9, Qt::Horizontal).toString(), QStringLiteral("p"));
    EXPECT_EQ(model.data(model.index(3, 0)).toString(), QStringLiteral("maghribi"));
    EXPECT_EQ(model.data(model.index(3, 1)).toString(), QStringLiteral("heh"));
    EXPECT_EQ(model.data(model.index(3, 6)).toString(), QString::number(sweep.rows[3].figures.value));
    EXPECT_EQ(tab.sweepView->model(), tab.sweepModel);
}

// A second, smaller sweep over hamza alone must replace the first sweep's lines and rows, not be
// added below them.
TEST(ConventionsTab, AnotherSweepReplacesTheLinesAndRows)
{
    nuvrek::ui::ConventionsTab tab;
    tab.showSweep(twoVersesSwept());
    nuvrek::SweepRequest request;
    request.vary = {nuvrek::SweptChoice::hamza};
    const nuvrek::ConventionSweep smaller =
        nuvrek::sweepConventions(request, [](const nuvrek::ReadingRules&) { return nuvrek::Text("1:1 " + beh); });
    tab.showSweep(smaller);
    EXPECT_EQ(tab.rangeLines(), asLines(nuvrek::figureRangeLines(smaller)));
    // Only the smaller sweep's five labels remain, so the first sweep's labels were removed.
    EXPECT_EQ(tab.findChildren<QLabel*>().size(), 5);
    EXPECT_EQ(tab.sweepModel->rowCount(), 2);
}
