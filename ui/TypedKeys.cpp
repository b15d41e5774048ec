// A key press refused (a character typed with Alt, or one the code page cannot hold), and Shift+F10.
#include "ui/TypedKeys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/CodePage.h"

namespace nuvrek::ui {

bool typedTextIsRefused(const QKeyEvent& event, Charset charset)
{
    const QString typed = event.text();
    if (typed.isEmpty())
        return false;
    return (event.modifiers() & Qt::AltModifier) || !canHoldAll(typed, charset);
}

bool asksForPopupMenu(const QKeyEvent& event)
{
    return event.key() == Qt::Key_F10 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

void requestPopupMenu(QWidget& control, QPoint at)
{
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control.mapToGlobal(at));
    QCoreApplication::sendEvent(&control, &request);
}

}  // namespace nuvrek::ui
