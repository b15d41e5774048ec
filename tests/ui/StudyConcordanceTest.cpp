// Tests of the Study window's Concordance tab: its rows, sorting, layout, export and the verse shown.
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arabic.h"
#include "RunProcess.h"
#include "StudyWindowSupport.h"
#include "core/study/Concordance.h"
#include "core/text/TextLines.h"
#include "ui/Field.h"
#include "ui/pane/Pane.h"
#include "ui/study/ConcordanceModel.h"
#include "ui/study/ConcordanceTab.h"
#include "ui/study/RightToLeftCells.h"
#include "ui/study/StudyModel.h"

namespace {

using nuvrek::ui::ConcordanceModel;
using nuvrek::ui::StudyWindow;

// Adds to StudyWindowFixture the steps these tests repeat; each helper reaches the window's
// widgets through a fresh StudyWidgets rather than keeping pointers between calls.
class StudyConcordance : public StudyWindowFixture {
protected:
    StudyWindow& openOnConcordance(const std::string& verses)
    {
        // The window opens from the verse table action before the tab is chosen; with no selection
        // in the verse pane, the concordance then holds no rows until the contains field is given
        // bytes, as FollowsContainsAloneAndDoubleClickShowsTheVerse checks.
        start(verses);
        StudyWindow& study = open(form->VerseTable1);
        study.showTab(StudyWindow::Tab::concordance);
        return study;
    }
    // The view's model is the ConcordanceModel itself, so its row order is the order on screen and
    // tests may sort it directly without a click.
    static ConcordanceModel& modelOf(StudyWindow& study) { return *StudyWidgets(study).concordanceView->model(); }

    // Clicks the header of `column` as the user does.
    static void clickHeader(StudyWindow& study, int column)
    {
        // sectionViewportPosition and sectionSize take the logical column, so the click lands on
        // the right section even though the header shows the columns in another visual order; for
        // a section at 200 that is 80 wide in a 24-high header, the click is at (240, 12).
        QHeaderView& header = *StudyWidgets(study).concordanceView->horizontalHeader();
        const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        // The click goes to the header's viewport, the widget that receives its mouse events.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
    }

    // The line column, as the rows are shown.
    static std::vector<int> linesShown(const ConcordanceModel& model)
    {
        std::vector<int> lines;
        // Reads the line column row by row; the model sorts its own rows, so this is the sequence
        // the user sees, top to bottom.
        for (int row = 0; row < model.rowCount(); ++row)
            lines.push_back(model.index(row, ConcordanceModel::line).data().toInt());
        return lines;
    }
};

}  // namespace

// Compares the model, sorted directly, with the concordance that nuvrek report prints for the same
// selection and sort, as TSV over 150 generated verses.
TEST_F(StudyConcordance, TheRowsAreWhatNuvrekReportWritesInEachOrder)
{
    StudyWindow& study = openOnConcordance(generatedVerses(150));
    const StudyWidgets parts(study);
    // Passed to every runProcess call so each command runs from the test's current directory.
    const std::string here = QDir::currentPath().toStdString();
    struct Case {
        const char* name;
        std::string selection;
        const char* sort;
        int column;
    };
    // The fourth case selects across a space after three sorts of other selections, so rows or an
    // order kept from before would show; the last has no match, so both sides must agree on an
    // empty result.
    const Case cases[] = {
        {"a letter, in line order", arabic::lam, "line", ConcordanceModel::line},
        {"a letter, by the words before", arabic::lam, "before", ConcordanceModel::before},
        {"a letter, by the words after", arabic::lam, "after", ConcordanceModel::after},
        {"across words, after a sort of other rows", arabic::meem + " " + arabic::alef, "before",
         ConcordanceModel::before},
        {"not found", arabic::hamza, "line", ConcordanceModel::line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the bytes refills the rows first; the sort after it orders the new rows, as
        // --sort orders the command's.
        parts.contains->setBytes(c.selection);
        modelOf(study).sort(c.column, Qt::AscendingOrder);
        const ProcessResult result = runProcess(NUVREK_REPORT, {"concordance", "--sort", c.sort}, c.selection, here);
        ASSERT_EQ(result.status, 0) << result.err;
        // The model's TSV must equal the command's stdout byte for byte; one row out of place
        // fails the case.
        EXPECT_EQ(modelAsTsv(modelOf(study)), result.out);
    }
}

// Unlike the first test, the order here comes from a real header click, and the file written
// through Ctrl+E must equal what the command line writes with --sort after in each format.
TEST_F(StudyConcordance, ExportWritesTheRowsShownAsTheCommandLineDoes)
{
    StudyWindow& study = openOnConcordance(generatedVerses(60));
    const StudyWidgets parts(study);
    // The window must be active for the Ctrl+E key click below to reach it.
    activate(study);
    parts.contains->setBytes(arabic::beh);
    // A first click on after sorts ascending, the order --sort after gives.
    clickHeader(study, ConcordanceModel::after);
    const std::string here = QDir::currentPath().toStdString();
    struct Case {
        const char* name;
        nuvrek::tables::TableFormat format;
        const char* formatName;
    };
    const Case cases[] = {
        {"TSV", nuvrek::tables::TableFormat::tsv, "tsv"},
        {"JSON", nuvrek::tables::TableFormat::json, "json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write to the same path, so each read below sees only the export of its own
        // format.
        exportTo = nuvrek::ui::ExportTarget{QDir::current().filePath(QStringLiteral("shown")), c.format};
        QTest::keyClick(&study, Qt::Key_E, Qt::ControlModifier);
        const ProcessResult result =
            runProcess(NUVREK_REPORT, {"concordance", "--sort", "after", "--format", c.formatName}, arabic::beh, here);
        ASSERT_EQ(result.status, 0) << result.err;
        // The exported file's bytes are compared, not the model, so line endings and the JSON
        // layout must match as well.
        EXPECT_EQ(readFileBytes(exportTo->path.toStdString()), result.out);
    }
    // Neither export may report an error through the fixture's record.
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyConcordance, ReadsRightToLeftWithTheMatchCentredBetweenItsContext)
{
    // Kept in a variable so the after cell and the tooltip are built from the same bytes.
    const std::string rabb = arabic::reh + arabic::beh;
    // One verse of three words, so the middle word has exactly one word of context on each side.
    StudyWindow& study = openOnConcordance("1:1 " + arabic::bism + " " + arabic::allah + " " + rabb + "\r\n");
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::allah);
    const ConcordanceModel& model = modelOf(study);
    ASSERT_EQ(model.rowCount(), 1);
    // On screen, left to right: line, reference, after, match, before.
    const QHeaderView& header = *parts.concordanceView->horizontalHeader();
    // visualIndex maps each logical column to its place on screen; writing the header text at that
    // place lists the columns as they read from left to right.
    std::vector<QString> shown(5);
    for (int column = 0; column < 5; ++column)
        shown[static_cast<std::size_t>(header.visualIndex(column))] =
            model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("line"), QStringLiteral("reference"), QStringLiteral("after"),
                                           QStringLiteral("match"), QStringLiteral("before")}));

    struct Case {
        const char* name;
        int column;
        QString text;
        Qt::Alignment alignment;
        bool rightToLeft;
    };
    // Cells hold text decoded from the Arabic charset, so the expected words go through the same
    // decoding.
    const auto decoded = [](const std::string& bytes) {
        return nuvrek::ui::decodeBytes(bytes, nuvrek::ui::Charset::arabic);
    };
    // AlignAbsolute keeps left meaning the left edge even in a right-to-left layout; the reference
    // is left-aligned like the before words but is not right-to-left text.
    const Case cases[] = {
        {"the before words end at the match, on their left", ConcordanceModel::before, decoded(arabic::bism),
         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, true},
        {"the match centred", ConcordanceModel::match, decoded(arabic::allah), Qt::AlignHCenter | Qt::AlignVCenter,
         true},
        {"the after words start at the match, on their right", ConcordanceModel::after, decoded(rabb),
         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, true},
        {"the reference", ConcordanceModel::reference, QStringLiteral("1:1"),
         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QModelIndex cell = model.index(0, c.column);
        EXPECT_EQ(cell.data().toString(), c.text);
        EXPECT_EQ(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), c.alignment);
        EXPECT_EQ(cell.data(nuvrek::ui::StudyModel::rightToLeftRole).toBool(), c.rightToLeft);
    }
    // Cut off on the side away from the match, the whole context in the tooltip.
    EXPECT_EQ(model.index(0, ConcordanceModel::before).data(nuvrek::ui::RightToLeftCells::elideRole).toInt(),
              Qt::ElideLeft);
    EXPECT_EQ(model.index(0, ConcordanceModel::after).data(nuvrek::ui::RightToLeftCells::elideRole).toInt(),
              Qt::ElideRight);
    // Asked of the after cell, the tooltip holds the whole line's text: before, match and after
    // joined by spaces.
    EXPECT_EQ(model.index(0, ConcordanceModel::after).data(Qt::ToolTipRole).toString(),
              decoded(arabic::bism + " " + arabic::allah + " " + rabb));
}

// Fills a model with no window, to see what a context too long to show becomes.
TEST_F(StudyConcordance, AContextCutShortShowsAnEllipsisAndTheTooltipWhatIsShown)
{
    // 1,100 copies of lam's first byte make one long word before the match.
    const std::string longWord(1100, arabic::lam[0]);
    ConcordanceModel model;
    model.fill(nuvrek::TextLines("1:1 " + longWord + " " + arabic::allah + " " + arabic::beh + "\r\n"), arabic::allah);
    ASSERT_EQ(model.rowCount(), 1);
    // One context was cut and no match was, as cuts() counts them.
    EXPECT_EQ(model.cuts().contexts, 1);
    EXPECT_EQ(model.cuts().matches, 0);
    const auto decoded = [](const std::string& bytes) {
        return nuvrek::ui::decodeBytes(bytes, nuvrek::ui::Charset::arabic);
    };
    const QString ellipsis(QChar(0x2026));
    // Here the before cell keeps the last 1,000 of the 1,100 letters, the end next to the match,
    // behind one ellipsis character.
    const QString kept = decoded(longWord.substr(100));
    EXPECT_EQ(model.index(0, ConcordanceModel::before).data().toString(), ellipsis + kept);
    EXPECT_EQ(model.index(0, ConcordanceModel::match).data().toString(), decoded(arabic::allah));
    // The tooltip holds the fields as shown, not the 1,100 letters.
    EXPECT_EQ(model.index(0, ConcordanceModel::after).data(Qt::ToolTipRole).toString(),
              ellipsis + kept + QLatin1Char(' ') + decoded(arabic::allah) + QLatin1Char(' ') + decoded(arabic::beh));
}

TEST_F(StudyConcordance, TheMatchColumnHoldsTheWidestMatchOnceTheTabIsShown)
{
    // Filled before the window was first shown, from the verse pane's
    // selection, as when it opens from the menu.
    // The match is the whole word that holds the selection: a long one.
    start("1:1 " + arabic::bism + arabic::allah + arabic::bism + arabic::bism + "\r\n" + arabic::allah + "\r\n");
    form->Memo1->lines().selectLine(1);
    StudyWindow& study = open(form->VerseTable1);
    const StudyWidgets parts(study);
    ASSERT_EQ(parts.contains->bytes(), arabic::allah);
    // The tab is shown only after its rows were filled, so the match column must take its width
    // when the tab appears, not only when rows change.
    study.showTab(StudyWindow::Tab::concordance);
    const QAbstractItemView& view = *parts.concordanceView;
    // sizeHintForColumn is the width the widest cell needs, here the long word's.
    EXPECT_GE(parts.concordanceView->horizontalHeader()->sectionSize(ConcordanceModel::match),
              view.sizeHintForColumn(ConcordanceModel::match));
}

TEST_F(StudyConcordance, ClickingBeforeOrAfterSortsEitherWayAndOtherColumnsLeaveTheOrder)
{
    // Words before the match, read outward: line 1 "b a", line 2 "a", line 3
    // none, line 4 "b a"; after it: "a", "b", "b a", none.
    using namespace arabic;
    const std::string m = meem;
    // Meem appears once in each verse, so each verse gives one row and its line number names it.
    const std::string verses = "1:1 " + alef + " " + beh + " " + m + " " + alef + "\r\n1:2 " + alef + " " + m + " "
                               + beh + "\r\n1:3 " + m + " " + beh + " " + alef + "\r\n1:4 " + alef + " " + beh + " " + m
                               + "\r\n";
    StudyWindow& study = openOnConcordance(verses);
    const StudyWidgets parts(study);
    parts.contains->setBytes(m);
    ConcordanceModel& model = modelOf(study);
    // In line order until a column is clicked.
    EXPECT_EQ(linesShown(model), (std::vector<int>{1, 2, 3, 4}));
    parts.concordanceView->selectRow(0);  // line 1
    struct Case {
        const char* name;
        int column;
        std::vector<int> lines;
    };
    // Worked from the contexts above: ascending before puts none (3), then a (2), then b a (1 and
    // 4, tied); descending reverses the keys but keeps ties in line order; after ascending is none
    // (4), a (1), b (2), b a (3).
    const Case clicks[] = {
        {"before, ascending: none first, ties in line order", ConcordanceModel::before, {3, 2, 1, 4}},
        {"before again, descending: ties still in line order", ConcordanceModel::before, {1, 4, 2, 3}},
        {"the match does not sort", ConcordanceModel::match, {1, 4, 2, 3}},
        {"the reference does not sort", ConcordanceModel::reference, {1, 4, 2, 3}},
        {"after: none first", ConcordanceModel::after, {4, 1, 2, 3}},
        {"line", ConcordanceModel::line, {1, 2, 3, 4}},
    };
    for (const Case& c : clicks) {
        SCOPED_TRACE(c.name);
        // Kept to check that a column which does not sort leaves the sort indicator where it was.
        const int sortedBefore = parts.concordanceView->horizontalHeader()->sortIndicatorSection();
        clickHeader(study, c.column);
        EXPECT_EQ(linesShown(model), c.lines);
        if (!ConcordanceModel::sorts(c.column)) {
            EXPECT_EQ(parts.concordanceView->horizontalHeader()->sortIndicatorSection(), sortedBefore);
        }
        // The selected row moves with its line.
        const QModelIndexList selected = parts.concordanceView->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(model.index(selected[0].row(), ConcordanceModel::line).data().toInt(), 1);
    }
    // A new selection keeps the sort: after, descending.
    clickHeader(study, ConcordanceModel::after);
    clickHeader(study, ConcordanceModel::after);
    parts.contains->setBytes(m + " ");
    EXPECT_EQ(linesShown(model), (std::vector<int>{3, 2, 1}));
}

TEST_F(StudyConcordance, FollowsContainsAloneAndDoubleClickShowsTheVerse)
{
    const std::string verses = "1:1 " + arabic::bism + "\r\n1:2 " + arabic::allah + " " + arabic::bism + "\r\n";
    StudyWindow& study = openOnConcordance(verses);
    const StudyWidgets parts(study);
    const ConcordanceModel& model = modelOf(study);
    // Nothing is in contains yet, so there are no rows though the text has two verses.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(parts.status->text(), QStringLiteral("0 rows shown"));

    parts.contains->setBytes(arabic::bism);
    EXPECT_EQ(model.rowCount(), 2);
    // The other filters narrow the tables, not the concordance, and it says so.
    parts.valueIs->setBytes("1");
    parts.multipleOf->setBytes("7");
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(parts.status->text(),
              QStringLiteral("2 rows shown; \"value =\" and \"multiple of\" do not apply to the concordance"));
    // The same two filters leave the verse table with no rows.
    EXPECT_EQ(parts.verseModel->rowCount(), 0);

    // Row 1 is verse 1:2 in line order; a double click on its after cell brings that verse forward
    // in the pane.
    emit parts.concordanceView->doubleClicked(model.index(1, ConcordanceModel::after));
    EXPECT_EQ(std::string(form->Memo1->lines().selectedText()), "1:2 " + arabic::allah + " " + arabic::bism);

    // The pane as Refresh read it, not as it has been edited since.
    form->Memo1->lines().append("1:3 " + arabic::bism);
    // Changing contains and back makes the concordance fill again; it still finds two rows, so it
    // reads the text held from the last refresh, not the pane's new line.
    parts.contains->setBytes(arabic::bism + arabic::bism);
    parts.contains->setBytes(arabic::bism);
    EXPECT_EQ(model.rowCount(), 2);
    // refresh() reads the pane again, and the appended 1:3 becomes a third row.
    study.refresh();
    EXPECT_EQ(model.rowCount(), 3);
}
