// Bringing a window the user asked for to the front, a minimized one included.
#pragma once

class QWidget;

namespace nuvrek::ui {

// Shows `window`, in front of the others and active. A minimized window is
// restored first: show() leaves it minimized, and neither raise() nor
// activateWindow() restores it, so it would stay out of sight however often
// it is asked for. A maximized window stays maximized.
void bringForward(QWidget& window);

}  // namespace nuvrek::ui
