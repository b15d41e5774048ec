// PaneLines: a pane seen as the core's line list, its characters as bytes of its code page.
#pragma once

#include <string_view>

#include "core/text/LineList.h"
#include "ui/CodePage.h"

namespace nuvrek::ui {

class Pane;

// A multi-line pane seen as the core's line list. The pane holds characters;
// this adapter turns them into bytes of the pane's code page and back, and
// reads each line of the pane as one line, CR LF between lines.
class PaneLines final : public LineList {
public:
    PaneLines(Pane& pane, Charset charset);

    void clear() override;
    void append(std::string_view line) override;
    std::int32_t count() const override;
    Text line(std::int32_t i) const override;
    Text text() const override;

    // Replaces the whole text in one batch; each line break (CR LF, LF or CR)
    // starts a new line.
    void setText(std::string_view text);
    // The bytes of the user's selection, CR LF between its lines; empty when
    // nothing is selected.
    Text selectedText() const;

    // Selects line `i` (not its line break) and scrolls it into view; an
    // index outside the lines does nothing.
    void selectLine(std::int32_t i);

    Charset charset() const { return charset_; }
    // Shows the same bytes in another code page.
    void setCharset(Charset charset);

private:
    Pane& pane_;
    Charset charset_;
};

}  // namespace nuvrek::ui
