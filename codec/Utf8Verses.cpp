// Converting a UTF-8 verse text: compositions, presentation forms, and characters left out, counted.
#include "codec/Utf8Verses.h"

#include <algorithm>
#include <array>

#include "codec/CharacterForms.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseEncoding.h"
#include "core/text/GrowthSafeTable.h"

namespace nuvrek::codec {
namespace {

constexpr char32_t alefWasla = 0x0671;
constexpr char32_t alef = 0x0627;
constexpr char32_t superscriptAlef = 0x0670;
constexpr char32_t farsiYeh = 0x06CC;
constexpr char32_t yeh = 0x064A;
constexpr char32_t keheh = 0x06A9;
constexpr char32_t kaf = 0x0643;

// The canonical compositions of the Arabic letters with a combining madda or
// hamza; each composed letter has a Windows-1256 byte.
struct Composition {
    char32_t letter;
    char32_t mark;
    char32_t composed;
};
constexpr std::array<Composition, 5> compositions = {{
    {0x0627, 0x0653, 0x0622},
    {0x0627, 0x0654, 0x0623},
    {0x0648, 0x0654, 0x0624},
    {0x0627, 0x0655, 0x0625},
    {0x064A, 0x0654, 0x0626},
}};

bool startsAComposition(char32_t point)
{
    return point == 0x0627 || point == 0x0648 || point == 0x064A;
}

char byteOf(char32_t point)
{
    return static_cast<char>(*windows1256ByteOf(point));
}

// The letter a reading rule reads `point` as, or `point` itself.
char32_t readAs(char32_t point, ReadingRules rules)
{
    if (rules.superscriptAlef == SuperscriptAlefRule::alef && point == superscriptAlef)
        return alef;
    if (rules.lookAlikes == LookAlikeRule::arabic) {
        if (point == farsiYeh)
            return yeh;
        if (point == keheh)
            return kaf;
    }
    return point;
}

// The bytes of a character that is not a presentation form.
std::string bytesOfPlainCharacter(char32_t point, ReadingRules rules)
{
    point = readAs(point, rules);
    if (const auto byte = windows1256ByteOf(point))
        return std::string(1, static_cast<char>(*byte));
    if (point == alefWasla)
        return std::string(1, byteOf(alef));
    if (isSpaceSeparator(point))
        return " ";
    return {};
}

std::string bytesOfCharacter(char32_t point, ReadingRules rules)
{
    if (!isArabicPresentationForm(point))
        return bytesOfPlainCharacter(point, rules);
    std::string bytes;
    for (const char32_t part : compatibilityForm(point))
        bytes += bytesOfPlainCharacter(part, rules);
    return bytes;
}

// What each distinct character of the text became and how often it occurred.
// A text has few distinct characters, so each is worked out once.
class CharacterOutcomes {
public:
    explicit CharacterOutcomes(ReadingRules rules) : rules_(rules) { byIndexBelow0800_.fill(-1); }

    // The bytes `point` becomes, counting one more occurrence.
    const std::string& take(char32_t point)
    {
        Outcome& outcome = outcomes_[indexOf(point)];
        ++outcome.count;
        return outcome.bytes;
    }

    // Every character that did not pass as its own byte, and the look-alike
    // letters that did.
    void appendChanges(std::vector<CharacterChange>& changes, std::vector<CharacterChange>& kept) const
    {
        for (const Outcome& outcome : outcomes_) {
            if (outcome.changed)
                changes.push_back({std::u32string(1, outcome.point), outcome.bytes, outcome.count});
            else if (outcome.point == keheh)
                kept.push_back({std::u32string(1, outcome.point), outcome.bytes, outcome.count});
        }
    }

private:
    struct Outcome {
        char32_t point;
        std::string bytes;
        bool changed;
        std::uint64_t count = 0;
    };

    std::uint32_t indexOf(char32_t point)
    {
        // Letters, marks, Latin and ASCII index an array; the rest, a table
        // keyed by code point, hashed with a per-process seed.
        if (point < byIndexBelow0800_.size()) {
            std::int32_t& slot = byIndexBelow0800_[point];
            if (slot < 0)
                slot = static_cast<std::int32_t>(addOutcome(point));
            return static_cast<std::uint32_t>(slot);
        }
        const auto [found, added] = byIndexAbove_.try_emplace(point, 0);
        if (added)
            found->second = addOutcome(point);
        return found->second;
    }

    std::uint32_t addOutcome(char32_t point)
    {
        std::string bytes = bytesOfCharacter(point, rules_);
        const auto own = windows1256ByteOf(point);
        const bool changed = !own || bytes != std::string(1, static_cast<char>(*own));
        outcomes_.push_back({point, std::move(bytes), changed});
        return static_cast<std::uint32_t>(outcomes_.size() - 1);
    }

    ReadingRules rules_;
    std::array<std::int32_t, 0x800> byIndexBelow0800_;
    HashMap<char32_t, std::uint32_t> byIndexAbove_;
    std::vector<Outcome> outcomes_;
};

// The composition that the letter `point` and the mark at `at` make, or null.
const Composition* compositionAt(std::string_view utf8, std::size_t at, char32_t point, std::size_t& markLength)
{
    if (!startsAComposition(point) || at >= utf8.size())
        return nullptr;
    char32_t mark = 0;
    markLength = decodeUtf8(utf8, at, mark);
    if (markLength == 0)
        return nullptr;
    for (const Composition& composition : compositions)
        if (composition.letter == point && composition.mark == mark)
            return &composition;
    return nullptr;
}

}  // namespace

Utf8Conversion convertUtf8Verses(std::string_view utf8, ReadingRules rules)
{
    Utf8Conversion result;
    result.bytes.reserve(utf8.size());
    CharacterOutcomes outcomes(rules);
    std::array<std::uint64_t, compositions.size()> composedCounts{};

    std::size_t at = utf8.starts_with(utf8ByteOrderMark) ? utf8ByteOrderMark.size() : 0;
    while (at < utf8.size()) {
        // ASCII is its own byte: copy each run of it whole.
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            std::size_t end = at + 1;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80)
                ++end;
            result.bytes.append(utf8.data() + at, end - at);
            at = end;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = decodeUtf8(utf8, at, point);
        if (length == 0) {
            ++result.invalidBytes;
            ++at;
            continue;
        }
        at += length;
        std::size_t markLength = 0;
        if (const Composition* composition = compositionAt(utf8, at, point, markLength)) {
            result.bytes += byteOf(composition->composed);
            ++composedCounts[static_cast<std::size_t>(composition - compositions.data())];
            at += markLength;
            continue;
        }
        const std::string& bytes = outcomes.take(point);
        // Nearly every character becomes one byte.
        if (bytes.size() == 1)
            result.bytes.push_back(bytes.front());
        else
            result.bytes.append(bytes);
    }

    for (std::size_t k = 0; k < compositions.size(); ++k)
        if (composedCounts[k] > 0)
            result.changes.push_back({std::u32string{compositions[k].letter, compositions[k].mark},
                                      std::string(1, byteOf(compositions[k].composed)), composedCounts[k]});
    outcomes.appendChanges(result.changes, result.kept);
    std::sort(result.changes.begin(), result.changes.end(), [](const CharacterChange& a, const CharacterChange& b) {
        if (a.leftOut() != b.leftOut())
            return !a.leftOut();
        return a.from < b.from;
    });
    return result;
}

}  // namespace nuvrek::codec
