// The in-memory pane: its text, with CR LF breaks, and where each of its lines starts.
#include "core/text/TextLines.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "core/errors.h"

namespace nuvrek {
namespace {

// count() is a 32-bit count, and so is every line index of a LineList.
constexpr std::size_t mostLines = std::numeric_limits<std::int32_t>::max();

}  // namespace

TextLines::TextLines(std::string_view text)
{
    setText(text);
}

void TextLines::clear()
{
    text_.clear();
    lineStarts_.clear();
}

void TextLines::setText(std::string_view text)
{
    text_ = normalizeLineBreaks(text);
    lineStarts_.clear();
    indexFrom(0);
}

void TextLines::takeText(Text&& text)
{
    if (hasOnlyCrLfBreaks(text))
        text_ = std::move(text);
    else
        text_ = normalizeLineBreaks(text);
    lineStarts_.clear();
    indexFrom(0);
}

bool TextLines::endsWithBreak() const
{
    return text_.size() >= 2 && text_[text_.size() - 2] == '\r' && text_.back() == '\n';
}

bool TextLines::mayAlias(std::string_view text) const
{
    // Anywhere in the text's room: clearing keeps it, appending writes over it.
    const std::less<const char*> before;
    return !text.empty() && !before(text.data(), text_.data())
           && before(text.data(), text_.data() + text_.capacity() + 1);
}

void TextLines::makeRoom(std::size_t needed)
{
    if (needed > text_.capacity())
        text_.reserve(std::max(needed, 2 * text_.capacity()));
}

void TextLines::reserveMore(std::size_t bytes, std::size_t lines)
{
    // Exactly as asked: a report that knows its size grows the text once,
    // and no page of it is copied to a bigger block.
    if (text_.size() + bytes > text_.capacity())
        text_.reserve(text_.size() + bytes);
    if (lineStarts_.size() + lines > lineStarts_.capacity())
        lineStarts_.reserve(lineStarts_.size() + lines);
}

void TextLines::append(std::string_view line)
{
    appendJoined({line});
}

void TextLines::appendJoined(std::initializer_list<std::string_view> pieces)
{
    // A view into this very text would move when the text grows.
    for (const std::string_view piece : pieces) {
        if (mayAlias(piece)) {
            LineList::appendJoined(pieces);
            return;
        }
    }
    const std::size_t start = text_.size();
    const bool breakFirst = !text_.empty() && !endsWithBreak();
    if (breakFirst)
        text_ += "\r\n";
    bool afterCr = false;
    for (std::string_view piece : pieces) {
        // A CR ending one piece and a LF starting the next are one break.
        if (afterCr && !piece.empty() && piece.front() == '\n')
            piece.remove_prefix(1);
        if (!piece.empty())
            afterCr = piece.back() == '\r';
        appendWithCrLfBreaks(text_, piece);
    }
    if (!breakFirst)
        text_ += "\r\n";
    indexFrom(start);
}

void TextLines::appendFilled(std::size_t size, const std::function<void(char*)>& fill)
{
    const std::size_t start = text_.size();
    const bool breakFirst = !text_.empty() && !endsWithBreak();
    makeRoom(start + size + 2);
    if (breakFirst)
        text_ += "\r\n";
    const std::size_t at = text_.size();
    text_.resize(at + size);
    try {
        fill(text_.data() + at);
    } catch (...) {
        text_.resize(start);
        throw;
    }
    // A line break written inside the line is stored as CR LF like any other.
    const std::string_view written = std::string_view(text_).substr(at);
    if (!hasOnlyCrLfBreaks(written)) {
        const Text copy(written);
        text_.resize(at);
        appendWithCrLfBreaks(text_, copy);
    }
    if (!breakFirst)
        text_ += "\r\n";
    indexFrom(start);
}

void TextLines::appendLinesOf(const LineList& source, std::span<const std::int32_t> lines)
{
    const auto* from = dynamic_cast<const TextLines*>(&source);
    // The lines of a text whose every break is CR LF hold no break, so they
    // need neither the break rule nor a search for the next line's start.
    // Copying from this very text or after a line without its break takes
    // the general way.
    if (!from || from == this || (!text_.empty() && !endsWithBreak())) {
        LineList::appendLinesOf(source, lines);
        return;
    }
    if (lineStarts_.size() + lines.size() > mostLines)
        throw ETextTooLarge::moreLinesThan(mostLines);
    for (const std::int32_t i : lines) {
        const std::string_view line = from->fullLine(i).substr(0, maxLineBytes);
        makeRoom(text_.size() + line.size() + 2);
        lineStarts_.push_back(text_.size());
        text_ += line;
        text_ += "\r\n";
    }
}

std::string_view TextLines::lineView(std::int32_t i, Text&) const
{
    return fullLine(i).substr(0, maxLineBytes);
}

// Keeps lineStarts_ equal to: 0 for a non-empty text, and every position
// right after a LF that is not the end of the text. Only the bytes from
// `position` on (the old end of the text) are new. A text of more lines
// than a count holds is refused, and the new bytes are taken back.
void TextLines::indexFrom(std::size_t position)
{
    const std::size_t size = text_.size();
    if (position >= size)
        return;
    // A line takes a byte at least: only a text that may hold too many is
    // counted first.
    if (lineStarts_.size() + (size - position) + 1 > mostLines) {
        const bool startsOne = position == 0 || text_[position - 1] == '\n';
        const auto starts = static_cast<std::size_t>(std::count(text_.data() + position, text_.data() + size - 1, '\n'))
                            + (startsOne ? 1 : 0);
        if (lineStarts_.size() + starts > mostLines) {
            text_.resize(position);
            throw ETextTooLarge::moreLinesThan(mostLines);
        }
    }
    if (position == 0 || text_[position - 1] == '\n')
        lineStarts_.push_back(position);
    const char* data = text_.data();
    // A long text's lines are counted first, so that the index grows once:
    // a text of short lines has an index several times its size, and
    // growing it by doubling would hold one and a half of it at once.
    if (size - position > (std::size_t{1} << 16)) {
        const std::size_t breaks = countOf(std::string_view(text_).substr(position), '\n');
        if (lineStarts_.size() + breaks + 1 > lineStarts_.capacity())
            lineStarts_.reserve(lineStarts_.size() + breaks + 1);
    }
    std::size_t i = position;
    while (i < size) {
        const void* found = std::memchr(data + i, '\n', size - i);
        if (!found)
            break;
        i = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
        if (i < size)
            lineStarts_.push_back(i);
    }
}

std::int32_t TextLines::count() const
{
    return static_cast<std::int32_t>(lineStarts_.size());
}

std::string_view TextLines::fullLine(std::int32_t i) const
{
    if (i < 0 || i >= count())
        throw EStringListError::indexOutOfBounds(i);
    const std::size_t start = lineStarts_[static_cast<std::size_t>(i)];
    std::size_t end = static_cast<std::size_t>(i) + 1 < lineStarts_.size()
                          ? lineStarts_[static_cast<std::size_t>(i) + 1] - 2
                          : text_.size();
    if (end == text_.size() && endsWithBreak())
        end -= 2;
    return std::string_view(text_).substr(start, end - start);
}

Text TextLines::line(std::int32_t i) const
{
    return Text(fullLine(i).substr(0, maxLineBytes));
}

}  // namespace nuvrek
