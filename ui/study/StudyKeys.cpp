// Enter, sorting, Tab and the tab-switching keys of the Study window's tables and tabs.
#include "ui/study/StudyKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>

#include <utility>

namespace nuvrek::ui {
namespace {

// Enter and Return on a view's current row, before the view takes them
// (it would only ignore them, or open an editor).
class EnterActs final : public QObject {
public:
    EnterActs(QTableView& view, std::function<void(const QModelIndex&)> onEnter)
        : QObject(&view), view_(view), onEnter_(std::move(onEnter))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries a modifier of its own; any other one
        // asks for something else.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QModelIndex current = view_.currentIndex();
        if (!current.isValid())
            return false;
        onEnter_(current);
        return true;
    }

private:
    QTableView& view_;
    std::function<void(const QModelIndex&)> onEnter_;
};

void stepTab(QTabWidget& tabs, int step)
{
    const int count = tabs.count();
    if (count < 2)
        return;
    // A tab that cannot be chosen is passed over, as the mouse passes it.
    int index = tabs.currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (tabs.isTabEnabled(index)) {
            tabs.setCurrentIndex(index);
            return;
        }
    }
}

}  // namespace

void sortByColumnFromKeys(QTableView& view, int column)
{
    if (column < 0 || !view.model() || column >= view.model()->columnCount())
        return;
    const QHeaderView& header = *view.horizontalHeader();
    const bool upwardsAlready =
        header.sortIndicatorSection() == column && header.sortIndicatorOrder() == Qt::AscendingOrder;
    view.sortByColumn(column, upwardsAlready ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void giveTableKeys(QTableView& view, std::function<void(const QModelIndex&)> onEnter)
{
    view.setTabKeyNavigation(false);
    if (onEnter)
        view.installEventFilter(new EnterActs(view, std::move(onEnter)));
    if (!view.isSortingEnabled())
        return;
    auto* sort = new QAction(QCoreApplication::translate("StudyWindow", "Sort by column"), &view);
    sort->setObjectName(QStringLiteral("sortByColumn"));
    sort->setShortcut(QKeySequence(sortByColumnKey));
    // Only the table with the focus sorts: each tab has its own.
    sort->setShortcutContext(Qt::WidgetShortcut);
    view.addAction(sort);
    QObject::connect(sort, &QAction::triggered, &view,
                     [&view] { sortByColumnFromKeys(view, view.currentIndex().column()); });
}

void giveTabKeys(QWidget& window, QTabWidget& tabs)
{
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        // X11 sends Shift+Tab as Backtab; the shortcut map tries it as Tab too.
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, &window);
        QObject::connect(shortcut, &QShortcut::activated, &tabs, [&tabs, step = step] { stepTab(tabs, step); });
    }
}

}  // namespace nuvrek::ui
