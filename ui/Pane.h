#pragma once

#include <QPlainTextEdit>

#include "ui/PaneLines.h"

namespace nuvrek::ui {

// A multi-line pane: editable, never wrapping, with both scroll bars, its
// paragraphs left to right and left-aligned whatever their script, and Tab
// moving the focus on. Its text is a line list of bytes in its code page: a
// character that code page cannot hold is refused when typed or pasted.
class Pane final : public QPlainTextEdit {
public:
    Pane(int charset, QWidget* parent);

    PaneLines& lines() { return lines_; }
    const PaneLines& lines() const { return lines_; }

    int charset() const { return lines_.charset(); }
    void setCharset(int charset) { lines_.setCharset(charset); }

    // Lays every paragraph out left to right from the left edge; an Arabic
    // line would otherwise start at the right.
    void alignLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    PaneLines lines_;
};

}  // namespace nuvrek::ui
