// The Conventions tab's range lines and table, and a sweep shown in them.
#include "ui/study/ConventionsTab.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "core/study/ConventionSweepListing.h"
#include "core/study/SweepRanges.h"
#include "ui/study/StudyModel.h"

namespace nuvrek::ui {

ConventionsTab::ConventionsTab(QWidget* parent)
    : QWidget(parent), sweepModel(new StudyModel(this)), sweepView(new QTableView(this))
{
    // The view reads every row and header from sweepModel, so the model must be set before the
    // header's sort settings are applied below.
    sweepView->setModel(sweepModel);
    sweepView->setSelectionBehavior(QAbstractItemView::SelectRows);
    sweepView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sweepView->setWordWrap(false);
    sweepView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A click on a header sorts by that figure; until then the combinations
    // stay in their settings' order.
    sweepView->setSortingEnabled(true);
    // Column -1 marks no column as sorted, so the view shows no arrow and the model's order
    // stands.
    sweepView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    sweepModel->setObjectName(QStringLiteral("sweepModel"));
    sweepView->setObjectName(QStringLiteral("sweepView"));
    sweepView->setAccessibleName(tr("The figures under every combination of the counting choices"));

    // The range lines sit in their own layout above the table; with spacing 0 they read as one
    // block, and stretch 1 on the view gives the table all spare height.
    rangesLayout_ = new QVBoxLayout;
    rangesLayout_->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(rangesLayout_);
    layout->addWidget(sweepView, 1);
}

void ConventionsTab::showSweep(ConventionSweep sweep)
{
    // The previous sweep's labels go first; otherwise each new sweep would stack its lines under
    // the old ones.
    for (QLabel* label : rangeLabels_)
        delete label;
    rangeLabels_.clear();
    // Line i is read with ranges[i]: both lists go figure by figure in the same order.
    const std::vector<FigureRange> ranges = figureRanges(sweep);
    const std::vector<std::string> lines = figureRangeLines(sweep);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The lines are ASCII: choice names, figures and words.
        auto* label = new QLabel(QString::fromLatin1(lines[i].data(), static_cast<qsizetype>(lines[i].size())), this);
        label->setObjectName(QStringLiteral("rangeLine%1").arg(i));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A figure whose range is, say, 19 to 19 stays plain; one from 19 to 23 differs between
        // combinations and is set in bold.
        if (ranges[i].lowest != ranges[i].highest) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        rangesLayout_->addWidget(label);
        rangeLabels_.push_back(label);
    }
    // The sweep is moved into the listing only after ranges and lines are taken from it, since the
    // move leaves `sweep` not to be read again.
    sweepModel->setTable(std::make_shared<ConventionSweepListing>(std::move(sweep)));
}

std::vector<QString> ConventionsTab::rangeLines() const
{
    std::vector<QString> lines;
    lines.reserve(rangeLabels_.size());
    // Labels are kept in the order they were added to the layout, so the texts come back top to
    // bottom.
    for (const QLabel* label : rangeLabels_)
        lines.push_back(label->text());
    return lines;
}

}  // namespace nuvrek::ui
