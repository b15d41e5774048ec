// Tests of the Study window's Letters and Spread tabs: their bars, a chosen bar, and the pictures saved.
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Arabic.h"
#include "FileBytes.h"
#include "StudyWindowSupport.h"
#include "WindowTestSupport.h"
#include "core/letters/LetterStats.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/Unit1.h"
#include "ui/study/LetterChartTab.h"
#include "ui/study/SpreadTab.h"
#include "ui/study/StudyModel.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::LetterCounts;
using nuvrek::ui::StudyModel;
using nuvrek::ui::StudyWindow;
using nuvrek::ui::TForm1;

// Finds a column by its horizontal header text. When no header matches, it records a non-fatal
// failure and returns column 0, so the calling test goes on and reports what it then reads instead
// of stopping.
int columnNamed(const StudyModel& model, const QString& name)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == name)
            return column;
    ADD_FAILURE() << "no column " << name.toStdString();
    return 0;
}

// Reads a column's display text row by row in the model's current order. Rows the Study window has
// filtered out are therefore absent.
std::vector<QString> columnTexts(const StudyModel& model, const QString& name)
{
    const int column = columnNamed(model, name);
    std::vector<QString> texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.data(model.index(row, column)).toString());
    return texts;
}

// The Letters report's counts over the texts the verse table shows.
LetterCounts countsOfShownTexts(const StudyModel& verses)
{
    // Each shown text is turned back into code-page bytes and ended with CRLF. The counts are then
    // taken over one buffer laid out as lines of a file.
    std::string joined;
    for (const QString& text : columnTexts(verses, QStringLiteral("text")))
        joined += nuvrek::ui::encodeText(text, nuvrek::ui::Charset::arabic) + "\r\n";
    LetterCounts counts;
    nuvrek::Harfler(joined, counts);
    return counts;
}

// The chart is expected to hold exactly one series. This returns its first bar set, or nullptr
// when that series is not a QBarSeries or has no sets. An empty Spread chart, before anything is
// selected, is such a case.
QBarSet* onlyBarSet(QChartView& view)
{
    const auto series = view.chart()->series();
    EXPECT_EQ(series.size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(series.value(0));
    if (!bars || bars->barSets().empty())
        return nullptr;
    return bars->barSets().front();
}

// Reads each drawn bar's value, truncated to a whole number, and checks the list against the tab's
// own heights(). A caller thus tests the drawn chart and the tab's figures together. With no bar
// set the result is empty.
std::vector<std::int64_t> drawnHeights(nuvrek::ui::SpreadTab& spread)
{
    std::vector<std::int64_t> heights;
    if (QBarSet* bars = onlyBarSet(*spread.chartView))
        for (int bar = 0; bar < bars->count(); ++bar)
            heights.push_back(static_cast<std::int64_t>(bars->at(bar)));
    EXPECT_EQ(heights, spread.heights());
    return heights;
}

std::int64_t sumOf(const std::vector<std::int64_t>& numbers)
{
    std::int64_t sum = 0;
    for (const std::int64_t number : numbers)
        sum += number;
    return sum;
}

// The fixture builds the main form on recording seams and replaces the two file choosers. The
// table chooser counts its calls and cancels. The picture chooser hands back whatever pictureTo
// holds at the moment it is called.
class StudyChartsTest : public ::testing::Test {
protected:
    // The verse file is written first, then the form is built on the adjusted seams. Any error
    // recorded while the form is built fails the test.
    TForm1& start(const std::string& verses)
    {
        folder.writeVerseFile(verses);
        nuvrek::ui::Seams seams = record.seams();
        // An empty optional stands for a cancelled dialog, so a table export writes nothing.
        // tableChoices lets a test show that chart exports never asked for a table file.
        seams.chooseExportFile = [this](QWidget*) {
            ++tableChoices;
            return std::optional<nuvrek::ui::ExportTarget>();
        };
        // Captures this rather than a copy, so a test can aim each export at a new file or format
        // just by assigning pictureTo.
        seams.choosePictureFile = [this](QWidget*) { return pictureTo; };
        form = std::make_unique<TForm1>(seams);
        EXPECT_TRUE(record.errors.empty());
        return *form;
    }
    // Triggers a menu action and returns the form's Study window. A second action returns the same
    // window, which the first test checks.
    StudyWindow& open(QAction* item)
    {
        item->trigger();
        EXPECT_NE(form->studyWindow(), nullptr);
        return *form->studyWindow();
    }
    // A click of the mouse halfway up spread bar `bar`.
    static void clickBar(StudyWindow& study, int bar)
    {
        // The data point (bar, half its height) is mapped through the chart to scene and then to
        // view coordinates. For bar 1 with a height of 40, the click lands at the view position of
        // (1, 20).
        const StudyWidgets parts(study);
        QChartView& view = *parts.spreadTab->chartView;
        QBarSet* bars = onlyBarSet(view);
        ASSERT_NE(bars, nullptr);
        // A bar of zero height has no body to click, so the bar must be taller than zero.
        ASSERT_GT(bars->at(bar), 0);
        const QPointF inScene = view.chart()->mapToScene(
            view.chart()->mapToPosition(QPointF(bar, bars->at(bar) / 2), parts.spreadTab->series));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(inScene));
        // Lets the click's handlers run before the caller inspects the verse table.
        uitest::processEvents();
    }

    // The folder the verse file and exported files are written in.
    uitest::WorkingFolder folder;
    // Collects the errors the form reports. Tests expect it to stay empty unless they provoke one.
    uitest::RecordingSeams record;
    std::optional<nuvrek::ui::PictureTarget> pictureTo;
    int tableChoices = 0;
    // The form is owned by the fixture and destroyed with it, together with its Study window.
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(StudyChartsTest, TheMenuItemsOpenTheChartTabs)
{
    start(generatedVerses(30, References::everyLine, 15));
    // The Letters item opens the window on the Letters tab, at index 2. The Spread item then
    // reuses that window and moves it to index 3.
    StudyWindow& study = open(form->LetterChart1);
    const StudyWidgets parts(study);
    EXPECT_EQ(parts.tabs->currentWidget(), parts.letterTab);
    EXPECT_EQ(parts.tabs->tabText(2), QStringLiteral("Letters"));
    EXPECT_EQ(&open(form->Spread1), &study);
    EXPECT_EQ(parts.tabs->currentWidget(), parts.spreadTab);
    EXPECT_EQ(parts.tabs->tabText(3), QStringLiteral("Spread"));
}

TEST_F(StudyChartsTest, TheLetterFiguresAreTheLetterReportsOverTheVersesShown)
{
    start(generatedVerses(200, References::everyLine, 15));
    StudyWindow& study = open(form->LetterChart1);
    const StudyWidgets parts(study);
    struct Case {
        const char* name;
        std::string contains;
        std::string multipleOf;
        // Typed while another tab is shown: the chart is drawn when its tab comes back.
        bool typedElsewhere;
    };
    // Every case sets both filter fields, so no case inherits the previous one's filters, only the
    // window's state. "zz" matches no verse, which leaves every count at zero.
    const Case cases[] = {
        {"every verse", "", "", false},
        {"a selection", arabic::lam + arabic::lam, "", false},
        {"a selection and multiples", arabic::beh, "3", false},
        {"typed on the verse tab", arabic::reh, "", true},
        {"nothing kept", "zz", "", false},
        {"cleared on the verse tab", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // When a case is typed elsewhere, the filters change while the Verses tab is current.
        // Showing Letters afterwards must bring the chart up to date.
        study.showTab(c.typedElsewhere ? StudyWindow::Tab::verses : StudyWindow::Tab::letters);
        parts.contains->setBytes(c.contains);
        parts.multipleOf->setBytes(c.multipleOf);
        study.showTab(StudyWindow::Tab::letters);

        // The expected counts are worked out from whatever the verse table now shows, so the test
        // does not depend on which generated verses match.
        const LetterCounts expected = countsOfShownTexts(*parts.verseModel);
        EXPECT_EQ(parts.letterTab->counts(), expected);
        QBarSet* bars = onlyBarSet(*parts.letterTab->chartView);
        ASSERT_NE(bars, nullptr);
        // There is one bar per counted letter. Row k of the table names letter k and repeats bar
        // k's count.
        ASSERT_EQ(bars->count(), nuvrek::countedLetterCount);
        for (int k = 0; k < nuvrek::countedLetterCount; ++k) {
            SCOPED_TRACE(k);
            const auto count = expected[static_cast<std::size_t>(k)];
            EXPECT_EQ(bars->at(k), count);
            EXPECT_EQ(parts.letterTab->table->item(k, 0)->text(),
                      nuvrek::ui::decodeBytes(nuvrek::letterTableEntry(k), nuvrek::ui::Charset::arabic));
            EXPECT_EQ(parts.letterTab->table->item(k, 1)->text(), QString::number(count));
        }
    }
}

TEST_F(StudyChartsTest, SpreadBarsPerChapterHoldTheTokensOfTheirVerses)
{
    // 100 lines at fifteen a chapter: seven chapters, the last of ten lines.
    start(generatedVerses(100, References::everyLine, 15));
    StudyWindow& study = open(form->Spread1);
    const StudyWidgets parts(study);
    // No selection, no bars: there is nothing to spread.
    EXPECT_EQ(onlyBarSet(*parts.spreadTab->chartView), nullptr);
    // Before any selection, the chart title points the user to the contains field.
    EXPECT_TRUE(parts.spreadTab->chartView->chart()->title().contains(QStringLiteral("contains")));

    // Each selection replaces the previous one in the contains field.
    for (const std::string& selection : {arabic::beh, arabic::reh + arabic::beh, arabic::tatweel}) {
        SCOPED_TRACE(selection);
        parts.contains->setBytes(selection);
        // The expected bars are seven, one for each chapter of the 100 lines.
        std::vector<std::int64_t> expected(7, 0);
        const std::vector<QString> references = columnTexts(*parts.verseModel, QStringLiteral("reference"));
        const std::vector<QString> tokens = columnTexts(*parts.verseModel, QStringLiteral("tokens"));
        for (std::size_t row = 0; row < references.size(); ++row)
            expected[references[row].section(QLatin1Char(':'), 0, 0).toUInt() - 1] += tokens[row].toLongLong();
        const std::vector<std::int64_t> heights = drawnHeights(*parts.spreadTab);
        EXPECT_EQ(heights, expected);
        // A positive total shows that the selection matched at least one verse, so the comparison
        // is not between empty charts.
        EXPECT_GT(sumOf(heights), 0);
        // The status line reports the same token total the bars add up to.
        EXPECT_TRUE(parts.status->text().contains(QStringLiteral("tokens %1").arg(sumOf(heights))));
    }
}

TEST_F(StudyChartsTest, SpreadBarsPerFiftiethOfTheLinesWithoutReferences)
{
    // With no references there are no chapters, so the 130 lines are split into 50 bars by line
    // number.
    constexpr int lines = 130;
    start(generatedVerses(lines, References::none));
    StudyWindow& study = open(form->Spread1);
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::beh);
    std::vector<std::int64_t> expected(50, 0);
    const std::vector<QString> lineNumbers = columnTexts(*parts.verseModel, QStringLiteral("line"));
    const std::vector<QString> tokens = columnTexts(*parts.verseModel, QStringLiteral("tokens"));
    for (std::size_t row = 0; row < lineNumbers.size(); ++row)
        expected[static_cast<std::size_t>((lineNumbers[row].toInt() - 1) * 50 / lines)] += tokens[row].toLongLong();
    const std::vector<std::int64_t> heights = drawnHeights(*parts.spreadTab);
    EXPECT_EQ(heights, expected);
    EXPECT_TRUE(parts.status->text().contains(QStringLiteral("tokens %1").arg(sumOf(heights))));

    // Bar 1 of 130 lines is lines 4 to 6; a click shows only those.
    clickBar(study, 1);
    // After the click, every row still shown lies inside the chosen bar's lines.
    for (const QString& line : columnTexts(*parts.verseModel, QStringLiteral("line"))) {
        EXPECT_GE(line.toInt(), 4);
        EXPECT_LE(line.toInt(), 6);
    }
    EXPECT_EQ(parts.chosenBarLabel->text(), QStringLiteral("only lines 4-6"));
}

TEST_F(StudyChartsTest, ClickingASpreadBarShowsOnlyItsChapterUntilClickedAgainOrAllLines)
{
    start(generatedVerses(100, References::everyLine, 15));
    StudyWindow& study = open(form->Spread1);
    const StudyWidgets parts(study);
    // Heights are recorded under two selections so that later checks can show a chosen chapter
    // leaves the spread of each unchanged.
    const std::string behSeen = arabic::beh + arabic::seen;
    parts.contains->setBytes(behSeen);
    const std::vector<std::int64_t> behSeenHeights = drawnHeights(*parts.spreadTab);
    parts.contains->setBytes(arabic::beh);
    // The row count under the beh selection with no bar chosen. Clearing a bar must return to it.
    const int allRows = parts.verseModel->rowCount();
    const std::vector<std::int64_t> behHeights = drawnHeights(*parts.spreadTab);
    // Before any bar is chosen, neither the label nor the All lines button is shown.
    EXPECT_TRUE(parts.chosenBarLabel->isHidden());
    EXPECT_TRUE(parts.allLinesButton->isHidden());

    // Checks that every shown row is in the given chapter, that the label and button are visible,
    // and that the spread still has all its bars. It then visits Letters and comes back to Spread,
    // so the next click lands on the right chart.
    const auto showsOnlyChapter = [&](const QString& chapter, const std::vector<std::int64_t>& heights) {
        const std::vector<QString> references = columnTexts(*parts.verseModel, QStringLiteral("reference"));
        ASSERT_FALSE(references.empty());
        for (const QString& reference : references)
            EXPECT_EQ(reference.section(QLatin1Char(':'), 0, 0), chapter);
        EXPECT_EQ(parts.chosenBarLabel->text(), QStringLiteral("only chapter ") + chapter);
        EXPECT_FALSE(parts.chosenBarLabel->isHidden());
        EXPECT_FALSE(parts.allLinesButton->isHidden());
        // The spread still shows every chapter, to choose another from.
        EXPECT_EQ(drawnHeights(*parts.spreadTab), heights);
        // The letters follow the verses shown.
        study.showTab(StudyWindow::Tab::letters);
        EXPECT_EQ(parts.letterTab->counts(), countsOfShownTexts(*parts.verseModel));
        study.showTab(StudyWindow::Tab::spread);
    };

    // Bars count chapters from 1, so bar 2 is chapter 3.
    clickBar(study, 2);
    showsOnlyChapter(QStringLiteral("3"), behHeights);
    // Typing keeps the chapter chosen.
    parts.contains->setBytes(behSeen);
    showsOnlyChapter(QStringLiteral("3"), behSeenHeights);
    // Restores beh so that behHeights and allRows hold again.
    parts.contains->setBytes(arabic::beh);

    // Clicking the chosen bar a second time clears the choice.
    clickBar(study, 2);
    EXPECT_EQ(parts.verseModel->rowCount(), allRows);
    EXPECT_TRUE(parts.chosenBarLabel->isHidden());

    // Bar 5 is chapter 6. The All lines button then clears the choice as a second click would.
    clickBar(study, 5);
    showsOnlyChapter(QStringLiteral("6"), behHeights);
    parts.allLinesButton->click();
    EXPECT_EQ(parts.verseModel->rowCount(), allRows);
    EXPECT_FALSE(study.chosenBar().has_value());
    EXPECT_TRUE(parts.allLinesButton->isHidden());

    // Refresh reads the lines anew, and with them the chapters.
    clickBar(study, 1);
    // Refresh is expected to drop the chapter chosen just before, bringing back every row under
    // the selection.
    study.refresh();
    EXPECT_EQ(parts.verseModel->rowCount(), allRows);
    EXPECT_TRUE(parts.chosenBarLabel->isHidden());
}

TEST_F(StudyChartsTest, TheChartTabsExportTheirChartAsPngOrSvg)
{
    start(generatedVerses(60, References::everyLine, 15));
    StudyWindow& study = open(form->LetterChart1);
    const StudyWidgets parts(study);
    // The window must be active for the Ctrl+E shortcut sent below to reach it.
    study.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&study));
    // A selection gives both charts bars to draw.
    parts.contains->setBytes(arabic::beh);
    struct Case {
        const char* name;
        StudyWindow::Tab tab;
        nuvrek::ui::PictureFormat format;
    };
    const Case cases[] = {
        {"letters as PNG", StudyWindow::Tab::letters, nuvrek::ui::PictureFormat::png},
        {"letters as SVG", StudyWindow::Tab::letters, nuvrek::ui::PictureFormat::svg},
        {"spread as PNG", StudyWindow::Tab::spread, nuvrek::ui::PictureFormat::png},
        {"spread as SVG", StudyWindow::Tab::spread, nuvrek::ui::PictureFormat::svg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        study.showTab(c.tab);
        // The name has no extension. The format comes from the PictureTarget alone.
        const QString path = QDir::current().filePath(QStringLiteral("chart"));
        pictureTo = nuvrek::ui::PictureTarget{path, c.format};
        // Typing in "contains" leaves the focus there.
        parts.contains->setFocus();
        // Ctrl+E pressed in the contains field exports the chart of the current tab to pictureTo's
        // path.
        QTest::keyClick(parts.contains, Qt::Key_E, Qt::ControlModifier);
        const std::string bytes = readFileBytes(path.toStdString());
        QChartView& view =
            c.tab == StudyWindow::Tab::letters ? *parts.letterTab->chartView : *parts.spreadTab->chartView;
        if (c.format == nuvrek::ui::PictureFormat::png) {
            // The file must start with the eight-byte PNG signature before it is decoded.
            EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1A\n");
            QImage picture;
            ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                             static_cast<int>(bytes.size()), "PNG"));
            // Dividing by the device pixel ratio compares sizes in logical pixels, so the picture
            // matches the view's size on any screen scale.
            EXPECT_EQ(picture.size() / picture.devicePixelRatio(), view.size());
        } else {
            EXPECT_EQ(bytes.substr(0, 5), "<?xml");
            EXPECT_NE(bytes.find("<svg"), std::string::npos);
            EXPECT_NE(bytes.find("</svg>"), std::string::npos);
            // The letters stay text in the drawing, under the bars.
            if (c.tab == StudyWindow::Tab::letters) {
                // The letter is searched for as the content of a text element. toStdString yields
                // UTF-8, as the SVG is written.
                std::string letter = ">";
                letter += nuvrek::ui::decodeBytes(arabic::beh, nuvrek::ui::Charset::arabic).toStdString();
                letter += "</text>";
                EXPECT_NE(bytes.find(letter), std::string::npos);
            }
        }
        // Removing the file lets each case find its own output, and lets the cancelled export
        // below be checked by its absence.
        ASSERT_TRUE(QFile::remove(path));
    }
    // None of the four chart exports asked for a table file.
    EXPECT_EQ(tableChoices, 0);

    // A cancelled dialog writes nothing; a file that cannot be written is an error.
    pictureTo.reset();
    parts.exportButton->click();
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("chart"))));
    pictureTo = nuvrek::ui::PictureTarget{QStringLiteral("/nonexistent/chart.png"), nuvrek::ui::PictureFormat::png};
    parts.exportButton->click();
    // The unwritable path yields exactly one recorded error, naming that path.
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_TRUE(record.errors[0].startsWith(QStringLiteral("Cannot write /nonexistent/chart.png")));

    // The table tabs still export their rows.
    study.showTab(StudyWindow::Tab::verses);
    parts.exportButton->click();
    // The Verses tab exports through the table chooser, which this fixture cancels, so only the
    // count of calls changes.
    EXPECT_EQ(tableChoices, 1);
}
