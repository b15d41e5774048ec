// Tests of UTF-8 verse texts turned into Windows-1256: compositions, forms mapped, characters left out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Arabic.h"
#include "Utf8Text.h"
#include "codec/Utf8Edge.h"
#include "codec/Utf8Verses.h"

namespace nuvrek::codec {

// googletest finds this overload by argument-dependent lookup, which is why it sits in the
// namespace of CharacterChange: a failing EXPECT_EQ on a vector of changes then prints each one as
// its code points, an arrow, the bytes and the count, not as raw memory.
void PrintTo(const CharacterChange& change, std::ostream* out)
{
    *out << "{";
    // A change can start from more than one code point, such as alef followed by hamza above, so
    // each one is printed in turn.
    for (const char32_t point : change.from)
        *out << hexCodePoint(point) << " ";
    *out << "-> " << ::testing::PrintToString(change.to) << " x " << change.count << "}";
}

}  // namespace nuvrek::codec

namespace {

using nuvrek::codec::CharacterChange;
using nuvrek::codec::convertUtf8Verses;

// One conversion case: the input is written as code points so the table reads as Unicode, bytes is
// the expected Windows-1256 output, and changes is the expected report, in the order the converter
// gives it.
struct Case {
    const char* name;
    std::u32string input;
    std::string bytes;
    std::vector<CharacterChange> changes;
};

// A change that turns one code point into no bytes at all; count is how often it occurred, one by
// default.
CharacterChange leftOut(char32_t point, std::uint64_t count = 1)
{
    return {std::u32string(1, point), "", count};
}

// A change that turns a sequence of one or more code points into the given bytes, counted count
// times.
CharacterChange mapped(std::u32string from, std::string to, std::uint64_t count = 1)
{
    return {std::move(from), std::move(to), count};
}

// Every case passed here is valid UTF-8, so the invalid-byte count must stay zero; only the bytes
// and the change list differ from case to case.
void expectConverted(const Case& c)
{
    SCOPED_TRACE(c.name);
    // utf8() builds the input bytes from the case's code points before they reach the converter.
    const auto converted = convertUtf8Verses(utf8(c.input));
    EXPECT_EQ(converted.bytes, c.bytes);
    EXPECT_EQ(converted.changes, c.changes);
    EXPECT_EQ(converted.invalidBytes, 0u);
}

}  // namespace

// None of these characters is reported, so every change list is empty. Line breaks of each kind
// come out exactly as they went in; the CR LF rule is applied later by the reader (see
// VerseFileReaderTest), not by this conversion.
TEST(Utf8Verses, CharactersWithABytePassAsThatByteUncounted)
{
    using namespace arabic;
    const Case cases[] = {
        {"ascii, digits and line breaks", U"1:1 ab\r\nc\nd\re", "1:1 ab\r\nc\nd\re", {}},
        {"letters", U"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647", bism + " " + allah, {}},
        {"no-break space has its own byte",
         U"a\u00A0b",
         "a\xA0"
         "b",
         {}},
        // Full NFC would move the fatha before the shadda; the text keeps the
        // order it was written in, as Windows-1256 texts do.
        {"shadda then fatha keep their order", U"\u0628\u0651\u064E", beh + shadda + fatha, {}},
        {"fatha then shadda keep their order", U"\u0628\u064E\u0651", beh + fatha + shadda, {}},
        {"precomposed alef with hamza", U"\u0623", alefHamzaAbove, {}},
        {"a zero byte passes: the loader cuts there", std::u32string(U"a\0b", 3), std::string("a\0b", 3), {}},
    };
    // SCOPED_TRACE inside expectConverted names the failing case.
    for (const Case& c : cases)
        expectConverted(c);
}

// A letter is composed with a madda or hamza only when the mark directly follows it and a
// precomposed byte exists. Otherwise the letter is kept and the mark is counted as left out. For
// example, U+0627 U+064E U+0654 gives alef and fatha, and the hamza is left out. A mark with no
// letter before it is also left out.
TEST(Utf8Verses, ALetterAndTheCombiningMarkDirectlyAfterItBecomeOneLetter)
{
    using namespace arabic;
    const Case cases[] = {
        {"alef madda", U"\u0627\u0653", alefMadda, {mapped(U"\u0627\u0653", alefMadda)}},
        {"alef hamza above", U"\u0627\u0654", alefHamzaAbove, {mapped(U"\u0627\u0654", alefHamzaAbove)}},
        {"alef hamza below", U"\u0627\u0655", alefHamzaBelow, {mapped(U"\u0627\u0655", alefHamzaBelow)}},
        {"waw hamza", U"\u0648\u0654", wawHamza, {mapped(U"\u0648\u0654", wawHamza)}},
        {"yeh hamza", U"\u064A\u0654", yehHamza, {mapped(U"\u064A\u0654", yehHamza)}},
        {"counted once for each pair",
         U"\u0627\u0654 \u0627\u0654",
         alefHamzaAbove + " " + alefHamzaAbove,
         {mapped(U"\u0627\u0654", alefHamzaAbove, 2)}},
        {"a mark between: the hamza is left out", U"\u0627\u064E\u0654", alef + fatha, {leftOut(0x0654)}},
        {"a letter without that composition", U"\u0628\u0654", beh, {leftOut(0x0654)}},
        {"waw has no madda form", U"\u0648\u0653", waw, {leftOut(0x0653)}},
        {"a mark alone at the start", U"\u0654\u0627", alef, {leftOut(0x0654)}},
        {"a letter at the very end", U"\u0628\u0627", beh + alef, {}},
    };
    // Each case runs through expectConverted, which adds the case's name to any failure.
    for (const Case& c : cases)
        expectConverted(c);
}

// Changes are merged by what they start from: U+FE90 twice is one entry with count 2. The last
// case shows the order of the report: mapped entries first, sorted by their source code points
// (U+0627 U+0654, U+0671, U+FEFB), then left-out entries by code point (U+0670, U+06DC).
TEST(Utf8Verses, PresentationFormsWaslaAndSpacesAreMappedTheRestLeftOut)
{
    using namespace arabic;
    // A byte-order mark is dropped silently only at the very start. Anywhere else it is reported
    // like any other character that was left out.
    const Case cases[] = {
        {"byte-order mark at the start is dropped", U"\uFEFFab", "ab", {}},
        {"byte-order mark inside is left out", U"a\uFEFFb", "ab", {leftOut(0xFEFF)}},
        {"lam-alef ligature", U"\uFEFB", lam + alef, {mapped(U"\uFEFB", lam + alef)}},
        {"isolated alef", U"\uFE8D", alef, {mapped(U"\uFE8D", alef)}},
        {"final beh keeps counting as beh", U"\uFE90\uFE90", beh + beh, {mapped(U"\uFE90", beh, 2)}},
        {"allah ligature", U"\uFDF2", alef + lam + lam + heh, {mapped(U"\uFDF2", alef + lam + lam + heh)}},
        // Its decomposition is a space, a shadda and a superscript alef, which
        // has no byte.
        {"ligature holding a superscript alef", U"\uFC63", " " + shadda, {mapped(U"\uFC63", " " + shadda)}},
        {"isolated alef wasla becomes alef", U"\uFB50", alef, {mapped(U"\uFB50", alef)}},
        {"alef wasla", U"\u0671\u0644", alef + lam, {mapped(U"\u0671", alef)}},
        {"thin and ideographic spaces", U"a\u2009b\u3000c", "a b c", {mapped(U"\u2009", " "), mapped(U"\u3000", " ")}},
        {"superscript alef", U"\u0647\u0670\u0630", heh + "\xD0", {leftOut(0x0670)}},
        {"small high marks",
         U"\u06D6\u06DA\u06DC\u06E1\u06ED\u06DC",
         "",
         {leftOut(0x06D6), leftOut(0x06DA), leftOut(0x06DC, 2), leftOut(0x06E1), leftOut(0x06ED)}},
        {"zero width space", U"a\u200Bb", "ab", {leftOut(0x200B)}},
        {"zero width joiner has its own byte",
         U"a\u200Db",
         "a\x9E"
         "b",
         {}},
        {"a character beyond the first plane", U"a\U0001F600b", "ab", {leftOut(0x1F600)}},
        {"mapped first, then left out, each by code point",
         U"\u0670\u0671\u06DC\uFEFB\u0671\u0627\u0654",
         alef + lam + alef + alef + alefHamzaAbove,
         {mapped(U"\u0627\u0654", alefHamzaAbove), mapped(U"\u0671", alef, 2), mapped(U"\uFEFB", lam + alef),
          leftOut(0x0670), leftOut(0x06DC)}},
    };
    // Each case runs through expectConverted with its own name.
    for (const Case& c : cases)
        expectConverted(c);
}

// Bytes that are not UTF-8 never show up in the change list. They are counted one by one in
// invalidBytes, so a surrogate's three bytes count 3 and the overlong pair C0 AF counts 2.
// Decoding starts again at the next byte: after the stray FF, the valid D8 A8 still becomes its
// letter.
TEST(Utf8Verses, BytesThatAreNotUtf8AreLeftOutAndCounted)
{
    // The input is raw bytes rather than code points, because these sequences cannot be built from
    // valid code points.
    struct Bad {
        const char* name;
        std::string input;
        std::string bytes;
        std::uint64_t invalid;
    };
    const Bad cases[] = {
        {"a stray byte",
         "a\xFF"
         "b",
         "ab", 1},
        {"a truncated sequence at the end", "a\xD8", "a", 1},
        {"a surrogate",
         "a\xED\xA0\x80"
         "b",
         "ab", 3},
        {"an overlong slash",
         "\xC0\xAF"
         "a",
         "a", 2},
        {"a letter after a bad byte", "\xFF\xD8\xA8", "\xC8", 1},
    };
    // Each case checks the output bytes, the number of bytes counted as not UTF-8, and that no
    // character change is reported.
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        const auto converted = nuvrek::codec::convertUtf8Verses(c.input);
        EXPECT_EQ(converted.bytes, c.bytes);
        EXPECT_EQ(converted.invalidBytes, c.invalid);
        EXPECT_TRUE(converted.changes.empty());
    }
}

// Every Windows-1256 text written in UTF-8 comes back as the same bytes, with
// nothing to report: no character of the code page is mapped or left out.
TEST(Utf8Verses, EveryWindows1256ByteComesBackUnchanged)
{
    // Every nonzero byte once. After the trip to UTF-8 and back, each one must come out as itself
    // with nothing reported. That includes the no-break space and the zero width joiner, which
    // have bytes of their own.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const auto converted = convertUtf8Verses(nuvrek::codec::windows1256ToUtf8(all));
    EXPECT_EQ(converted.bytes, all);
    EXPECT_TRUE(converted.changes.empty());
}

// ReadingRules picks what to do with the superscript alef (drop it or read it as alef) and with
// the Farsi look-alikes (keep them or read them as the Arabic yeh and kaf).
TEST(Utf8Verses, TheReadingRulesReadSuperscriptAlefAndLookAlikesAsArabicLetters)
{
    using namespace arabic;
    using nuvrek::LookAlikeRule;
    using nuvrek::ReadingRules;
    using nuvrek::SuperscriptAlefRule;
    // Keheh is a letter of the code page. Its byte passes through unless the look-alike rule turns
    // it into kaf.
    const std::string keheh = "\x98";
    // heh, superscript alef, thal; Farsi yeh; keheh and its initial form.
    const std::u32string text = U"\u0647\u0670\u0630 \u06CC \u06A9\uFB90";
    // kept lists the characters that the rules leave as they are even though they could read
    // differently: keheh under the default rule. These are reported apart from the changes.
    struct RuleCase {
        const char* name;
        ReadingRules rules;
        std::string bytes;
        std::vector<CharacterChange> changes;
        std::vector<CharacterChange> kept;
    };
    // Default-constructed rules drop the superscript alef and keep the look-alikes. The Farsi yeh
    // has no byte, so under those rules it is left out and the spaces on each side end up next to
    // each other. Under the arabic look-alike rule, keheh moves from kept into changes, as a
    // mapping to kaf.
    const RuleCase cases[] = {
        {"by default the alef and Farsi yeh are left out, keheh kept",
         {},
         heh + "\xD0" + "  " + keheh + keheh,
         {mapped(U"\uFB90", keheh), leftOut(0x0670), leftOut(0x06CC)},
         {mapped(U"\u06A9", keheh)}},
        {"superscript alef read as alef",
         {SuperscriptAlefRule::alef, LookAlikeRule::keep},
         heh + alef + "\xD0" + "  " + keheh + keheh,
         {mapped(U"\u0670", alef), mapped(U"\uFB90", keheh), leftOut(0x06CC)},
         {mapped(U"\u06A9", keheh)}},
        {"look-alikes read as yeh and kaf, forms too",
         {SuperscriptAlefRule::drop, LookAlikeRule::arabic},
         heh + "\xD0" + " " + yeh + " " + kaf + kaf,
         {mapped(U"\u06A9", kaf), mapped(U"\u06CC", yeh), mapped(U"\uFB90", kaf), leftOut(0x0670)},
         {}},
    };
    // The same text is converted under each set of rules, passed as the second argument.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto converted = convertUtf8Verses(utf8(text), c.rules);
        EXPECT_EQ(converted.bytes, c.bytes);
        EXPECT_EQ(converted.changes, c.changes);
        EXPECT_EQ(converted.kept, c.kept);
    }
}
