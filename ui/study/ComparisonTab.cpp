// The comparison's rows, its summary lines, and the dialog of a pair's two verses.
#include "ui/study/ComparisonTab.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

#include "codec/CharacterAccount.h"
#include "core/text/TextLines.h"
#include "ui/CodePage.h"
#include "ui/study/RightToLeftCells.h"
#include "ui/study/StudyModel.h"

namespace nuvrek::ui {
namespace {

// The text is moved into a fresh TextLines, and that is moved into buildVerseTable. Each side's
// table is built from its own text alone.
VerseTable tableOf(Text text, const Convention& convention)
{
    TextLines lines;
    lines.takeText(std::move(text));
    return buildVerseTable(std::move(lines), nullptr, convention);
}

// One character per byte. Used for verse references.
QString latin(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Each of the lines as a cell of the listing names it; the account's lines are UTF-8.
QString utf8(const std::string& line)
{
    return QString::fromStdString(line);
}

}  // namespace

// Two columns, A on the left and B on the right. Each has its heading, verse and figures in rows 0
// to 2; row 1 stretches so the verses take the spare height.
ComparedVersesDialog::ComparedVersesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("ComparedVersesDialog", "Compared verses"));
    auto* layout = new QGridLayout(this);
    const auto addSide = [&](int column, QLabel*& heading, QLabel*& text, QLabel*& figures) {
        heading = new QLabel(this);
        text = new QLabel(this);
        text->setWordWrap(true);
        // The verse reads right to left, and can be copied from.
        text->setLayoutDirection(Qt::RightToLeft);
        text->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setMinimumWidth(280);
        figures = new QLabel(this);
        layout->addWidget(heading, 0, column);
        layout->addWidget(text, 1, column);
        layout->addWidget(figures, 2, column);
    };
    addSide(0, headingA, textA, figuresA);
    addSide(1, headingB, textB, figuresB);
    layout->setRowStretch(1, 1);
    // The object names let each label be found by name with findChild.
    headingA->setObjectName(QStringLiteral("headingA"));
    textA->setObjectName(QStringLiteral("textA"));
    figuresA->setObjectName(QStringLiteral("figuresA"));
    headingB->setObjectName(QStringLiteral("headingB"));
    textB->setObjectName(QStringLiteral("textB"));
    figuresB->setObjectName(QStringLiteral("figuresB"));
}

void ComparedVersesDialog::showPair(const ComparedRow& row, const VerseTable& a, const VerseTable& b,
                                    const QString& nameA, const QString& nameB)
{
    const auto side = [](std::int32_t at, const VerseTable& table, const QString& name, QLabel& heading, QLabel& text,
                         QLabel& figures) {
        // A negative index means this text has no verse in the row. The labels are cleared so that
        // nothing of a previously shown pair remains.
        if (at < 0) {
            heading.setText(QCoreApplication::translate("ComparedVersesDialog", "%1: no such verse").arg(name));
            text.clear();
            figures.clear();
            return;
        }
        // A non-negative `at` must lie within `table.rows`; nothing here checks it.
        const VerseRow verse = table.rows[static_cast<std::size_t>(at)];
        heading.setText(verse.reference.empty()
                            ? QCoreApplication::translate("ComparedVersesDialog", "%1: line %2").arg(name).arg(at + 1)
                            : QCoreApplication::translate("ComparedVersesDialog", "%1: line %2, %3")
                                  .arg(name)
                                  .arg(at + 1)
                                  .arg(latin(verse.reference)));
        text.setText(decodeBytes(verse.text(), Charset::arabic));
        figures.setText(
            QCoreApplication::translate("ComparedVersesDialog", "words %1, letters %2, counted %3, value %4")
                .arg(verse.words)
                .arg(verse.figures.letters)
                .arg(verse.figures.counted)
                .arg(verse.figures.value));
    };
    side(row.a, a, nameA, *headingA, *textA, *figuresA);
    side(row.b, b, nameB, *headingB, *textB, *figuresB);
}

void ComparedVersesDialog::setArabicFont(const QFont& font)
{
    // Only the verse labels take the Arabic font. Headings and figures keep the dialog's font.
    textA->setFont(font);
    textB->setFont(font);
}

ComparisonTab::ComparisonTab(QWidget* parent) : QWidget(parent)
{
    summary = new QPlainTextEdit(this);
    summary->setReadOnly(true);
    summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    summary->setPlaceholderText(QCoreApplication::translate(
        "ComparisonTab",
        "Compare with... (in the Convention menu or on the verse file line) sets another verse "
        "file beside this text, verse by verse."));
    // A few lines in sight, the rest of a long account a scroll away.
    summary->setFixedHeight(QFontMetrics(summary->font()).lineSpacing() * 5 + 12);
    everyPair = new QCheckBox(QCoreApplication::translate("ComparisonTab", "every pair"), this);
    everyPair->setToolTip(
        QCoreApplication::translate("ComparisonTab", "Every pair of verses, not only those that differ in a figure"));
    byChapter = new QCheckBox(QCoreApplication::translate("ComparisonTab", "by chapter"), this);
    byChapter->setObjectName(QStringLiteral("comparisonByChapter"));
    byChapter->setToolTip(QCoreApplication::translate(
        "ComparisonTab", "The chapters of the two texts paired by name and their figures compared, not the verses"));
    model = new StudyModel(this);
    view = new QTableView(this);
    view->setModel(model);
    view->setItemDelegate(new RightToLeftCells(view));
    view->setSortingEnabled(true);
    // A sort column of -1 means no column is sorted at first, so rows appear in the listing's own
    // order until a header is clicked.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    // One dialog is made here and reused for every pair shown.
    pairDialog = new ComparedVersesDialog(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary);
    auto* choices = new QHBoxLayout;
    choices->addWidget(everyPair);
    choices->addWidget(byChapter);
    choices->addStretch(1);
    layout->addLayout(choices);
    layout->addWidget(view, 1);

    // "every pair" only changes which rows are listed. "by chapter" also changes the pairs line in
    // the summary, so both are redrawn.
    connect(everyPair, &QCheckBox::toggled, this, [this] { showRows(); });
    connect(byChapter, &QCheckBox::toggled, this, [this] {
        showSummary();
        showRows();
    });
    // Every valid cell opens its row's pair. showPair itself ignores the click while chapters are
    // shown.
    connect(view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            showPair(index.row());
    });
}

void ComparisonTab::compare(ComparedSide a, ComparedSide b, const Convention& convention)
{
    // Everything is built into a new object before compared_ is replaced. If any step throws, the
    // tab keeps the previous comparison and its rows.
    auto compared = std::make_shared<Compared>();
    compared->nameA = std::move(a.name);
    compared->nameB = std::move(b.name);
    compared->a = tableOf(std::move(a.text), convention);
    compared->b = tableOf(std::move(b.text), convention);
    compared->comparison = compareVerses(compared->a, compared->b);
    compared->chaptersA = chapterRows(compared->a, selectVerses(compared->a, {}));
    compared->chaptersB = chapterRows(compared->b, selectVerses(compared->b, {}));
    compared->chapterComparison = compareChapters(compared->chaptersA, compared->chaptersB);
    compared->chapterLine = comparisonLine(compared->chapterComparison);
    // Each tally pairs its table's byte counts with the summary of what the file reading left out.
    codec::CharacterTally tallyA{textByteCounts(compared->a), std::move(a.summary)};
    codec::CharacterTally tallyB{textByteCounts(compared->b), std::move(b.summary)};
    // The verse pairs' line must be first in `lines`. pairsLine takes it as front(), and
    // showSummary starts the account at index 1.
    compared->lines.push_back(comparisonLine(compared->comparison));
    std::vector<std::string> account = codec::characterAccountLines(tallyA, tallyB);
    // An empty account is replaced by one sentence, so `lines` always holds at least two entries.
    if (account.empty())
        compared->lines.emplace_back("every character is as often in A as in B");
    for (std::string& line : account)
        compared->lines.push_back(std::move(line));
    // The old rows read the old tables: gone before those are.
    model->setTable(nullptr);
    compared_ = std::move(compared);
    showSummary();
    showRows();
}

const std::string& ComparisonTab::pairsLine() const
{
    // Needs a comparison. Both callers return before this point when there is none.
    return byChapter->isChecked() ? compared_->chapterLine : compared_->lines.front();
}

void ComparisonTab::showSummary()
{
    if (!compared_)
        return;
    // First the two file names, then the verse or chapter pairs' line as the checkbox stands, then
    // the account. When no character differs, that makes three lines.
    QStringList lines{
        QCoreApplication::translate("ComparisonTab", "A: %1, B: %2").arg(compared_->nameA, compared_->nameB),
        utf8(pairsLine())};
    for (std::size_t i = 1; i < compared_->lines.size(); ++i)
        lines.push_back(utf8(compared_->lines[i]));
    summary->setPlainText(lines.join(QLatin1Char('\n')));
}

void ComparisonTab::showRows()
{
    if (!compared_) {
        model->setTable(nullptr);
        return;
    }
    // The listing reads the comparison it is made of: both are held together.
    struct Listed {
        // Holding compared_ here keeps the tables the listing reads alive, even after a later
        // compare() replaces compared_.
        std::shared_ptr<Compared> compared;
        std::optional<VerseComparisonListing> verses;
        std::optional<ChapterComparisonListing> chapters;
    };
    auto listed = std::make_shared<Listed>();
    listed->compared = compared_;
    // Without "every pair", only the differing pairs are listed.
    const ComparedRows shown = everyPair->isChecked() ? ComparedRows::all : ComparedRows::differing;
    if (byChapter->isChecked()) {
        listed->chapters.emplace(compared_->chapterComparison, compared_->chaptersA, compared_->chaptersB, shown);
        // The aliasing constructor points at the listing but shares ownership of the whole Listed.
        // The listing and its Compared live as long as the model holds this pointer.
        model->setTable(std::shared_ptr<const StudyTable>(listed, &*listed->chapters));
    } else {
        listed->verses.emplace(compared_->comparison, compared_->a, compared_->b, shown);
        model->setTable(std::shared_ptr<const StudyTable>(listed, &*listed->verses));
    }
    // The figures the width of their digits, the two texts the rest.
    QHeaderView& header = *view->horizontalHeader();
    // Arabic text columns stretch over the width that is left. The others are interactive and
    // sized to their contents by the next step.
    for (int column = 0; column < model->columnCount(); ++column)
        header.setSectionResizeMode(column,
                                    model->isArabicColumn(column) ? QHeaderView::Stretch : QHeaderView::Interactive);
    // This runs after the resize modes are set, so interactive columns start at their content
    // width.
    view->resizeColumnsToContents();
}

void ComparisonTab::showPair(int row)
{
    // A chapter's verses are many: only a pair of verses is brought up.
    if (!compared_ || byChapter->isChecked() || row < 0 || row >= model->rowCount())
        return;
    // This cast holds only because chapters are not shown at this point, so showRows last set a
    // VerseComparisonListing.
    const auto& listing = static_cast<const VerseComparisonListing&>(*model->shown().table());
    // The view row is mapped through the shown order to the listing's row, so a sorted view still
    // opens the pair that was clicked.
    const ComparedRow& compared =
        listing.comparedRow(static_cast<std::size_t>(model->shown().tableRow(static_cast<std::size_t>(row))));
    pairDialog->showPair(compared, compared_->a, compared_->b, compared_->nameA, compared_->nameB);
    // The dialog is not modal. Raising it brings an already open dialog to the front with the new
    // pair.
    pairDialog->show();
    pairDialog->raise();
}

void ComparisonTab::setArabicFont(const QFont& font)
{
    model->setArabicFont(font);
    pairDialog->setArabicFont(font);
    // Rows are the Arabic font's height plus 6 pixels: a 20-pixel font gives rows of 26.
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
}

QString ComparisonTab::statusLine() const
{
    if (!compared_)
        return QCoreApplication::translate("ComparisonTab", "No comparison yet: choose Compare with...");
    // The count is of the rows shown, after the "every pair" choice and in verse or chapter mode
    // as checked.
    return QCoreApplication::translate("ComparisonTab", "%1 rows shown; %2")
        .arg(model->rowCount())
        .arg(utf8(pairsLine()));
}

}  // namespace nuvrek::ui
