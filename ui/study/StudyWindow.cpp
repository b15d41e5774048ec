// The Study window: its tabs and filter bar, the tables refreshed and filtered, the charts and exports, the chance tests, the convention.
#include "ui/study/StudyWindow.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

#include "codec/Sha256.h"
#include "codec/VerseFileReader.h"
#include "core/chance/Dealing.h"
#include "core/study/ChartListings.h"
#include "core/study/ConventionSweep.h"
#include "core/study/FilterWithChance.h"
#include "core/study/Listings.h"
#include "core/study/ValueFilter.h"
#include "core/study/VerseLetters.h"
#include "core/text/LongLines.h"
#include "core/text/WholeNumber.h"
#include "tables/StudyRecord.h"
#include "tables/TableFormat.h"
#include "tables/ValuesFile.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/LetterPicker.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Translations.h"
#include "ui/WindowFonts.h"
#include "ui/study/BarKeys.h"
#include "ui/study/ChanceStatus.h"
#include "ui/study/ComparisonTab.h"
#include "ui/study/ConcordanceModel.h"
#include "ui/study/ConcordanceTab.h"
#include "ui/study/ConventionMenu.h"
#include "ui/study/ConventionsTab.h"
#include "ui/study/ExportFile.h"
#include "ui/study/LetterChartTab.h"
#include "ui/study/LettersByChapterTab.h"
#include "ui/study/RightToLeftCells.h"
#include "ui/study/ShuffleWorker.h"
#include "ui/study/SpreadTab.h"
#include "ui/study/StudyAccessibility.h"
#include "ui/study/StudyKeys.h"
#include "ui/study/StudyModel.h"
#include "ui/study/TestsTab.h"
#include "ui/study/TotalsLine.h"

namespace nuvrek::ui {
namespace {

// A line edit under X11 takes Ctrl+E for "end of line" before a window
// shortcut sees it: in the filter bar the window's own key must win.
class LeavesKeyToWindow final : public QObject {
public:
    LeavesKeyToWindow(const QKeySequence& key, QObject* parent) : QObject(parent), key_(key) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride
            || QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) != key_)
            return false;
        event->ignore();
        return true;
    }

private:
    QKeySequence key_;
};

// A whole number typed in a field; nothing when the field holds anything else.
std::optional<std::int64_t> wholeNumberIn(const Field& field)
{
    return parseWholeNumber(field.bytes());
}

// How long typing must pause before the filters count as settled on.
constexpr int settlingPauseMs = 700;
// How often the shuffles' progress is shown while they run.
constexpr int progressEveryMs = 100;

// A listing with what it reads from kept alive beside it.
template <typename Listing, typename Kept>
struct Holding {
    Kept kept;
    std::optional<Listing> listing;
};

// Writes the whole file or nothing: a file that cannot be written is told
// by its name.
void writeFileBytes(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !file.commit())
        throw WindowError(StudyWindow::tr("Cannot write %1: %2").arg(path, file.errorString()));
}

// A record is a few kilobytes; anything far larger is not one, and is not
// read whole.
constexpr qint64 largestRecord = 16 << 20;

std::string readRecordText(const QString& path, const std::string& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw tables::StudyRecordError("cannot read study record " + name + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.read(largestRecord + 1);
    if (bytes.size() > largestRecord)
        throw tables::StudyRecordError(name + ": not a study record: larger than 16 mebibytes");
    return bytes.toStdString();
}

}  // namespace

StudyWindow::StudyWindow(StudyLinks links, Seams seams)
    : links_(std::move(links))
    , seams_(std::move(seams))
    , shuffles_(chance::defaultShuffles)
    , worker_(std::make_unique<ShuffleWorker>(*this, [this](std::uint64_t job, const ShuffleCounts& counts) {
        runGuardedHere([this, job, &counts] { shufflesFinished(job, counts); });
    }))
{
    if (!seams_.showError)
        seams_.showError = [this](const QString& message) { showErrorBox(message, this); };
    setWindowTitle(tr("Study"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Its rows of controls and its tables read the way its texts do: from
    // the right under Arabic.
    setLayoutDirection(translatedTextDirection());

    // Built in the order the Tab key goes through them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildFilterBar());
    layout->addLayout(buildConventionRow());
    buildTabs();
    layout->addWidget(verseFile_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buildBottomRow());
    layout->addWidget(recordLine_);
    resize(900, 600);

    connectFilterBar();
    connectTabs();
    connectButtonsAndKeys();
    giveKeys();
    showChosenBar();
    showConvention();
    nameWidgets();
    nameForScreenReaders(*this);
}

QHBoxLayout* StudyWindow::buildFilterBar()
{
    contains_ = new Field(Charset::arabic, this);
    letterPicker_ = new OwnerDrawComboBox(24, this);
    fillLetterPicker(*letterPicker_);
    letterPicker_->setFixedWidth(49);
    // Until the main window gives its font settings, the box's own.
    fontName_ = letterPicker_->font().family();
    fontSize_ = letterPicker_->font().pointSize();
    valueIs_ = new Field(Charset::standard, this);
    multipleOf_ = new Field(Charset::standard, this);
    plainWords_ = new QCheckBox(tr("plain words"), this);

    auto* filterBar = new QHBoxLayout;
    filterBar->addWidget(new QLabel(tr("contains"), this));
    filterBar->addWidget(letterPicker_);
    filterBar->addWidget(contains_, 3);
    filterBar->addWidget(new QLabel(tr("value ="), this));
    filterBar->addWidget(valueIs_, 1);
    filterBar->addWidget(new QLabel(tr("multiple of"), this));
    filterBar->addWidget(multipleOf_, 1);
    filterBar->addWidget(plainWords_);
    chosenBarLabel_ = new QLabel(this);
    allLinesButton_ = new QPushButton(tr("All lines"), this);
    filterBar->addWidget(chosenBarLabel_);
    filterBar->addWidget(allLinesButton_);
    return filterBar;
}

void StudyWindow::buildTabs()
{
    verseModel_ = new StudyModel(this);
    wordModel_ = new StudyModel(this);
    verseView_ = makeView(verseModel_);
    wordView_ = makeView(wordModel_);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(verseView_, tr("Verses"));
    tabs_->addTab(wordView_, tr("Words"));
    letterTab_ = new LetterChartTab(this);
    spreadTab_ = new SpreadTab(this);
    tabs_->addTab(letterTab_, tr("Letters"));
    tabs_->addTab(spreadTab_, tr("Spread"));
    concordanceView_ = new ConcordanceTab(this);
    tabs_->addTab(concordanceView_, tr("Concordance"));
    testsTab_ = new TestsTab(this);
    tabs_->addTab(testsTab_, tr("Tests"));
    conventionsTab_ = new ConventionsTab(this);
    tabs_->addTab(conventionsTab_, tr("Conventions"));
    lettersByChapterTab_ = new LettersByChapterTab(this);
    tabs_->addTab(lettersByChapterTab_, tr("Letters by chapter"));
    comparisonTab_ = new ComparisonTab(this);
    comparisonTab_->hide();
    // Its boxes change its rows and its pairs line: the status line follows.
    connect(comparisonTab_->model, &QAbstractItemModel::modelReset, this, [this] {
        if (tabs_->currentWidget() == comparisonTab_)
            showStatus();
    });
    verseFile_ = new QLabel(this);
    // A reading of its own makes the line long: in a narrow window it wraps
    // rather than hold the window wide.
    verseFile_->setWordWrap(true);
    verseFile_->setContextMenuPolicy(Qt::ActionsContextMenu);
    copyFingerprints_ = new QAction(tr("Copy fingerprints"), verseFile_);
    verseFile_->addAction(copyFingerprints_);
    verseFile_->addAction(compareWith_);
    verseFile_->hide();
}

QHBoxLayout* StudyWindow::buildConventionRow()
{
    conventionMenu_ = new ConventionMenu(this);
    conventionButton_ = new QPushButton(tr("&Convention") + QStringLiteral(" \u25BE"), this);
    conventionButton_->setAccessibleName(tr("Convention"));
    // Until the main window says the verse file was read as UTF-8.
    conventionMenu_->offerReadingChoices(false);
    conventionLine_ = new QLabel(this);
    // A values file's name may be long: in a narrow window the line wraps.
    conventionLine_->setWordWrap(true);
    // Another text counted under the same convention, beside this one; on
    // the verse file line's menu too.
    compareWith_ = new QAction(tr("Compare &with..."), this);
    compareWith_->setToolTip(tr("Another verse file beside this text, verse by verse, each figure in both"));
    conventionMenu_->addSeparator();
    conventionMenu_->addAction(compareWith_);
    auto* row = new QHBoxLayout;
    row->addWidget(conventionButton_);
    row->addWidget(conventionLine_, 1);
    return row;
}

QHBoxLayout* StudyWindow::buildBottomRow()
{
    status_ = new QLabel(this);
    // The sentences on chance are long: in a narrow window they wrap rather
    // than run out of sight.
    status_->setWordWrap(true);
    refreshButton_ = new QPushButton(tr("Refresh"), this);
    exportButton_ = new QPushButton(tr("Export..."), this);
    saveRecordButton_ = new QPushButton(tr("Save study record..."), this);
    saveRecordButton_->setAccessibleName(tr("Save study record"));
    saveRecordButton_->setToolTip(
        tr("The Verses or Words tab as shown and its text's fingerprints, "
           "as a record nuvrek-report verify checks (Ctrl+S)"));
    openRecordButton_ = new QPushButton(tr("Open study record..."), this);
    openRecordButton_->setAccessibleName(tr("Open study record"));
    openRecordButton_->setToolTip(
        tr("A record's view again on this text, and whether the text and "
           "the rows are the same (Ctrl+O)"));
    recordLine_ = new QLabel(this);
    recordLine_->setWordWrap(true);
    recordLine_->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(refreshButton_);
    bottom->addWidget(exportButton_);
    bottom->addWidget(saveRecordButton_);
    bottom->addWidget(openRecordButton_);
    return bottom;
}

void StudyWindow::connectFilterBar()
{
    // As in the main window: a choice by the user's hand, even of the entry shown.
    connect(letterPicker_, &QComboBox::activated, this,
            [this](int chosen) { runGuardedHere([this, chosen] { appendLetterEntry(*contains_, chosen); }); });
    letterPicker_->setDrawItem([this](OwnerDrawComboBox& control, int index, const QRect& rect, QStyle::State) {
        runGuardedHere([&] { drawLetterEntry(control, index, rect, fontName_, fontSize_); });
    });
    connect(contains_, &QLineEdit::textChanged, this, [this] { runGuardedHere([this] { applyFilter(); }); });
    connect(valueIs_, &QLineEdit::textChanged, this, [this] { runGuardedHere([this] { applyFilter(); }); });
    connect(multipleOf_, &QLineEdit::textChanged, this, [this] { runGuardedHere([this] { applyFilter(); }); });
    // A test counts once the user settles on it: Enter, leaving the field,
    // or a pause in typing; never a keystroke on the way to it.
    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(settlingPauseMs);
    connect(settleTimer_, &QTimer::timeout, this, [this] { runGuardedHere([this] { settle(); }); });
    for (Field* field : {contains_, valueIs_, multipleOf_}) {
        connect(field, &QLineEdit::textChanged, settleTimer_, qOverload<>(&QTimer::start));
        connect(field, &QLineEdit::editingFinished, this, [this] { runGuardedHere([this] { settle(); }); });
    }
    connect(plainWords_, &QCheckBox::toggled, this, [this](bool plain) {
        runGuardedHere([this, plain] {
            wordForm_ = plain ? WordForm::plain : WordForm::asWritten;
            wordModel_->setTable(nullptr);
            wordTable_ = buildWordTable(verseTable_, wordForm_, convention_);
            applyFilter();
            settle();
        });
    });
    connect(allLinesButton_, &QPushButton::clicked, this, [this] { runGuardedHere([this] { showAllLines(); }); });
    // Shown without a modal loop of its own, under the button, by the
    // mouse or the keyboard alike.
    connect(conventionButton_, &QPushButton::clicked, this,
            [this] { conventionMenu_->popup(conventionButton_->mapToGlobal(QPoint(0, conventionButton_->height()))); });
    conventionMenu_->chosen = [this](ConventionChoices choices) {
        runGuardedHere([this, &choices] { chooseConvention(std::move(choices)); });
    };
    conventionMenu_->valuesFromFile = [this] { runGuardedHere([this] { chooseValuesFile(); }); };
}

void StudyWindow::connectTabs()
{
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        runGuardedHere([this] {
            // The tests and the concordance show no table's question: the
            // status line speaks of the last one shown.
            if (tabs_->currentWidget() == wordView_)
                statusTable_ = ChanceTable::words;
            else if (tabs_->currentWidget() != testsTab_ && tabs_->currentWidget() != concordanceView_
                     && tabs_->currentWidget() != conventionsTab_)
                statusTable_ = ChanceTable::verses;
            drawShownChart();
            fillShownConcordance();
            // The other table's question is shown now: its shuffles first,
            // and a test if the filters were settled on.
            startShuffles();
            if (!settleTimer_->isActive())
                settle(true);
            showStatus();
        });
    });
    connect(testsTab_->clearTestsButton, &QPushButton::clicked, this,
            [this] { runGuardedHere([this] { clearTests(); }); });
    connect(testsTab_->exportTestsButton, &QPushButton::clicked, this,
            [this] { runGuardedHere([this] { exportTests(); }); });
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(progressEveryMs);
    connect(progressTimer_, &QTimer::timeout, this, [this] { runGuardedHere([this] { showStatus(); }); });
    spreadTab_->barClicked = [this](std::int32_t bar) { runGuardedHere([this, bar] { chooseSpreadBar(bar); }); };
    lettersByChapterTab_->verseChosen = [this](std::int32_t line) {
        runGuardedHere([this, line] { showVerseOf(line); });
    };
    connect(compareWith_, &QAction::triggered, this, [this] {
        runGuardedHere([this] {
            if (const std::optional<QString> path = seams_.chooseComparedFile(this))
                compareWith(*path);
        });
    });
    connect(verseView_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { runGuardedHere([this, index] { showVerseOfRow(index); }); });
    connect(concordanceView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        runGuardedHere([this, index] { showVerseOf(concordanceView_->lineIndexAt(index)); });
    });
}

void StudyWindow::giveKeys()
{
    // Enter does what a double click does, where a double click does anything.
    giveTableKeys(*verseView_,
                  [this](const QModelIndex& index) { runGuardedHere([this, index] { showVerseOfRow(index); }); });
    giveTableKeys(*concordanceView_, [this](const QModelIndex& index) {
        runGuardedHere([this, index] { showVerseOf(concordanceView_->lineIndexAt(index)); });
    });
    // Every other table of every tab, whoever built it.
    for (QTableView* view : findChildren<QTableView*>())
        if (view != verseView_ && view != concordanceView_)
            giveTableKeys(*view);
    giveTabKeys(*this, *tabs_);
    spreadKeys_ = new BarKeys(*spreadTab_->chartView, *spreadTab_->series,
                              [this](std::int32_t bar) { runGuardedHere([this, bar] { chooseSpreadBar(bar); }); });
    spreadKeys_->setObjectName(QStringLiteral("spreadKeys"));
}

void StudyWindow::showVerseOfRow(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != verseModel_)
        return;
    // The line column holds the line's number, from 1.
    const Cell line = verseModel_->shown().cell(static_cast<std::size_t>(index.row()), 0);
    if (line.kind == Cell::Kind::number)
        showVerseOf(static_cast<std::int32_t>(line.number - 1));
}

void StudyWindow::connectButtonsAndKeys()
{
    connect(refreshButton_, &QPushButton::clicked, this, [this] { runGuardedHere([this] { refresh(); }); });
    connect(copyFingerprints_, &QAction::triggered, this, [this] {
        runGuardedHere([this] { QGuiApplication::clipboard()->setText(QString::fromStdString(fingerprintLines())); });
    });
    connect(exportButton_, &QPushButton::clicked, this, [this] { runGuardedHere([this] { exportShown(); }); });
    connect(saveRecordButton_, &QPushButton::clicked, this, [this] { runGuardedHere([this] { saveRecord(); }); });
    connect(openRecordButton_, &QPushButton::clicked, this, [this] { runGuardedHere([this] { openRecord(); }); });
    auto* saveRecordKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveRecordKey, &QShortcut::activated, this, [this] { runGuardedHere([this] { saveRecord(); }); });
    auto* openRecordKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openRecordKey, &QShortcut::activated, this, [this] { runGuardedHere([this] { openRecord(); }); });
    auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, [this] { runGuardedHere([this] { refresh(); }); });
    auto* exportKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    auto* leavesExportKey = new LeavesKeyToWindow(exportKey->key(), this);
    for (Field* field : {contains_, valueIs_, multipleOf_})
        field->installEventFilter(leavesExportKey);
    connect(exportKey, &QShortcut::activated, this, [this] { runGuardedHere([this] { exportShown(); }); });
}

void StudyWindow::nameWidgets()
{
    const std::pair<QObject*, const char*> named[] = {
        {contains_, "contains"},
        {letterPicker_, "letterPicker"},
        {valueIs_, "valueIs"},
        {multipleOf_, "multipleOf"},
        {plainWords_, "plainWords"},
        {tabs_, "tabs"},
        {verseView_, "verseView"},
        {wordView_, "wordView"},
        {verseModel_, "verseModel"},
        {wordModel_, "wordModel"},
        {letterTab_, "letterTab"},
        {spreadTab_, "spreadTab"},
        {chosenBarLabel_, "chosenBarLabel"},
        {allLinesButton_, "allLinesButton"},
        {concordanceView_, "concordanceView"},
        {testsTab_, "testsTab"},
        {conventionsTab_, "conventionsTab"},
        {verseFile_, "verseFile"},
        {copyFingerprints_, "copyFingerprints"},
        {status_, "status"},
        {refreshButton_, "refreshButton"},
        {exportButton_, "exportButton"},
        {saveRecordButton_, "saveRecordButton"},
        {openRecordButton_, "openRecordButton"},
        {recordLine_, "recordLine"},
        {conventionButton_, "conventionButton"},
        {conventionMenu_, "conventionMenu"},
        {conventionLine_, "conventionLine"},
        {lettersByChapterTab_, "lettersByChapterTab"},
        {comparisonTab_, "comparisonTab"},
        {compareWith_, "compareWith"},
    };
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1StringView(name));
}

StudyWindow::~StudyWindow()
{
    // The shuffles' thread stops and is joined while all it posts to is
    // there. The widgets' signals are cut first: a field losing the focus as
    // the window goes says its editing is finished, which would settle a
    // test in a list already gone.
    worker_.reset();
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void StudyWindow::setShuffles(int shuffles)
{
    shuffles_ = shuffles;
}

void StudyWindow::showVerseOf(std::optional<std::int32_t> lineIndex)
{
    if (lineIndex && links_.showVerse)
        links_.showVerse(*lineIndex);
}

QTableView* StudyWindow::makeView(StudyModel* model)
{
    auto* view = new QTableView(this);
    view->setModel(model);
    view->setItemDelegate(new RightToLeftCells(view));
    view->setSortingEnabled(true);
    // No sort until the user clicks a header: the table's own order first.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    return view;
}

// The figures take the width of ten digits; the Arabic text takes the rest,
// measured once for all rows rather than row by row.
void StudyWindow::fitColumns(QTableView& view, const StudyModel& model)
{
    const int figureWidth = view.fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12;
    QHeaderView& header = *view.horizontalHeader();
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.isArabicColumn(column)) {
            header.setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            header.setSectionResizeMode(column, QHeaderView::Interactive);
            header.resizeSection(column, figureWidth);
        }
    }
}

void StudyWindow::runGuardedHere(const std::function<void()>& work)
{
    runGuarded(work, seams_.showError);
}

void StudyWindow::refresh()
{
    takeVerses(readVerses(convention_.choices().reading));
}

VersesRead StudyWindow::readVerses(const ReadingRules& rules) const
{
    if (!rules.isDefault() && links_.readVerseFile)
        return links_.readVerseFile(rules);
    return {links_.verses().text(), {}, verseFileRead_.fileSha256};
}

void StudyWindow::takeVerses(VersesRead read)
{
    verseModel_->setTable(nullptr);
    wordModel_->setTable(nullptr);
    verseTable_ = {};
    wordTable_ = {};
    // Another text has other chapters.
    chosenBar_.reset();
    layoutStale_ = true;
    showChosenBar();
    // One reading of the text for every tab, the concordance's included;
    // its fingerprint is of the text as counted, the pane's edits included.
    countedSha256_ = codec::sha256Hex(read.text);
    fileSha256_ = std::move(read.fileSha256);
    verses_.takeText(std::move(read.text));
    longLines_ = longLineNotice(verses_.bytes());
    rereadLines_ = std::move(read.summaryLines);
    showVerseFileLine();
    concordanceSelection_.reset();
    buildTables();
    ++reading_;
    applyFilter();
    // Another text asks another question: settled by the user's hand.
    settle();
}

void StudyWindow::buildTables()
{
    StudyTables tables = buildStudyTables(verses_, wordForm_, convention_);
    verseTable_ = std::move(tables.verses);
    wordTable_ = std::move(tables.words);
    pieces_ = textPieces(verseTable_, convention_);
    compareAgain();
}

void StudyWindow::chooseConvention(ConventionChoices choices)
{
    Convention chosen(std::move(choices));
    std::string name = conventionChoices(chosen);
    // The same choices again ask nothing new.
    if (name == conventionName_ && chosen.letterValues() == convention_.letterValues())
        return;
    if (chosen.choices().reading != convention_.choices().reading) {
        // Another reading is another text, read before anything changes:
        // a verse file that cannot be read leaves the convention as it was.
        VersesRead read = readVerses(chosen.choices().reading);
        convention_ = std::move(chosen);
        conventionName_ = std::move(name);
        showConvention();
        takeVerses(std::move(read));
        return;
    }
    // The same text counted again: its lines, chapters, selection and
    // concordance stay as they are.
    convention_ = std::move(chosen);
    conventionName_ = std::move(name);
    showConvention();
    verseModel_->setTable(nullptr);
    wordModel_->setTable(nullptr);
    buildTables();
    applyFilter();
    // Each convention asks its own question of the same filters, and is
    // one more test of the family: settled by the user's hand.
    settle();
}

void StudyWindow::chooseValuesFile()
{
    const std::optional<QString> path = seams_.chooseValuesFile(this);
    if (!path)
        return;
    ConventionChoices choices = convention_.choices();
    // A fault names the file and its line and goes to the error box before
    // anything changes.
    choices.valueTable = tables::readValuesFile(path->toStdString());
    choices.values = ValueSystem::table;
    // Its name alone in the lines and the tests; the whole path on hover.
    choices.valueTableName = QFileInfo(*path).fileName().toStdString();
    valuesFilePath_ = *path;
    chooseConvention(std::move(choices));
}

void StudyWindow::showConvention()
{
    conventionLine_->setText(
        tr("Convention: %1").arg(conventionName_.empty() ? tr("default") : QString::fromStdString(conventionName_)));
    conventionLine_->setToolTip(convention_.choices().values == ValueSystem::table
                                    ? tr("values read from %1").arg(valuesFilePath_)
                                    : QString());
    // Heard as the button is reached.
    conventionButton_->setAccessibleDescription(conventionLine_->text());
    conventionMenu_->showChoices(convention_.choices());
}

void StudyWindow::refreshContaining(std::string_view bytes)
{
    // No filter on the old tables for the new text: refresh filters once.
    contains_->blockSignals(true);
    contains_->setBytes(bytes);
    contains_->blockSignals(false);
    refresh();
}

void StudyWindow::applyFilter()
{
    // Another filter is another view than the record's.
    recordLine_->hide();
    ValueFilter filter;
    filter.value = wholeNumberIn(*valueIs_);
    if (const auto divisor = wholeNumberIn(*multipleOf_); divisor && *divisor >= 1)
        filter.multipleOf = divisor;
    const Text selection = contains_->bytes();

    auto verses = std::make_shared<Holding<VerseListing, VerseSelection>>();
    verses->kept = selectVerses(verseTable_, selection);
    const auto valueOfVerse = [&](std::int32_t i) {
        return verseTable_.rows[static_cast<std::size_t>(i)].figures.value;
    };
    // The spread counts every bar, whichever one narrows the verses shown.
    filteredRows_ = verses->kept.rows;
    filterByValue(filteredRows_, filter, valueOfVerse);
    shownRows_ = verses->kept.rows;
    if (chosenBar_)
        std::erase_if(shownRows_, [this](std::int32_t i) {
            return spreadLayout_.barOfRow[static_cast<std::size_t>(i)] != *chosenBar_;
        });
    FilteredRows verseRows = filterVerseRows(verseTable_, pieces_, std::move(shownRows_), filter);
    shownRows_ = std::move(verseRows.rows);
    TestFilters filters{ChanceTable::verses, selection, filter.value,    filter.multipleOf.value_or(1), false,
                        chosenBar_,          reading_,  conventionName_, convention_.letterValues()};
    keepQuestion(verseQuestion_, std::move(verseRows.chance), filters);
    selection_ = std::shared_ptr<const VerseSelection>(verses, &verses->kept);
    verses->listing.emplace(verseTable_, verses->kept, shownRows_, Totals::without);
    verseTotals_ = totalsLine(VerseListing(verseTable_, verses->kept, shownRows_, Totals::with));
    verseModel_->setTable(std::shared_ptr<const StudyTable>(verses, &*verses->listing));

    FilteredRows wordRows =
        filterWordRows(wordTable_, wordForm_, pieces_, selectWords(wordTable_, selection, wordForm_), filter);
    filters.table = ChanceTable::words;
    filters.plainWords = wordForm_ == WordForm::plain;
    filters.bar.reset();
    keepQuestion(wordQuestion_, std::move(wordRows.chance), std::move(filters));
    // The words' totals go through every verse's words: counted only once
    // the Words tab's status line is shown.
    wordTotals_.reset();
    wordRowsShown_ = wordRows.rows;
    wordModel_->setTable(std::make_shared<WordListing>(wordTable_, std::move(wordRows.rows), Totals::without));
    fitColumns(*verseView_, *verseModel_);
    fitColumns(*wordView_, *wordModel_);
    lettersStale_ = true;
    spreadStale_ = true;
    conventionsStale_ = true;
    // Its rows read the verse table, which may be another one now.
    lettersByChapterTab_->clear();
    lettersByChapterStale_ = true;
    drawShownChart();
    fillShownConcordance();
    startShuffles();
    showStatus();
}

void StudyWindow::keepQuestion(TableQuestion& kept, std::optional<ChanceQuestion> question, TestFilters filters)
{
    if (!question) {
        kept = {};
        return;
    }
    // The same filters on the same reading ask the same question: what its
    // shuffles found, or are finding, still holds.
    if (kept.asked && kept.filters == filters)
        return;
    if (const auto test = tests_.find(filters)) {
        kept = {std::move(filters), tests_.tests()[*test].asked};
        return;
    }
    kept = {std::move(filters), std::make_shared<AskedQuestion>(std::move(*question))};
    // Without shuffles the answers at once are all there is to find.
    if (shuffles_ <= 0)
        kept.asked->finish();
}

const StudyWindow::TableQuestion& StudyWindow::shownQuestion() const
{
    return statusTable_ == ChanceTable::words ? wordQuestion_ : verseQuestion_;
}

void StudyWindow::settle(bool once)
{
    settleTimer_->stop();
    if (tabs_->currentWidget() == concordanceView_)
        return;
    const TableQuestion& shown = shownQuestion();
    if (!shown.asked || (once && tests_.find(shown.filters)))
        return;
    if (!tests_.add(shown.filters, shown.asked))
        return;
    showTests();
    showStatus();
}

void StudyWindow::showTests()
{
    testsTab_->showTests(tests_);
}

void StudyWindow::clearTests()
{
    tests_.clear();
    showTests();
    showStatus();
}

void StudyWindow::exportTests()
{
    const std::optional<ExportTarget> target = seams_.chooseExportFile(this);
    if (target)
        writeExport(testsTab_->testsModel->shown(), *target);
}

void StudyWindow::startShuffles()
{
    std::shared_ptr<AskedQuestion> next;
    if (const auto& shown = shownQuestion().asked; shown && !shown->shufflesDone)
        next = shown;
    for (auto test = tests_.tests().rbegin(); !next && test != tests_.tests().rend(); ++test)
        if (!test->asked->shufflesDone)
            next = test->asked;
    if (next == shuffling_)
        return;
    shuffling_ = next;
    if (shuffling_) {
        shufflingJob_ = worker_->run(shuffling_->question, shuffles_);
        progressTimer_->start();
    } else {
        worker_->stop();
        progressTimer_->stop();
    }
}

void StudyWindow::shufflesFinished(std::uint64_t job, const ShuffleCounts& counts)
{
    // A question dropped since is no longer the one shown.
    if (job != shufflingJob_ || !shuffling_)
        return;
    // Shuffles that failed say nothing of chance: the question is done
    // without them, and the failure is told as a command's is.
    shuffling_->answers.shuffles = counts.failure ? 0 : shuffles_;
    shuffling_->answers.letterShuffles = counts.letters;
    shuffling_->answers.wordShuffles = counts.words;
    shuffling_->finish();
    shuffling_.reset();
    progressTimer_->stop();
    showTests();
    showStatus();
    if (counts.failure)
        std::rethrow_exception(counts.failure);
    startShuffles();
}

QString StudyWindow::chanceStatus() const
{
    const TableQuestion& shown = shownQuestion();
    if (!shown.asked)
        return {};
    ShuffleProgress progress;
    if (shown.asked == shuffling_) {
        const ShuffleWorker::Progress running = worker_->progress();
        if (running.job == shufflingJob_)
            progress = {running.part == ShuffleWorker::Part::words, running.done};
    }
    QStringList lines;
    for (const std::string& line : chanceStatusLines(*shown.asked, progress, shuffles_))
        lines.push_back(QString::fromStdString(line));
    if (const auto test = tests_.find(shown.filters))
        lines.push_back(QString::fromStdString(testLine(*test + 1, tests_.wasCleared(), tests_.logHolm()[*test])));
    return lines.join(QLatin1Char('\n'));
}

void StudyWindow::fillShownConcordance()
{
    // The other filters leave the concordance as it is: it is built again
    // only for another selection or another reading of the pane, and only
    // once it is shown, since every occurrence of a letter in ten times the
    // text is a keystroke's work many times over.
    if (tabs_->currentWidget() != concordanceView_)
        return;
    const Text selection = contains_->bytes();
    if (concordanceSelection_ != selection) {
        concordanceView_->model()->fill(verses_, selection);
        concordanceSelection_ = selection;
    }
    // A hidden table measures none of its rows: the match column is fitted
    // to them once they can be seen.
    concordanceView_->fitColumns();
}

void StudyWindow::sweepShownTable()
{
    SweepRequest request;
    request.table = statusTable_;
    for (const SweptChoice choice : everySweptChoice())
        if (choice != SweptChoice::plain && (readingsOffered_ || !isReadingChoice(choice)))
            request.vary.push_back(choice);
    request.fixed = convention_.choices();
    request.form = wordForm_;
    request.selection = contains_->bytes();
    request.filter.value = wholeNumberIn(*valueIs_);
    if (const auto divisor = wholeNumberIn(*multipleOf_); divisor && *divisor >= 1)
        request.filter.multipleOf = divisor;
    // The reading in force is the text the other tabs count; another one is
    // the verse file read again.
    const ReadingRules current = convention_.choices().reading;
    conventionsTab_->showSweep(sweepConventions(request, [&](const ReadingRules& rules) {
        return rules == current ? verses_.bytes() : readVerses(rules).text;
    }));
}

void StudyWindow::drawShownChart()
{
    // Nothing to draw before the first tables are built.
    if (!selection_)
        return;
    if (tabs_->currentWidget() == conventionsTab_ && (conventionsStale_ || sweptTable_ != statusTable_)) {
        sweepShownTable();
        sweptTable_ = statusTable_;
        conventionsStale_ = false;
    }
    if (tabs_->currentWidget() == letterTab_ && lettersStale_) {
        letterTab_->showCounts(letterCountsOf(verseTable_, shownRows_, convention_));
        lettersStale_ = false;
    }
    if (tabs_->currentWidget() == lettersByChapterTab_ && lettersByChapterStale_) {
        fillLettersByChapter();
        lettersByChapterStale_ = false;
    }
    if (tabs_->currentWidget() == spreadTab_ && spreadStale_) {
        if (layoutStale_) {
            spreadLayout_ = spreadLayout(verseTable_);
            spreadTab_->setLayout(spreadLayout_);
            layoutStale_ = false;
        }
        const VerseSelection& selection = *selection_;
        spreadTab_->showBars(spreadHeights(spreadLayout_, selection, filteredRows_), selection.withTokens, chosenBar_);
        spreadStale_ = false;
    }
}

void StudyWindow::fillLettersByChapter()
{
    // The verses the filter bar and a chosen bar keep; "value =" and
    // "multiple of" then keep the chapters by their own values, as
    // letter-table --by chapter does.
    std::vector<std::int32_t> rows = selection_->rows;
    if (chosenBar_)
        std::erase_if(rows, [this](std::int32_t i) {
            return spreadLayout_.barOfRow[static_cast<std::size_t>(i)] != *chosenBar_;
        });
    ValueFilter filter;
    filter.value = wholeNumberIn(*valueIs_);
    if (const auto divisor = wholeNumberIn(*multipleOf_); divisor && *divisor >= 1)
        filter.multipleOf = divisor;
    lettersByChapterTab_->showChapters(verseTable_, selection_, std::move(rows), filter, convention_);
}

std::unique_ptr<StudyTable> StudyWindow::chartFigures() const
{
    if (tabs_->currentWidget() == letterTab_)
        return std::make_unique<LetterCountListing>(letterTab_->counts());
    return std::make_unique<SpreadListing>(spreadLayout_, spreadTab_->heights());
}

void StudyWindow::compareWith(const QString& path)
{
    compareText(path);
    comparedPath_ = path;
    if (tabs_->indexOf(comparisonTab_) < 0)
        tabs_->addTab(comparisonTab_, tr("Comparison"));
    tabs_->setCurrentWidget(comparisonTab_);
    showStatus();
}

void StudyWindow::compareAgain()
{
    if (comparedPath_.isEmpty())
        return;
    try {
        compareText(comparedPath_);
    } catch (const std::exception&) {
        // The comparison shown holds its own copies of both texts.
    }
}

void StudyWindow::compareText(const QString& path)
{
    const ReadingRules reading = convention_.choices().reading;
    // The second file is read as the first one is: the same code page
    // detection and the same reading rules.
    codec::LoadedVerses other = codec::readVerseFile(path.toStdString(), false, reading);
    // What the first file's reading left out is in its summary; the text
    // is the one every tab counts, the pane's edits included.
    codec::VerseFileSummary firstSummary;
    if (!verseFileRead_.name.empty()) {
        try {
            firstSummary = codec::readVerseFile(verseFileRead_.name, false, reading).summary;
        } catch (const std::exception&) {
            // Gone since: only the text's own characters are accounted for.
        }
    }
    ComparedSide a{verseFileRead_.name.empty() ? tr("the verse pane") : QString::fromStdString(verseFileRead_.name),
                   Text(verses_.bytes()), std::move(firstSummary)};
    ComparedSide b{QFileInfo(path).fileName(), std::move(other.text), std::move(other.summary)};
    comparisonTab_->compare(std::move(a), std::move(b), convention_);
}

void StudyWindow::chooseSpreadBar(std::int32_t bar)
{
    if (layoutStale_ || bar < 0 || static_cast<std::size_t>(bar) >= spreadLayout_.bars.size())
        return;
    if (chosenBar_ == bar)
        chosenBar_.reset();
    else
        chosenBar_ = bar;
    showChosenBar();
    applyFilter();
    settle();
}

void StudyWindow::showAllLines()
{
    chosenBar_.reset();
    showChosenBar();
    applyFilter();
    settle();
}

void StudyWindow::showChosenBar()
{
    chosenBarLabel_->setVisible(chosenBar_.has_value());
    allLinesButton_->setVisible(chosenBar_.has_value());
    if (chosenBar_)
        chosenBarLabel_->setText(tr("only %1").arg(spreadBarName(spreadLayout_, *chosenBar_)));
}

StudyModel* StudyWindow::currentModel() const
{
    return tabs_->currentWidget() == wordView_ ? wordModel_ : verseModel_;
}

const StudyTable& StudyWindow::currentShown() const
{
    if (tabs_->currentWidget() == concordanceView_)
        return concordanceView_->model()->shown();
    if (tabs_->currentWidget() == testsTab_)
        return testsTab_->testsModel->shown();
    if (tabs_->currentWidget() == conventionsTab_)
        return conventionsTab_->sweepModel->shown();
    if (tabs_->currentWidget() == lettersByChapterTab_)
        return lettersByChapterTab_->chapterModel->shown();
    if (tabs_->currentWidget() == comparisonTab_)
        return comparisonTab_->model->shown();
    return currentModel()->shown();
}

void StudyWindow::showStatus()
{
    if (tabs_->currentWidget() == testsTab_) {
        status_->setText(withChance(testsStatus()));
        return;
    }
    if (tabs_->currentWidget() == conventionsTab_) {
        status_->setText(
            (sweptTable_ == ChanceTable::words
                 ? tr("%1 combinations of the counting choices, each counting the words the filter bar keeps")
                 : tr("%1 combinations of the counting choices, each counting the verses the filter bar keeps"))
                .arg(conventionsTab_->sweepModel->rowCount()));
        return;
    }
    if (tabs_->currentWidget() == lettersByChapterTab_ || tabs_->currentWidget() == comparisonTab_) {
        status_->setText(tabs_->currentWidget() == comparisonTab_ ? comparisonTab_->statusLine()
                                                                  : lettersByChapterTab_->statusLine());
        return;
    }
    if (tabs_->currentWidget() == concordanceView_) {
        QString line = tr("%1 rows shown").arg(concordanceView_->model()->rowCount());
        if (!valueIs_->bytes().empty() || !multipleOf_->bytes().empty())
            line += tr("; \"value =\" and \"multiple of\" do not apply to the concordance");
        status_->setText(line);
        return;
    }
    status_->setText(withChance(tableStatus()));
}

QString StudyWindow::testsStatus() const
{
    const std::size_t tests = tests_.tests().size();
    // Whole sentences, so that each language can put them its own way.
    QString line;
    if (tests_.wasCleared())
        line = tests == 1 ? tr("%1 test since the list was cleared") : tr("%1 tests since the list was cleared");
    else
        line = tests == 1 ? tr("%1 test since the window opened") : tr("%1 tests since the window opened");
    return line.arg(tests);
}

QString StudyWindow::tableStatus()
{
    const StudyModel& model = *currentModel();
    QString line = tr("%1 rows shown").arg(model.rowCount());
    // The words' totals are counted only when their line is shown.
    if (&model == wordModel_ && !wordTotals_)
        wordTotals_ = totalsLine(WordListing(wordTable_, wordRowsShown_, Totals::with));
    line += &model == wordModel_ ? *wordTotals_ : verseTotals_;
    return line;
}

QString StudyWindow::withChance(QString line) const
{
    if (const QString chance = chanceStatus(); !chance.isEmpty())
        line += QLatin1Char('\n') + chance;
    return line;
}

void StudyWindow::showTab(Tab tab)
{
    // By the tab's page, not its place: the tabs between may come and go.
    switch (tab) {
        case Tab::verses:
            tabs_->setCurrentWidget(verseView_);
            return;
        case Tab::words:
            tabs_->setCurrentWidget(wordView_);
            return;
        case Tab::letters:
            tabs_->setCurrentWidget(letterTab_);
            return;
        case Tab::spread:
            tabs_->setCurrentWidget(spreadTab_);
            return;
        case Tab::concordance:
            tabs_->setCurrentWidget(concordanceView_);
            return;
        case Tab::tests:
            tabs_->setCurrentWidget(testsTab_);
            return;
        case Tab::conventions:
            tabs_->setCurrentWidget(conventionsTab_);
            return;
        case Tab::lettersByChapter:
            tabs_->setCurrentWidget(lettersByChapterTab_);
            return;
        case Tab::comparison:
            // Nothing to show before a file is compared.
            if (tabs_->indexOf(comparisonTab_) >= 0)
                tabs_->setCurrentWidget(comparisonTab_);
            return;
    }
}

void StudyWindow::setArabicFont(const QString& name, int size)
{
    fontName_ = name;
    fontSize_ = size;
    const QFont font = fontOf(name, size);
    verseModel_->setArabicFont(font);
    wordModel_->setArabicFont(font);
    concordanceView_->model()->setArabicFont(font);
    testsTab_->testsModel->setArabicFont(font);
    contains_->setFont(font);
    letterTab_->setArabicFont(font);
    lettersByChapterTab_->setArabicFont(font);
    comparisonTab_->setArabicFont(font);
    letterPicker_->update();
    const int rowHeight = QFontMetrics(font).height() + 6;
    for (QTableView* view : {verseView_, wordView_, static_cast<QTableView*>(concordanceView_), testsTab_->testsView})
        view->verticalHeader()->setDefaultSectionSize(rowHeight);
    concordanceView_->fitColumns();
}

void StudyWindow::showVerseFile(VerseFileRead file)
{
    // Only a file read as UTF-8 has choices in its reading.
    verseFileRead_ = std::move(file);
    fileSha256_ = verseFileRead_.fileSha256;
    const bool offered = verseFileRead_.readAsUtf8 && links_.readVerseFile;
    conventionMenu_->offerReadingChoices(offered);
    readingsOffered_ = offered;
    conventionsStale_ = true;
    if (!offered && !convention_.choices().reading.isDefault()) {
        ConventionChoices choices = convention_.choices();
        choices.reading = {};
        chooseConvention(std::move(choices));
        return;
    }
    showVerseFileLine();
}

void StudyWindow::showVerseFileLine()
{
    if (verseFileRead_.summaryLines.empty() || fileSha256_.empty()) {
        verseFile_->clear();
        verseFile_->setToolTip({});
        verseFile_->hide();
        return;
    }
    // The file's name comes from the file system, in UTF-8 like the rest.
    QStringList lines;
    for (const std::string& line : rereadLines_.empty() ? verseFileRead_.summaryLines : rereadLines_)
        lines.push_back(QString::fromStdString(line));
    QString text = tr("Verse file: %1").arg(lines.front());
    if (!rereadLines_.empty()) {
        ConventionChoices reading;
        reading.reading = convention_.choices().reading;
        text += tr(", read again with %1").arg(QString::fromStdString(conventionChoices(Convention(reading))));
    }
    // Twelve digits tell two files apart at a glance, as a short commit
    // name does; the whole digest is on hover and to copy.
    text += tr(", sha256 %1").arg(QString::fromStdString(fileSha256_.substr(0, 12)));
    // The characters mapped and left out change counts: say that they are
    // there to read.
    if (lines.size() > 1)
        text += tr(" (%1 more lines on hover)").arg(lines.size() - 1);
    // Word Count and the verse pane's commands read a line no further than
    // a pane line holds, where every tab here reads it whole: the two can
    // disagree on that line, and the line says so as nuvrek-report does.
    if (!longLines_.empty()) {
        QString notice = QString::fromStdString(longLines_);
        notice.front() = notice.front().toUpper();
        text += QLatin1Char('\n') + notice;
    }
    lines.push_back(QString::fromStdString(fingerprintLines()));
    if (!rereadLines_.empty())
        lines.push_back(
            tr("Every tab is this reading of the file; the verse pane keeps the file as it "
               "first read it, with its edits."));
    verseFile_->setText(text);
    verseFile_->setToolTip(lines.join(QLatin1Char('\n')));
    verseFile_->show();
}

std::string StudyWindow::fingerprintLines() const
{
    // As the verse-file report prints them.
    return "file sha256 " + fileSha256_ + "\ncounted sha256 " + countedSha256_;
}

void StudyWindow::exportShown()
{
    const QWidget* tab = tabs_->currentWidget();
    if (tab == letterTab_ || tab == spreadTab_) {
        const std::optional<PictureTarget> picture = seams_.choosePictureFile(this);
        if (picture && picture->figures)
            writeExport(*chartFigures(), ExportTarget{picture->path, *picture->figures});
        else if (picture)
            savePicture(tab == letterTab_ ? *letterTab_->chartView : *spreadTab_->chartView, *picture);
        return;
    }
    const std::optional<ExportTarget> target = seams_.chooseExportFile(this);
    if (target)
        writeExport(currentShown(), *target);
}

void StudyWindow::writeExport(const StudyTable& table, const ExportTarget& target)
{
    writeFileBytes(target.path, exportBytes(table, target.format));
}

WindowView StudyWindow::shownView() const
{
    const bool words = tabs_->currentWidget() == wordView_;
    if (!words && tabs_->currentWidget() != verseView_)
        throw WindowError(tr("A study record is of the Verses or the Words tab: show one of them first."));
    // The command line has no spread bar to narrow the verses to.
    if (!words && chosenBar_)
        throw WindowError(tr("A study record holds no spread bar: choose All lines first."));
    WindowView view;
    view.tab = words ? StudyTab::words : StudyTab::verses;
    view.contains = contains_->bytes();
    view.value = valueIs_->bytes();
    view.multipleOf = multipleOf_->bytes();
    view.plainWords = wordForm_ == WordForm::plain;
    const QHeaderView& header = *(words ? wordView_ : verseView_)->horizontalHeader();
    const StudyModel& model = words ? *wordModel_ : *verseModel_;
    if (const int column = header.sortIndicatorSection(); column >= 0 && column < model.columnCount()) {
        view.sortColumn = std::string(model.shown().columns()[static_cast<std::size_t>(column)]);
        view.descending = header.sortIndicatorOrder() == Qt::DescendingOrder;
    }
    return view;
}

WindowRecordSource StudyWindow::recordSource(StudyTab tab) const
{
    // The table's own order, whatever the view's sort: the rows as the
    // command line prints them.
    const StudyModel& model = tab == StudyTab::words ? *wordModel_ : *verseModel_;
    std::string rows;
    if (const StudyTable* table = model.shown().table())
        rows = tables::writeTable(*table, tables::TableFormat::tsv, tables::TsvText::windows1256);
    return {verseFileRead_.name, fileSha256_, countedSha256_, std::move(rows)};
}

void StudyWindow::saveRecord()
{
    const WindowView view = shownView();
    if (fileSha256_.empty())
        throw WindowError(tr("A study record names its verse file: the verse file could not be read."));
    const std::optional<QString> path = seams_.chooseStudyRecordFile(this, RecordFileUse::save);
    if (!path)
        return;
    const tables::StudyRecord record =
        windowRecord(view, convention_, valuesFilePath_.toStdString(), recordSource(view.tab),
                     QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    writeFileBytes(*path, tables::writeStudyRecord(record));
}

void StudyWindow::openRecord()
{
    const std::optional<QString> path = seams_.chooseStudyRecordFile(this, RecordFileUse::open);
    if (!path)
        return;
    const std::string name = QFileInfo(*path).fileName().toStdString();
    const tables::StudyRecord record = tables::parseStudyRecord(readRecordText(*path, name), name);
    // Read whole before anything changes: a record at fault leaves the view as it was.
    RecordedView read = recordedView(record, name);
    const WindowView& view = read.view;
    const std::pair<Field*, const std::string*> fields[] = {
        {contains_, &view.contains}, {valueIs_, &view.value}, {multipleOf_, &view.multipleOf}};
    for (const auto& [field, bytes] : fields) {
        field->blockSignals(true);
        field->setBytes(*bytes);
        field->blockSignals(false);
    }
    plainWords_->blockSignals(true);
    plainWords_->setChecked(view.plainWords);
    plainWords_->blockSignals(false);
    wordForm_ = view.plainWords ? WordForm::plain : WordForm::asWritten;
    if (!read.valuesFile.empty())
        valuesFilePath_ = QString::fromStdString(read.valuesFile);
    chooseConvention(std::move(read.convention));
    // On the text as it stands now, the pane's edits included.
    refresh();
    showTab(view.tab);
    QTableView& table = view.tab == StudyTab::words ? *wordView_ : *verseView_;
    const auto columns = (view.tab == StudyTab::words ? wordModel_ : verseModel_)->shown().columns();
    const auto sorted = std::find(columns.begin(), columns.end(), view.sortColumn);
    if (view.sortColumn.empty() || sorted == columns.end())
        table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    else
        table.sortByColumn(static_cast<int>(sorted - columns.begin()),
                           view.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    settle();
    recordLine_->setText(
        tr("Study record %1: %2").arg(QString::fromStdString(name), recordVerdict(record, recordSource(view.tab))));
    recordLine_->show();
}

}  // namespace nuvrek::ui
