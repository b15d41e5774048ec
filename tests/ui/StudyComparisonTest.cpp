// Tests of the Study window's "Compare with...": the Comparison tab's rows and summary, and a pair's two verses.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Arabic.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "codec/Utf8Edge.h"
#include "core/study/TextFigures.h"
#include "core/text/TextLines.h"
#include "ui/CodePage.h"
#include "ui/Unit1.h"
#include "ui/study/ComparisonTab.h"
#include "ui/study/StudyModel.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::ui::StudyWindow;

// Takes start, open, form, record, comparedFile and exportTo from StudyWindowFixture. Setting
// comparedFile answers the Compare dialog, and leaving it unset cancels it.
class StudyComparisonTest : public StudyWindowFixture {};

// The file is truncated first, so an earlier copy leaves no bytes behind. A failure to open fails
// the test.
void writeFile(const QString& name, const std::string& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Splits on '\n' only, so a '\r' stays at a line's end. A final line without a newline is kept,
// and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text's verses with the fifth one's text changed, the tenth left out
// and a verse of a chapter of its own added.
std::string changedCopy(const std::string& verses)
{
    // Indices start at 0, so i == 4 is the fifth verse and i == 9 the tenth.
    nuvrek::TextLines lines;
    lines.takeText(nuvrek::Text(verses));
    std::string copy;
    for (std::int32_t i = 0; i < lines.count(); ++i) {
        if (i == 9)
            continue;
        const std::string line = lines.line(i);
        // Keeps the fifth line's reference, the text up to its first space, and gives it new text.
        copy += (i == 4 ? line.substr(0, line.find(' ')) + " " + arabic::bism + " " + arabic::meem : line) + "\r\n";
    }
    return copy + "9:1 " + arabic::allah + "\r\n";
}

}  // namespace

TEST_F(StudyComparisonTest, TheTabsRowsAndSummaryAreWhatCompareWrites)
{
    const std::string verses = generatedVerses(60, References::everyLine);
    start(verses);
    writeFile(QStringLiteral("other.txt"), changedCopy(verses));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    auto& tab = *studyChild<nuvrek::ui::ComparisonTab>(study, "comparisonTab");
    // No tab before a file is compared; a cancelled dialog compares nothing.
    EXPECT_EQ(parts.tabs->indexOf(&tab), -1);
    // comparedFile is still unset here, so the dialog is cancelled and no tab appears.
    studyChild<QAction>(study, "compareWith")->trigger();
    EXPECT_EQ(parts.tabs->indexOf(&tab), -1);
    comparedFile = QDir::current().filePath(QStringLiteral("other.txt"));
    studyChild<QAction>(study, "compareWith")->trigger();
    // The streamed message is only built when the assertion fails, so front() is never read from
    // an empty list.
    ASSERT_TRUE(record.errors.empty()) << record.errors.front().toStdString();
    EXPECT_EQ(parts.tabs->currentWidget(), &tab);
    EXPECT_EQ(parts.tabs->tabText(parts.tabs->currentIndex()), QStringLiteral("Comparison"));

    // The report command runs in the working folder, so the relative names arabic.txt and
    // other.txt resolve as the window's files do.
    const std::string here = QDir::currentPath().toStdString();
    std::string defaultRows;
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "every pair" : "the pairs that differ");
        tab.everyPair->setChecked(all);
        std::vector<std::string> arguments = {"compare",   "--verses", "arabic.txt", "--against",
                                              "other.txt", "--format", "tsv"};
        if (all)
            arguments.emplace_back("--all");
        // The tab's rows, written as TSV, must match the command's standard output byte for byte,
        // first for the differing pairs and then, with --all, for every pair.
        const ProcessResult command = runProcess(NUVREK_REPORT, arguments, "", here);
        ASSERT_EQ(command.status, 0) << command.err;
        EXPECT_EQ(modelAsTsv(*tab.model), command.out);
        // Export writes the same bytes.
        exportTo = nuvrek::ui::ExportTarget{QDir::current().filePath(QStringLiteral("rows.tsv")),
                                            nuvrek::tables::TableFormat::tsv};
        parts.exportButton->click();
        EXPECT_EQ(readFileBytes(exportTo->path.toStdString()), command.out);
        // The changed verse, the one left out and the one added.
        if (!all) {
            EXPECT_EQ(tab.model->rowCount(), 3);
            // Kept so that unchecking By chapter later can be checked against the verse rows.
            defaultRows = command.out;
        }
        // Under the line naming the two files, the lines compare ends its stderr with.
        std::vector<std::string> summary = linesOf(tab.summary->toPlainText().toStdString());
        ASSERT_GE(summary.size(), 2u);
        EXPECT_EQ(summary.front(), "A: arabic.txt, B: other.txt");
        // Drops the heading line. The remaining summary lines must equal the same number of lines
        // at the end of the command's stderr.
        summary.erase(summary.begin());
        const std::vector<std::string> err = linesOf(command.err);
        ASSERT_GE(err.size(), summary.size());
        EXPECT_EQ(std::vector<std::string>(err.end() - static_cast<std::ptrdiff_t>(summary.size()), err.end()),
                  summary);
        // A has 60 verses and B has 59 of them plus 9:1. That gives 59 pairs, of which only 1:5
        // differs, with 1:10 only in A and 9:1 only in B.
        EXPECT_EQ(summary.front(),
                  "59 verse pairs by reference: 1 differs in a figure, 0 more in the text alone; "
                  "1 verse only in A, 1 only in B");
    }

    // By chapter, the rows and the summary of compare --by chapter.
    tab.byChapter->setChecked(true);
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "every pair of chapters" : "the chapters that differ");
        tab.everyPair->setChecked(all);
        std::vector<std::string> arguments = {"compare", "--against", "other.txt", "--by",
                                              "chapter", "--format",  "tsv"};
        if (all)
            arguments.emplace_back("--all");
        const ProcessResult command = runProcess(NUVREK_REPORT, arguments, "", here);
        ASSERT_EQ(command.status, 0) << command.err;
        EXPECT_EQ(modelAsTsv(*tab.model), command.out);
        exportTo = nuvrek::ui::ExportTarget{QDir::current().filePath(QStringLiteral("chapters.tsv")),
                                            nuvrek::tables::TableFormat::tsv};
        parts.exportButton->click();
        EXPECT_EQ(readFileBytes(exportTo->path.toStdString()), command.out);
        std::vector<std::string> summary = linesOf(tab.summary->toPlainText().toStdString());
        summary.erase(summary.begin());
        const std::vector<std::string> err = linesOf(command.err);
        ASSERT_GE(err.size(), summary.size());
        EXPECT_EQ(std::vector<std::string>(err.end() - static_cast<std::ptrdiff_t>(summary.size()), err.end()),
                  summary);
        // The status bar carries the summary's first line.
        EXPECT_TRUE(parts.status->text().contains(QString::fromStdString(summary.front())))
            << parts.status->text().toStdString();
    }
    // The chapter the copy changed and the one only in B.
    tab.everyPair->setChecked(false);
    EXPECT_EQ(tab.model->rowCount(), 2);
    // A chapter's row brings no pair of verses up.
    tab.showPair(0);
    EXPECT_FALSE(tab.pairDialog->isVisible());
    // Switching back to verses restores exactly the default rows seen first.
    tab.byChapter->setChecked(false);
    EXPECT_EQ(modelAsTsv(*tab.model), defaultRows);

    // The same text written in UTF-8 is read as the verse file is: nothing differs.
    tab.everyPair->setChecked(false);
    writeFile(QStringLiteral("utf8.txt"), nuvrek::codec::windows1256ToUtf8(verses));
    comparedFile = QDir::current().filePath(QStringLiteral("utf8.txt"));
    studyChild<QAction>(study, "compareWith")->trigger();
    // The UTF-8 copy is read as the same 60 verses, so no row differs and the summary reports all
    // zeros.
    EXPECT_EQ(tab.model->rowCount(), 0);
    EXPECT_EQ(tab.summary->toPlainText(),
              QStringLiteral("A: arabic.txt, B: utf8.txt\n60 verse pairs by reference: 0 differ in a figure, 0 more in "
                             "the text alone; 0 verses only in A, 0 only in B\nevery character is as often in A as in "
                             "B"));
    // The entry is in the Convention menu, beside the convention the two texts are counted under.
    EXPECT_TRUE(parts.conventionMenu->actions().contains(studyChild<QAction>(study, "compareWith")));

    // Another convention counts both texts again.
    comparedFile = QDir::current().filePath(QStringLiteral("other.txt"));
    studyChild<QAction>(study, "compareWith")->trigger();
    nuvrek::ConventionChoices ordinal;
    ordinal.values = nuvrek::ValueSystem::ordinal;
    // Choosing the ordinal value system is expected to recount both texts. The rows must then
    // match compare --values ordinal.
    study.chooseConvention(ordinal);
    const ProcessResult underIt = runProcess(
        NUVREK_REPORT, {"compare", "--against", "other.txt", "--values", "ordinal", "--format", "tsv"}, "", here);
    ASSERT_EQ(underIt.status, 0) << underIt.err;
    // The ordinal rows differ from the default ones, so the match below shows the tab really was
    // recounted.
    EXPECT_NE(underIt.out, defaultRows);
    EXPECT_EQ(modelAsTsv(*tab.model), underIt.out);
    // An empty ConventionChoices puts the default convention back for the checks that follow.
    study.chooseConvention({});

    // A file that cannot be read is an error, and the comparison shown stays.
    comparedFile = QDir::current().filePath(QStringLiteral("missing.txt"));
    studyChild<QAction>(study, "compareWith")->trigger();
    // This is the test's first recorded error. The earlier compares raised none.
    EXPECT_EQ(record.errors.size(), 1u);
    // The last comparison of other.txt, under the default convention, keeps its three rows and its
    // summary.
    EXPECT_EQ(tab.model->rowCount(), 3);
    EXPECT_TRUE(tab.summary->toPlainText().contains(QStringLiteral("other.txt")));
}

TEST_F(StudyComparisonTest, ADoubleClickBringsUpBothVersesOfARow)
{
    const std::string verses = generatedVerses(30, References::everyLine);
    start(verses);
    writeFile(QStringLiteral("other.txt"), changedCopy(verses));
    StudyWindow& study = open(form->VerseTable1);
    comparedFile = QDir::current().filePath(QStringLiteral("other.txt"));
    studyChild<QAction>(study, "compareWith")->trigger();
    auto& tab = *studyChild<nuvrek::ui::ComparisonTab>(study, "comparisonTab");
    // The same three rows as with 60 verses: the changed fifth, the missing tenth and the added
    // 9:1.
    ASSERT_EQ(tab.model->rowCount(), 3);
    nuvrek::TextLines lines;
    lines.takeText(nuvrek::Text(verses));
    const std::string fifth = lines.line(4);
    const std::string changed = arabic::bism + " " + arabic::meem;
    const auto decoded = [](const std::string& bytes) {
        return nuvrek::ui::decodeBytes(bytes, nuvrek::ui::Charset::arabic);
    };
    // Builds the figure line the dialog should show. The word count is passed in because
    // textFigures gives only letters, counted and value.
    const auto figures = [](const std::string& text, int words) {
        const nuvrek::TextFigures f = nuvrek::textFigures(text);
        return QStringLiteral("words %1, letters %2, counted %3, value %4")
            .arg(words)
            .arg(f.letters)
            .arg(f.counted)
            .arg(f.value);
    };
    const std::string fifthText = fifth.substr(fifth.find(' ') + 1);
    // Counts words as spaces plus one, which assumes single spaces between words.
    const auto wordsIn = [](const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
    };
    // Sorted the other way first: the row double-clicked is the one shown there.
    tab.view->sortByColumn(0, Qt::DescendingOrder);
    struct Case {
        const char* name;
        std::string reference;
        QString headingA, textA, figuresA, headingB, textB, figuresB;
    };
    const std::string tenth = lines.line(9);
    const std::string tenthText = tenth.substr(tenth.find(' ') + 1);
    const Case cases[] = {
        {"a changed verse", "1:5", QStringLiteral("arabic.txt: line 5, 1:5"), decoded(fifthText),
         figures(fifthText, wordsIn(fifthText)), QStringLiteral("other.txt: line 5, 1:5"), decoded(changed),
         figures(changed, 2)},
        {"a verse only in A", "1:10", QStringLiteral("arabic.txt: line 10, 1:10"), decoded(tenthText),
         figures(tenthText, wordsIn(tenthText)), QStringLiteral("other.txt: no such verse"), QString(), QString()},
        {"a verse only in B", "9:1", QStringLiteral("arabic.txt: no such verse"), QString(), QString(),
         QStringLiteral("other.txt: line 30, 9:1"), decoded(arabic::allah), figures(arabic::allah, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is found by reference after the descending sort, so its index comes from the
        // order the view now shows.
        int row = -1;
        for (int r = 0; r < tab.model->rowCount(); ++r)
            if (tab.model->data(tab.model->index(r, 0)).toString().toStdString() == c.reference)
                row = r;
        ASSERT_GE(row, 0);
        // The signal is emitted directly, not clicked, with a cell in column 3 of the row.
        emit tab.view->doubleClicked(tab.model->index(row, 3));
        const nuvrek::ui::ComparedVersesDialog& dialog = *tab.pairDialog;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.headingA->text(), c.headingA);
        EXPECT_EQ(dialog.textA->text(), c.textA);
        EXPECT_EQ(dialog.figuresA->text(), c.figuresA);
        EXPECT_EQ(dialog.headingB->text(), c.headingB);
        EXPECT_EQ(dialog.textB->text(), c.textB);
        EXPECT_EQ(dialog.figuresB->text(), c.figuresB);
    }
}
