// Finding a verse line's reference and its text.
#include "core/study/Reference.h"

namespace nuvrek {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the run of digits at `at`.
std::size_t digitsAt(std::string_view line, std::size_t at)
{
    std::size_t end = at;
    while (end < line.size() && isDigit(line[end]))
        ++end;
    return end - at;
}

}  // namespace

LineReference findReference(std::string_view line)
{
    const std::size_t chapterSize = digitsAt(line, 0);
    // The chapter digits must be followed by at least one more character, the mark.
    if (chapterSize == 0 || chapterSize >= line.size())
        return {};
    const char mark = line[chapterSize];
    if (mark != ':' && mark != '|')
        return {};
    const std::size_t verseStart = chapterSize + 1;
    const std::size_t verseSize = digitsAt(line, verseStart);
    const std::size_t separator = verseStart + verseSize;
    // The verse needs digits and a character after them, so "2:255" alone has no separator and
    // gives no reference.
    if (verseSize == 0 || separator >= line.size())
        return {};
    const char after = line[separator];
    // ':' must be closed by a space or a tab, and '|' by a second '|'. For example, "2|255|text"
    // gives chapter "2", verse "255" and textStart 6.
    const bool closes = mark == ':' ? (after == ' ' || after == '\t') : after == '|';
    if (!closes)
        return {};
    // The shortest reference, "1:1 ", puts textStart at 4, so a found reference is never mistaken
    // by present() for none.
    return {line.substr(0, chapterSize), line.substr(verseStart, verseSize), separator + 1};
}

}  // namespace nuvrek
