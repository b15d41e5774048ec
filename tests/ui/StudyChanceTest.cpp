// Tests of the sentences on chance in the Study window's status line, of their shuffles, and of the Tests tab.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Arabic.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "core/chance/Adjusted.h"
#include "core/chance/ProbabilityText.h"
#include "core/study/FilterWithChance.h"
#include "core/study/TableChance.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "ui/Field.h"
#include "ui/study/StudyModel.h"
#include "ui/study/TestListTable.h"

namespace {

using nuvrek::ui::StudyWindow;
using nuvrek::ui::TestListTable;

// Long enough for shuffles of a few thousand verses on a loaded machine.
constexpr int shufflesTimeoutMs = 120000;

// The status line after its first line, each line ended as stderr ends it,
// without the line that gives the test's place in the list.
// The command line's stderr after its first line, which names the text it
// counted by its fingerprints: its sentences on chance.
std::string sentencesOnStderr(const ProcessResult& result)
{
    if (result.err.find(": file sha256 ") > result.err.find('\n'))
        return "(no line naming the text first)\n" + result.err;
    return result.err.substr(result.err.find('\n') + 1);
}

std::string statusAfterItsFirstLine(const QLabel& status)
{
    QStringList lines = status.text().split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return {};
    lines.removeFirst();
    if (lines.back().startsWith(QStringLiteral("test ")))
        lines.removeLast();
    return lines.join(QLatin1Char('\n')).toStdString() + "\n";
}

// Whether the status line says that shuffles are still running.
bool shufflesRunning(const QLabel& status)
{
    for (const QString& line : status.text().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(" shuffles of this text's ")) && line.endsWith(QStringLiteral(" done")))
            return true;
    return false;
}

// Waits, the events going on, until the shuffles of the question shown are done.
bool waitForShuffles(const QLabel& status)
{
    return QTest::qWaitFor([&] { return !shufflesRunning(status); }, shufflesTimeoutMs);
}

// What the Tests tab's model shows in `column` of `row`.
QString testCell(const QAbstractItemModel& model, int row, TestListTable::Column column)
{
    return model.data(model.index(row, column)).toString();
}

class StudyChance : public StudyWindowFixture {};

}  // namespace

TEST_F(StudyChance, TheStatusLineSaysWhatTheCommandLineSaysOnStderr)
{
    start(generatedVerses(240));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    const std::string here = QDir::currentPath().toStdString();
    struct Case {
        const char* name;
        StudyWindow::Tab tab;
        std::string contains;
        std::string value;
        std::string divisor;
        bool plain;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"every verse", StudyWindow::Tab::verses, "", "", "7", false, {"verse-table", "--multiple-of", "7"}},
        {"the verses of a selection, drawn from all",
         StudyWindow::Tab::verses,
         arabic::lam,
         "",
         "3",
         false,
         {"verse-table", "--multiple-of", "3"}},
        {"a value and a divisor",
         StudyWindow::Tab::verses,
         "",
         "95",
         "5",
         false,
         {"verse-table", "--value", "95", "--multiple-of", "5"}},
        {"the words of a selection",
         StudyWindow::Tab::words,
         arabic::meem,
         "",
         "2",
         false,
         {"word-table", "--multiple-of", "2"}},
        {"plain words",
         StudyWindow::Tab::words,
         arabic::seen,
         "",
         "4",
         true,
         {"word-table", "--plain", "--multiple-of", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        study.showTab(c.tab);
        parts.plainWords->setChecked(c.plain);
        parts.contains->setBytes(c.contains);
        parts.valueIs->setBytes(c.value);
        parts.multipleOf->setBytes(c.divisor);
        ASSERT_TRUE(waitForShuffles(*parts.status)) << parts.status->text().toStdString();
        const ProcessResult result = runProcess(NUVREK_REPORT, c.arguments, c.contains, here);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(statusAfterItsFirstLine(*parts.status), sentencesOnStderr(result));
    }
}

TEST_F(StudyChance, OnlyADivisorOfAtLeastOneBringsTheSentenceAndEachTabHasItsOwn)
{
    start(generatedVerses(40));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    parts.multipleOf->setBytes("0");
    EXPECT_FALSE(parts.status->text().contains(QLatin1Char('\n')));
    parts.multipleOf->setBytes("x");
    EXPECT_FALSE(parts.status->text().contains(QLatin1Char('\n')));

    parts.multipleOf->setBytes("3");
    const std::string verses = statusAfterItsFirstLine(*parts.status);
    study.showTab(StudyWindow::Tab::words);
    const std::string words = statusAfterItsFirstLine(*parts.status);
    EXPECT_TRUE(verses.starts_with(std::to_string(parts.verseModel->rowCount()) + " of 40 rows are multiples of 3;"))
        << verses;
    EXPECT_TRUE(words.starts_with(std::to_string(parts.wordModel->rowCount()) + " of ")) << words;
    EXPECT_NE(verses, words);

    parts.multipleOf->setBytes("");
    EXPECT_FALSE(parts.status->text().contains(QLatin1Char('\n')));
}

TEST_F(StudyChance, AChosenSpreadBarNarrowsTheRowsTheSentenceCounts)
{
    const std::string verses = generatedVerses(240);
    start(verses);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.showTab(StudyWindow::Tab::spread);
    parts.multipleOf->setBytes("3");
    study.chooseSpreadBar(0);
    ASSERT_EQ(study.chosenBar(), 0);

    // The first bar is chapter 1: the command line on a file of its verses
    // alone counts the same rows (its draws come from that file, not the text).
    std::string chapter;
    for (std::size_t at = 0; at < verses.size();) {
        const std::size_t end = verses.find("\r\n", at) + 2;
        if (verses.compare(at, 2, "1:") == 0)
            chapter += verses.substr(at, end - at);
        at = end;
    }
    {
        std::ofstream file("chapter.txt", std::ios::binary);
        file << chapter;
    }
    const ProcessResult result =
        runProcess(NUVREK_REPORT, {"verse-table", "--verses", "chapter.txt", "--multiple-of", "3"}, "",
                   QDir::currentPath().toStdString());
    ASSERT_EQ(result.status, 0) << result.err;
    // The counts alone: the chances differ, the window's drawing on the
    // whole text's letters.
    const std::string sentences = sentencesOnStderr(result);
    const std::string counts = sentences.substr(0, sentences.find(';') + 1);
    study.showTab(StudyWindow::Tab::verses);
    EXPECT_TRUE(statusAfterItsFirstLine(*parts.status).starts_with(counts)) << parts.status->text().toStdString();
}

TEST_F(StudyChance, ADivisorChangedWhileShufflesRunShowsOnlyTheLastDivisorsLines)
{
    // Enough verses that the shuffles of the first divisors are still
    // running when the next is typed.
    start(generatedVerses(3000));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    parts.multipleOf->setBytes("3");
    // At once: the sentences that need no shuffles, as the command line
    // says them without shuffles, and where the shuffles are in their place.
    {
        QStringList shown = parts.status->text().split(QLatin1Char('\n'));
        const ProcessResult atOnce = runProcess(NUVREK_REPORT, {"verse-table", "--multiple-of", "3", "--shuffles", "0"},
                                                "", QDir::currentPath().toStdString());
        ASSERT_EQ(atOnce.status, 0) << atOnce.err;
        ASSERT_GE(shown.size(), 3);
        EXPECT_TRUE(shown[2].startsWith(QStringLiteral("1000 shuffles of this text's letters: "))
                    && shown[2].endsWith(QStringLiteral(" done")))
            << shown[2].toStdString();
        shown.removeAt(2);
        shown.removeFirst();
        EXPECT_EQ(shown.join(QLatin1Char('\n')).toStdString() + "\n", sentencesOnStderr(atOnce));
    }
    parts.multipleOf->setBytes("4");
    QTest::qWait(50);
    parts.multipleOf->setBytes("5");
    // Every status line seen on the way speaks of 5 alone.
    std::vector<std::string> seen;
    const bool done = QTest::qWaitFor(
        [&] {
            const std::string lines = statusAfterItsFirstLine(*parts.status);
            if (seen.empty() || seen.back() != lines)
                seen.push_back(lines);
            return !shufflesRunning(*parts.status);
        },
        shufflesTimeoutMs);
    ASSERT_TRUE(done) << parts.status->text().toStdString();
    const ProcessResult result =
        runProcess(NUVREK_REPORT, {"verse-table", "--multiple-of", "5"}, "", QDir::currentPath().toStdString());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string sentences = sentencesOnStderr(result);
    EXPECT_EQ(statusAfterItsFirstLine(*parts.status), sentences);
    const std::string firstSentence = sentences.substr(0, sentences.find('\n') + 1);
    for (const std::string& lines : seen)
        EXPECT_TRUE(lines.starts_with(firstSentence)) << lines;
}

TEST_F(StudyChance, TheWindowClosesWhileItsShufflesRun)
{
    start(generatedVerses(3000));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    parts.multipleOf->setBytes("7");
    ASSERT_TRUE(shufflesRunning(*parts.status));
    // The window and its main window go; the shuffles' thread stops with
    // them and nothing it posts arrives after.
    form.reset();
    QTest::qWait(100);
}

TEST_F(StudyChance, ATestCountsOnceTheUserSettlesOnIt)
{
    start(generatedVerses(60));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    activate(study);
    parts.multipleOf->setFocus();

    // Typing 19 is one test of 19, not one of 1 and one of 19.
    QTest::keyClicks(parts.multipleOf, QStringLiteral("1"));
    QTest::keyClicks(parts.multipleOf, QStringLiteral("9"));
    EXPECT_EQ(parts.testsModel->rowCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts.testsModel->rowCount() > 0; }, 5000));
    QTest::qWait(900);
    ASSERT_EQ(parts.testsModel->rowCount(), 1);
    EXPECT_EQ(testCell(*parts.testsModel, 0, TestListTable::divisor), QStringLiteral("19"));
    EXPECT_EQ(testCell(*parts.testsModel, 0, TestListTable::table), QStringLiteral("verses"));
    EXPECT_TRUE(parts.status->text().endsWith(QStringLiteral("\ntest 1 since the window opened; adjusted (Holm) p = ")
                                              + testCell(*parts.testsModel, 0, TestListTable::pLetters)))
        << parts.status->text().toStdString();

    // Enter settles at once, and twice on the same question is once.
    parts.multipleOf->selectAll();
    QTest::keyClicks(parts.multipleOf, QStringLiteral("7"));
    QTest::keyClick(parts.multipleOf, Qt::Key_Return);
    EXPECT_EQ(parts.testsModel->rowCount(), 2);
    QTest::keyClick(parts.multipleOf, Qt::Key_Return);
    QTest::qWait(900);
    ASSERT_EQ(parts.testsModel->rowCount(), 2);
    EXPECT_EQ(testCell(*parts.testsModel, 1, TestListTable::divisor), QStringLiteral("7"));

    // A test's shuffles fill in when they are done, with the status line's p.
    ASSERT_TRUE(waitForShuffles(*parts.status));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !testCell(*parts.testsModel, 1, TestListTable::pLetterShuffles).isEmpty(); }, shufflesTimeoutMs));
    EXPECT_TRUE(parts.status->text().contains(
        QStringLiteral("; p = ") + testCell(*parts.testsModel, 1, TestListTable::pLetterShuffles) + QLatin1Char('\n')))
        << parts.status->text().toStdString();

    // Clear empties the list; the status line no longer counts a test.
    parts.clearTestsButton->click();
    EXPECT_EQ(parts.testsModel->rowCount(), 0);
    EXPECT_FALSE(parts.status->text().contains(QStringLiteral("\ntest "))) << parts.status->text().toStdString();
    parts.multipleOf->selectAll();
    QTest::keyClicks(parts.multipleOf, QStringLiteral("3"));
    QTest::keyClick(parts.multipleOf, Qt::Key_Return);
    ASSERT_EQ(parts.testsModel->rowCount(), 1);
    EXPECT_EQ(testCell(*parts.testsModel, 0, TestListTable::number), QStringLiteral("1"));
    EXPECT_TRUE(
        parts.status->text().contains(QStringLiteral("\ntest 1 since the list was cleared; adjusted (Holm) p = ")))
        << parts.status->text().toStdString();
}

TEST_F(StudyChance, TheAdjustedPAreHolmsAndBenjaminiHochbergsOverTheWholeList)
{
    const std::string text = generatedVerses(240);
    start(text);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.setShuffles(0);
    const std::vector<std::int64_t> divisors = {2, 3, 5, 7, 11, 4};
    for (const std::int64_t divisor : divisors) {
        parts.multipleOf->setBytes(std::to_string(divisor));
        emit parts.multipleOf->editingFinished();
    }
    ASSERT_EQ(parts.testsModel->rowCount(), static_cast<int>(divisors.size()));

    // The letters null's p of the same questions, from the core.
    nuvrek::TextLines lines;
    lines.takeText(nuvrek::Text(text));
    const nuvrek::StudyTables tables = nuvrek::buildStudyTables(lines, nuvrek::WordForm::asWritten);
    const nuvrek::TextPieces pieces = nuvrek::textPieces(tables.verses);
    std::vector<double> logP;
    for (const std::int64_t divisor : divisors) {
        const nuvrek::FilteredRows kept = nuvrek::filterVerseRows(
            tables.verses, pieces, nuvrek::selectVerses(tables.verses, "").rows, nuvrek::ValueFilter{{}, divisor});
        ASSERT_TRUE(kept.chance);
        logP.push_back(nuvrek::answersAtOnce(*kept.chance).logLetters.value());
    }
    const std::vector<double> holm = nuvrek::chance::logHolmAdjusted(logP);
    const std::vector<double> bh = nuvrek::chance::logBenjaminiHochbergAdjusted(logP);
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        SCOPED_TRACE(divisors[i]);
        const int row = static_cast<int>(i);
        EXPECT_EQ(testCell(*parts.testsModel, row, TestListTable::pLetters).toStdString(),
                  nuvrek::chance::probabilityText(logP[i]));
        EXPECT_EQ(testCell(*parts.testsModel, row, TestListTable::holm).toStdString(),
                  nuvrek::chance::probabilityText(holm[i]));
        EXPECT_EQ(testCell(*parts.testsModel, row, TestListTable::benjaminiHochberg).toStdString(),
                  nuvrek::chance::probabilityText(bh[i]));
    }
}

TEST_F(StudyChance, ExportWritesTheTestsList)
{
    start(generatedVerses(240));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.setShuffles(0);
    parts.contains->setBytes(arabic::lam);
    parts.valueIs->setBytes("");
    parts.multipleOf->setBytes("3");
    emit parts.multipleOf->editingFinished();
    study.showTab(StudyWindow::Tab::words);
    ASSERT_EQ(parts.testsModel->rowCount(), 2);

    // The cells as the tab shows them, laid out as RFC 4180 lays them.
    const auto row = [&](int r) {
        std::string line;
        for (int column = 0; column < TestListTable::columnCount; ++column) {
            if (column)
                line += ',';
            line += testCell(*parts.testsModel, r, static_cast<TestListTable::Column>(column)).toStdString();
        }
        return line + "\r\n";
    };
    const std::string lam = "\xD9\x84";
    EXPECT_EQ(row(0).substr(0, 13 + lam.size()), "1,verses," + lam + ",,3,");
    EXPECT_EQ(row(1).substr(0, 12 + lam.size()), "2,words," + lam + ",,3,");
    const std::string expected =
        "\xEF\xBB\xBFn,table,contains,value,divisor,multiples,rows,expected,p,Holm,BH,"
        "p letter shuffles,p word shuffles,p drawn\r\n"
        + row(0) + row(1);
    exportTo = nuvrek::ui::ExportTarget{QDir::current().filePath(QStringLiteral("tests.csv")),
                                        nuvrek::tables::TableFormat::csv};
    parts.exportTestsButton->click();
    EXPECT_EQ(readFileBytes(exportTo->path.toStdString()), expected);
    EXPECT_TRUE(record.errors.empty());
}
