// A pane's lines: inserting and removing text, and turning places into offsets and back.
#include "ui/pane/PaneText.h"

#include <algorithm>
#include <iterator>

namespace nuvrek::ui {
namespace {

// LF, CR and the Unicode line and paragraph separators each end a line; breakLength joins a CR
// directly followed by LF into one break.
bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The length of the line break starting at `i`: CR LF is one break.
qsizetype breakLength(QStringView text, qsizetype i)
{
    // A CR that is the text's last character counts as a break of length 1.
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
}

// The pieces of `text` between its line breaks: one more than the breaks.
std::vector<QStringView> piecesOf(QStringView text)
{
    // Example: "a\r\nb\n" has two breaks and gives "a", "b" and "", three views into `text` that
    // are valid only while it lives.
    std::vector<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (!isBreak(text[i])) {
            ++i;
            continue;
        }
        pieces.push_back(text.sliced(start, i - start));
        i += breakLength(text, i);
        start = i;
    }
    pieces.push_back(text.sliced(start));
    return pieces;
}

}  // namespace

// The text always has at least one line, so end(), clamp() and lines_.back() never meet an empty
// list.
PaneText::PaneText() : lines_(1) {}

TextPosition PaneText::end() const
{
    return {lineCount() - 1, lines_.back().size()};
}

TextPosition PaneText::clamp(TextPosition at) const
{
    // A negative line goes to the start and a line past the last goes to end(), whatever the
    // column; otherwise the column is clamped, so {1, 99} on a line "abc" gives {1, 3}.
    if (at.line < 0)
        return {};
    if (at.line >= lineCount())
        return end();
    return {at.line, std::clamp<qsizetype>(at.column, 0, line(at.line).size())};
}

void PaneText::setText(QStringView text)
{
    std::vector<QString> lines;
    for (QStringView piece : piecesOf(text))
        lines.emplace_back(piece.toString());
    lines_ = std::move(lines);
}

void PaneText::setLines(std::vector<QString> lines)
{
    // An empty list becomes one empty line, keeping the invariant that there is at least one line.
    if (lines.empty())
        lines.emplace_back();
    lines_ = std::move(lines);
}

// Everything that may fail to allocate is built before the text changes, so
// that a text too big for memory leaves the pane as it was.
TextPosition PaneText::insert(TextPosition at, QStringView text)
{
    at = clamp(at);
    QString& first = lines_[static_cast<std::size_t>(at.line)];
    const std::vector<QStringView> pieces = piecesOf(text);
    // Text without a break stays within the line, and no line is added.
    if (pieces.size() == 1) {
        first.insert(at.column, text);
        return {at.line, at.column + text.size()};
    }
    std::vector<QString> added;
    added.reserve(pieces.size() - 1);
    for (auto piece = std::next(pieces.begin()); piece != pieces.end(); ++piece)
        added.emplace_back(piece->toString());
    // The column is taken before the split line's tail is appended. Example: "x\ny" inserted at
    // column 2 of "abcd" gives lines "abx" and "ycd", and the result is {line + 1, 1}.
    const qsizetype lastColumn = added.back().size();
    added.back().append(QStringView(first).sliced(at.column));
    QString head = first.first(at.column);
    head.append(pieces.front());
    // Inserting into lines_ can leave `first` dangling, so the split line is reached again by
    // index below.
    lines_.insert(lines_.begin() + at.line + 1, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    lines_[static_cast<std::size_t>(at.line)] = std::move(head);
    return {at.line + static_cast<qsizetype>(added.size()), lastColumn};
}

void PaneText::remove(TextPosition from, TextPosition to)
{
    from = clamp(from);
    to = clamp(to);
    // The ends may come in either order; an empty range changes nothing.
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return;
    QString& first = lines_[static_cast<std::size_t>(from.line)];
    if (from.line == to.line) {
        first.remove(from.column, to.column - from.column);
        return;
    }
    // The first line's head and the last line's tail become one line. Example: removing {0,2} to
    // {2,1} from "abc", "de", "fgh" leaves "abgh".
    QString joined = first.first(from.column);
    joined.append(QStringView(line(to.line)).sliced(to.column));
    lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
    lines_[static_cast<std::size_t>(from.line)] = std::move(joined);
}

QString PaneText::text(TextPosition from, TextPosition to) const
{
    from = clamp(from);
    to = clamp(to);
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return line(from.line).mid(from.column, to.column - from.column);
    // Exact size: the first line's tail, one LF for each line crossed, the full middle lines and
    // the last line's head; breaks always come back as LF.
    qsizetype size = line(from.line).size() - from.column + to.column;
    for (qsizetype i = from.line + 1; i <= to.line; ++i)
        size += 1 + (i < to.line ? line(i).size() : 0);
    QString text;
    text.reserve(size);
    text.append(QStringView(line(from.line)).sliced(from.column));
    for (qsizetype i = from.line + 1; i < to.line; ++i) {
        text.append(u'\n');
        text.append(line(i));
    }
    text.append(u'\n');
    text.append(QStringView(line(to.line)).first(to.column));
    return text;
}

qsizetype PaneText::offsetOf(TextPosition at) const
{
    at = clamp(at);
    qsizetype offset = at.column;
    // This is a walk over every earlier line, and each break counts as one character.
    for (qsizetype i = 0; i < at.line; ++i)
        offset += line(i).size() + 1;
    return offset;
}

TextPosition PaneText::positionAt(qsizetype offset) const
{
    if (offset <= 0)
        return {};
    for (qsizetype i = 0; i < lineCount(); ++i) {
        // An offset equal to a line's length is that line's end. Example: with lines "ab" and
        // "cd", offset 3 gives {1, 0}; an offset past the text gives end().
        if (offset <= line(i).size())
            return {i, offset};
        offset -= line(i).size() + 1;
    }
    return end();
}

// This is where insert() leaves the caret, found without changing the text. Example: "x\nyz" at
// {3, 5} gives {4, 2}.
TextPosition PaneText::endAfter(TextPosition at, QStringView text)
{
    const std::vector<QStringView> pieces = piecesOf(text);
    if (pieces.size() == 1)
        return {at.line, at.column + text.size()};
    return {at.line + static_cast<qsizetype>(pieces.size()) - 1, pieces.back().size()};
}

}  // namespace nuvrek::ui
