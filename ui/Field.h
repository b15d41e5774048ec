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
// typed or pasted; the rest of a paste goes in.
class Field final : public QLineEdit {
public:
    Field(Charset charset, QWidget* parent);

    Charset charset() const { return charset_; }
    // Shows the same bytes in another code page.
    void setCharset(Charset charset);

    Text bytes() const;
    void setBytes(std::string_view bytes);
    // The bytes of the user's selection; empty when nothing is selected.
    Text selectedBytes() const;

    // The height the field takes with its current font.
    int heightForFont() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Charset charset_;
};

}  // namespace nuvrek::ui
