// Which key presses a pane or a field refuses to type.
#pragma once

#include "ui/CodePage.h"

class QKeyEvent;

namespace nuvrek::ui {

// Whether the text of a key press is refused by a pane or field whose code
// page is that of `charset`, so that the key types nothing: a character typed
// with Alt held (the menus have no
// keyboard shortcuts, so Alt with a letter means nothing), or a character
// that code page cannot hold.
bool typedTextIsRefused(const QKeyEvent& event, Charset charset);

}  // namespace nuvrek::ui
