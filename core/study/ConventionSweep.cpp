// The sweep of counting choices: each reading's rows counted once by letter, every combination's figures summed from those counts.
#include "core/study/ConventionSweep.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/letters/LetterTable.h"
#include "core/study/TextFigures.h"
#include "core/study/VerseTable.h"
#include "core/text/TextHash.h"
#include "core/text/TextLines.h"

namespace nuvrek {
namespace {

constexpr std::array sweptChoices = {
    SweptChoice::values, SweptChoice::hamza,           SweptChoice::tehMarbuta, SweptChoice::alefMaksura,
    SweptChoice::shadda, SweptChoice::superscriptAlef, SweptChoice::lookAlikes, SweptChoice::plain,
};

// Sets `choice` to its setting number `setting` of `names` (0 the
// default): the three value systems by name, a values table after them.
void applySetting(SweptChoice choice, int setting, std::span<const std::string> names, ConventionChoices& choices,
                  WordForm& form)
{
    const auto at = static_cast<std::size_t>(setting);
    const std::optional<Choice> named = conventionChoice(choice);
    if (!named)
        form = at == 0 ? WordForm::asWritten : WordForm::plain;
    else if (!(*named == Choice::values && at >= choiceSettings(Choice::values).size()))
        setChoice(choices, *named, names[at]);
    else
        choices.values = ValueSystem::table;
}

// A counted letter of a text, by the entry it is written as: how many times
// it is written, and how many more a doubling shadda would add.
struct EntryCount {
    std::uint8_t entry = 0;
    std::uint32_t written = 0;
    std::uint32_t doubled = 0;
};

// The texts that make up a table's rows (a verse, a word), each by its
// counted letters: all that any convention's counted letters and value of
// a text depend on, since a convention moves and values whole entries and
// a shadda doubles the letter before it whatever the letter counts as.
class EntryCounts {
public:
    EntryCounts() { starts_.push_back(0); }

    void add(std::string_view text)
    {
        LetterCounts all{};
        LetterCounts doubled{};
        tallyLetters(text, doublingCounting(), all, doubled);
        std::int64_t written = 0;
        std::int64_t added = 0;
        for (int entry = 0; entry < countedLetterCount; ++entry) {
            const auto e = static_cast<std::size_t>(entry);
            if (all[e] == 0)
                continue;
            const auto twice = static_cast<std::uint32_t>(doubled[e]);
            const auto once = static_cast<std::uint32_t>(all[e]) - twice;
            counts_.push_back({static_cast<std::uint8_t>(entry), once, twice});
            written += once;
            added += twice;
        }
        starts_.push_back(static_cast<std::uint32_t>(counts_.size()));
        writtenSums_.push_back(written);
        doubledSums_.push_back(added);
    }

    std::size_t size() const { return writtenSums_.size(); }

    // The value of text `i` with `weights` a written entry's value, the
    // doubles counted when `doubles`: wrapping in 32 bits as a text's
    // value does, so that it is the sum textFigures gives.
    std::int32_t value(std::size_t i, const std::array<std::uint32_t, countedLetterCount>& weights, bool doubles) const
    {
        std::uint32_t sum = 0;
        for (std::uint32_t at = starts_[i]; at < starts_[i + 1]; ++at) {
            const EntryCount& count = counts_[at];
            const std::uint32_t times = doubles ? count.written + count.doubled : count.written;
            sum += times * weights[count.entry];
        }
        return static_cast<std::int32_t>(sum);
    }

    std::int64_t counted(std::size_t i, bool doubles) const
    {
        return writtenSums_[i] + (doubles ? doubledSums_[i] : 0);
    }

    // A convention that doubles at a shadda and moves no letter: what is
    // written, and what a shadda adds, each at its own entry.
    static const Convention& doublingCounting()
    {
        static const Convention doubling = [] {
            ConventionChoices choices;
            choices.shadda = ShaddaRule::doubled;
            return Convention(choices);
        }();
        return doubling;
    }

private:
    std::vector<EntryCount> counts_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::int64_t> writtenSums_;
    std::vector<std::int64_t> doubledSums_;
};

// A table row made of texts [first, first + texts) of the EntryCounts:
// one verse, a chapter's verses or one word; `weight` times in the totals
// (a word's occurrences).
struct RowShape {
    std::uint32_t first = 0;
    std::uint32_t texts = 0;
    std::int64_t weight = 1;
    std::int64_t words = 0;
    std::int64_t letters = 0;
};

// One reading's table, counted once: its kept rows' shapes over their
// texts, and the whole verse text's letters for the letters null.
struct CountedTable {
    EntryCounts texts;
    std::vector<RowShape> rows;
    // Of every verse text: each entry as written, and the doubles a shadda adds.
    std::array<std::int64_t, countedLetterCount> written{};
    std::array<std::int64_t, countedLetterCount> doubled{};
    bool withTatweel = true;
};

void countWholeText(const VerseTable& verses, CountedTable& counted)
{
    LetterCounts all{};
    LetterCounts doubled{};
    for (const VerseRow& row : verses.rows) {
        tallyLetters(row.text(), EntryCounts::doublingCounting(), all, doubled);
        // Per row, so that the 32-bit tallies cannot overflow on any text.
        for (std::size_t e = 0; e < all.size(); ++e) {
            counted.written[e] += all[e] - doubled[e];
            counted.doubled[e] += doubled[e];
        }
        all.fill(0);
        doubled.fill(0);
    }
}

void countVerseRows(const VerseTable& verses, const VerseSelection& selected, CountedTable& counted)
{
    for (const std::int32_t i : selected.rows) {
        const VerseRow& row = verses.rows[static_cast<std::size_t>(i)];
        counted.rows.push_back(
            {static_cast<std::uint32_t>(counted.texts.size()), 1, 1, row.words, row.figures.letters});
        counted.texts.add(row.text());
    }
}

// The chapters in order of first appearance, each its verses' texts in a run.
void countChapterRows(const VerseTable& verses, const VerseSelection& selected, CountedTable& counted)
{
    TextViewMap<std::size_t> indexOf;
    std::vector<std::vector<std::int32_t>> chapters;
    for (const std::int32_t i : selected.rows) {
        const auto [found, added] =
            indexOf.try_emplace(verses.rows[static_cast<std::size_t>(i)].chapter(), chapters.size());
        if (added)
            chapters.emplace_back();
        chapters[found->second].push_back(i);
    }
    for (const std::vector<std::int32_t>& chapter : chapters) {
        RowShape shape{static_cast<std::uint32_t>(counted.texts.size()), static_cast<std::uint32_t>(chapter.size()), 1,
                       0, 0};
        for (const std::int32_t i : chapter) {
            const VerseRow& row = verses.rows[static_cast<std::size_t>(i)];
            shape.words += row.words;
            shape.letters += row.figures.letters;
            counted.texts.add(row.text());
        }
        counted.rows.push_back(shape);
    }
}

void countWordRows(const WordTable& words, std::span<const std::int32_t> selected, CountedTable& counted)
{
    for (const std::int32_t i : selected) {
        const WordRow& row = words.rows[static_cast<std::size_t>(i)];
        counted.rows.push_back(
            {static_cast<std::uint32_t>(counted.texts.size()), 1, row.count, row.count, row.figures.letters});
        counted.texts.add(row.word);
    }
}

// The letters null's pool of the whole text under `convention`, as
// textPieces and letterPool make it.
std::vector<chance::ValueCount> poolUnder(const CountedTable& counted, const Convention& convention)
{
    TextPieces pieces;
    pieces.values = convention.letterValues();
    const bool doubles = convention.doublesShadda();
    for (int entry = 0; entry < countedLetterCount; ++entry) {
        const auto e = static_cast<std::size_t>(entry);
        const auto as = static_cast<std::size_t>(convention.countedAs(letterTableByte(entry)));
        const std::int64_t added = doubles ? counted.doubled[e] : 0;
        pieces.letters[as] += static_cast<std::int32_t>(counted.written[e] + added);
        pieces.doubled[as] += static_cast<std::int32_t>(added);
    }
    return letterPool(pieces, counted.withTatweel);
}

SweepFigures figuresUnder(const CountedTable& counted, const Convention& convention, const ValueFilter& filter)
{
    std::array<std::uint32_t, countedLetterCount> weights{};
    for (int entry = 0; entry < countedLetterCount; ++entry)
        weights[static_cast<std::size_t>(entry)] =
            static_cast<std::uint32_t>(convention.byteValue(letterTableByte(entry)));
    const bool doubles = convention.doublesShadda();

    SweepFigures figures;
    ChanceQuestion question;
    for (const RowShape& row : counted.rows) {
        std::int64_t value = 0;
        std::int64_t letters = 0;
        for (std::uint32_t t = row.first; t < row.first + row.texts; ++t) {
            value += counted.texts.value(t, weights, doubles);
            letters += counted.texts.counted(t, doubles);
        }
        if (filter.value && value != *filter.value)
            continue;
        ++figures.rows;
        figures.words += row.words;
        figures.letters += row.weight * row.letters;
        figures.counted += row.weight * letters;
        figures.value += row.weight * value;
        if (filter.multipleOf) {
            question.multiples += value % *filter.multipleOf == 0 ? 1 : 0;
            question.rowLetters.push_back(letters);
        }
    }
    if (!filter.multipleOf)
        return figures;
    question.divisor = *filter.multipleOf;
    question.rows = figures.rows;
    question.letterPool = poolUnder(counted, convention);
    ChanceAnswers answers;
    answerLettersNull(question, rowLengths(question.rowLetters), answers);
    figures.multiples = question.multiples;
    figures.expected = answers.expected;
    figures.logP = answers.logLetters;
    return figures;
}

// The table of `form` of one reading's verse text, counted once.
CountedTable countTable(const SweepRequest& request, const VerseTable& verses, WordForm form)
{
    CountedTable counted;
    if (request.filter.multipleOf)
        countWholeText(verses, counted);
    switch (request.table) {
        case ChanceTable::verses:
            countVerseRows(verses, selectVerses(verses, request.selection), counted);
            break;
        case ChanceTable::chapters:
            countChapterRows(verses, selectVerses(verses, request.selection), counted);
            break;
        case ChanceTable::words: {
            const WordTable words = buildWordTable(verses, form);
            countWordRows(words, selectWords(words, request.selection, form), counted);
            counted.withTatweel = form == WordForm::asWritten;
            break;
        }
    }
    return counted;
}

void checkRequest(const SweepRequest& request)
{
    for (std::size_t i = 0; i < request.vary.size(); ++i) {
        if (std::find(request.vary.begin() + static_cast<std::ptrdiff_t>(i) + 1, request.vary.end(), request.vary[i])
            != request.vary.end())
            throw std::invalid_argument("a sweep varies each choice once");
        if (request.vary[i] == SweptChoice::plain && request.table != ChanceTable::words)
            throw std::invalid_argument("only the word table has a plain form");
    }
}

}  // namespace

std::span<const SweptChoice> everySweptChoice()
{
    return sweptChoices;
}

std::optional<Choice> conventionChoice(SweptChoice choice)
{
    switch (choice) {
        case SweptChoice::values:
            return Choice::values;
        case SweptChoice::hamza:
            return Choice::hamza;
        case SweptChoice::tehMarbuta:
            return Choice::tehMarbuta;
        case SweptChoice::alefMaksura:
            return Choice::alefMaksura;
        case SweptChoice::shadda:
            return Choice::shadda;
        case SweptChoice::superscriptAlef:
            return Choice::superscriptAlef;
        case SweptChoice::lookAlikes:
            return Choice::lookAlikes;
        case SweptChoice::plain:
            break;
    }
    return std::nullopt;
}

std::string_view sweptChoiceName(SweptChoice choice)
{
    const std::optional<Choice> named = conventionChoice(choice);
    return named ? choiceName(*named) : "plain";
}

std::optional<SweptChoice> sweptChoiceNamed(std::string_view name)
{
    for (const SweptChoice choice : sweptChoices)
        if (sweptChoiceName(choice) == name)
            return choice;
    return std::nullopt;
}

bool isReadingChoice(SweptChoice choice)
{
    return choice == SweptChoice::superscriptAlef || choice == SweptChoice::lookAlikes;
}

std::vector<std::string> sweepSettingNames(SweptChoice choice, const SweepRequest& request)
{
    const std::optional<Choice> named = conventionChoice(choice);
    if (!named)
        return {"as-written", "plain"};
    std::vector<std::string> names;
    for (const std::string_view setting : choiceSettings(*named))
        names.emplace_back(setting);
    if (*named == Choice::values && request.fixed.values == ValueSystem::table)
        names.push_back(request.fixed.valueTableName);
    return names;
}

ConventionSweep sweepConventions(const SweepRequest& request, const ReadVerses& readVerses)
{
    checkRequest(request);
    ConventionSweep sweep;
    sweep.vary = request.vary;
    sweep.withChance = request.filter.multipleOf.has_value();
    std::size_t combinations = 1;
    for (const SweptChoice choice : request.vary) {
        sweep.settingNames.push_back(sweepSettingNames(choice, request));
        combinations *= sweep.settingNames.back().size();
    }

    // Every combination's settings, the last choice changing fastest.
    sweep.rows.resize(combinations);
    for (std::size_t c = 0; c < combinations; ++c) {
        SweptConvention& row = sweep.rows[c];
        row.settings.resize(request.vary.size());
        row.choices = request.fixed;
        row.form = request.form;
        std::size_t rest = c;
        for (std::size_t i = request.vary.size(); i-- > 0;) {
            const std::size_t settings = sweep.settingNames[i].size();
            row.settings[i] = static_cast<int>(rest % settings);
            rest /= settings;
            applySetting(request.vary[i], row.settings[i], sweep.settingNames[i], row.choices, row.form);
        }
    }

    // Each reading's text once, each of its forms' tables counted once, in
    // the order the combinations first need them.
    std::vector<bool> done(combinations, false);
    for (std::size_t first = 0; first < combinations; ++first) {
        if (done[first])
            continue;
        const ReadingRules reading = sweep.rows[first].choices.reading;
        TextLines lines;
        lines.takeText(readVerses(reading));
        const VerseTable verses = buildVerseTable(lines);
        for (std::size_t formFirst = first; formFirst < combinations; ++formFirst) {
            const SweptConvention& formRow = sweep.rows[formFirst];
            if (done[formFirst] || formRow.choices.reading != reading)
                continue;
            const WordForm form = formRow.form;
            const CountedTable counted = countTable(request, verses, form);
            for (std::size_t c = formFirst; c < combinations; ++c) {
                SweptConvention& row = sweep.rows[c];
                if (done[c] || row.choices.reading != reading || row.form != form)
                    continue;
                row.figures = figuresUnder(counted, Convention(row.choices), request.filter);
                done[c] = true;
            }
        }
    }
    return sweep;
}

}  // namespace nuvrek
