// The letters-by-chapter table, its shades, and the list of a cell's verses under it.
#include "ui/study/LettersByChapterTab.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <utility>

#include "ui/CodePage.h"
#include "ui/study/LetterShades.h"
#include "ui/study/RightToLeftCells.h"
#include "ui/study/StudyModel.h"

namespace nuvrek::ui {
namespace {

// Both tables of the tab are built here: they are read-only and draw each cell on one line.
QTableView* tableView(QAbstractItemModel* model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    return view;
}

// Each letter column's lowest and highest count over the rows listed.
std::vector<CountRange> rangesOf(const LetterRows& letters, std::span<const std::int32_t> rows)
{
    // There is one range per letter column. When no rows are listed, every range stays {0, 0}, and
    // every cell is drawn palest.
    std::vector<CountRange> ranges(letters.letters.size());
    bool first = true;
    for (const std::int32_t row : rows) {
        const std::span<const std::int64_t> counts = letters.countsOf(static_cast<std::size_t>(row));
        for (std::size_t column = 0; column < counts.size(); ++column) {
            CountRange& range = ranges[column];
            // The first row seeds both ends, and later rows widen them. For counts of 3, 7 and 5
            // in a column, the range ends as {3, 7}.
            range.low = first ? counts[column] : std::min(range.low, counts[column]);
            range.high = first ? counts[column] : std::max(range.high, counts[column]);
        }
        first = false;
    }
    return ranges;
}

}  // namespace

LettersByChapterTab::LettersByChapterTab(QWidget* parent) : QWidget(parent)
{
    // chapterModel is wrapped by shadeModel, and the view shows shadeModel, so sorting and shading
    // both reach the view through the proxy.
    chapterModel = new StudyModel(this);
    shadeModel = new LetterShadeModel(chapterModel, this);
    chapterView = tableView(shadeModel, this);
    chapterView->setSortingEnabled(true);
    // The table's own order, that of the text, until a header is clicked.
    chapterView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    chapterView->setSelectionBehavior(QAbstractItemView::SelectItems);
    chapterView->setToolTip(QCoreApplication::translate(
        "LettersByChapterTab", "Click a letter's count to list the chapter's verses that hold the letter"));

    cellLine = new QLabel(
        QCoreApplication::translate("LettersByChapterTab",
                                    "Click a letter's count to list the chapter's verses that hold the letter."),
        this);
    cellLine->setWordWrap(true);
    verseModel = new StudyModel(this);
    verseView = tableView(verseModel, this);
    // The verse list's Arabic texts are laid out right to left by this delegate.
    verseView->setItemDelegate(new RightToLeftCells(verseView));
    verseView->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* below = new QWidget(this);
    auto* belowLayout = new QVBoxLayout(below);
    belowLayout->setContentsMargins(0, 0, 0, 0);
    belowLayout->addWidget(cellLine);
    belowLayout->addWidget(verseView, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(chapterView);
    split->addWidget(below);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    connect(chapterView, &QTableView::clicked, this, [this](const QModelIndex& index) { showCellVerses(index); });
    // Enter on the current cell, for the keyboard.
    connect(chapterView, &QTableView::activated, this, [this](const QModelIndex& index) { showCellVerses(index); });
    connect(verseView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || !verseChosen)
            return;
        // The line column holds the line's number, from 1.
        const Cell line = verseModel->shown().cell(static_cast<std::size_t>(index.row()), 0);
        if (line.kind == Cell::Kind::number)
            verseChosen(static_cast<std::int32_t>(line.number - 1));
    });
}

void LettersByChapterTab::showChapters(const VerseTable& table, std::shared_ptr<const VerseSelection> selection,
                                       std::vector<std::int32_t> rows, const ValueFilter& filter,
                                       const Convention& convention)
{
    // The old verse list and the old table are dropped before anything new is built from `table`.
    clear();
    table_ = &table;
    convention_ = convention;
    auto chapters = std::make_shared<Chapters>();
    chapters->groups = chapterGroups(table);
    // Letters are counted only over `rows`, the verses the filter bar keeps, with one letter row
    // per chapter group.
    chapters->letters = lettersByGroup(table, rows, chapters->groups, convention);
    chapters->verseRows = std::move(rows);
    chapters->selection = std::move(selection);
    // As the command line keeps them: the filters of value apply to a
    // chapter's value, the sum of its verses'.
    std::vector<std::int32_t> listed(chapters->letters.size());
    // listed starts as every letter row, 0 to n − 1. filterByValue then drops the chapters whose
    // summed value the filter rejects.
    std::iota(listed.begin(), listed.end(), 0);
    filterByValue(listed, filter,
                  [&](std::int32_t i) { return chapters->letters.figures[static_cast<std::size_t>(i)].value; });
    // The shade ranges are taken over the listed chapters only, so a chapter the filter hides
    // cannot widen a column's range. Column 0, the chapter's name, is left unshaded. The ranges
    // are set before chapterModel gets its table.
    shadeModel->setRanges(1, rangesOf(chapters->letters, listed));
    // The listing is given the address of groups inside the same Chapters object, which lives as
    // long as the listing does.
    chapters->listing.emplace(table, &chapters->groups, chapters->letters, std::move(listed), Totals::without);
    chapters_ = chapters;
    // The aliasing shared_ptr points at the listing but owns the whole Chapters, so groups,
    // letters and selection live as long as the model holds it.
    chapterModel->setTable(std::shared_ptr<const StudyTable>(chapters, &*chapters->listing));
    // Columns are fitted after the model has its table, since the fitting reads the column count
    // and the header names.
    fitColumns();
}

void LettersByChapterTab::fitColumns()
{
    // Every column the width of the table's widest figure, a chapter's
    // letters, measured once rather than cell by cell: the letters and
    // their shades are the point, not room between them.
    std::int64_t widest = 0;
    for (const TextFigures& figures : chapters_->letters.figures)
        widest = std::max(widest, figures.letters);
    // The width is that of as many zeros as the widest count has digits, plus 14 of padding. A
    // widest count of 12345 is measured as "00000".
    const int width =
        chapterView->fontMetrics().horizontalAdvance(QString(QString::number(widest).size(), QLatin1Char('0'))) + 14;
    QHeaderView& header = *chapterView->horizontalHeader();
    // A column named by a word ("chapter", "counted") is as wide as its name.
    const QFontMetrics names = header.fontMetrics();
    // Each column takes the larger of the count width and its header name's width plus 24.
    for (int column = 0; column < chapterModel->columnCount(); ++column)
        header.resizeSection(
            column,
            std::max(width, names.horizontalAdvance(shadeModel->headerData(column, Qt::Horizontal).toString()) + 24));
}

void LettersByChapterTab::clear()
{
    // Both models let go of their tables before chapters_ is reset.
    verseModel->setTable(nullptr);
    chapterModel->setTable(nullptr);
    chapters_.reset();
    table_ = nullptr;
    cellLine->setText(QCoreApplication::translate(
        "LettersByChapterTab", "Click a letter's count to list the chapter's verses that hold the letter."));
}

void LettersByChapterTab::showCellVerses(const QModelIndex& index)
{
    if (!chapters_ || !index.isValid() || index.row() >= chapterModel->rowCount())
        return;
    const Chapters& chapters = *chapters_;
    const LetterListing& listing = *chapters.listing;
    const auto first = static_cast<int>(listing.firstLetterColumn());
    // This is the letter's index in the letter list. With a first letter column of 1, column 4
    // gives letter 3, and the name column gives −1, which returns below.
    const int letterColumn = index.column() - first;
    if (letterColumn < 0 || letterColumn >= static_cast<int>(chapters.letters.letters.size()))
        return;
    // tableRow maps the shown row, which may be sorted, back to the listing's row, and letterRowOf
    // maps that row to the letter row. A negative result means there is no letter row, and nothing
    // is listed.
    const std::int32_t letterRow = listing.letterRowOf(
        static_cast<std::size_t>(chapterModel->shown().tableRow(static_cast<std::size_t>(index.row()))));
    if (letterRow < 0)
        return;
    const std::int32_t group = chapters.letters.sources[static_cast<std::size_t>(letterRow)];
    const int letter = chapters.letters.letters[static_cast<std::size_t>(letterColumn)];
    std::vector<std::int32_t> verses =
        versesHoldingLetter(*table_, chapters.verseRows, chapters.groups, group, letter, convention_);
    // The count is taken here because verses is moved into the listing below.
    const std::size_t held = verses.size();
    struct CellVerses {
        std::shared_ptr<Chapters> chapters;
        std::optional<VerseListing> listing;
    };
    auto shown = std::make_shared<CellVerses>();
    // Holding chapters_ keeps the VerseSelection alive, since the listing is given
    // *chapters.selection.
    shown->chapters = chapters_;
    shown->listing.emplace(*table_, *chapters.selection, std::move(verses), Totals::without);
    verseModel->setTable(std::shared_ptr<const StudyTable>(shown, &*shown->listing));
    const Text& name = chapters.groups.names[static_cast<std::size_t>(group)];
    const QString chapter =
        name.empty()
            ? QCoreApplication::translate("LettersByChapterTab", "the lines without a reference")
            : QCoreApplication::translate("LettersByChapterTab", "chapter %1").arg(decodeBytes(name, Charset::arabic));
    cellLine->setText(
        QCoreApplication::translate(
            "LettersByChapterTab",
            "%1, letter %2, verses holding it: %3; double-click one to show it in the verse pane")
            .arg(chapter, decodeBytes(chapterModel->shown().columns()[static_cast<std::size_t>(index.column())],
                                      Charset::arabic))
            .arg(held));
    // The texts take the rest of the width, the figures their own.
    QHeaderView& header = *verseView->horizontalHeader();
    // Columns are resized each time a cell's verses are listed, since verseModel has just been
    // given a new table.
    for (int column = 0; column < verseModel->columnCount(); ++column)
        header.setSectionResizeMode(
            column, verseModel->isArabicColumn(column) ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

void LettersByChapterTab::setArabicFont(const QFont& font)
{
    shadeModel->setArabicFont(font);
    verseModel->setArabicFont(font);
    // Rows are the Arabic font's height plus 6, so that its marks are not clipped.
    verseView->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
}

QString LettersByChapterTab::statusLine() const
{
    // This counts the chapters left after the value filter, not every chapter of the text.
    const int rows = chapterModel->rowCount();
    return QCoreApplication::translate(
               "LettersByChapterTab",
               "%1 chapters shown, each a row of letter-table --by chapter; the deeper a cell's blue, the more "
               "of its letter the chapter holds beside the other chapters")
        .arg(rows);
}

}  // namespace nuvrek::ui
