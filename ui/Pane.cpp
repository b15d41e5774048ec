#include "ui/Pane.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTextOption>

#include "ui/CodePage.h"
#include "ui/TypedKeys.h"

namespace nuvrek::ui {

Pane::Pane(int charset, QWidget* parent) : QPlainTextEdit(parent), lines_(*this, charset)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // Without it, every new text lays out the last lines to size the vertical
    // scroll bar: a report ending in a line of megabytes (Nuvrek of the whole
    // verse text) would be shaped whole before the pane shows its first line.
    // So the last line can scroll up to the middle of the pane.
    setCenterOnScroll(true);
    setLayoutDirection(Qt::LeftToRight);
    alignLeft();
}

void Pane::alignLeft()
{
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    document()->setDefaultTextOption(option);
}

// Shift+Enter would put a line separator inside a paragraph: a break the
// line list cannot see. Here it starts a new line like Enter.
void Pane::keyPressEvent(QKeyEvent* event)
{
    if (typesNothing(*event, charset())) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Copied or dragged, a selection is plain text alone, a line feed between its
// lines: the rich forms the toolkit would add cost seconds on a report of
// megabytes and carry nothing a pane holds.
QMimeData* Pane::createMimeDataFromSelection() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Text composed by an input method goes in without what the code page cannot hold.
void Pane::inputMethodEvent(QInputMethodEvent* event)
{
    if (canHoldAll(event->commitString(), charset())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent held(event->preeditString(), event->attributes());
    held.setCommitString(holdableOnly(event->commitString(), charset()), event->replacementStart(),
                         event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&held);
    event->setAccepted(held.isAccepted());
}

// Pasted or dropped line separators become line breaks, for the same reason;
// the characters the code page cannot hold stay out, the rest goes in.
void Pane::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QMimeData plain;
    plain.setText(holdableOnly(text, charset()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace nuvrek::ui
