// The totals of a verse file's summary: the characters left out and those mapped.
#include "codec/VerseFileSummary.h"

namespace nuvrek::codec {

std::uint64_t VerseFileSummary::leftOutCount() const
{
    std::uint64_t total = invalidBytes;
    for (const CharacterChange& change : changes)
        if (change.leftOut())
            total += change.count;
    return total;
}

std::uint64_t VerseFileSummary::mappedCount() const
{
    std::uint64_t total = 0;
    for (const CharacterChange& change : changes)
        if (!change.leftOut())
            total += change.count;
    return total;
}

}  // namespace nuvrek::codec
