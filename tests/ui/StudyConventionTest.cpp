// Tests of the Study window's convention: its menu by mouse and keyboard, every tab counted under it, the tests it asks, a values file and the reading choices.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Arabic.h"
#include "FileBytes.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "Utf8Text.h"
#include "WindowTestSupport.h"
#include "core/study/VerseLetters.h"
#include "core/study/VerseTable.h"
#include "core/text/TextLines.h"
#include "ui/Field.h"
#include "ui/pane/Pane.h"
#include "ui/study/ConventionMenu.h"
#include "ui/study/ConventionsTab.h"
#include "ui/study/StudyModel.h"
#include "ui/study/StudyWindow.h"
#include "ui/study/TestListTable.h"

namespace {

using nuvrek::ui::StudyModel;
using nuvrek::ui::StudyWindow;
using nuvrek::ui::TestListTable;

// Chooses `setting` in `menu`, as a click on its item does.
void choose(QMenu& menu, const char* setting)
{
    // Looks only among the menu's own actions, by object name, so a setting of the same name in a
    // nested submenu is not found instead.
    auto* item = menu.findChild<QAction*>(QLatin1StringView(setting), Qt::FindDirectChildrenOnly);
    // FAIL() returns from this function only; the calling test goes on with the setting left
    // unchosen.
    if (!item)
        FAIL() << menu.objectName().toStdString() << " has no " << setting;
    // trigger() runs the action's handlers as a click would, without opening the menu.
    item->trigger();
}

// Finds a column by its header text, so the tests do not depend on column positions; returns -1
// when no header matches.
int columnNamed(const StudyModel& model, const char* name)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == QLatin1StringView(name))
            return column;
    return -1;
}

// The generated verses with every teh a teh marbuta: the default values
// them alike, and the rows hold from none to several.
std::string versesWithTehMarbuta(int lines)
{
    std::string verses = generatedVerses(lines);
    // The swap is byte for byte: each byte equal to teh's first becomes teh marbuta's first, which
    // relies on each letter being one byte in the verses' charset.
    std::replace(verses.begin(), verses.end(), arabic::teh[0], arabic::tehMarbuta[0]);
    return verses;
}

// The status line's sentences on chance, each ended as stderr ends a line.
std::string chanceLines(const QLabel& status)
{
    // The first line of the status is the row summary, not a sentence on chance, so it is dropped;
    // a last line starting "test " is the test count, which the stderr compared against does not
    // hold.
    QStringList lines = status.text().split(QLatin1Char('\n'));
    lines.removeFirst();
    if (!lines.empty() && lines.back().startsWith(QStringLiteral("test ")))
        lines.removeLast();
    std::string text;
    // Each line is ended with a newline, the last one too, as stderr ends its lines.
    for (const QString& line : lines)
        text += line.toStdString() + "\n";
    return text;
}

// stderr without its first two lines, which name the convention and the
// text counted.
std::string afterTheConventionLine(const std::string& err)
{
    // The first line must start with the convention and the second must name the file's sha256;
    // both are checked here but not compared.
    EXPECT_TRUE(err.starts_with("convention: ")) << err;
    // If stderr has no newline, find gives npos and adding one wraps to 0, so the search starts at
    // the beginning; the same wrap returns the whole text when there is no second newline.
    const std::size_t second = err.find('\n') + 1;
    EXPECT_NE(err.find(": file sha256 ", second), std::string::npos) << err;
    return err.substr(err.find('\n', second) + 1);
}

// Adds nothing to StudyWindowFixture; each test calls start() with its own verses and opens the
// window itself.
class StudyConvention : public StudyWindowFixture {};

}  // namespace

TEST_F(StudyConvention, TehMarbutaAsHehTakes395OffTheValueOfEachOneShownAndTheChanceFollows)
{
    start(versesWithTehMarbuta(240));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    // Matches the --shuffles 0 given to the command below, so both compute the sentences on chance
    // with the same count.
    study.setShuffles(0);
    // The kaf filter stays set throughout, so the rows shown are the same before and after the
    // choice, as the row count check asserts.
    parts.contains->setBytes(arabic::kaf);
    StudyModel& verses = *parts.verseModel;
    const int value = columnNamed(verses, "value");
    const int text = columnNamed(verses, "text");
    // Sums the value column over the rows shown, in 64 bits.
    const auto valueSum = [&] {
        std::int64_t sum = 0;
        for (int row = 0; row < verses.rowCount(); ++row)
            sum += verses.data(verses.index(row, value)).toLongLong();
        return sum;
    };
    const std::int64_t before = valueSum();
    std::int64_t tehMarbutas = 0;
    // Counts the letter in each row's decoded text: the letter whose value the choice below
    // changes.
    for (int row = 0; row < verses.rowCount(); ++row)
        tehMarbutas += verses.data(verses.index(row, text)).toString().count(QChar(0x0629));
    // More than ten, so the drop checked below shows that each teh marbuta counts.
    ASSERT_GT(tehMarbutas, 10);
    const int rows = verses.rowCount();
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: default"));

    choose(*parts.conventionMenu->tehMarbutaMenu, "heh");
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: teh-marbuta heh"));
    EXPECT_EQ(parts.conventionMenu->tehMarbutaMenu->title(), QStringLiteral("&teh marbuta: heh"));
    ASSERT_EQ(verses.rowCount(), rows);
    const std::int64_t after = valueSum();
    // Each teh marbuta is worth 395 less under heh; with 12 of them in the rows shown, the total
    // falls by 4,740.
    EXPECT_EQ(after, before - 395 * tehMarbutas);
    // The status quotes the total between commas, so a total left from before the choice fails
    // here.
    EXPECT_TRUE(parts.status->text().contains(QStringLiteral(", value %1,").arg(after)))
        << parts.status->text().toStdString();

    // The sentences on chance are the command line's under the same convention.
    const std::string here = QDir::currentPath().toStdString();
    // Both tabs are checked, each against its own command: verse-table and word-table.
    for (const StudyWindow::Tab tab : {StudyWindow::Tab::verses, StudyWindow::Tab::words}) {
        const bool onVerses = tab == StudyWindow::Tab::verses;
        SCOPED_TRACE(onVerses ? "verses" : "words");
        study.showTab(tab);
        // The same multiple of 7 is given to the window and to the command.
        parts.multipleOf->setBytes("7");
        const ProcessResult result = runProcess(
            NUVREK_REPORT,
            {onVerses ? "verse-table" : "word-table", "--teh-marbuta", "heh", "--multiple-of", "7", "--shuffles", "0"},
            arabic::kaf, here);
        ASSERT_EQ(result.status, 0) << result.err;
        // The command's stderr after its convention and fingerprint lines must equal the status
        // lines on chance exactly.
        EXPECT_EQ(chanceLines(*parts.status), afterTheConventionLine(result.err));
    }
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConvention, EveryChoiceCountsTheTablesAndTheLettersAsTheCommandLineDoes)
{
    // The text is kept to build a verse table outside the window at the end.
    const std::string text = generatedVerses(200);
    start(text);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    const nuvrek::ui::ConventionMenu& menu = *parts.conventionMenu;
    struct Setting {
        QMenu* menu;
        const char* setting;
    };
    struct Case {
        const char* name;
        std::vector<Setting> settings;
        std::vector<std::string> options;
    };
    // Each case sets its choices on top of all defaults and lists the command options that ask for
    // the same; the last sets one choice in each of five menus at once.
    const Case cases[] = {
        {"maghribi", {{menu.valuesMenu, "maghribi"}}, {"--values", "maghribi"}},
        {"ordinal", {{menu.valuesMenu, "ordinal"}}, {"--values", "ordinal"}},
        {"hamza seat", {{menu.hamzaMenu, "seat"}}, {"--hamza", "seat"}},
        {"alef maksura yeh", {{menu.alefMaksuraMenu, "yeh"}}, {"--alef-maksura", "yeh"}},
        {"shadda double", {{menu.shaddaMenu, "double"}}, {"--shadda", "double"}},
        {"every choice",
         {{menu.valuesMenu, "maghribi"},
          {menu.hamzaMenu, "seat"},
          {menu.tehMarbutaMenu, "heh"},
          {menu.alefMaksuraMenu, "yeh"},
          {menu.shaddaMenu, "double"}},
         {"--values", "maghribi", "--hamza", "seat", "--teh-marbuta", "heh", "--alef-maksura", "yeh", "--shadda",
          "double"}},
    };
    const std::string here = QDir::currentPath().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // allDefaults resets every choice, so a case never inherits the one before it.
        parts.conventionMenu->allDefaults->trigger();
        EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: default"));
        for (const Setting& setting : c.settings)
            choose(*setting.menu, setting.setting);
        for (const char* table : {"verse-table", "word-table"}) {
            std::vector<std::string> arguments{table};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            // The command gets empty input; the table name comes first, then the case's options.
            const ProcessResult result = runProcess(NUVREK_REPORT, arguments, "", here);
            ASSERT_EQ(result.status, 0) << result.err;
            // The first stderr line is "convention: " and a name; 12 is that prefix's length, so
            // the substring runs from the name to the end of the line and must equal what follows
            // "Convention: " in the window.
            EXPECT_EQ(parts.conventionLine->text(),
                      QStringLiteral("Convention: ")
                          + QString::fromStdString(result.err.substr(12, result.err.find('\n') - 12)));
            // The verse-table command is compared with the verse model and the word-table command
            // with the word model.
            EXPECT_EQ(modelAsTsv(table == std::string("verse-table") ? *parts.verseModel : *parts.wordModel),
                      result.out);
        }
    }

    // The letters chart counts the letters as the last convention does.
    study.showTab(StudyWindow::Tab::letters);
    const nuvrek::TextLines lines(text);
    // Built outside the window under the convention still set, the last case's every choice.
    const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines, nullptr, study.convention());
    // One index for each row, so the counts cover all rows of the table.
    std::vector<std::int32_t> every(table.rows.size());
    for (std::size_t i = 0; i < every.size(); ++i)
        every[i] = static_cast<std::int32_t>(i);
    EXPECT_EQ(parts.letterTab->counts(), nuvrek::letterCountsOf(table, every, study.convention()));
    // The counts under the default differ, so the chart followed the convention rather than
    // counting by default.
    EXPECT_NE(parts.letterTab->counts(), nuvrek::letterCountsOf(table, every));
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConvention, ATestKeepsTheConventionItWasAskedUnder)
{
    start(versesWithTehMarbuta(240));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.setShuffles(0);
    // Finishing the edit of a multiple of 3 asks the first test, giving one row in the test list.
    parts.multipleOf->setBytes("3");
    emit parts.multipleOf->editingFinished();
    StudyModel& tests = *parts.testsModel;
    ASSERT_EQ(tests.rowCount(), 1);
    // Under the default alone, the list has the columns it always had.
    EXPECT_EQ(tests.columnCount(), TestListTable::columnCount);
    const auto cell = [&](int row, int column) { return tests.data(tests.index(row, column)).toString(); };
    // The first test's results, kept to show later that neither a new choice nor a return to the
    // default changes them.
    const QString multiples = cell(0, TestListTable::multiples);
    const QString p = cell(0, TestListTable::pLetters);

    // A choice asks the question again under it: one more test.
    choose(*parts.conventionMenu->tehMarbutaMenu, "heh");
    ASSERT_EQ(tests.rowCount(), 2);
    // The convention column comes with the first test asked under another convention: one column
    // more than the base count.
    ASSERT_EQ(tests.columnCount(), TestListTable::columnCount + 1);
    EXPECT_EQ(tests.headerData(TestListTable::convention, Qt::Horizontal).toString(), QStringLiteral("convention"));
    // The default is written as an empty cell, not a name.
    EXPECT_EQ(cell(0, TestListTable::convention), QString());
    EXPECT_EQ(cell(1, TestListTable::convention), QStringLiteral("teh-marbuta heh"));
    EXPECT_EQ(cell(0, TestListTable::multiples), multiples);
    EXPECT_EQ(cell(0, TestListTable::pLetters), p);
    // Joined, the multiples and p of the second test differ from the first's, so the question was
    // asked again under heh and not copied.
    EXPECT_NE(cell(1, TestListTable::multiples) + cell(1, TestListTable::pLetters), multiples + p);
    EXPECT_TRUE(parts.status->text().contains(QStringLiteral("\ntest 2 since the window opened")));

    // Back to the default, the first question is asked again as it was.
    parts.conventionMenu->allDefaults->trigger();
    // Returning to the default is a change too, so it asks again: a third row with the first row's
    // results.
    ASSERT_EQ(tests.rowCount(), 3);
    EXPECT_EQ(cell(2, TestListTable::convention), QString());
    EXPECT_EQ(cell(2, TestListTable::multiples), multiples);
    EXPECT_EQ(cell(2, TestListTable::pLetters), p);
    // The same choice again asks nothing new.
    choose(*parts.conventionMenu->tehMarbutaMenu, "teh");
    EXPECT_EQ(tests.rowCount(), 3);
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConvention, BackAtTheDefaultTheExportsAreTheBytesTheyWereAndUnderAnotherTheyAreNot)
{
    start(versesWithTehMarbuta(120));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::lam);
    struct Export {
        StudyWindow::Tab tab;
        nuvrek::tables::TableFormat format;
    };
    // Three exports over both tabs and three formats.
    const Export exports[] = {
        {StudyWindow::Tab::verses, nuvrek::tables::TableFormat::csv},
        {StudyWindow::Tab::verses, nuvrek::tables::TableFormat::tsv},
        {StudyWindow::Tab::words, nuvrek::tables::TableFormat::json},
    };
    // Shows each tab, exports it through the button to the same file and reads the bytes back
    // before the next export overwrites them.
    const auto exported = [&] {
        std::vector<std::string> bytes;
        for (const Export& e : exports) {
            study.showTab(e.tab);
            exportTo = nuvrek::ui::ExportTarget{QDir::current().filePath(QStringLiteral("shown")), e.format};
            parts.exportButton->click();
            bytes.push_back(readFileBytes(exportTo->path.toStdString()));
        }
        return bytes;
    };
    const std::vector<std::string> today = exported();
    // After these three choices, each of the three exports must differ from the default's.
    choose(*parts.conventionMenu->valuesMenu, "maghribi");
    choose(*parts.conventionMenu->tehMarbutaMenu, "heh");
    choose(*parts.conventionMenu->shaddaMenu, "double");
    const std::vector<std::string> changed = exported();
    for (std::size_t i = 0; i < today.size(); ++i)
        EXPECT_NE(changed[i], today[i]) << i;
    parts.conventionMenu->allDefaults->trigger();
    // After allDefaults the exports must be the first bytes again, with nothing left from the
    // other convention.
    EXPECT_EQ(exported(), today);
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConvention, AValuesFileIsReadOnceAndAFaultyOneNamesItsLineAndChangesNothing)
{
    start(generatedVerses(60));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    nuvrek::ui::ConventionMenu& menu = *parts.conventionMenu;
    // Maghribi first, so there is a choice other than the default for a failed file to leave in
    // place.
    choose(*menu.valuesMenu, "maghribi");
    const std::string maghribi = modelAsTsv(*parts.verseModel);
    // ASSERT_TRUE inside the lambda returns from the lambda only, leaving the file unwritten if it
    // cannot be opened.
    const auto write = [](const char* name, const std::string& bytes) {
        QFile file{QString::fromLatin1(name)};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    const std::string beh = utf8(U"\u0628");
    write("faulty.csv", "letter,value\n" + beh + ",2\n" + utf8(U"\u062C") + ",x\n");
    // No header and a CRLF ending, both of which the read below accepts.
    write("beh.csv", beh + ",1000\r\n");

    // A cancelled dialog, then a faulty file: the convention stays as it was.
    choose(*menu.valuesMenu, "fromFile");
    // valuesFile was unset for the choice above, which stands for a cancelled dialog; now it names
    // the faulty file, and both choices count in valuesFileAsked.
    valuesFile = QDir::current().filePath(QStringLiteral("faulty.csv"));
    choose(*menu.valuesMenu, "fromFile");
    EXPECT_EQ(valuesFileAsked, 2);
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_TRUE(record.errors[0].contains(QStringLiteral("faulty.csv, line 3: the value is not a whole number")))
        << record.errors[0].toStdString();
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: values maghribi"));
    EXPECT_TRUE(menu.valuesMenu->findChild<QAction*>(QStringLiteral("maghribi"))->isChecked());
    // The item offering a file by name stays hidden, as no file has yet been read.
    EXPECT_FALSE(menu.valuesMenu->findChild<QAction*>(QStringLiteral("valuesFile"))->isVisible());
    EXPECT_EQ(modelAsTsv(*parts.verseModel), maghribi);

    // A file's values: beh is worth 1000 and every letter it does not name 0.
    valuesFile = QDir::current().filePath(QStringLiteral("beh.csv"));
    choose(*menu.valuesMenu, "fromFile");
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: values beh.csv"));
    EXPECT_EQ(parts.conventionLine->toolTip(), QStringLiteral("values read from ") + *valuesFile);
    StudyModel& verses = *parts.verseModel;
    const int value = columnNamed(verses, "value");
    const int text = columnNamed(verses, "text");
    // Letters the file does not name count 0, so a row's value is 1000 for each beh: a row with
    // three behs is worth 3,000.
    for (int row = 0; row < verses.rowCount(); ++row)
        EXPECT_EQ(verses.data(verses.index(row, value)).toLongLong(),
                  1000 * verses.data(verses.index(row, text)).toString().count(QChar(0x0628)))
            << row;
    const std::string fromFile = modelAsTsv(verses);

    // Offered again by its name, without the dialog.
    choose(*menu.valuesMenu, "default");
    QAction* again = menu.valuesMenu->findChild<QAction*>(QStringLiteral("valuesFile"));
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->text(), QStringLiteral("beh.csv"));
    again->trigger();
    // Still three asks, the count once beh.csv was chosen, so the named item read the file without
    // the dialog.
    EXPECT_EQ(valuesFileAsked, 3);
    EXPECT_EQ(modelAsTsv(verses), fromFile);
    EXPECT_EQ(menu.valuesMenu->title(), QStringLiteral("&values: beh.csv"));
    // The faulty file's error is still the only one.
    EXPECT_EQ(record.errors.size(), 1u);
}

TEST_F(StudyConvention, TheMenuIsReachedAndUsedFromTheKeyboard)
{
    start(generatedVerses(20));
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    // Keyboard focus and popups need the window active.
    activate(study);
    nuvrek::ui::ConventionMenu& menu = *parts.conventionMenu;
    // After the filter bar, Tab comes to the button; Space opens the menu,
    // and a submenu's letter and a setting's choose it.
    parts.plainWords->setFocus();
    // Tab from the last filter field lands on the convention button.
    QTest::keyClick(parts.plainWords, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), parts.conventionButton);
    QTest::keyClick(parts.conventionButton, Qt::Key_Space);
    // Popups open through the event loop, so each step waits until the expected menu is the active
    // popup.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
    // T opens the teh marbuta submenu, whose title has & before its t, and H then chooses heh;
    // choosing closes every popup.
    QTest::keyClick(&menu, Qt::Key_T);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu.tehMarbutaMenu; }));
    QTest::keyClick(menu.tehMarbutaMenu, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: teh-marbuta heh"));
    // The button's accessible description repeats the convention line, so a screen reader hears
    // the current choice.
    EXPECT_EQ(parts.conventionButton->accessibleDescription(), parts.conventionLine->text());

    // Alt+C opens it from anywhere in the window; Escape closes it as it was.
    QTest::keyClick(parts.contains, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
    // Escape closes without choosing, so the convention line keeps heh.
    QTest::keyClick(&menu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: teh-marbuta heh"));

    // Each control has a name a screen reader says.
    EXPECT_EQ(parts.conventionButton->accessibleName(), QStringLiteral("Convention"));
    // The root menu and its seven submenus each need a name.
    for (const QMenu* choice : {static_cast<QMenu*>(&menu), menu.valuesMenu, menu.hamzaMenu, menu.tehMarbutaMenu,
                                menu.alefMaksuraMenu, menu.shaddaMenu, menu.superscriptAlefMenu, menu.lookAlikesMenu})
        EXPECT_FALSE(choice->accessibleName().isEmpty()) << choice->objectName().toStdString();
    EXPECT_EQ(menu.tehMarbutaMenu->accessibleName(), QStringLiteral("teh marbuta"));
    // A Windows-1256 file has nothing for the reading choices to do, and they say so.
    for (const QMenu* reading : {menu.superscriptAlefMenu, menu.lookAlikesMenu}) {
        EXPECT_FALSE(reading->menuAction()->isEnabled());
        EXPECT_TRUE(reading->menuAction()->toolTip().contains(QStringLiteral("UTF-8")));
    }
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConvention, AReadingChoiceReadsTheVerseFileAgainAndLeavesTheVersePaneAsItWas)
{
    // A UTF-8 file, as utf8() encodes these code points; the reading choices are enabled for it,
    // unlike the Windows-1256 files above.
    const std::string file = utf8(
        U"1:1 \u0628\u0633\u0645 \u0671\u0644\u0644\u0647\n1:2 \u0630\u0670\u0644\u0643 "
        U"\u06A9\u062A\u0627\u0628\n1:3 \u0641\u064A\u06CC\n");
    start(file);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    nuvrek::ui::ConventionMenu& menu = *parts.conventionMenu;
    const QString defaultLine = parts.verseFile->text();
    std::vector<int> defaultCounted;
    // Column 4's values under the default reading, to compare rows after the choices.
    for (int row = 0; row < parts.verseModel->rowCount(); ++row)
        defaultCounted.push_back(parts.verseModel->data(parts.verseModel->index(row, 4)).toInt());
    // The pane's text is kept to show the reading choices do not change it.
    const std::string pane = form->Memo1->lines().text();
    for (const QMenu* reading : {menu.superscriptAlefMenu, menu.lookAlikesMenu})
        EXPECT_TRUE(reading->menuAction()->isEnabled());

    choose(*menu.superscriptAlefMenu, "alef");
    choose(*menu.lookAlikesMenu, "arabic");
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: superscript-alef alef, look-alikes arabic"));
    // The verse file line names the choices made, the line count and that the file was read again.
    EXPECT_TRUE(parts.verseFile->text().startsWith(
        QStringLiteral("Verse file: arabic.txt read as UTF-8: 3 lines, read again with superscript-alef alef, "
                       "look-alikes arabic")))
        << parts.verseFile->text().toStdString();
    EXPECT_TRUE(
        parts.verseFile->toolTip().endsWith(QStringLiteral("the verse pane keeps the file as it first read "
                                                           "it, with its edits.")));
    // The command line reads the file under the same rules; the superscript
    // alef is a letter now, and the keheh and the Farsi yeh are kaf and yeh.
    const std::string here = QDir::currentPath().toStdString();
    for (const char* table : {"verse-table", "word-table"}) {
        const ProcessResult result =
            runProcess(NUVREK_REPORT, {table, "--superscript-alef", "alef", "--look-alikes", "arabic"}, "", here);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(modelAsTsv(table == std::string("verse-table") ? *parts.verseModel : *parts.wordModel), result.out);
    }
    ASSERT_EQ(parts.verseModel->rowCount(), 3);
    EXPECT_EQ(parts.verseModel->data(parts.verseModel->index(1, 4)).toInt(), defaultCounted[1] + 2);
    EXPECT_EQ(parts.verseModel->data(parts.verseModel->index(2, 4)).toInt(), defaultCounted[2] + 1);
    // The pane still holds the text as first read, though the tables now count the file read
    // again.
    EXPECT_EQ(form->Memo1->lines().text(), pane);
    // A line keeps its number: the verse it brings forward is the pane's.
    emit parts.verseView->doubleClicked(parts.verseModel->index(1, 0));
    EXPECT_EQ(std::string(form->Memo1->lines().selectedText()), std::string(form->Memo1->lines().line(1)));

    // Back to the default reading, the line is the file's as it was first read.
    choose(*menu.superscriptAlefMenu, "drop");
    choose(*menu.lookAlikesMenu, "keep");
    // With both choices back at their defaults, the verse file line is again the first one, with
    // no mention of a second reading.
    EXPECT_EQ(parts.verseFile->text(), defaultLine);

    // A file read as Windows-1256 again leaves no reading choice to make.
    choose(*menu.superscriptAlefMenu, "alef");
    // Writing a new file and triggering Font1 makes the window read it again; read as
    // Windows-1256, it drops the reading choice set above and the convention returns to the
    // default.
    folder.writeVerseFile("1:1 " + arabic::bism + "\r\n");
    form->Font1->trigger();
    EXPECT_FALSE(menu.superscriptAlefMenu->menuAction()->isEnabled());
    EXPECT_EQ(parts.conventionLine->text(), QStringLiteral("Convention: default"));
    EXPECT_TRUE(
        parts.verseFile->text().startsWith(QStringLiteral("Verse file: arabic.txt read as Windows-1256: 1 line")));
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConvention, TheConventionsTabSweepsTheShownTableAsTheCommandLineDoes)
{
    const std::string file = utf8(
        U"1:1 \u0628\u0633\u0645 \u0671\u0644\u0644\u0647 \u0631\u062D\u0645\u0629\n1:2 \u0630\u0670\u0644\u0643 "
        U"\u06A9\u062A\u0627\u0628 \u0645\u0648\u0633\u0649\n1:3 \u0641\u064A\u06CC \u0623\u0645\u0651\n");
    start(file);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    study.setShuffles(0);
    // Found among the window's children by its object name.
    auto& tab = *study.findChild<nuvrek::ui::ConventionsTab*>(QStringLiteral("conventionsTab"));
    parts.multipleOf->setBytes("7");
    const std::string here = QDir::currentPath().toStdString();
    for (const StudyWindow::Tab shown : {StudyWindow::Tab::verses, StudyWindow::Tab::words}) {
        const bool onVerses = shown == StudyWindow::Tab::verses;
        SCOPED_TRACE(onVerses ? "verses" : "words");
        // The table tab is shown first, so the conventions tab sweeps that table.
        study.showTab(shown);
        study.showTab(StudyWindow::Tab::conventions);
        // A UTF-8 file: its two reading choices are swept with the five others.
        EXPECT_EQ(tab.sweepModel->rowCount(), 3 * 64);
        const ProcessResult result = runProcess(
            NUVREK_REPORT, {"sweep", "--table", onVerses ? "verse" : "word", "--multiple-of", "7"}, "", here);
        ASSERT_EQ(result.status, 0) << result.err;
        // After the notice of the UTF-8 reading and the fingerprints.
        std::string ranges = result.err;
        // Two passes, each dropping the text up to and including the next newline.
        for (int line = 0; line < 2; ++line)
            ranges = ranges.substr(ranges.find('\n') + 1);
        std::string shownRanges;
        // Each range line is ended with a newline, as stderr ends its lines, so the whole block
        // compares at once.
        for (const QString& line : tab.rangeLines())
            shownRanges += line.toStdString() + "\n";
        EXPECT_EQ(shownRanges, ranges);
        // The sweep table must equal the command's stdout as TSV.
        EXPECT_EQ(modelAsTsv(*tab.sweepModel), result.out);
    }
}
