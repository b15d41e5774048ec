#include "ui/Field.h"

#include <QFocusEvent>
#include <QFontMetricsF>

#include <cmath>

#include "ui/CodePage.h"

namespace nuvrek::ui {

Field::Field(int charset, QWidget* parent) : QLineEdit(parent), charset_(charset)
{
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    resize(width(), heightForFont());
}

void Field::setCharset(int charset)
{
    if (charset == charset_)
        return;
    const Text old = bytes();
    charset_ = charset;
    setBytes(old);
}

Text Field::bytes() const
{
    return encodeText(text(), charset_);
}

void Field::setBytes(std::string_view bytes)
{
    setText(decodeBytes(bytes, charset_));
}

Text Field::selectedBytes() const
{
    return encodeText(selectedText(), charset_);
}

// The line height counts every pixel row a glyph may touch, so a fractional
// height is rounded up: 24 for Arial 16 pt, hence 32.
int Field::heightForFont() const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font()).height())) + 8;
}

void Field::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus given back when a popup menu closes or the window is activated
    // again is no new visit: the user's selection stays. A left click selects
    // all too, but the press that follows puts the caret where it landed.
    const bool returning = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    if (!returning)
        selectAll();
}

void Field::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(width(), heightForFont());
}

}  // namespace nuvrek::ui
