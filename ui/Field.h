// Field, the single-line field whose text is bytes of its code page.
#pragma once

#include <QLineEdit>

#include <string_view>

#include "core/text/Text.h"
#include "ui/CodePage.h"

namespace nuvrek::ui {

// A single-line field: editable, left to right, its text bytes of its code
// page. Its height follows its font (the font's line height plus 8 pixels),
// and it selects its whole text whenever it gets the keyboard focus other than
// by a left mouse click. A character its code page cannot hold is refused when
// typed or pasted, with a notice at the caret naming it; the rest of a paste
// goes in.
class Field final : public QLineEdit {
public:
    Field(Charset charset, QWidget* parent);

    Charset charset() const { return charset_; }
    // Shows the same bytes in another code page.
    void setCharset(Charset charset);
    // Whether Arabic-Indic and Persian digits go in as the digits 0-9 (a
    // field of numbers) or are refused as any character the code page
    // cannot hold.
    void setTakesDigitsOfEveryScript(bool takes) { takesDigitsOfEveryScript_ = takes; }
    bool takesDigitsOfEveryScript() const { return takesDigitsOfEveryScript_; }

    Text bytes() const;
    void setBytes(std::string_view bytes);
    // The bytes of the user's selection; empty when nothing is selected.
    Text selectedBytes() const;

    // The caret's rectangle, in the field.
    QRect caretRect() const { return cursorRect(); }

    // The height the field takes with its current font.
    int heightForFont() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Charset charset_;
    bool takesDigitsOfEveryScript_ = false;
};

}  // namespace nuvrek::ui
