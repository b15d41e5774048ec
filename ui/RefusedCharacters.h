// Telling the user that a character typed or pasted was left out and why, and digits of other scripts taken as digits.
#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

#include "ui/CodePage.h"

class QWidget;

namespace nuvrek::ui {

// The first character of `text` (a whole code point) that the code page of
// `charset` cannot hold; 0 when every one can be held.
char32_t firstUnholdable(QStringView text, Charset charset);

// What the user is told of `refused`: its code point, its Unicode name and
// the character itself, and that the control's code page has no byte for it.
QString refusalNotice(char32_t refused, Charset charset);

// When `text` holds a character the code page of `charset` cannot hold,
// shows the notice for the first one by `caret` (a rectangle in `control`),
// as a tooltip that goes by itself: the rest of the text goes in, and the
// user sees why a character did not.
void noticeRefused(QWidget& control, QRect caret, QStringView text, Charset charset);

// `text` with the Arabic-Indic and the Persian digits (U+0660..0669,
// U+06F0..06F9) as the digits 0-9: what a user typing a number on an Arabic
// or a Persian keyboard means.
QString withWesternDigits(QStringView text);

}  // namespace nuvrek::ui
