// The caret's moves by grapheme and by word, and the word a double click chooses.
#include "ui/pane/TextMoves.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace nuvrek::ui {
namespace {

// Enough characters around a position to hold any real grapheme or word.
constexpr qsizetype lookAround = 64;

// Combining marks count as word characters, so a letter with its accents stays inside one word;
// the underscore joins identifiers into one word.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// The caret column after the grapheme starting at `column`.
qsizetype nextGraphemeEnd(const QString& line, qsizetype column)
{
    // The boundary is looked for only in up to lookAround characters from the column; when the
    // finder finds none past the start, the caret goes to the window's end. For example, "e" and a
    // combining accent at column 0 give a boundary at 2.
    const QString window = line.mid(column, lookAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    const qsizetype next = finder.toNextBoundary();
    return column + (next > 0 ? next : window.size());
}

qsizetype previousGraphemeStart(const QString& line, qsizetype column)
{
    // The window ends at the column; from its end, the previous boundary is the start of the last
    // grapheme in it, and the window's start when none is found.
    const qsizetype from = std::max<qsizetype>(0, column - lookAround);
    const QString window = line.mid(from, column - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return from + (previous >= 0 ? previous : 0);
}

}  // namespace

TextPosition nextCharacter(const PaneText& text, TextPosition at)
{
    const QString& line = text.line(at.line);
    // At or past the line's end the caret goes to the start of the next line; on the last line it
    // stays.
    if (at.column >= line.size())
        return at.line + 1 < text.lineCount() ? TextPosition{at.line + 1, 0} : at;
    return {at.line, nextGraphemeEnd(line, at.column)};
}

TextPosition previousCharacter(const PaneText& text, TextPosition at)
{
    if (at.column == 0)
        return at.line > 0 ? TextPosition{at.line - 1, text.line(at.line - 1).size()} : at;
    return {at.line, previousGraphemeStart(text.line(at.line), at.column)};
}

TextPosition nextWord(const PaneText& text, TextPosition at)
{
    const QString& line = text.line(at.line);
    if (at.column >= line.size())
        return nextCharacter(text, at);
    qsizetype i = at.column;
    // A run of word characters is passed whole, and any other non-space is passed alone; then the
    // spaces after it. For example, "foo, bar" from 0 stops at 3, and from 3 it stops at 5.
    if (isWordCharacter(line[i]))
        while (i < line.size() && isWordCharacter(line[i]))
            ++i;
    else if (!line[i].isSpace())
        ++i;
    while (i < line.size() && line[i].isSpace())
        ++i;
    return {at.line, i};
}

TextPosition previousWord(const PaneText& text, TextPosition at)
{
    if (at.column == 0)
        return previousCharacter(text, at);
    const QString& line = text.line(at.line);
    qsizetype i = at.column;
    // This mirrors nextWord: the spaces come first, then a word run or one other character. For
    // example, "foo, bar" from 5 goes to 3.
    while (i > 0 && line[i - 1].isSpace())
        --i;
    if (i > 0 && isWordCharacter(line[i - 1]))
        while (i > 0 && isWordCharacter(line[i - 1]))
            --i;
    else if (i > 0)
        --i;
    return {at.line, i};
}

std::pair<TextPosition, TextPosition> wordAround(const PaneText& text, TextPosition at)
{
    const QString& line = text.line(at.line);
    if (line.isEmpty())
        return {at, at};
    // A click past the end takes the last character; on a non-word character just after a word,
    // the word to its left is chosen.
    qsizetype from = std::min(at.column, line.size() - 1);
    if (!isWordCharacter(line[from]) && from > 0 && isWordCharacter(line[from - 1]))
        --from;
    // A character that belongs to no word is chosen as its whole grapheme.
    if (!isWordCharacter(line[from]))
        return {{at.line, from}, {at.line, nextGraphemeEnd(line, from)}};
    qsizetype to = from;
    while (from > 0 && isWordCharacter(line[from - 1]))
        --from;
    while (to < line.size() && isWordCharacter(line[to]))
        ++to;
    return {{at.line, from}, {at.line, to}};
}

TextPosition lineStart(const PaneText&, TextPosition at)
{
    return {at.line, 0};
}

TextPosition lineEnd(const PaneText& text, TextPosition at)
{
    return {at.line, text.line(at.line).size()};
}

TextPosition textStart(const PaneText&, TextPosition)
{
    return {};
}

TextPosition textEnd(const PaneText& text, TextPosition)
{
    return text.end();
}

}  // namespace nuvrek::ui
