#include "core/text/TextLines.h"

#include <cstring>
#include <functional>

#include "core/errors.h"

namespace nuvrek {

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

void TextLines::append(std::string_view line)
{
    // A view into this very text would move when the text grows.
    const std::less<const char*> before;
    if (!line.empty() && !before(line.data(), text_.data()) && before(line.data(), text_.data() + text_.size())) {
        const Text copy(line);
        append(copy);
        return;
    }
    const std::size_t start = text_.size();
    if (text_.empty() || endsWithBreak()) {
        appendWithCrLfBreaks(text_, line);
        text_ += "\r\n";
    } else {
        text_ += "\r\n";
        appendWithCrLfBreaks(text_, line);
    }
    indexFrom(start);
}

// Keeps lineStarts_ equal to: 0 for a non-empty text, and every position
// right after a LF that is not the end of the text. Only the bytes from
// `position` on (the old end of the text) are new.
void TextLines::indexFrom(std::size_t position)
{
    const std::size_t size = text_.size();
    if (position >= size)
        return;
    if (position == 0 || text_[position - 1] == '\n')
        lineStarts_.push_back(position);
    const char* data = text_.data();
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
