// Where a top-level window sits and how large it is, its frame included.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace nuvrek::ui {

// The outer size of a top-level window: frame, caption bar and menu bar included.
QSize outerSize(const QWidget& window);

// Places a top-level window so that its outer rectangle is `outer`, as far as
// its frame is known yet.
void setOuterGeometry(QWidget& window, const QRect& outer);

// The frame around a top-level window's client area, as the window system
// reports it: nil without a window manager, and until the manager has framed
// the window.
QSize frameSizeOf(const QWidget& window);

// A top-level window's designed outer rectangle. The frame is known only once
// a window manager has framed the shown window, so the rectangle is applied
// when the window is built, when it is first shown, and once more when its
// frame first becomes known; later moves and resizes are the user's.
class DesignedPlace {
public:
    explicit DesignedPlace(const QRect& outer) : outer_(outer) {}
    void applyTo(QWidget& window) const { setOuterGeometry(window, outer_); }
    // Call from the window's show event.
    void onShow(QWidget& window);
    // Call from the window's move and resize events.
    void onGeometryChange(QWidget& window);

private:
    QRect outer_;
    bool shown_ = false;
    bool framed_ = false;
};

}  // namespace nuvrek::ui
