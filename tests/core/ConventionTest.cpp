// Tests of the counting conventions: each choice's effect on a text's figures, the value systems, and the letters null's pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Arabic.h"
#include "core/letters/LetterTable.h"
#include "core/letters/LetterValue.h"
#include "core/study/Convention.h"
#include "core/study/FilterWithChance.h"
#include "core/study/TextFigures.h"
#include "core/study/VerseLetters.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::Convention;
using nuvrek::ConventionChoices;
using nuvrek::TextFigures;

namespace {

const std::string sheen = "\xD4";
const std::string sad = "\xD5";
const std::string dad = "\xD6";
const std::string zah = "\xD9";
const std::string sukun = "\xFA";

Convention with(void (*set)(ConventionChoices&))
{
    ConventionChoices choices;
    set(choices);
    return Convention(choices);
}

}  // namespace

TEST(Convention, TheDefaultCountsEveryByteAsTheReportsDo)
{
    const Convention& standard = nuvrek::defaultConvention();
    EXPECT_TRUE(standard.isDefault());
    EXPECT_EQ(nuvrek::conventionChoices(standard), "");
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(standard.countedAs(byte), nuvrek::countedLetterIndex(byte)) << b;
        EXPECT_EQ(standard.byteValue(byte), nuvrek::characterValue(byte)) << b;
        everyByte += static_cast<char>(b);
    }
    // A table of user values that writes the default out counts the same,
    // by the general reading rather than the default's own.
    ConventionChoices written;
    written.values = nuvrek::ValueSystem::table;
    written.valueTable = standard.letterValues();
    written.valueTableName = "standard.csv";
    const Convention table(written);
    EXPECT_FALSE(table.isDefault());
    for (const std::string& text : {everyByte, bism + shadda + fatha + allah, std::string()})
        EXPECT_EQ(nuvrek::textFigures(text, table), nuvrek::textFigures(text));
}

TEST(Convention, EachChoiceMovesTheFiguresAsItSays)
{
    // Every counted entry a choice moves, once: hamza alone, the five seated
    // hamzas, teh marbuta, alef maksura, and a shadda on beh, with a sukun
    // between; by default 10 letters, 9 counted, worth 1+1+1+1+1+1+400+10+2.
    const std::string text = hamza + alefMadda + alefHamzaAbove + wawHamza + alefHamzaBelow + yehHamza + tehMarbuta
                             + alefMaksura + beh + sukun + shadda;
    const TextFigures standard{11, 9, 418};
    EXPECT_EQ(nuvrek::textFigures(text), standard);
    struct Case {
        const char* name;
        void (*set)(ConventionChoices&);
        TextFigures expected;
    };
    const Case cases[] = {
        // Waw with hamza 1 -> 6 and yeh with hamza 1 -> 10; the alefs stay 1.
        {"hamza seat", [](ConventionChoices& c) { c.hamza = nuvrek::HamzaRule::seat; }, {11, 9, 418 + 5 + 9}},
        {"teh marbuta heh",
         [](ConventionChoices& c) { c.tehMarbuta = nuvrek::TehMarbutaRule::heh; },
         {11, 9, 418 - 395}},
        {"alef maksura yeh", [](ConventionChoices& c) { c.alefMaksura = nuvrek::AlefMaksuraRule::yeh; }, standard},
        // The beh before the shadda, once more.
        {"shadda double", [](ConventionChoices& c) { c.shadda = nuvrek::ShaddaRule::doubled; }, {11, 10, 420}},
        // None of the six letters that move.
        {"maghribi", [](ConventionChoices& c) { c.values = nuvrek::ValueSystem::maghribi; }, standard},
        // Hamzas 1, teh marbuta as teh 22, alef maksura as yeh 10, beh 2.
        {"ordinal", [](ConventionChoices& c) { c.values = nuvrek::ValueSystem::ordinal; }, {11, 9, 6 + 22 + 10 + 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Convention convention = with(c.set);
        EXPECT_FALSE(convention.isDefault());
        EXPECT_EQ(nuvrek::textFigures(text, convention), c.expected);
    }
}

TEST(Convention, MergedLettersCountAsTheLetterTheyAreReadAs)
{
    ConventionChoices choices;
    choices.hamza = nuvrek::HamzaRule::seat;
    choices.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    const Convention merged(choices);
    const auto as = [&](const std::string& letter) { return merged.countedAs(static_cast<unsigned char>(letter[0])); };
    const auto entry = [](const std::string& letter) {
        return nuvrek::countedLetterIndex(static_cast<unsigned char>(letter[0]));
    };
    for (const std::string& seated : {alefMadda, alefHamzaAbove, alefHamzaBelow})
        EXPECT_EQ(as(seated), entry(alef));
    EXPECT_EQ(as(wawHamza), entry(waw));
    EXPECT_EQ(as(yehHamza), entry(yeh));
    EXPECT_EQ(as(hamza), entry(hamza));
    EXPECT_EQ(as(tehMarbuta), entry(heh));
    EXPECT_EQ(as(alefMaksura), entry(yeh));
    EXPECT_EQ(merged.byteValue(static_cast<unsigned char>(tehMarbuta[0])), 5);
    EXPECT_EQ(nuvrek::conventionChoices(merged), "hamza seat, teh-marbuta heh, alef-maksura yeh");
}

TEST(Convention, AShaddaDoublesTheCountedLetterJustBeforeItOnce)
{
    ConventionChoices choices;
    choices.shadda = nuvrek::ShaddaRule::doubled;
    choices.values = nuvrek::ValueSystem::maghribi;
    const Convention doubling(choices);
    EXPECT_EQ(nuvrek::conventionChoices(doubling), "values maghribi, shadda double");
    struct Case {
        const char* name;
        std::string text;
        TextFigures expected;
    };
    const Case cases[] = {
        {"on the letter", seen + shadda, {2, 2, 600}},
        {"after its vowel", seen + fatha + shadda + fatha, {4, 2, 600}},
        {"twice on one letter", seen + shadda + shadda, {3, 2, 600}},
        {"after a space, nothing", seen + " " + shadda, {2, 1, 300}},
        {"at the start, nothing", shadda + seen, {2, 1, 300}},
        {"after a sign, nothing", seen + "(" + shadda, {3, 1, 300}},
        {"a tatweel doubles, worth nothing", tatweel + shadda, {2, 2, 0}},
        {"two letters", sad + shadda + dad + shadda, {4, 4, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::textFigures(c.text, doubling), c.expected);
    }
}

TEST(Convention, TheValueSystems)
{
    const nuvrek::LetterValues standard = nuvrek::valuesOf(nuvrek::ValueSystem::standard);
    const nuvrek::LetterValues maghribi = nuvrek::valuesOf(nuvrek::ValueSystem::maghribi);
    const nuvrek::LetterValues ordinal = nuvrek::valuesOf(nuvrek::ValueSystem::ordinal);
    const auto at = [](const nuvrek::LetterValues& values, const std::string& letter) {
        return values[static_cast<std::size_t>(nuvrek::countedLetterIndex(static_cast<unsigned char>(letter[0])))];
    };
    // Maghribi: the six letters, and no other.
    const std::vector<std::pair<std::string, std::int32_t>> moved = {{sad, 60},     {dad, 90},  {seen, 300},
                                                                     {sheen, 1000}, {zah, 800}, {ghain, 900}};
    int differ = 0;
    for (std::size_t i = 0; i < standard.size(); ++i)
        differ += standard[i] != maghribi[i] ? 1 : 0;
    EXPECT_EQ(differ, 6);
    for (const auto& [letter, value] : moved)
        EXPECT_EQ(at(maghribi, letter), value);
    // Ordinal: the 28 letters take 1 to 28 once each, in their value order;
    // the entries read as another letter take its number.
    for (const std::string& letter :
         {alef, beh, teh, hah, dal, reh, seen, sheen, sad, dad, zah, ghain, feh, kaf, lam, meem, noon, heh, waw, yeh})
        EXPECT_GT(at(ordinal, letter), 0);
    EXPECT_EQ(at(ordinal, alef), 1);
    EXPECT_EQ(at(ordinal, beh), 2);
    EXPECT_EQ(at(ordinal, yeh), 10);
    EXPECT_EQ(at(ordinal, kaf), 11);
    EXPECT_EQ(at(ordinal, seen), 15);
    EXPECT_EQ(at(ordinal, teh), 22);
    EXPECT_EQ(at(ordinal, ghain), 28);
    for (const std::string& read : {hamza, alefMadda, alefHamzaAbove, wawHamza, alefHamzaBelow, yehHamza})
        EXPECT_EQ(at(ordinal, read), 1);
    EXPECT_EQ(at(ordinal, tehMarbuta), 22);
    EXPECT_EQ(at(ordinal, alefMaksura), 10);
    EXPECT_EQ(at(ordinal, tatweel), 0);
    // Ranks keep the order of the standard values.
    for (std::size_t i = 0; i < standard.size(); ++i)
        for (std::size_t j = 0; j < standard.size(); ++j)
            if (standard[i] < standard[j]) {
                EXPECT_LT(ordinal[i], ordinal[j]);
            }
}

TEST(Convention, TheLettersNullDrawsTheConventionsLetters)
{
    // One letter a verse: seen, seen, sheen, beh. Of multiples of 300 the
    // default has one (sheen), maghribi two (both seens); one letter drawn
    // at random a row is a multiple with the pool's share of multiples, so
    // the expected count is 4 x 1/4 = 1 by default, 4 x 2/4 = 2 in maghribi,
    // and the chance of at least k is a binomial tail: 1 - (3/4)^4 for at
    // least 1 of 4 at 1/4, 11/16 for at least 2 of 4 at 1/2.
    const nuvrek::TextLines lines("1:1 " + seen + "\n1:2 " + seen + "\n1:3 " + sheen + "\n1:4 " + beh + "\n");
    ConventionChoices choices;
    choices.values = nuvrek::ValueSystem::maghribi;
    const Convention maghribi(choices);
    struct Case {
        const Convention* convention;
        std::vector<std::pair<std::int64_t, std::int64_t>> pool;
        std::int64_t multiples;
        double expected;
        double atLeast;
    };
    const Case cases[] = {
        {&nuvrek::defaultConvention(), {{2, 1}, {60, 2}, {300, 1}}, 1, 1.0, 1.0 - 81.0 / 256.0},
        {&maghribi, {{2, 1}, {300, 2}, {1000, 1}}, 2, 2.0, 11.0 / 16.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nuvrek::conventionChoices(*c.convention));
        const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines, nullptr, *c.convention);
        const nuvrek::TextPieces pieces = nuvrek::textPieces(table, *c.convention);
        const nuvrek::FilteredRows filtered =
            nuvrek::filterVerseRows(table, pieces, {0, 1, 2, 3}, nuvrek::ValueFilter{std::nullopt, 300});
        ASSERT_TRUE(filtered.chance);
        std::vector<std::pair<std::int64_t, std::int64_t>> pool;
        for (const auto& letter : filtered.chance->letterPool)
            pool.emplace_back(letter.value, letter.count);
        EXPECT_EQ(pool, c.pool);
        EXPECT_EQ(filtered.chance->multiples, c.multiples);
        const nuvrek::ChanceAnswers answers = nuvrek::answersAtOnce(*filtered.chance);
        ASSERT_TRUE(answers.expected);
        EXPECT_NEAR(*answers.expected, c.expected, 1e-12);
        ASSERT_TRUE(answers.logLetters);
        EXPECT_NEAR(std::exp(*answers.logLetters), c.atLeast, 1e-12);
    }
}

TEST(Convention, ThePoolHoldsWhatTheRowsAreMadeOf)
{
    // Under merges and a doubling shadda the pool holds as many letters as
    // the rows count; plain words, which drop the shadda, leave its doubles out.
    const nuvrek::TextLines lines("1:1 " + alefHamzaAbove + wawHamza + " " + beh + shadda + tehMarbuta + "\n1:2 "
                                  + yehHamza + alefMaksura + tatweel + "\n");
    ConventionChoices choices;
    choices.hamza = nuvrek::HamzaRule::seat;
    choices.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    choices.shadda = nuvrek::ShaddaRule::doubled;
    const Convention convention(choices);
    const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines, nullptr, convention);
    const nuvrek::TextPieces pieces = nuvrek::textPieces(table, convention);
    std::int64_t counted = 0;
    for (const nuvrek::VerseRow& row : table.rows)
        counted += row.figures.counted;
    EXPECT_EQ(counted, 8);
    const auto poolOf = [&](bool withTatweel) {
        std::vector<std::pair<std::int64_t, std::int64_t>> pool;
        for (const auto& letter : nuvrek::letterPool(pieces, withTatweel))
            pool.emplace_back(letter.value, letter.count);
        return pool;
    };
    // Tatweel 0; alef 1; beh 2 twice; heh 5; waw 6; yeh 10 twice.
    EXPECT_EQ(poolOf(true),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 1}, {1, 1}, {2, 2}, {5, 1}, {6, 1}, {10, 2}}));
    EXPECT_EQ(poolOf(false),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {2, 1}, {5, 1}, {6, 1}, {10, 2}}));
}

TEST(Convention, TheLetterChartsCountsAreTheConventionsOfTheRowsAsked)
{
    // Row 1 holds every letter a choice moves; row 2, left out, would add to them.
    const nuvrek::TextLines lines("1:1 " + alefHamzaAbove + wawHamza + " " + beh + shadda + tehMarbuta + alefMaksura
                                  + "\n1:2 " + alefHamzaAbove + tehMarbuta + "\n");
    const std::vector<std::int32_t> firstRow{0};
    const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines);
    const auto entry = [](const std::string& letter) {
        return static_cast<std::size_t>(nuvrek::countedLetterIndex(static_cast<unsigned char>(letter[0])));
    };
    const nuvrek::LetterCounts asReported = nuvrek::letterCountsOf(table, firstRow);
    EXPECT_EQ(nuvrek::letterCountsOf(table, firstRow, nuvrek::defaultConvention()), asReported);

    ConventionChoices choices;
    choices.hamza = nuvrek::HamzaRule::seat;
    choices.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    choices.shadda = nuvrek::ShaddaRule::doubled;
    nuvrek::LetterCounts expected{};
    for (const std::string& letter : {alef, waw, beh, beh, heh, yeh})
        ++expected[entry(letter)];
    EXPECT_EQ(nuvrek::letterCountsOf(table, firstRow, Convention(choices)), expected);
    // The values move no count.
    EXPECT_EQ(nuvrek::letterCountsOf(table, firstRow,
                                     with([](ConventionChoices& c) { c.values = nuvrek::ValueSystem::ordinal; })),
              asReported);
}
