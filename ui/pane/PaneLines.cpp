// A pane's lines read and written as bytes, CR LF between lines.
#include "ui/pane/PaneLines.h"

#include <vector>

#include "core/errors.h"
#include "ui/CodePage.h"
#include "ui/pane/Pane.h"

namespace nuvrek::ui {
namespace {

// The pane separates its lines with line feeds; the line list with CR LF.
Text bytesOf(QString text, Charset charset)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return encodeText(text, charset);
}

// An empty last line means the text is empty or ends with a line break.
bool endsAtLineStart(const PaneText& text)
{
    return text.line(text.lineCount() - 1).isEmpty();
}

}  // namespace

PaneLines::PaneLines(Pane& pane, Charset charset) : pane_(pane), charset_(charset) {}

void PaneLines::clear()
{
    pane_.clear();
}

void PaneLines::append(std::string_view line)
{
    const QString piece = decodeBytes(line, charset_);
    pane_.appendPlainText(endsAtLineStart(pane_.content()) ? piece + QLatin1Char('\n') : QLatin1Char('\n') + piece);
}

std::int32_t PaneLines::count() const
{
    const PaneText& text = pane_.content();
    return static_cast<std::int32_t>(text.lineCount() - (endsAtLineStart(text) ? 1 : 0));
}

Text PaneLines::line(std::int32_t i) const
{
    if (i < 0 || i >= count())
        throw EStringListError::indexOutOfBounds(i);
    // A character is one byte or more in every code page: twice the bytes
    // kept in characters (a pair of surrogates may be one byte) is enough.
    const QString& line = pane_.content().line(i);
    Text bytes = encodeText(QStringView(line).first(std::min<qsizetype>(line.size(), 2 * maxLineBytes)), charset_);
    if (bytes.size() > maxLineBytes)
        bytes.resize(maxLineBytes);
    return bytes;
}

Text PaneLines::text() const
{
    return bytesOf(pane_.toPlainText(), charset_);
}

// Each line is decoded alone, never the whole text: a file of one line of
// megabytes is held once as bytes and once as characters, not twice as
// characters. The code pages are of one byte a character, and no byte but
// CR and LF decodes to a line break, so the lines are those of the text
// decoded whole.
void PaneLines::setText(std::string_view text)
{
    std::vector<QString> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '\r' && text[i] != '\n') {
            ++i;
            continue;
        }
        lines.push_back(decodeBytes(text.substr(start, i - start), charset_));
        i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        start = i;
    }
    lines.push_back(decodeBytes(text.substr(start), charset_));
    pane_.setPlainLines(std::move(lines));
}

Text PaneLines::selectedText() const
{
    return bytesOf(pane_.selectedText(), charset_);
}

void PaneLines::setCharset(Charset charset)
{
    if (charset == charset_)
        return;
    const Text bytes = text();
    charset_ = charset;
    setText(bytes);
}

void PaneLines::selectLine(std::int32_t i)
{
    if (i < 0 || i >= pane_.content().lineCount())
        return;
    pane_.setSelection({i, 0}, {i, pane_.content().line(i).size()});
    pane_.ensureCursorVisible();
}

}  // namespace nuvrek::ui
