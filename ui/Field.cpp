// The single-line field: its bytes, its height from its font, and the edits it refuses.
#include "ui/Field.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QValidator>

#include <cmath>

#include "ui/CodePage.h"
#include "ui/RefusedCharacters.h"
#include "ui/TypedKeys.h"

namespace nuvrek::ui {
namespace {

// Every edit of the user's, typed, pasted, dropped or composed, passes here
// before the field takes it: digits of other scripts become digits where the
// field takes them, what the field's code page cannot hold is taken out with
// a notice naming it, and the caret moves back by what went before it.
class HoldableText final : public QValidator {
public:
    explicit HoldableText(Field& field) : QValidator(nullptr), field_(field) {}

    State validate(QString& input, int& position) const override
    {
        const Charset charset = field_.charset();
        if (field_.takesDigitsOfEveryScript())
            input = withWesternDigits(input);
        if (canHoldAll(input, charset))
            return Acceptable;
        noticeRefused(field_, field_.caretRect(), input, charset);
        position = static_cast<int>(holdableOnly(QStringView(input).left(position), charset).size());
        input = holdableOnly(input, charset);
        return Acceptable;
    }

private:
    Field& field_;
};

}  // namespace

Field::Field(Charset charset, QWidget* parent) : QLineEdit(parent), charset_(charset)
{
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    resize(width(), heightForFont());
    auto* validator = new HoldableText(*this);
    validator->setParent(this);
    setValidator(validator);
}

void Field::setCharset(Charset charset)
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

void Field::keyPressEvent(QKeyEvent* event)
{
    if (asksForPopupMenu(*event)) {
        requestPopupMenu(*this, cursorRect().bottomLeft());
        event->accept();
        return;
    }
    const bool plainKey = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (plainKey && takesDigitsOfEveryScript_ && withWesternDigits(event->text()) != event->text()) {
        QKeyEvent digits(event->type(), event->key(), event->modifiers(), withWesternDigits(event->text()),
                         event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&digits);
        event->setAccepted(digits.isAccepted());
        return;
    }
    if (typedTextIsRefused(*event, charset_)) {
        // Alt with a letter means nothing; a character the code page has no
        // byte for is named.
        if (!(event->modifiers() & Qt::AltModifier))
            noticeRefused(*this, cursorRect(), event->text(), charset_);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Field::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(width(), heightForFont());
}

}  // namespace nuvrek::ui
