// The popup menu that several controls share, and the toolkit's modal menu it shows by default.
#pragma once

#include <QMenu>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QContextMenuEvent;

namespace nuvrek::ui {

// Shows `menu` at `globalPosition` and returns once it has closed, after the
// item picked (if any) has run. The real one is showPopupMenu, modal; tests
// put one in its place that picks an item.
using PopupShower = std::function<void(QMenu& menu, const QPoint& globalPosition)>;

// The toolkit's modal popup menu.
void showPopupMenu(QMenu& menu, const QPoint& globalPosition);

// A popup menu that several controls share in the place of their own context
// menus, and that knows on which control it was last opened.
class PopupMenu final : public QMenu {
public:
    PopupMenu(PopupShower show, QWidget* parent);

    // Makes this menu `control`'s context menu: asked for one, the control
    // gets the focus and becomes the popup source, then the menu is shown at
    // the mouse, or at the control's top-left corner when the keyboard asked.
    void attachTo(QWidget& control);

    // The control on which the menu was last opened; none before the first time.
    QWidget* popupComponent() const { return popupComponent_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openOn(QWidget& control, const QContextMenuEvent& request);

    PopupShower show_;
    // Each object watched, with the control it belongs to: a pane receives
    // mouse requests on its viewport and keyboard requests on itself.
    std::vector<std::pair<const QObject*, QWidget*>> watched_;
    QPointer<QWidget> popupComponent_;
};

}  // namespace nuvrek::ui
