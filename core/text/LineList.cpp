// LineList's default appends and reads, and the copy a ReportInput takes of a pane's text.
#include "core/text/LineList.h"

namespace nuvrek {

// The default copies line(i) into scratch and views that copy, so the view stays valid until
// scratch is reused.
std::string_view LineList::lineView(std::int32_t i, Text& scratch) const
{
    scratch = line(i);
    return scratch;
}

void LineList::appendJoined(std::initializer_list<std::string_view> pieces)
{
    // The pieces are measured first so that the joined line is allocated once.
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    Text line;
    line.reserve(size);
    for (const std::string_view piece : pieces)
        line += piece;
    append(line);
}

void LineList::appendFilled(std::size_t size, const std::function<void(char*)>& fill)
{
    // The line is zero-filled to its full size before fill writes into it. If fill throws, append
    // is never reached and nothing is added.
    Text line(size, '\0');
    fill(line.data());
    append(line);
}

void LineList::appendLinesOf(const LineList& source, std::span<const std::int32_t> lines)
{
    Text scratch;
    for (const std::int32_t i : lines)
        append(source.lineView(i, scratch));
}

// The default ignores the request; reserving changes only how often the pane grows.
void LineList::reserveMore(std::size_t, std::size_t) {}

bool LineList::mayAlias(std::string_view text) const
{
    // Any non-empty text may alias; an empty text has no bytes that could change.
    return !text.empty();
}

ReportInput::ReportInput(std::string_view text, const LineList& pane)
{
    // The copy is taken only when the pane may hold the text; otherwise the text is viewed where
    // it lies.
    if (pane.mayAlias(text)) {
        copy_.assign(text);
        view_ = copy_;
    } else {
        view_ = text;
    }
}

}  // namespace nuvrek
