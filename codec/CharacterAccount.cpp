// Setting the characters of two verse texts side by side, and naming those whose counts differ.
#include "codec/CharacterAccount.h"

#include <algorithm>
#include <map>

#include "codec/Utf8Edge.h"
#include "codec/VerseFileSummaryLines.h"
#include "core/text/Thousands.h"

namespace nuvrek::codec {
namespace {

// One line of the account: a character, whether its counts come from the summaries' left-out
// changes rather than the byte tallies, and its count in A and in B.
struct Difference {
    std::u32string character;
    bool leftOut = false;
    std::uint64_t inA = 0;
    std::uint64_t inB = 0;

    // The gap between the two counts, taken larger minus smaller so the unsigned subtraction
    // cannot wrap: 0 in A and 9,726 in B gives 9,726.
    std::uint64_t size() const { return inA > inB ? inA - inB : inB - inA; }
};

// The characters each file's reading left out, by character: in A and in B.
std::map<std::u32string, std::array<std::uint64_t, 2>> leftOutCounts(const CharacterTally& a, const CharacterTally& b)
{
    // Slot 0 is A and slot 1 is B; operator[] starts a new character at zero in both slots, so a
    // character left out only in B still reads 0 in A.
    std::map<std::u32string, std::array<std::uint64_t, 2>> counts;
    for (const CharacterChange& change : a.summary.changes)
        if (change.leftOut())
            counts[change.from][0] += change.count;
    for (const CharacterChange& change : b.summary.changes)
        if (change.leftOut())
            counts[change.from][1] += change.count;
    return counts;
}

}  // namespace

std::vector<std::string> characterAccountLines(const CharacterTally& a, const CharacterTally& b)
{
    std::vector<Difference> differences;
    // Each of the 256 bytes whose tallies differ gives one difference, named by the code point the
    // byte stands for.
    for (std::size_t byte = 0; byte < 256; ++byte)
        if (a.bytes[byte] != b.bytes[byte])
            differences.push_back({std::u32string(1, codePointOfWindows1256Byte(static_cast<unsigned char>(byte))),
                                   false, a.bytes[byte], b.bytes[byte]});
    // A character left out equally often by both readings is not reported.
    for (const auto& [character, counts] : leftOutCounts(a, b))
        if (counts[0] != counts[1])
            differences.push_back({character, true, counts[0], counts[1]});
    // The largest gap comes first, so 12,000 against 0 precedes 0 against 9,726. Ties go by code
    // point; being stable, the sort keeps a byte entry before a left-out entry for the same
    // character and gap.
    std::stable_sort(differences.begin(), differences.end(), [](const Difference& x, const Difference& y) {
        if (x.size() != y.size())
            return x.size() > y.size();
        return x.character < y.character;
    });
    std::vector<std::string> lines;
    lines.reserve(differences.size());
    // Both counts get thousands separators, and the left-out note sits between the name and the
    // counts.
    for (const Difference& difference : differences)
        lines.push_back(characterName(difference.character) + (difference.leftOut ? ", left out when read: " : ": ")
                        + withThousands(difference.inA) + " in A, " + withThousands(difference.inB) + " in B");
    return lines;
}

}  // namespace nuvrek::codec
