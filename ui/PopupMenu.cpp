// The shared popup menu: opened in the place of a control's context menu, remembering which one.
#include "ui/PopupMenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>

#include <algorithm>

namespace nuvrek::ui {

void showPopupMenu(QMenu& menu, const QPoint& globalPosition)
{
    menu.exec(globalPosition);
}

PopupMenu::PopupMenu(PopupShower show, QWidget* parent) : QMenu(parent), show_(std::move(show)) {}

void PopupMenu::attachTo(QWidget& control)
{
    control.installEventFilter(this);
    watched_.emplace_back(&control, &control);
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(&control)) {
        scrollArea->viewport()->installEventFilter(this);
        watched_.emplace_back(scrollArea->viewport(), &control);
    }
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QMenu::eventFilter(watched, event);
    const auto found =
        std::find_if(watched_.begin(), watched_.end(), [watched](const auto& entry) { return entry.first == watched; });
    if (found == watched_.end())
        return QMenu::eventFilter(watched, event);
    openOn(*found->second, static_cast<const QContextMenuEvent&>(*event));
    return true;
}

void PopupMenu::openOn(QWidget& control, const QContextMenuEvent& request)
{
    const bool fromKeyboard = request.reason() == QContextMenuEvent::Keyboard;
    // A right press has given the focus already; a request without one has not.
    if (!control.hasFocus())
        control.setFocus(fromKeyboard ? Qt::OtherFocusReason : Qt::MouseFocusReason);
    popupComponent_ = &control;
    show_(*this, fromKeyboard ? control.mapToGlobal(QPoint(0, 0)) : request.globalPos());
}

}  // namespace nuvrek::ui
