// Which key presses a pane or a field refuses to type, and the key that asks for its popup menu.
#pragma once

#include <QPoint>

#include "ui/CodePage.h"

class QKeyEvent;
class QWidget;

namespace nuvrek::ui {

// Whether the text of a key press is refused by a pane or field whose code
// page is that of `charset`, so that the key types nothing: a character typed
// with Alt held (the menus have no
// keyboard shortcuts, so Alt with a letter means nothing), or a character
// that code page cannot hold.
bool typedTextIsRefused(const QKeyEvent& event, Charset charset);

// Whether a key press asks for the control's popup menu as the Menu key
// does: Shift+F10, for keyboards without a Menu key.
bool asksForPopupMenu(const QKeyEvent& event);

// Sends `control` the request the Menu key makes, for a menu at `at` (in
// the control) as a popup menu asked for from the keyboard opens.
void requestPopupMenu(QWidget& control, QPoint at);

}  // namespace nuvrek::ui
