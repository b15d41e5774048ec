// Tests of the convention sweep: its combinations, its figures held to the tables built under each convention, and the readings it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arabic.h"
#include "SweepOracle.h"
#include "core/study/ConventionSweep.h"
#include "core/study/ConventionSweepListing.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::ChanceTable;
using nuvrek::ConventionSweep;
using nuvrek::ReadingRules;
using nuvrek::SweepRequest;
using nuvrek::SweptChoice;

namespace {

// Stand-ins for what a reading of a UTF-8 file decides, so that each
// reading's text differs: '^' is a superscript alef, left out or an alef;
// '~' a look-alike letter, kept as a byte worth nothing or read as kaf.
nuvrek::Text readUnder(const std::string& text, const ReadingRules& rules)
{
    nuvrek::Text read;
    for (const char c : text) {
        if (c == '^') {
            if (rules.superscriptAlef == nuvrek::SuperscriptAlefRule::alef)
                read += alef;
        } else if (c == '~') {
            read += rules.lookAlikes == nuvrek::LookAlikeRule::arabic ? kaf : "\x98";
        } else {
            read += c;
        }
    }
    return read;
}

std::vector<SweptChoice> everyChoiceOf(ChanceTable table)
{
    // Copies the full list of swept choices. For any table but words it drops the last one, which
    // the naming test shows is plain, because a plain form outside the word table is refused with
    // invalid_argument.
    std::vector<SweptChoice> choices(nuvrek::everySweptChoice().begin(), nuvrek::everySweptChoice().end());
    if (table != ChanceTable::words)
        choices.pop_back();
    return choices;
}

// Holds every combination of a sweep of `text` to its table built under
// that combination's convention, one by one.
void expectEveryCombinationAsBuilt(const SweepRequest& request, const std::string& text)
{
    // The sweep asks the callback for each reading it needs and hands back one row per combination
    // of the varied choices.
    const ConventionSweep sweep =
        nuvrek::sweepConventions(request, [&](const ReadingRules& rules) { return readUnder(text, rules); });
    // Caches one TextLines per reading, keyed on the two reading rules, because readUnder depends
    // on nothing else; every row that shares a reading is checked against the same parsed lines.
    std::map<std::pair<int, int>, nuvrek::TextLines> readings;
    for (const nuvrek::SweptConvention& row : sweep.rows) {
        const ReadingRules& rules = row.choices.reading;
        const auto key = std::make_pair(static_cast<int>(rules.superscriptAlef), static_cast<int>(rules.lookAlikes));
        if (!readings.count(key))
            readings.emplace(key, nuvrek::TextLines(readUnder(text, rules)));
        // The oracle builds the figures for this row's convention and form on its own, so the
        // comparison holds the sweep's shared work to a plain rebuild.
        const nuvrek::SweepFigures built = sweeptest::figuresBuiltOneByOne(request, row, readings.at(key));
        // ASSERT stops at the first row that differs. The message names that row's convention, its
        // form and both row counts and values, so the failing combination can be read off
        // directly.
        ASSERT_EQ(row.figures, built) << nuvrek::conventionChoices(nuvrek::Convention(row.choices))
                                      << (row.form == nuvrek::WordForm::plain ? ", plain" : "") << "; rows "
                                      << row.figures.rows << " and " << built.rows << ", value " << row.figures.value
                                      << " and " << built.value;
    }
}

// Two chapters and a line without a reference, with every letter a choice
// moves: seated hamzas, teh marbuta, alef maksura, a shadda after marks, a
// tatweel, the reading's stand-ins, and words that come again.
const std::string verses = "1:1 " + bism + " " + allah + shadda + fatha + " " + alefHamzaAbove + beh + "^\n" + "1:2 "
                           + wawHamza + dal + alefMaksura + " " + bism + " " + tehMarbuta + tatweel + "~\n" + "2:1 "
                           + yehHamza + alefMadda + " " + hamza + teh + shadda + " " + allah + "\n" + alefHamzaBelow
                           + reh + tehMarbuta + " " + beh + shadda + fatha + shadda + "^~\n";

// A text made of the bytes that matter to the choices, references and
// lines at random.
std::string randomVerses(std::mt19937& random)
{
    const std::vector<std::string> pieces = {hamza,
                                             alefMadda,
                                             alefHamzaAbove,
                                             wawHamza,
                                             alefHamzaBelow,
                                             yehHamza,
                                             alef,
                                             beh,
                                             tehMarbuta,
                                             teh,
                                             dal,
                                             reh,
                                             seen,
                                             ghain,
                                             tatweel,
                                             lam,
                                             heh,
                                             waw,
                                             alefMaksura,
                                             yeh,
                                             fatha,
                                             shadda,
                                             shadda,
                                             " ",
                                             " ",
                                             " ",
                                             "^",
                                             "~",
                                             "a"};
    std::string text;
    // Zero to seven lines, so the empty text is one of the cases covered.
    const int lines = std::uniform_int_distribution<int>(0, 7)(random);
    for (int line = 0; line < lines; ++line) {
        // About three lines in four get a reference, and the rest have none. With chapters 1 to 3
        // and verses 1 to 9, references can repeat or run out of order.
        if (random() % 4 != 0)
            text += std::to_string(1 + random() % 3) + ":" + std::to_string(1 + random() % 9) + " ";
        const int length = std::uniform_int_distribution<int>(0, 25)(random);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        // CRLF line ends, unlike the fixed texts, which use plain newlines.
        text += "\r\n";
    }
    return text;
}

// A user's values from 0 to 2^31 - 1, large ones among them, so that rows
// wrap in 32 bits and chapters add wrapped rows.
nuvrek::LetterValues randomValues(std::mt19937& random)
{
    // Value-initialized to zeros, then each entry is independently 0, a small value below 50, or
    // any value up to 2^31 - 1. The modulus 2147483648 keeps the top draw within int32_t.
    nuvrek::LetterValues values{};
    for (std::int32_t& value : values) {
        const auto kind = random() % 3;
        value = kind == 0   ? 0
                : kind == 1 ? static_cast<std::int32_t>(random() % 50)
                            : static_cast<std::int32_t>(random() % 2147483648U);
    }
    return values;
}

}  // namespace

TEST(ConventionSweep, TheCombinationsRunTheLastChoiceFastestWithTheirSettingsNamed)
{
    SweepRequest request;
    // Hamza has two settings and values four, the fourth coming from the fixed table's name, so 2
    // x 4 = 8 combinations result.
    request.vary = {SweptChoice::hamza, SweptChoice::values};
    request.fixed.values = nuvrek::ValueSystem::table;
    request.fixed.valueTableName = "mine.csv";
    request.fixed.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    const ConventionSweep sweep =
        nuvrek::sweepConventions(request, [](const ReadingRules&) { return nuvrek::Text(verses); });
    ASSERT_EQ(sweep.settingNames,
              (std::vector<std::vector<std::string>>{{"own", "seat"}, {"default", "maghribi", "ordinal", "mine.csv"}}));
    ASSERT_EQ(sweep.rows.size(), 8u);
    const nuvrek::ValueSystem systems[] = {nuvrek::ValueSystem::standard, nuvrek::ValueSystem::maghribi,
                                           nuvrek::ValueSystem::ordinal, nuvrek::ValueSystem::table};
    for (std::size_t c = 0; c < 8; ++c) {
        const nuvrek::SweptConvention& row = sweep.rows[c];
        // Row c has settings {c / 4, c % 4}, since the last varied choice changes fastest. For
        // example, row 6 is hamza index 1 (seat) and values index 2 (ordinal).
        EXPECT_EQ(row.settings, (std::vector<int>{static_cast<int>(c / 4), static_cast<int>(c % 4)}));
        EXPECT_EQ(row.choices.hamza, c < 4 ? nuvrek::HamzaRule::own : nuvrek::HamzaRule::seat);
        EXPECT_EQ(row.choices.values, systems[c % 4]);
        // The choices not varied keep their settings.
        EXPECT_EQ(row.choices.tehMarbuta, nuvrek::TehMarbutaRule::heh);
    }

    const nuvrek::ConventionSweepListing listing(sweep);
    // The columns are the varied choices in request order, followed by the five figure columns.
    const std::vector<std::string_view> columns(listing.columns().begin(), listing.columns().end());
    EXPECT_EQ(columns,
              (std::vector<std::string_view>{"hamza", "values", "rows", "words", "letters", "counted", "value"}));
    EXPECT_EQ(listing.cell(6, 0), nuvrek::Cell::of("seat"));
    EXPECT_EQ(listing.cell(6, 1), nuvrek::Cell::of("ordinal"));
    // Column 6 is "value", the last of the figure columns.
    EXPECT_EQ(listing.cell(6, 6), nuvrek::Cell::of(sweep.rows[6].figures.value));
}

TEST(ConventionSweep, EachFigureIsTheTotalsOfTheTableBuiltUnderItsConvention)
{
    // A worked case first: "beh teh-marbuta" is 2 + 400, or 2 + 5 with
    // teh marbuta as heh; 402 is a multiple of 3 and 7 is not.
    SweepRequest request;
    request.vary = {SweptChoice::tehMarbuta};
    request.filter.multipleOf = 3;
    const ConventionSweep sweep =
        nuvrek::sweepConventions(request, [](const ReadingRules&) { return nuvrek::Text("1:1 " + beh + tehMarbuta); });
    // Row 0 is the default setting of teh marbuta and row 1 the heh setting, which the values 402
    // and 7 below confirm.
    ASSERT_EQ(sweep.rows.size(), 2u);
    EXPECT_EQ(sweep.rows[0].figures.value, 402);
    EXPECT_EQ(sweep.rows[1].figures.value, 7);
    EXPECT_EQ(sweep.rows[0].figures.multiples, 1);
    EXPECT_EQ(sweep.rows[1].figures.multiples, 0);

    // Every choice at once, on each table, under the filters.
    struct Case {
        const char* name;
        std::string selection;
        nuvrek::ValueFilter filter;
    };
    // Each filter is written as {value, multiple}: an optional exact value, then a divisor.
    const Case cases[] = {
        {"every row", "", {}},
        {"a selection", bism, {}},
        {"multiple of", "", {std::nullopt, 7}},
        {"a selection and multiple of", allah, {std::nullopt, 3}},
        {"value, kept under some conventions", "", {std::int64_t{66}, 2}},
        {"no row", "\x01", {std::nullopt, 5}},
    };
    // Every case runs on each of the three tables, with every choice the table allows varied at
    // once.
    for (const ChanceTable table : {ChanceTable::verses, ChanceTable::chapters, ChanceTable::words}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", table " + std::to_string(static_cast<int>(table)));
            SweepRequest every;
            every.table = table;
            every.vary = everyChoiceOf(table);
            every.selection = c.selection;
            every.filter = c.filter;
            every.fixed.values = nuvrek::ValueSystem::table;
            every.fixed.valueTable = nuvrek::valuesOf(nuvrek::ValueSystem::ordinal);
            every.fixed.valueTable[7] = 2147483647;  // beh: every row with one wraps
            every.fixed.valueTableName = "wide.csv";
            expectEveryCombinationAsBuilt(every, verses);
        }
    }
}

TEST(ConventionSweep, RandomTextsSweptAgreeWithTheTablesBuiltOneByOne)
{
    std::mt19937 random(19);
    for (int round = 0; round < 40; ++round) {
        const std::string text = randomVerses(random);
        SweepRequest request;
        // Cycles through the three tables by casting round % 3, so the enum's first three values
        // are taken to be those tables.
        request.table = static_cast<ChanceTable>(round % 3);
        request.vary = everyChoiceOf(request.table);
        // Shuffling, then keeping between 1 and all of the choices, gives a random subset in a
        // random order, so the sweep is tested on orders of varying other than the declared one.
        std::shuffle(request.vary.begin(), request.vary.end(), random);
        request.vary.resize(1 + random() % request.vary.size());
        if (random() % 2 == 0) {
            request.fixed.values = nuvrek::ValueSystem::table;
            // About half the rounds use a user table with wrapping values, and the name set here
            // becomes the table setting's name.
            request.fixed.valueTable = randomValues(random);
            request.fixed.valueTableName = "random.csv";
        }
        request.fixed.shadda = random() % 2 == 0 ? nuvrek::ShaddaRule::mark : nuvrek::ShaddaRule::doubled;
        request.fixed.reading.superscriptAlef =
            random() % 2 == 0 ? nuvrek::SuperscriptAlefRule::drop : nuvrek::SuperscriptAlefRule::alef;
        request.form = random() % 2 == 0 ? nuvrek::WordForm::asWritten : nuvrek::WordForm::plain;
        // The selections include the empty one, a single letter, a doubled letter, a space and a
        // shadda, so matches inside words, across words and on marks are all tried.
        const std::string selections[] = {"", alef, lam + lam, " ", shadda};
        request.selection = selections[random() % 5];
        if (random() % 2 == 0)
            request.filter.multipleOf = 1 + random() % 12;
        // A value some row has under the fixed convention, so that other
        // conventions keep other rows.
        if (random() % 3 == 0) {
            const nuvrek::TextLines lines(readUnder(text, request.fixed.reading));
            const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines, nullptr, nuvrek::Convention(request.fixed));
            // On an empty table the value 0 is used instead, since no row can be drawn from it.
            request.filter.value = table.rows.empty() ? 0 : table.rows[random() % table.rows.size()].figures.value;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectEveryCombinationAsBuilt(request, text);
    }
}

TEST(ConventionSweep, EachReadingIsAskedForOnceWhateverTheOtherChoices)
{
    SweepRequest request;
    request.table = ChanceTable::words;
    // Superscript alef and look-alikes are the only reading choices here, so the 48 combinations
    // need just 2 x 2 = 4 readings.
    request.vary = {SweptChoice::superscriptAlef, SweptChoice::plain, SweptChoice::values, SweptChoice::lookAlikes,
                    SweptChoice::shadda};
    std::vector<ReadingRules> asked;
    const ConventionSweep sweep = nuvrek::sweepConventions(request, [&](const ReadingRules& rules) {
        asked.push_back(rules);
        return readUnder(verses, rules);
    });
    EXPECT_EQ(sweep.rows.size(), 48u);
    // The callback must be reached exactly four times, once per reading, rather than once per
    // combination.
    ASSERT_EQ(asked.size(), 4u);
    for (std::size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(std::count(asked.begin(), asked.end(), asked[i]), 1);
    // Without a reading choice varied, the fixed reading only.
    request.vary = {SweptChoice::hamza};
    request.fixed.reading.lookAlikes = nuvrek::LookAlikeRule::arabic;
    asked.clear();
    nuvrek::sweepConventions(request, [&](const ReadingRules& rules) {
        asked.push_back(rules);
        return readUnder(verses, rules);
    });
    // With no reading choice varied, the callback runs once, with the fixed reading as it was set.
    EXPECT_EQ(asked, std::vector<ReadingRules>{request.fixed.reading});
}

TEST(ConventionSweep, AChoiceVariedTwiceOrAPlainFormOutsideTheWordTableIsRefused)
{
    const auto text = [](const ReadingRules&) { return nuvrek::Text(verses); };
    SweepRequest twice;
    twice.vary = {SweptChoice::hamza, SweptChoice::shadda, SweptChoice::hamza};
    // A choice named twice in vary is refused before any reading is asked for.
    EXPECT_THROW(nuvrek::sweepConventions(twice, text), std::invalid_argument);
    for (const ChanceTable table : {ChanceTable::verses, ChanceTable::chapters}) {
        SweepRequest plain;
        plain.table = table;
        plain.vary = {SweptChoice::plain};
        // Plain is refused on the verse and chapter tables, which is why everyChoiceOf leaves it
        // out there.
        EXPECT_THROW(nuvrek::sweepConventions(plain, text), std::invalid_argument);
    }
    // Nothing varied is one combination: the fixed convention's.
    SweepRequest none;
    none.fixed.hamza = nuvrek::HamzaRule::seat;
    // An empty vary still gives one row, carrying the fixed choices unchanged.
    const ConventionSweep one = nuvrek::sweepConventions(none, text);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.rows[0].choices.hamza, nuvrek::HamzaRule::seat);
}

TEST(ConventionSweep, ChoicesAreNamedAsTheirOptions)
{
    std::vector<std::string> names;
    for (const SweptChoice choice : nuvrek::everySweptChoice()) {
        // Each name must map back to its own choice through sweptChoiceNamed.
        names.emplace_back(nuvrek::sweptChoiceName(choice));
        EXPECT_EQ(nuvrek::sweptChoiceNamed(names.back()), choice);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"values", "hamza", "teh-marbuta", "alef-maksura", "shadda",
                                               "superscript-alef", "look-alikes", "plain"}));
    // Lookup is case-sensitive, and the empty name matches no choice.
    EXPECT_EQ(nuvrek::sweptChoiceNamed("Hamza"), std::nullopt);
    EXPECT_EQ(nuvrek::sweptChoiceNamed(""), std::nullopt);
    EXPECT_TRUE(nuvrek::isReadingChoice(SweptChoice::superscriptAlef));
    EXPECT_TRUE(nuvrek::isReadingChoice(SweptChoice::lookAlikes));
    // Plain changes the word form, not the reading, so it is not a reading choice.
    EXPECT_FALSE(nuvrek::isReadingChoice(SweptChoice::plain));
}
