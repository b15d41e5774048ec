// The study table reports of the verse file (the verse, word and letter tables, the sweeps, the concordance, the comparison), written as table files.
#include "cli/StudyReports.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "codec/CharacterAccount.h"
#include "codec/Utf8Edge.h"
#include "core/study/ChapterTable.h"
#include "core/study/ChaptersOfText.h"
#include "core/study/Comparison.h"
#include "core/study/ComparisonListing.h"
#include "core/study/Concordance.h"
#include "core/study/ConventionNames.h"
#include "core/study/ConventionSweep.h"
#include "core/study/ConventionSweepListing.h"
#include "core/study/DivisorSweep.h"
#include "core/study/FilterWithChance.h"
#include "core/study/LetterListing.h"
#include "core/study/LetterRows.h"
#include "core/study/Listings.h"
#include "core/study/SweepRanges.h"
#include "core/study/VerseGroups.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "tables/TableFormat.h"
#include "tables/TableStream.h"
#include "tables/UnitsFile.h"

namespace nuvrek::cli {
namespace {

tables::TsvText tsvTextOf(const Options& options)
{
    return options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256;
}

// The verse text a table counts, and what a json-object table says of it.
struct CountedVerses {
    TextLines lines;
    tables::TableSource source;
};

// Written to stdout as the rows are written, so that no table file is held
// whole; nothing is left to return.
std::string written(const StudyTable& table, const tables::TableSource& source, const ReportContext& context)
{
    const Options& options = context.options;
    tables::writeTable(table, options.format, tsvTextOf(options), source, context.writeOut);
    return {};
}

Totals totalsOf(const Options& options)
{
    return options.totals ? Totals::with : Totals::without;
}

// The verse text, with first on stderr the convention it is counted under
// when it is not the default, then which text it is.
struct CountedText {
    Text text;
    tables::TableSource source;
};

CountedText loadVerseText(const ReportContext& context)
{
    const Convention& convention = context.options.convention;
    if (!convention.isDefault())
        context.note("convention: " + conventionChoices(convention));
    codec::FingerprintedVerses read = context.loadCountedVerses();
    return {std::move(read.verses.text), {everySetting(convention), context.options.versesFile, read.fingerprints}};
}

// Its lines.
CountedVerses loadVerseLines(const ReportContext& context)
{
    CountedText read = loadVerseText(context);
    CountedVerses verses;
    verses.lines.takeText(std::move(read.text));
    verses.source = std::move(read.source);
    return verses;
}

// The rows kept; under "multiple of", the sentences on chance said on
// stderr, the shuffles done first.
std::vector<std::int32_t> keptRows(FilteredRows filtered, const ReportContext& context)
{
    if (filtered.chance) {
        const ChanceAnswers answers = allAnswers(*filtered.chance, context.options.shuffles);
        for (const std::string& sentence : chanceSentences(*filtered.chance, answers))
            context.chance(sentence);
    }
    return std::move(filtered.rows);
}

// The units of --by units, read before the verse file, as the options are.
std::vector<UnitStart> unitsIfAsked(const Options& options)
{
    if (options.by != VerseTableRows::perUnit)
        return {};
    try {
        return tables::readUnitsFile(options.unitsFile);
    } catch (const tables::UnitsFileError& error) {
        throw UsageError(error.what());
    }
}

// The text divided into the units; a unit that cannot be placed is a usage
// error naming its reference.
RowGroups unitsOf(const VerseTable& table, const std::vector<UnitStart>& units, const Options& options)
{
    UnitDivision division = unitGroups(table, units);
    if (division.fault)
        throw UsageError(tables::unitFaultMessage(*division.fault, units, options.unitsFile));
    return std::move(division.groups);
}

// The verses grouped as --by asks: by unit or by chapter.
RowGroups groupsOf(const VerseTable& table, const std::vector<UnitStart>& units, const Options& options)
{
    return options.by == VerseTableRows::perUnit ? unitsOf(table, units, options) : chapterGroups(table);
}

// The pieces of the verse text only when a chance is asked: they cost a
// second reading of every word.
TextPieces piecesIfAsked(const VerseTable& table, const Options& options)
{
    return options.filter.multipleOf ? textPieces(table, options.convention) : TextPieces{};
}

ChanceTable sweptRows(SweptTable table)
{
    switch (table) {
        case SweptTable::words:
            return ChanceTable::words;
        case SweptTable::chapters:
            return ChanceTable::chapters;
        case SweptTable::verses:
            break;
    }
    return ChanceTable::verses;
}

// Every choice the table has, but the plain form; the reading choices only
// where they can change a byte of the text.
std::vector<SweptChoice> defaultVary(bool readAsUtf8)
{
    std::vector<SweptChoice> vary;
    for (const SweptChoice choice : everySweptChoice())
        if (choice != SweptChoice::plain && (readAsUtf8 || !isReadingChoice(choice)))
            vary.push_back(choice);
    return vary;
}

// The settings of the choices a sweep does not vary, as a convention names
// them: the others at their defaults.
ConventionChoices unvaried(const ConventionChoices& fixed, const std::vector<SweptChoice>& vary)
{
    ConventionChoices choices = fixed;
    for (const SweptChoice choice : vary)
        if (const std::optional<Choice> named = conventionChoice(choice))
            setChoice(choices, *named, choiceSettings(*named).front());
    return choices;
}

// What a json-object sweep says it was counted under: the choices it held,
// each row naming the ones it varied.
std::vector<ChoiceSetting> heldSettings(const Convention& convention, const std::vector<SweptChoice>& vary)
{
    std::vector<ChoiceSetting> held;
    for (ChoiceSetting& setting : everySetting(convention))
        if (std::none_of(vary.begin(), vary.end(),
                         [&](SweptChoice choice) { return sweptChoiceName(choice) == setting.choice; }))
            held.push_back(std::move(setting));
    return held;
}

// A values file's name as a cell holds it, in the code page like every text
// of a table; a name the code page cannot hold stays as it was given.
std::string nameInCodePage(const std::string& name)
{
    try {
        return codec::utf8ToWindows1256(name, "--values");
    } catch (const codec::ConversionError&) {
        return name;
    }
}

// The chapter table without a chance: its rows summed from the text as its
// lines are read, so that the table takes the text's memory and its rows',
// however many lines the text has (a chance needs each verse's pieces).
std::string chapterTableOfText(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const CountedText read = loadVerseText(context);
    const std::vector<ChapterRow> chapters = chapterRowsOfText(read.text, selection, options.convention);
    std::vector<std::int32_t> rows =
        keptRows(filterChapterRows(chapters, !selection.empty(), TextPieces{}, options.filter), context);
    const ChapterListing listing(chapters, !selection.empty(), std::move(rows), totalsOf(options), "chapter");
    return written(listing, read.source, context);
}

}  // namespace

std::string verseTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    if (options.by == VerseTableRows::perChapter && !options.filter.multipleOf)
        return chapterTableOfText(selection, context);
    const std::vector<UnitStart> units = unitsIfAsked(options);
    CountedVerses verses = loadVerseLines(context);
    // The table takes the lines over rather than copy them.
    const VerseTable table = buildVerseTable(std::move(verses.lines), nullptr, options.convention);
    const TextPieces pieces = piecesIfAsked(table, options);
    VerseSelection selected = selectVerses(table, selection);
    if (options.by != VerseTableRows::perLine) {
        const RowGroups groups = groupsOf(table, units, options);
        const std::vector<ChapterRow> chapters = groupRows(table, selected, groups);
        std::vector<std::int32_t> rows =
            keptRows(filterChapterRows(chapters, selected.withTokens, pieces, options.filter), context);
        const ChapterListing listing(chapters, selected.withTokens, std::move(rows), totalsOf(options), groups.heading);
        return written(listing, verses.source, context);
    }
    // The listing reads the selection's tokens, never its rows: they are handed on.
    std::vector<std::int32_t> rows =
        keptRows(filterVerseRows(table, pieces, std::move(selected.rows), options.filter), context);
    const VerseListing listing(table, selected, std::move(rows), totalsOf(options));
    return written(listing, verses.source, context);
}

std::string wordTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const WordForm form = options.plain ? WordForm::plain : WordForm::asWritten;
    // Only a chance needs the verse table, for the pieces of the text: the
    // words alone are read straight from the text, which no index is made of.
    StudyTables tables;
    tables::TableSource source;
    Text text;
    if (options.filter.multipleOf) {
        CountedVerses verses = loadVerseLines(context);
        tables = buildStudyTables(std::move(verses.lines), form, options.convention);
        source = std::move(verses.source);
    } else {
        CountedText read = loadVerseText(context);
        // Which verses hold each word is not kept: the totals row counts its
        // verses by reading the text once more, which holds nothing a word.
        tables.words = buildWordTable(read.text, form, options.convention, VersePairs::dropped);
        if (options.totals)
            text = std::move(read.text);
        source = std::move(read.source);
    }
    const WordTable& table = tables.words;
    const TextPieces pieces = piecesIfAsked(tables.verses, options);
    std::vector<std::int32_t> rows =
        keptRows(filterWordRows(table, form, pieces, selectWords(table, selection, form), options.filter), context);
    std::optional<std::int64_t> versesHoldingRows;
    if (options.totals && !options.filter.multipleOf)
        versesHoldingRows =
            versesHoldingAny(text, form, WordRowTest(selection, form, options.filter, options.convention));
    const WordListing listing(table, std::move(rows), totalsOf(options), versesHoldingRows);
    return written(listing, source, context);
}

std::string divisorSweepReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    CountedVerses verses = loadVerseLines(context);
    const WordForm form = options.plain ? WordForm::plain : WordForm::asWritten;
    const StudyTables tables = buildStudyTables(std::move(verses.lines), form, options.convention);
    const TextPieces pieces = textPieces(tables.verses, options.convention);
    // Every row the other filters keep is a multiple of 1: the question of
    // those rows, counted again for each divisor.
    const ValueFilter rowsOnly{options.filter.value, 1};
    FilteredRows kept;
    std::vector<std::int64_t> values;
    std::vector<ChapterRow> chapters;
    switch (*options.sweptTable) {
        case SweptTable::verses: {
            const VerseSelection selected = selectVerses(tables.verses, selection);
            kept = filterVerseRows(tables.verses, pieces, selected.rows, rowsOnly);
            for (const std::int32_t row : kept.rows)
                values.push_back(tables.verses.rows[static_cast<std::size_t>(row)].figures.value);
            break;
        }
        case SweptTable::chapters: {
            const VerseSelection selected = selectVerses(tables.verses, selection);
            chapters = chapterRows(tables.verses, selected);
            kept = filterChapterRows(chapters, selected.withTokens, pieces, rowsOnly);
            for (const std::int32_t row : kept.rows)
                values.push_back(chapters[static_cast<std::size_t>(row)].figures.value);
            break;
        }
        case SweptTable::words:
            kept = filterWordRows(tables.words, form, pieces, selectWords(tables.words, selection, form), rowsOnly);
            for (const std::int32_t row : kept.rows)
                values.push_back(tables.words.rows[static_cast<std::size_t>(row)].figures.value);
            break;
    }
    std::vector<std::int64_t> divisors;
    for (std::int64_t d = options.divisors.first; d <= options.divisors.last; ++d)
        divisors.push_back(d);
    std::vector<SweptDivisor> family = sweepDivisors(*kept.chance, values, divisors, options.shuffles);
    context.note(smallestAdjustedLine(family));
    return written(SweepListing(std::move(family)), verses.source, context);
}

std::string conventionSweepReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    SweepRequest request;
    request.table = sweptRows(*options.sweptTable);
    request.fixed = options.convention.choices();
    request.fixed.valueTableName = nameInCodePage(request.fixed.valueTableName);
    request.form = options.plain ? WordForm::plain : WordForm::asWritten;
    request.selection = std::string(selection);
    request.filter = options.filter;

    // The file read under the options' own reading first: how it was read
    // says whether the reading choices can change a byte of it, and so what
    // the convention line, which comes first, names.
    const codec::FingerprintedVerses first = context.versesAndSummary();
    const bool readAsUtf8 = first.verses.summary.encoding == codec::VerseEncoding::Utf8;
    request.vary = options.vary.empty() ? defaultVary(readAsUtf8) : options.vary;
    const Convention held(unvaried(options.convention.choices(), request.vary));
    if (!held.isDefault())
        context.note("convention: " + conventionChoices(held));
    context.tellCounted(first);

    const ReadVerses read = [&](const ReadingRules& rules) {
        // A Windows-1256 file reads the same under every rule.
        if (rules == request.fixed.reading || !readAsUtf8)
            return first.verses.text;
        return context.versesUnder(rules).text;
    };
    ConventionSweep sweep = sweepConventions(request, read);
    const std::vector<std::string> ranges = figureRangeLines(sweep);
    // The held reading's text is the one named; each row names the reading
    // it varies.
    const tables::TableSource source{heldSettings(options.convention, request.vary), options.versesFile,
                                     first.fingerprints};
    std::string table = tables::writeTable(ConventionSweepListing(std::move(sweep)), options.format,
                                           options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256, source);
    for (const std::string& line : ranges)
        context.note(line);
    return table;
}

void concordanceReport(std::string_view selection, const ReportContext& context, const OutputSink& out)
{
    const Options& options = context.options;
    // Read line by line from the text itself: no index of its lines is made,
    // which on a text of empty lines would be most of the memory.
    const CountedText verses = loadVerseText(context);
    tables::TableStream table(
        tables::TableWriter(options.format, tsvTextOf(options), concordanceColumns(), verses.source), out);
    ConcordanceCuts cuts;
    if (options.sort == ConcordanceSort::line) {
        // Each row is written as it is made: only the verses are held.
        forEachConcordanceRow(verses.text, selection, options.context,
                              [&](const ConcordanceRow& row, const ConcordanceRowWords&) {
                                  table.row(row.cells());
                                  cuts.count(row);
                              });
    } else {
        // Held compactly, with the words of the one side they are sorted by.
        const bool before = options.sort == ConcordanceSort::before;
        Concordance concordance = buildConcordance(verses.text, selection, options.context, {before, !before});
        sortConcordance(concordance, options.sort);
        for (std::size_t i = 0; i < concordance.size(); ++i)
            table.row(concordance.row(i).cells());
        cuts = concordance.cuts();
    }
    table.finish();
    if (const std::string notice = concordanceCutNotice(cuts); !notice.empty())
        context.note(notice);
}

namespace {

// One text of a comparison: its verse table, built under the convention,
// and what its characters are.
struct ComparedText {
    VerseTable table;
    codec::CharacterTally characters;
};

ComparedText comparedText(codec::FingerprintedVerses read, const Convention& convention)
{
    ComparedText text;
    TextLines lines;
    lines.takeText(std::move(read.verses.text));
    text.table = buildVerseTable(lines, nullptr, convention);
    text.characters.bytes = textByteCounts(text.table);
    text.characters.summary = std::move(read.verses.summary);
    return text;
}

}  // namespace

std::string letterTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const std::vector<UnitStart> units = unitsIfAsked(options);
    CountedVerses verses = loadVerseLines(context);
    const VerseTable table = buildVerseTable(std::move(verses.lines), nullptr, options.convention);
    const VerseSelection selected = selectVerses(table, selection);
    std::optional<RowGroups> groups;
    if (options.by != VerseTableRows::perLine)
        groups = groupsOf(table, units, options);
    const LetterRows letters = groups ? lettersByGroup(table, selected.rows, *groups, options.convention)
                                      : lettersOnRequest(table, selected.rows, options.convention);
    std::vector<std::int32_t> rows(letters.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::int32_t>(i);
    filterByValue(rows, options.filter,
                  [&](std::int32_t i) { return letters.figures[static_cast<std::size_t>(i)].value; });
    const LetterListing listing(table, groups ? &*groups : nullptr, letters, std::move(rows), totalsOf(options));
    return written(listing, verses.source, context);
}

std::string compareReport(std::string_view, const ReportContext& context)
{
    const Options& options = context.options;
    if (options.againstFile.empty())
        throw UsageError("compare needs --against FILE, the verse file to compare with");
    // A json-object table names one verse file; a comparison has two.
    if (options.format == tables::TableFormat::jsonObject)
        throw UsageError("option --format takes tsv, csv or json for compare, got json-object");
    const Convention& convention = options.convention;
    if (!convention.isDefault())
        context.note("convention: " + conventionChoices(convention));
    const ComparedText a = comparedText(context.loadCountedVerses(), convention);
    const ComparedText b = comparedText(context.loadOtherCountedVerses(options.againstFile), convention);
    const ComparedRows shown = options.all ? ComparedRows::all : ComparedRows::differing;
    const auto tell = [&](const Comparison& comparison) {
        context.note(comparisonLine(comparison));
        const std::vector<std::string> account = codec::characterAccountLines(a.characters, b.characters);
        if (account.empty())
            context.note("every character is as often in A as in B");
        for (const std::string& line : account)
            context.note(line);
    };
    const tables::TsvText tsvText = options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256;
    if (options.by == VerseTableRows::perChapter) {
        const std::vector<ChapterRow> chaptersA = chapterRows(a.table, selectVerses(a.table, {}));
        const std::vector<ChapterRow> chaptersB = chapterRows(b.table, selectVerses(b.table, {}));
        const Comparison comparison = compareChapters(chaptersA, chaptersB);
        tell(comparison);
        return tables::writeTable(ChapterComparisonListing(comparison, chaptersA, chaptersB, shown), options.format,
                                  tsvText);
    }
    const Comparison comparison = compareVerses(a.table, b.table);
    tell(comparison);
    return tables::writeTable(VerseComparisonListing(comparison, a.table, b.table, shown), options.format, tsvText);
}

}  // namespace nuvrek::cli
