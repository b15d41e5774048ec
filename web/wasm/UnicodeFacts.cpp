// What codec/ asks of ICU, answered from the tables made from ICU (wasm/UnicodeTables.h), for the WebAssembly build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "codec/CharacterForms.h"
#include "codec/CodePage1256.h"
#include "codec/UnicodeNames.h"
#include "wasm/UnicodeTables.h"

namespace nuvrek::codec {
namespace {

// Answers codec's Unicode questions from the generated tables. The code page mapping is returned
// as it is. Space-separator membership and compatibility forms use binary search on tables sorted
// by code point. Names are either built from a range prefix plus the hex code point or looked up
// in an index. namedPoints builds that index on its first use by parsing the "HEX NAME" lines, and
// each NamedPoint's name is a view into those static lines.
struct NamedPoint {
    char32_t point;
    std::string_view name;
};

// The name lines read once into a sorted index, at the first name asked for.
const std::vector<NamedPoint>& namedPoints()
{
    // The static local is built only once. Lookups depend on the pieces together being in code
    // point order, because entries are kept in reading order and never sorted.
    static const std::vector<NamedPoint> index = [] {
        std::vector<NamedPoint> built;
        for (std::size_t piece = 0; piece < web::nameLinePieces; ++piece) {
            const std::string_view lines = web::nameLines[piece];
            for (std::size_t at = 0; at < lines.size();) {
                const std::size_t space = lines.find(' ', at);
                const std::size_t end = lines.find('\n', space);
                const auto point =
                    static_cast<char32_t>(std::strtoul(std::string(lines.substr(at, space - at)).c_str(), nullptr, 16));
                // The name is the text between the space and the newline, taken without a copy.
                built.push_back({point, lines.substr(space + 1, end - space - 1)});
                at = end + 1;
            }
        }
        return built;
    }();
    return index;
}

}  // namespace

const std::array<char32_t, 256>& windows1256CodePoints()
{
    return web::windows1256;
}

bool isSpaceSeparator(char32_t point)
{
    return std::binary_search(web::spaceSeparators.begin(), web::spaceSeparators.end(), point);
}

std::u32string compatibilityForm(char32_t point)
{
    const auto& forms = web::compatibilityForms;
    // This needs forms sorted by code point, and it finds the first entry whose code point is not
    // below the one asked for.
    const auto found = std::lower_bound(forms.begin(), forms.end(), point,
                                        [](const auto& form, char32_t wanted) { return form.first < wanted; });
    if (found != forms.end() && found->first == point)
        return std::u32string(found->second);
    // A character with no entry maps to itself.
    return std::u32string(1, point);
}

std::string unicodeName(char32_t point)
{
    for (const web::NamedRun& run : web::namedRuns) {
        if (point >= run.first && point <= run.last) {
            char digits[16];
            // There are at least four uppercase digits, so 0x41 gives "0041" and 0x12345 gives
            // "12345".
            std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(point));
            return std::string(run.prefix) + digits;
        }
    }
    // Ranges are checked first, so a point inside a run never reaches the index.
    const auto& index = namedPoints();
    const auto found = std::lower_bound(index.begin(), index.end(), point,
                                        [](const NamedPoint& named, char32_t wanted) { return named.point < wanted; });
    if (found != index.end() && found->point == point)
        return std::string(found->name);
    // An empty string means that no name is known.
    return {};
}

}  // namespace nuvrek::codec
