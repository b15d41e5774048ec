// Where a top-level window sits and how large it is, its frame included.
#include "ui/WindowGeometry.h"

#include <QWidget>

namespace nuvrek::ui {

QSize outerSize(const QWidget& window)
{
    return window.frameGeometry().size();
}

QSize frameSizeOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

void setOuterGeometry(QWidget& window, const QRect& outer)
{
    const QSize frame = frameSizeOf(window);
    window.move(outer.topLeft());
    window.resize(outer.size() - frame);
}

void DesignedPlace::onShow(QWidget& window)
{
    if (shown_)
        return;
    shown_ = true;
    applyTo(window);
}

// The first news of a frame comes with the move that the manager's framing
// causes, before the window is first painted: resizing then gives the first
// paint the layout of the designed outer size.
void DesignedPlace::onGeometryChange(QWidget& window)
{
    if (!shown_ || framed_ || frameSizeOf(window).isNull())
        return;
    framed_ = true;
    applyTo(window);
}

}  // namespace nuvrek::ui
