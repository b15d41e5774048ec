// Finding the lines longer than a pane line reads, and saying what the cut means.
#include "core/text/LongLines.h"

#include "core/text/LineList.h"
#include "core/text/Text.h"
#include "core/text/Thousands.h"

namespace nuvrek {

LongLines longLinesOf(std::string_view text)
{
    LongLines found;
    std::int64_t line = 0;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        ++line;
        // The break's own bytes are not counted: a line of 10 letters ending in CR LF has end 10
        // and so bytes 10.
        const LineBreak lineBreak = nextLineBreak(text, lineStart);
        const std::size_t bytes = lineBreak.end - lineStart;
        // Only a line strictly longer than maxLineBytes counts, since a line of exactly that many
        // bytes is read whole.
        if (bytes > LineList::maxLineBytes) {
            if (found.count == 0) {
                found.firstLine = line;
                found.firstBytes = bytes;
            }
            ++found.count;
        }
        // With no break the last line is done; after a final break lineStart reaches the text's
        // size, so no empty line is counted after it.
        if (!lineBreak.found())
            break;
        lineStart = lineBreak.next;
    }
    return found;
}

std::string longLineNotice(std::string_view text)
{
    const LongLines found = longLinesOf(text);
    if (found.count == 0)
        return {};
    const std::string limit = withThousands(LineList::maxLineBytes);
    const std::string first = "line " + withThousands(static_cast<std::uint64_t>(found.firstLine));
    const std::string bytes = withThousands(found.firstBytes) + " bytes";
    // A single long line is named alone; several are counted, with the first one's line and size
    // given.
    if (found.count == 1)
        return first + " is " + bytes + " long: Word Count and the window's line reads see only its first " + limit
               + " bytes; the study tables and the concordance read it whole";
    return withThousands(static_cast<std::uint64_t>(found.count)) + " lines are over " + limit + " bytes, the first "
           + first + " (" + bytes + "): Word Count and the window's line reads see only the first " + limit
           + " bytes of each; the study tables and the concordance read them whole";
}

}  // namespace nuvrek
