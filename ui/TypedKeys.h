#pragma once

class QKeyEvent;

namespace nuvrek::ui {

// Whether a key press must type nothing into a pane or field whose code page
// is that of `charset`: a character typed with Alt held (the menus have no
// keyboard shortcuts, so Alt with a letter means nothing), or a character
// that code page cannot hold.
bool typesNothing(const QKeyEvent& event, int charset);

}  // namespace nuvrek::ui
