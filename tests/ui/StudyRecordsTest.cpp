// Tests of the Study window's study records and its "Verse file" line: a view saved and opened again, checked by nuvrek-report verify, told when the text changed, refused when it is no record; the line's fingerprints and its bounded summary.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "Utf8Text.h"
#include "codec/Sha256.h"
#include "core/study/ConventionNames.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::StudyWindow;
using Json = nlohmann::ordered_json;

// Finds the label named "recordLine", the line that tells how an opened record compares with the
// text and rows now shown; the tests read its text and whether it is hidden.
QLabel* recordLine(const StudyWindow& study)
{
    return studyChild<QLabel>(study, "recordLine");
}

// Resolves a bare name against the process's current directory, the same directory report() runs
// nuvrek-report in, so a name like "view.json" means one file to both the window and the command.
QString recordPath(const char* name)
{
    return QDir::current().absoluteFilePath(QString::fromLatin1(name));
}

// Runs nuvrek-report with empty standard input in the current directory, so relative record names
// given as arguments find the files the window saved.
ProcessResult report(const std::vector<std::string>& arguments)
{
    return runProcess(NUVREK_REPORT, arguments, "", QDir::currentPath().toStdString());
}

// A view of each table: its filters, its sort and a convention.
struct View {
    const char* name;
    // Picks the tab shown and so which model and table view the test checks.
    StudyWindow::Tab tab;
    std::string contains;
    // Text for the "value is" field; an empty text sets no value filter.
    const char* value;
    const char* multipleOf;
    bool plain;
    // Column to sort on; -1 sorts nothing and clears the header's sort indicator instead.
    int sortColumn;
    Qt::SortOrder order;
    // Name given as the values choice of the convention.
    const char* values;
};

// The first view sorts the verse table, the second sorts the word table with plain words, and the
// third has no selection and no sort, so a record without a sort indicator is covered too.
const View views[] = {
    {"verses", StudyWindow::Tab::verses, arabic::lam, "", "7", false, 3, Qt::DescendingOrder, "default"},
    {"words", StudyWindow::Tab::words, arabic::seen, "", "", true, 1, Qt::AscendingOrder, "maghribi"},
    {"words, value =", StudyWindow::Tab::words, "", "93", "", false, -1, Qt::AscendingOrder, "ordinal"},
};

// Helpers that drive the Study window; recordFile and record belong to the fixture.
class StudyRecords : public StudyWindowFixture {
protected:
    // Starts on the given verses, opens the window through the main form's VerseTable1 action and
    // sets the shuffles to zero before anything is shown.
    StudyWindow& openOn(const std::string& verses)
    {
        start(verses);
        StudyWindow& study = open(form->VerseTable1);
        study.setShuffles(0);
        return study;
    }

    // Applies a View in a fixed order: convention, tab, the three filter fields, plain words, then
    // the sort of the table on that view's tab.
    static void show(StudyWindow& study, const View& view)
    {
        const StudyWidgets parts(study);
        nuvrek::ConventionChoices choices;
        nuvrek::setChoice(choices, nuvrek::Choice::values, view.values);
        study.chooseConvention(choices);
        study.showTab(view.tab);
        parts.contains->setBytes(view.contains);
        parts.valueIs->setBytes(view.value);
        parts.multipleOf->setBytes(view.multipleOf);
        parts.plainWords->setChecked(view.plain);
        QTableView& table = view.tab == StudyWindow::Tab::words ? *parts.wordView : *parts.verseView;
        // A negative column clears the indicator with section -1, which the round-trip test then
        // expects to read back from the header.
        if (view.sortColumn >= 0)
            table.sortByColumn(view.sortColumn, view.order);
        else
            table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }

    // Everything the record keeps put elsewhere.
    static void showAnother(StudyWindow& study)
    {
        const StudyWidgets parts(study);
        study.chooseConvention({});
        parts.contains->setBytes(arabic::beh);
        parts.valueIs->setBytes("1");
        parts.multipleOf->setBytes("");
        parts.plainWords->setChecked(false);
        parts.verseView->sortByColumn(0, Qt::DescendingOrder);
        parts.wordView->sortByColumn(2, Qt::DescendingOrder);
        // Ends on the letters tab, which no View uses, so opening a record has to switch the tab
        // back itself.
        study.showTab(StudyWindow::Tab::letters);
    }

    // Sets the fixture's recordFile before clicking, as the path the save is to write; the tests
    // then read that file by the same name.
    void save(StudyWindow& study, const char* name)
    {
        recordFile = recordPath(name);
        studyChild<QPushButton>(study, "saveRecordButton")->click();
        // The streamed message is built only when the check fails, that is only when errors is
        // non-empty, so front() is never taken on an empty list.
        ASSERT_TRUE(record.errors.empty()) << record.errors.front().toStdString();
    }
    // Checks no errors, so the tests that open bad files can inspect record.errors themselves.
    void openRecord(StudyWindow& study, const char* name)
    {
        recordFile = recordPath(name);
        studyChild<QPushButton>(study, "openRecordButton")->click();
    }
};

}  // namespace

TEST_F(StudyRecords, AViewSavedAndOpenedComesBackOnEitherTabAndNuvrekReportVerifiesIt)
{
    StudyWindow& study = openOn(generatedVerses(80));
    const StudyWidgets parts(study);
    // Every view is saved to the same view.json, each save replacing the last.
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        show(study, view);
        const bool words = view.tab == StudyWindow::Tab::words;
        const nuvrek::ui::StudyModel& model = words ? *parts.wordModel : *parts.verseModel;
        // The rows are taken as TSV before saving, so comparing them after the reopen shows the
        // record brought back the same rows.
        const std::string rows = modelAsTsv(model);
        const QString convention = parts.conventionLine->text();
        save(study, "view.json");
        // The command line asks the record's question again of the same file.
        const ProcessResult verified = report({"verify", "view.json"});
        // verify prints "same" and exits with 0 when the saved text and output still match.
        EXPECT_EQ(verified.out, "same\n") << verified.err;
        EXPECT_EQ(verified.status, 0);

        // Everything the record keeps is changed first, so each check below passes only if the
        // opened record restored it.
        showAnother(study);
        openRecord(study, "view.json");
        ASSERT_TRUE(record.errors.empty()) << record.errors.front().toStdString();
        EXPECT_EQ(parts.tabs->currentWidget(), words ? static_cast<QWidget*>(parts.wordView) : parts.verseView);
        EXPECT_EQ(parts.contains->bytes(), view.contains);
        EXPECT_EQ(parts.valueIs->bytes(), view.value);
        EXPECT_EQ(parts.multipleOf->bytes(), view.multipleOf);
        EXPECT_EQ(parts.plainWords->isChecked(), view.plain);
        EXPECT_EQ(parts.conventionLine->text(), convention);
        const QHeaderView& header = *(words ? parts.wordView : parts.verseView)->horizontalHeader();
        // For the third view this expects -1, the cleared indicator that show() set.
        EXPECT_EQ(header.sortIndicatorSection(), view.sortColumn);
        // Order is only set by show() when it sorts, so it is checked only then.
        if (view.sortColumn >= 0) {
            EXPECT_EQ(header.sortIndicatorOrder(), view.order);
        }
        EXPECT_EQ(modelAsTsv(model), rows);
        EXPECT_EQ(recordLine(study)->text(), QStringLiteral("Study record view.json: same text, same rows"));
        EXPECT_FALSE(recordLine(study)->isHidden());
        // Another filter is another view: the line no longer speaks of it.
        parts.valueIs->setBytes("12345");
        EXPECT_TRUE(recordLine(study)->isHidden());
    }
}

TEST_F(StudyRecords, TheRecordIsTheCommandThatPrintsTheRowsAndKeepsTheWindowsViewBeside)
{
    StudyWindow& study = openOn(generatedVerses(30));
    show(study, views[0]);
    save(study, "verses.json");
    const Json saved = Json::parse(readFileBytes("verses.json"));
    // The record names the report and the full command: the verse file and TSV format are spelled
    // out, while the selection stays out of the arguments and goes to standard input.
    EXPECT_EQ(saved["report"], "verse-table");
    EXPECT_EQ(saved["arguments"],
              Json::parse(R"(["verse-table", "--verses", "arabic.txt", "--format", "tsv", "--multiple-of", "7"])"));
    // The selection is kept with the encoding of its bytes.
    EXPECT_EQ(saved["selection"], Json::parse(R"({"encoding": "windows-1256", "text": "ل"})"));
    // What the command cannot carry lives under "window": the tab, the raw filter fields, plain
    // words, and the sort by column name (column 3 of the verse table is "letters").
    EXPECT_EQ(saved["window"], Json::parse(R"({"tab": "verses", "value": "", "multiple_of": "7",
        "plain_words": false, "sort_column": "letters", "sort_order": "descending"})"));
    // The output is the command's, in the table's own order whatever the sort.
    const ProcessResult command = runProcess(NUVREK_REPORT, {"verse-table", "--multiple-of", "7"}, arabic::lam,
                                             QDir::currentPath().toStdString());
    ASSERT_EQ(command.status, 0) << command.err;
    // The window showed the rows sorted by letters, descending, yet the output hash is that of the
    // command's own row order, so the record hashes the command's output and not the sorted view.
    EXPECT_EQ(saved["output"]["sha256"], nuvrek::codec::sha256Hex(command.out));
    // The verse file's hash is taken over the file's bytes, here the generated verses exactly.
    EXPECT_EQ(saved["verse_file"]["sha256"], nuvrek::codec::sha256Hex(generatedVerses(30)));
}

TEST_F(StudyRecords, OpenedOnAnotherTextTheRecordSaysWhatDiffers)
{
    StudyWindow& study = openOn(generatedVerses(40));
    show(study, views[1]);
    save(study, "words.json");

    // The pane edited: the same file, another text counted.
    form->Memo1->lines().append("1:99 " + arabic::seen + arabic::lam);
    openRecord(study, "words.json");
    ASSERT_TRUE(record.errors.empty());
    const QString counted = recordLine(study)->text();
    EXPECT_TRUE(counted.startsWith(QStringLiteral("Study record words.json: the counted text differs: sha256 ")))
        << counted.toStdString();
    // The added verse holds the word seen+lam, which the seen filter of views[1] keeps, so the
    // rows differ as well.
    EXPECT_TRUE(counted.contains(QStringLiteral("; the rows differ: "))) << counted.toStdString();

    // Another file with the same rows: the text differs, the rows are the same.
    folder.writeVerseFile(generatedVerses(40) + "1:98 " + arabic::beh + "\r\n");
    form->Font1->trigger();
    openRecord(study, "words.json");
    const QString file = recordLine(study)->text();
    EXPECT_TRUE(file.startsWith(QStringLiteral("Study record words.json: the verse file differs: sha256 ")))
        << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral(", same rows"))) << file.toStdString();
    // verify exits with 1 when anything differs.
    EXPECT_EQ(report({"verify", "words.json"}).status, 1);
}

TEST_F(StudyRecords, AFileThatIsNoWindowRecordIsAnErrorAndChangesNothing)
{
    StudyWindow& study = openOn(generatedVerses(20));
    const StudyWidgets parts(study);
    show(study, views[0]);
    save(study, "good.json");
    // Three records built from a good one: one without its window field, one of a later format and
    // one whose tab is not a table.
    Json noWindow = Json::parse(readFileBytes("good.json"));
    noWindow.erase("window");
    Json laterFormat = Json::parse(readFileBytes("good.json"));
    laterFormat["format"] = 2;
    Json otherTab = Json::parse(readFileBytes("good.json"));
    otherTab["window"]["tab"] = "spread";
    // A record that nuvrek-report itself writes for the letters report, valid JSON yet of another
    // report.
    const std::string letters = report({"record", "letters"}).out;
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"truncated.json", readFileBytes("good.json").substr(0, 40), "truncated.json: not a study record"},
        {"no-window.json", noWindow.dump(),
         "no-window.json: not a study record of the Study window: it has no window "
         "field"},
        {"later.json", laterFormat.dump(), "later.json: "},
        {"spread.json", otherTab.dump(),
         "spread.json: not a study record of the Study window: its tab is spread, "
         "not verses or words"},
        {"letters.json", letters,
         "letters.json: not a study record of the Study window: it is of letters, not of "
         "the verse or the word table"},
    };
    // A known state whose contains text and verse rows each failed open must leave exactly as they
    // are.
    showAnother(study);
    study.showTab(StudyWindow::Tab::verses);
    const std::string rows = modelAsTsv(*parts.verseModel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(c.name, std::ios::binary) << c.text;
        // Cleared so that the size check counts only this open's errors.
        record.errors.clear();
        openRecord(study, c.name);
        ASSERT_EQ(record.errors.size(), 1u);
        EXPECT_TRUE(record.errors.front().startsWith(QString::fromUtf8(c.error)))
            << record.errors.front().toStdString();
        EXPECT_EQ(parts.contains->bytes(), arabic::beh);
        EXPECT_EQ(modelAsTsv(*parts.verseModel), rows);
        EXPECT_TRUE(recordLine(study)->isHidden());
    }
}

TEST_F(StudyRecords, TheVerseFileLineCopiesBothFingerprintsAsVerseFilePrintsThem)
{
    // Two short verses are enough; the test compares text, not counts.
    StudyWindow& study =
        openOn(utf8(U"1:1 \u0628\u0633\u0645 \u0671\u0644\u0644\u0647\n1:2 \u0630\u0670\u0644\u0643\n"));
    const StudyWidgets parts(study);
    const ProcessResult verseFile = report({"verse-file"});
    ASSERT_EQ(verseFile.status, 0) << verseFile.err;
    // Copies through the window's action; the clipboard text is then compared with what the report
    // prints.
    studyChild<QAction>(study, "copyFingerprints")->trigger();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    const std::size_t file = verseFile.out.find("file sha256 ");
    ASSERT_NE(file, std::string::npos) << verseFile.out;
    // The two lines, as the report prints them, in its own line breaks.
    std::string printed = verseFile.out.substr(file);
    // 15 is the length of "counted sha256 " and 64 the hex digits of a SHA-256 digest, so the cut
    // ends just after the counted fingerprint and keeps both lines.
    printed = printed.substr(0, printed.find("counted sha256 ") + 15 + 64);
    // The copied text is expected without carriage returns, so any the report printed are removed
    // before comparing.
    std::erase(printed, '\r');
    EXPECT_EQ(copied, printed);
    EXPECT_TRUE(parts.verseFile->toolTip().contains(QString::fromStdString(copied)));
}

TEST_F(StudyRecords, AFileOfAHundredThousandCharactersLeftOutIsSummedUpInBoundedLines)
{
    // Each a code point of its own, as in a file holding every code point.
    std::u32string points = U"1:1 \u0628 ";
    // One hundred thousand distinct code points from U+10000 up, each four bytes in UTF-8.
    for (char32_t point = 0x10000; point < 0x10000 + 100'000; ++point)
        points += point;
    StudyWindow& study = openOn(utf8(points + U"\n"));
    const StudyWidgets parts(study);
    // 44 lines: one before the list, 40 listed characters, one saying how many more, and the two
    // fingerprint lines.
    EXPECT_EQ(parts.verseFile->toolTip().count(QLatin1Char('\n')) + 1, 1 + 40 + 1 + 2);
    EXPECT_TRUE(parts.verseFile->toolTip().contains(
        QStringLiteral("\n99,960 more characters, see nuvrek-report verse-file\nfile sha256 ")));
    EXPECT_TRUE(parts.verseFile->text().endsWith(QStringLiteral("(41 more lines on hover)")))
        << parts.verseFile->text().toStdString();
    // The report pane keeps a thousand, far past any real text's.
    EXPECT_EQ(form->Memo2->lines().count(), 1 + 1000 + 1);
    // Index 1001 is the line after the first line and the 1000 listed characters; 100,000 minus
    // 1000 gives 99,000.
    EXPECT_EQ(std::string(form->Memo2->lines().line(1001)), "99,000 more characters, see nuvrek-report verse-file");
}
