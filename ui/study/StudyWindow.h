// The Study window: the verse and word tables of the verse pane and the
// concordance of a selection, to filter, sort, export, and follow back to a
// verse, the charts of its letters and of where a text occurs, and the
// chance tests made under "multiple of", all counted under the convention
// chosen.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/Spread.h"
#include "core/study/TableChance.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/LineList.h"
#include "core/text/ReadingRules.h"
#include "core/text/Text.h"
#include "core/text/TextLines.h"
#include "ui/Seams.h"
#include "ui/study/StudyTab.h"
#include "ui/study/TestList.h"
#include "ui/study/WindowRecord.h"

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace nuvrek::ui {

class BarKeys;
class ComparisonTab;
class ConcordanceTab;
class ConventionMenu;
class ConventionsTab;
struct ExportTarget;
class Field;
class LetterChartTab;
class LettersByChapterTab;
class OwnerDrawComboBox;
struct ShuffleCounts;
class ShuffleWorker;
class SpreadTab;
class StudyModel;
class TestsTab;

// The most change lines the "Verse file" line's tooltip shows: a file
// holding every code point has a million, which no tooltip can show fast.
inline constexpr std::size_t verseFileChangesShown = 40;

// The verse file read again, under reading choices of the Study window's own.
struct VersesRead {
    Text text;
    // How it was read, as the "Verse file" line gives it, with at most
    // verseFileChangesShown change lines.
    std::vector<std::string> summaryLines;
    // The SHA-256 of the file's bytes as read this time.
    std::string fileSha256;
};

// The verse file as the main window read it, for the "Verse file" line.
struct VerseFileRead {
    // As it was given, relative to the working folder: what a study record names.
    std::string name;
    // How it was read, with at most verseFileChangesShown change lines;
    // empty when it could not be read.
    std::vector<std::string> summaryLines;
    bool readAsUtf8 = false;
    // The SHA-256 of its bytes as read.
    std::string fileSha256;
};

// What the Study window asks of the main window.
struct StudyLinks {
    // The verse pane's lines as they stand.
    std::function<const LineList&()> verses;
    // Brings line `index` (0 for the first) of the verse pane forward.
    std::function<void(std::int32_t index)> showVerse;
    // The verse file the pane was loaded from, read again under `rules`;
    // the rules replace or drop characters, never a line break, so its
    // lines are the pane's lines. None: the reading choices are not offered.
    std::function<VersesRead(const ReadingRules& rules)> readVerseFile;
};

// Its widgets are its own: the main window reaches it through the methods
// below, and tests find a widget by its object name, which is the name of
// the member that holds it ("contains", "verseModel", ...).
class StudyWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(StudyWindow)

public:
    using Tab = StudyTab;

    StudyWindow(StudyLinks links, Seams seams);
    ~StudyWindow() override;

    // Rereads the verse pane and builds both tables again ("Refresh", F5).
    void refresh();
    // Puts `bytes` in "contains", then refreshes: the tables are built and
    // filtered once, for the new text only.
    void refreshContaining(std::string_view bytes);
    void showTab(Tab tab);
    // The font of the Arabic columns, of "contains" and of the letter picker.
    void setArabicFont(const QString& name, int size);
    // How the verse file was read and its fingerprint; nothing for a file
    // that could not be read. The reading choices are offered for a UTF-8
    // file only: under any other, a reading chosen before goes back to the
    // default.
    void showVerseFile(VerseFileRead file);
    // Builds every tab again under `choices`: another reading of the verse
    // file reads it again, as Refresh does; a counting choice counts the
    // same text again. The convention stays as it was when that fails.
    void chooseConvention(ConventionChoices choices);
    const Convention& convention() const { return convention_; }
    // A click on spread bar `bar`: the verses narrowed to its chapter or
    // lines, or widened to all again when it was the one chosen.
    void chooseSpreadBar(std::int32_t bar);
    std::optional<std::int32_t> chosenBar() const { return chosenBar_; }
    // How many shuffles each chance question's shuffles make; for the
    // tests, which need not wait for the default's.
    void setShuffles(int shuffles);
    // "Compare with...": the verse file at `path`, read as the verse file
    // is and counted under the convention in force, set beside the text
    // every tab counts, in the Comparison tab.
    void compareWith(const QString& path);

private:
    // The filter bar, the tabs and the row of buttons under them; then what
    // each control does.
    QHBoxLayout* buildFilterBar();
    void buildTabs();
    QHBoxLayout* buildBottomRow();
    QHBoxLayout* buildConventionRow();
    void connectFilterBar();
    void connectTabs();
    void connectButtonsAndKeys();
    // Enter, sorting and Tab in every table, the keys between tabs, the
    // arrow keys along the spread bars: each action of the mouse by a key.
    void giveKeys();
    // Gives each widget below the name of its member, for the tests.
    void nameWidgets();
    // Shows the rows the filter bar keeps.
    void applyFilter();
    // "Export...": writes the rows shown in the current tab, or its chart, to
    // a file the user chooses.
    void exportShown();
    void writeExport(const StudyTable& table, const ExportTarget& target);
    // "Save study record...": the record of the Verses or the Words tab as
    // shown; "Open study record...": that view again on the current text,
    // and whether the text and the rows are the same as when it was saved.
    void saveRecord();
    void openRecord();
    // The view of the Verses or the Words tab, and the text and rows it shows.
    WindowView shownView() const;
    WindowRecordSource recordSource(StudyTab tab) const;
    void showAllLines();
    StudyModel* currentModel() const;
    const StudyTable& currentShown() const;
    QTableView* makeView(StudyModel* model);
    void showVerseOf(std::optional<std::int32_t> lineIndex);
    // The verse of a row of the Verses tab.
    void showVerseOfRow(const QModelIndex& index);
    // The text every tab is built from: the verse pane as it stands, or,
    // under a reading other than the default, the verse file read again
    // under it. Nothing is changed before it is read.
    VersesRead readVerses(const ReadingRules& rules) const;
    // Takes `read` as the text of every tab and builds the tables again.
    void takeVerses(VersesRead read);
    // Builds both tables and the chance's pieces from the text held, under
    // the convention in force.
    void buildTables();
    // "from a file...": a values file read, its values then in force; its
    // faults named by their line, the convention left as it was.
    void chooseValuesFile();
    // The convention in force, in its line and in the menu.
    void showConvention();
    void showVerseFileLine();
    // "file sha256 ...", "counted sha256 ...": the two lines copied.
    std::string fingerprintLines() const;
    void showStatus();
    // The status line of the Tests tab, and of the Verses or Words table.
    QString testsStatus() const;
    QString tableStatus();
    // `line`, then the chance sentences of the tab shown on lines of their own.
    QString withChance(QString line) const;
    // Draws the chart of the current tab if the filter changed since it was
    // last drawn: a hidden chart waits until its tab is shown.
    void drawShownChart();
    // The sweep of the Conventions tab, for the table the status line
    // speaks of and the filter bar as it stands.
    void sweepShownTable();
    void showChosenBar();
    // Builds the concordance for "contains" if its tab is shown and it was
    // built for another selection.
    void fillShownConcordance();
    // The letters by chapter of the verses the filter bar keeps, and the
    // figures behind the chart of the current tab.
    void fillLettersByChapter();
    std::unique_ptr<StudyTable> chartFigures() const;
    // The comparison made again with the file last compared, for the text
    // and the convention now in force; kept as it was when that file can no
    // longer be read.
    void compareAgain();
    void compareText(const QString& path);
    static void fitColumns(QTableView& view, const StudyModel& model);
    void runGuardedHere(const std::function<void()>& work);

    // The chance question of a table, kept while its filters stay as they
    // are so that its shuffles are not made again.
    struct TableQuestion {
        TestFilters filters;
        std::shared_ptr<AskedQuestion> asked;
    };
    void keepQuestion(TableQuestion& kept, std::optional<ChanceQuestion> question, TestFilters filters);
    // The question of the table the status line speaks of: the words' on
    // the Words tab, the verses' on the others.
    const TableQuestion& shownQuestion() const;
    // The user settled on the filters: the question shown becomes a test,
    // unless it is the last one again; with `once`, unless it is any test.
    void settle(bool once = false);
    void showTests();
    void clearTests();
    void exportTests();
    // Starts the shuffles of the question shown, or else of the newest test
    // still without them, unless they run already.
    void startShuffles();
    void shufflesFinished(std::uint64_t job, const ShuffleCounts& counts);
    QString chanceStatus() const;

    Field* contains_ = nullptr;                  // "contains", in the Arabic code page
    OwnerDrawComboBox* letterPicker_ = nullptr;  // adds an entry to "contains"
    Field* valueIs_ = nullptr;                   // "value ="
    Field* multipleOf_ = nullptr;                // "multiple of"
    QCheckBox* plainWords_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* verseView_ = nullptr;
    QTableView* wordView_ = nullptr;
    StudyModel* verseModel_ = nullptr;
    StudyModel* wordModel_ = nullptr;
    LetterChartTab* letterTab_ = nullptr;
    SpreadTab* spreadTab_ = nullptr;
    BarKeys* spreadKeys_ = nullptr;
    // The chapter or lines the verses are narrowed to by a click on a
    // spread bar, and the way back; both hidden while no bar is chosen.
    QLabel* chosenBarLabel_ = nullptr;
    QPushButton* allLinesButton_ = nullptr;
    ConcordanceTab* concordanceView_ = nullptr;
    TestsTab* testsTab_ = nullptr;
    LettersByChapterTab* lettersByChapterTab_ = nullptr;
    bool lettersByChapterStale_ = true;
    // Its tab is added by the first comparison.
    ComparisonTab* comparisonTab_ = nullptr;
    QAction* compareWith_ = nullptr;
    QString comparedPath_;
    // The shown table's totals under every combination of the counting
    // choices, swept when the tab is shown after a change.
    ConventionsTab* conventionsTab_ = nullptr;
    bool conventionsStale_ = true;
    ChanceTable sweptTable_ = ChanceTable::verses;
    // Whether the verse file was read as UTF-8, so that its reading choices
    // are swept too.
    bool readingsOffered_ = false;
    // How the verse file was read and the first digits of its SHA-256; the
    // summary and both whole fingerprints as its tooltip and to copy.
    QLabel* verseFile_ = nullptr;
    QAction* copyFingerprints_ = nullptr;
    // Rows shown and the totals of the numeric columns; under "multiple of",
    // how the multiples compare with chance.
    QLabel* status_ = nullptr;
    // The totals of the verses and the words shown, as the command line's
    // --totals row gives them: the verses' counted as a filter changes, the
    // words' when first shown after that, from the word rows shown.
    QString verseTotals_;
    std::optional<QString> wordTotals_;
    std::vector<std::int32_t> wordRowsShown_;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* saveRecordButton_ = nullptr;
    QPushButton* openRecordButton_ = nullptr;
    // What the study record opened last found, until the filters change.
    QLabel* recordLine_ = nullptr;
    // Opens the convention's menu; the line beside it names the choices in force.
    QPushButton* conventionButton_ = nullptr;
    ConventionMenu* conventionMenu_ = nullptr;
    QLabel* conventionLine_ = nullptr;

    StudyLinks links_;
    Seams seams_;
    // What every tab counts under, and its choices named ("" for the default).
    Convention convention_;
    std::string conventionName_;
    // The verse file as the main window read it, and its summary as the
    // window read it again under a reading of its own (empty under the
    // default reading, which reads the verse pane).
    VerseFileRead verseFileRead_;
    std::vector<std::string> rereadLines_;
    // What the "Verse file" line says of the lines a pane line cuts; empty
    // when there are none.
    std::string longLines_;
    // The SHA-256 of the file as last read, and of the text every tab counts.
    std::string fileSha256_;
    std::string countedSha256_;
    // Where the values file last used was read from.
    QString valuesFilePath_;
    VerseTable verseTable_;
    WordTable wordTable_;
    WordForm wordForm_ = WordForm::asWritten;
    // The selection behind the verses shown, and the rows the filter bar
    // keeps before a spread bar narrows them (what the spread counts) and
    // after (what the verse table and the letters show).
    std::shared_ptr<const VerseSelection> selection_;
    std::vector<std::int32_t> filteredRows_;
    std::vector<std::int32_t> shownRows_;
    SpreadLayout spreadLayout_;
    std::optional<std::int32_t> chosenBar_;
    bool layoutStale_ = true;
    bool lettersStale_ = true;
    bool spreadStale_ = true;
    // The verse pane as the tables read it, for the concordance.
    TextLines verses_;
    // The selection the concordance shows; nothing once the pane is read again.
    std::optional<Text> concordanceSelection_;
    QString fontName_;
    int fontSize_ = 0;

    // What the chance questions count on: the whole text's letters and
    // words, and which reading of the pane the tables come from.
    TextPieces pieces_;
    std::uint64_t reading_ = 0;
    // Under "multiple of", each table's question; nothing without it.
    TableQuestion verseQuestion_;
    TableQuestion wordQuestion_;
    // The table the status line spoke of last, for the tabs that show none.
    ChanceTable statusTable_ = ChanceTable::verses;
    TestList tests_;
    // A pause in typing settles the filters.
    QTimer* settleTimer_ = nullptr;
    // Redraws the status line while shuffles run, for their progress.
    QTimer* progressTimer_ = nullptr;
    int shuffles_;
    // The question whose shuffles run, and their job's number.
    std::shared_ptr<AskedQuestion> shuffling_;
    std::uint64_t shufflingJob_ = 0;
    std::unique_ptr<ShuffleWorker> worker_;
};

}  // namespace nuvrek::ui
