// A window restored from minimized, shown, raised and activated.
#include "ui/BringForward.h"

#include <QWidget>

namespace nuvrek::ui {

void bringForward(QWidget& window)
{
    if (window.windowState() & Qt::WindowMinimized)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace nuvrek::ui
