/*
 * Keeps a pane's lines in a QPlainTextEdit's document, one block per line, decoding bytes in the
 * code page on the way in and encoding them on the way out. An empty last block, left when the
 * text ends with a break, is not counted as a line. append uses the same test to decide on which
 * side of the new line the line feed goes.
 */
#include "ui/PaneLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/errors.h"
#include "ui/CodePage.h"

namespace nuvrek::ui {
namespace {

// The document separates its blocks with U+2029; the line list with CR LF.
Text bytesOf(QString text, int charset)
{
    // Example: "a" U+2029 "b" becomes "a\r\nb" before encoding.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return encodeText(text, charset);
}

// An empty last block means the text is empty or ends with a line break.
bool endsAtLineStart(const QTextDocument& document)
{
    // A block's length counts its separator, so a length of 1 or less means the block holds no
    // characters.
    return document.lastBlock().length() <= 1;
}

}  // namespace

PaneLines::PaneLines(QPlainTextEdit& edit, int charset) : edit_(edit), charset_(charset) {}

void PaneLines::clear()
{
    edit_.clear();
}

void PaneLines::append(std::string_view line)
{
    QTextDocument& document = *edit_.document();
    const QString piece = decodeBytes(line, charset_);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // Example: an empty document, appended "x" then "y", holds "x\ny\n"; count sees 2 lines. After
    // setText("a"), an appended "b" goes in as "\nb".
    cursor.insertText(endsAtLineStart(document) ? piece + QLatin1Char('\n') : QLatin1Char('\n') + piece);
}

std::int32_t PaneLines::count() const
{
    const QTextDocument& document = *edit_.document();
    return document.blockCount() - (endsAtLineStart(document) ? 1 : 0);
}

Text PaneLines::line(std::int32_t i) const
{
    if (i < 0 || i >= count())
        throw EStringListError::indexOutOfBounds(i);
    Text bytes = encodeText(edit_.document()->findBlockByNumber(i).text(), charset_);
    // Longer lines are cut to maxLineBytes bytes.
    if (bytes.size() > maxLineBytes)
        bytes.resize(maxLineBytes);
    return bytes;
}

Text PaneLines::text() const
{
    // toRawText keeps U+2029 between blocks, which bytesOf turns into CR LF.
    return bytesOf(edit_.document()->toRawText(), charset_);
}

void PaneLines::setText(std::string_view text)
{
    edit_.setPlainText(decodeBytes(text, charset_));
}

Text PaneLines::selectedText() const
{
    return bytesOf(edit_.textCursor().selectedText(), charset_);
}

void PaneLines::setCharset(int charset)
{
    if (charset == charset_)
        return;
    // The bytes must be read under the old code page before it changes, then reloaded under the
    // new one.
    const Text bytes = text();
    charset_ = charset;
    setText(bytes);
}

void PaneLines::selectLine(std::int32_t i)
{
    const QTextBlock block = edit_.document()->findBlockByNumber(i);
    // A negative or missing line number returns without changing the selection.
    if (i < 0 || !block.isValid())
        return;
    QTextCursor cursor(block);
    // The selection stops at the end of the block, so the line break is not included.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit_.setTextCursor(cursor);
    edit_.ensureCursorVisible();
}

}  // namespace nuvrek::ui
