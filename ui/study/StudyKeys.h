// The Study window without a mouse: Enter on a table's row, sorting by a column, Tab out of a table, tabs by key.
#pragma once

#include <QKeyCombination>
#include <QModelIndex>

#include <functional>

class QAction;
class QTabWidget;
class QTableView;
class QWidget;

namespace nuvrek::ui {

// The key that sorts a table by the column of its current cell: again on a
// column sorted upwards, downwards. The header's own sort is by the mouse
// only, since a header takes no focus.
inline constexpr QKeyCombination sortByColumnKey = Qt::CTRL | Qt::SHIFT | Qt::Key_S;

// Gives `view` what a mouse gives it: Tab and Shift+Tab leave it rather
// than walk its cells; Enter on its current row calls `onEnter` with the
// current cell, as a double click does (nothing when not given); when the
// view sorts, sortByColumnKey sorts by the current cell's column.
void giveTableKeys(QTableView& view, std::function<void(const QModelIndex&)> onEnter = {});

// Sorts `view` by `column`: upwards, or downwards when it is sorted upwards
// by that column already.
void sortByColumnFromKeys(QTableView& view, int column);

// Ctrl+Tab and Ctrl+PgDn show the next tab of `tabs`, Ctrl+Shift+Tab and
// Ctrl+PgUp the one before, wrapping at the ends, wherever the focus is in
// `window`: a table takes Ctrl+Tab for itself otherwise.
void giveTabKeys(QWidget& window, QTabWidget& tabs);

}  // namespace nuvrek::ui
