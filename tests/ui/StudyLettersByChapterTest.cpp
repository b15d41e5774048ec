// Tests of the Study window's Letters by chapter tab and of the figures behind its charts, exported.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Arabic.h"
#include "FileBytes.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterTable.h"
#include "core/text/TextLines.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"
#include "ui/study/LetterShades.h"
#include "ui/study/LettersByChapterTab.h"
#include "ui/study/StudyModel.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::tables::TableFormat;
using nuvrek::ui::StudyWindow;

class StudyLettersByChapterTest : public StudyWindowFixture {
protected:
    std::string exported(StudyWindow& study, TableFormat format)
    {
        exportTo = nuvrek::ui::ExportTarget{QDir::current().filePath(QStringLiteral("shown")), format};
        StudyWidgets(study).exportButton->click();
        return readFileBytes(exportTo->path.toStdString());
    }
    // The chart tab's figures, by the save dialog's table formats.
    std::string chartFigures(StudyWindow& study, TableFormat format)
    {
        const QString path = QDir::current().filePath(QStringLiteral("figures"));
        pictureTo = nuvrek::ui::PictureTarget{path, nuvrek::ui::PictureFormat::png, format};
        StudyWidgets(study).exportButton->click();
        return readFileBytes(path.toStdString());
    }
};

nuvrek::ui::LettersByChapterTab& lettersTab(const StudyWindow& study)
{
    return *studyChild<nuvrek::ui::LettersByChapterTab>(study, "lettersByChapterTab");
}

int columnOfLetter(const QAbstractItemModel& model, std::string_view letter)
{
    const QString name = nuvrek::ui::decodeBytes(letter, nuvrek::ui::Charset::arabic);
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == name)
            return column;
    ADD_FAILURE() << "no column of the letter";
    return -1;
}

const char* formatName(TableFormat format)
{
    return format == TableFormat::tsv ? "tsv" : format == TableFormat::csv ? "csv" : "json";
}

}  // namespace

TEST_F(StudyLettersByChapterTest, ItsExportIsWhatLetterTableByChapterWrites)
{
    start(generatedVerses(200));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.showTab(StudyWindow::Tab::lettersByChapter);
    EXPECT_EQ(parts.tabs->tabText(parts.tabs->currentIndex()), QStringLiteral("Letters by chapter"));
    const std::string here = QDir::currentPath().toStdString();
    struct Case {
        const char* name;
        std::string contains;
        std::string value;
        std::string multipleOf;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"every verse", "", "", "", {}},
        {"a selection", arabic::lam, "", "", {}},
        {"multiples of a chapter's value", "", "", "3", {"--multiple-of", "3"}},
        {"a selection and multiples", arabic::beh, "", "2", {"--multiple-of", "2"}},
        {"nothing kept", "zz", "", "", {}},
        // A seated hamza has no column of its own; a doubled letter counts twice.
        {"under a convention", arabic::lam, "", "", {"--hamza", "seat", "--shadda", "double"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvrek::ConventionChoices choices;
        if (!c.options.empty() && c.options.front() == "--hamza") {
            choices.hamza = nuvrek::HamzaRule::seat;
            choices.shadda = nuvrek::ShaddaRule::doubled;
        }
        study.chooseConvention(choices);
        parts.contains->setBytes(c.contains);
        parts.valueIs->setBytes(c.value);
        parts.multipleOf->setBytes(c.multipleOf);
        for (const TableFormat format : {TableFormat::tsv, TableFormat::csv, TableFormat::json}) {
            SCOPED_TRACE(formatName(format));
            std::vector<std::string> arguments = {"letter-table", "--by", "chapter", "--format", formatName(format)};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const ProcessResult command = runProcess(NUVREK_REPORT, arguments, c.contains, here);
            ASSERT_EQ(command.status, 0) << command.err;
            // The window's CSV opens in a spreadsheet: a byte-order mark says it is UTF-8.
            EXPECT_EQ(exported(study, format), (format == TableFormat::csv ? "\xEF\xBB\xBF" : "") + command.out);
        }
    }
}

TEST_F(StudyLettersByChapterTest, ALetterColumnSortsAndItsShadesFollowItsRange)
{
    start(generatedVerses(200));
    StudyWindow& study = open(form->VerseTable1);
    study.showTab(StudyWindow::Tab::lettersByChapter);
    nuvrek::ui::LettersByChapterTab& tab = lettersTab(study);
    const QAbstractItemModel& shades = *tab.chapterView->model();
    ASSERT_GT(shades.rowCount(), 5);
    const int lam = columnOfLetter(shades, arabic::lam);
    ASSERT_GE(lam, 0);
    tab.chapterView->sortByColumn(lam, Qt::DescendingOrder);
    std::vector<std::int64_t> counts;
    for (int row = 0; row < shades.rowCount(); ++row)
        counts.push_back(shades.data(shades.index(row, lam)).toString().toLongLong());
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    ASSERT_LT(counts.back(), counts.front());
    const auto background = [&](int row, int column) {
        return shades.data(shades.index(row, column), Qt::BackgroundRole).value<QColor>();
    };
    // The richest chapter in lam is the deepest of its column, the poorest
    // the palest; a count between has a shade between.
    const int last = shades.rowCount() - 1;
    EXPECT_EQ(background(0, lam), nuvrek::ui::shadeOf(1, {0, 1}));
    EXPECT_EQ(background(last, lam), nuvrek::ui::shadeOf(0, {0, 1}));
    for (int row = 0; row < shades.rowCount(); ++row) {
        const QColor shade = background(row, lam);
        const QColor text = shades.data(shades.index(row, lam), Qt::ForegroundRole).value<QColor>();
        EXPECT_GE(nuvrek::ui::contrastRatio(shade, text), 4.5) << row;
    }
    if (counts[1] < counts[0] && counts[1] > counts.back()) {
        EXPECT_LT(background(1, lam).lightness(), background(last, lam).lightness());
    }
    // The chapter column and the figures after the letters are not shaded.
    EXPECT_FALSE(shades.data(shades.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(shades.data(shades.index(0, shades.columnCount() - 1), Qt::BackgroundRole).isValid());
}

TEST(LetterShades, EveryShadeOfTheScaleHasReadableText)
{
    const nuvrek::ui::CountRange range{10, 1010};
    std::set<QRgb> shades;
    for (std::int64_t count = range.low; count <= range.high; ++count) {
        const QColor shade = nuvrek::ui::shadeOf(count, range);
        shades.insert(shade.rgb());
        ASSERT_GE(nuvrek::ui::contrastRatio(shade, nuvrek::ui::textColourOn(shade)), 4.5) << count;
    }
    // Deeper with the count, and many steps of it told apart.
    EXPECT_GT(nuvrek::ui::shadeOf(900, range).lightness(), 0);
    EXPECT_LT(nuvrek::ui::shadeOf(900, range).lightness(), nuvrek::ui::shadeOf(100, range).lightness());
    EXPECT_GT(shades.size(), 200u);
    // A column of one count throughout, or a count outside the range, is at an end of the scale.
    EXPECT_EQ(nuvrek::ui::shadeOf(5, {5, 5}), nuvrek::ui::shadeOf(range.low, range));
    EXPECT_EQ(nuvrek::ui::shadeOf(5000, range), nuvrek::ui::shadeOf(range.high, range));
}

TEST_F(StudyLettersByChapterTest, AClickOnACellListsTheChaptersVersesHoldingTheLetter)
{
    const std::string verses = generatedVerses(200);
    start(verses);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.show();
    study.showTab(StudyWindow::Tab::lettersByChapter);
    nuvrek::ui::LettersByChapterTab& tab = lettersTab(study);
    const QAbstractItemModel& shades = *tab.chapterView->model();
    // Chapter 3, in text order the fourth row (the lines without a reference come second).
    int row = -1;
    for (int r = 0; r < shades.rowCount(); ++r)
        if (shades.data(shades.index(r, 0)).toString() == QStringLiteral("3"))
            row = r;
    ASSERT_GE(row, 0);
    const int beh = columnOfLetter(shades, arabic::beh);
    const QModelIndex cell = shades.index(row, beh);
    tab.chapterView->scrollTo(cell);
    QTest::mouseClick(tab.chapterView->viewport(), Qt::LeftButton, {}, tab.chapterView->visualRect(cell).center());

    // The lines of the file with a reference of chapter 3 whose text holds beh.
    nuvrek::TextLines lines;
    lines.takeText(nuvrek::Text(verses));
    std::vector<std::string> expected;
    for (std::int32_t i = 0; i < lines.count(); ++i) {
        const std::string line(lines.line(i));
        if (line.rfind("3:", 0) == 0 && line.find(arabic::beh) != std::string::npos)
            expected.push_back(std::to_string(i + 1));
    }
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> listed;
    for (int r = 0; r < tab.verseModel->rowCount(); ++r)
        listed.push_back(tab.verseModel->data(tab.verseModel->index(r, 0)).toString().toStdString());
    EXPECT_EQ(listed, expected);
    EXPECT_GT(shades.data(cell).toString().toLongLong(), 0);
    EXPECT_TRUE(tab.cellLine->text().startsWith(QStringLiteral("chapter 3, letter ")));
    EXPECT_TRUE(tab.cellLine->text().contains(QStringLiteral("verses holding it: %1").arg(expected.size())));

    // A cell of no letter lists nothing new; a double click on a verse brings it up in the verse pane.
    tab.showCellVerses(shades.index(row, 0));
    EXPECT_EQ(tab.verseModel->rowCount(), static_cast<int>(expected.size()));
    emit tab.verseView->doubleClicked(tab.verseModel->index(0, 0));
    EXPECT_EQ(std::string(form->Memo1->lines().selectedText()),
              std::string(lines.line(std::stoi(expected.front()) - 1)));
    // Another filter lists other chapters: the old cell's verses go.
    parts.contains->setBytes(arabic::lam);
    EXPECT_EQ(tab.verseModel->rowCount(), 0);
}

TEST_F(StudyLettersByChapterTest, TheChartTabsExportTheFiguresBehindTheirBars)
{
    const std::string bismAllah = arabic::bism + " " + arabic::allah;
    start("1:1 " + bismAllah + "\r\n1:2 " + arabic::allah + "\r\n2:1 " + arabic::bism + "\r\n");
    StudyWindow& study = open(form->LetterChart1);
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::allah);

    // The letters chart: every bar, in its order, the Letters report's count of the verses shown.
    nuvrek::LetterCounts counts;
    nuvrek::Harfler(bismAllah + "\r\n" + arabic::allah + "\r\n", counts);
    std::string tsv = "letter\tcount\n";
    std::string json = "[\n";
    for (int k = 0; k < nuvrek::countedLetterCount; ++k) {
        const std::string count = std::to_string(counts[static_cast<std::size_t>(k)]);
        tsv += std::string(nuvrek::letterTableEntry(k)) + "\t" + count + "\n";
        json += std::string(k ? ",\n" : "") + "{\"letter\":\""
                + nuvrek::ui::decodeBytes(nuvrek::letterTableEntry(k), nuvrek::ui::Charset::arabic).toStdString()
                + "\",\"count\":" + count + "}";
    }
    json += "\n]\n";
    EXPECT_EQ(chartFigures(study, TableFormat::tsv), tsv);
    EXPECT_EQ(chartFigures(study, TableFormat::json), json);

    // The spread: a bar per chapter, its height the words holding the selection.
    study.showTab(StudyWindow::Tab::spread);
    EXPECT_EQ(chartFigures(study, TableFormat::tsv), "chapter\twords\n1\t2\n2\t0\n");
    EXPECT_EQ(chartFigures(study, TableFormat::csv),
              "\xEF\xBB\xBF"
              "chapter,words\r\n1,2\r\n2,0\r\n");
    // Without references, a bar per line below 50 lines.
    form->Memo1->lines().clear();
    for (const std::string& line : {bismAllah, arabic::allah, arabic::bism})
        form->Memo1->lines().append(line);
    study.refresh();
    EXPECT_EQ(chartFigures(study, TableFormat::tsv), "first_line\tlast_line\twords\n1\t1\t1\n2\t2\t1\n3\t3\t0\n");
}
