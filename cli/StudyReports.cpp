// The verse table, word table and concordance of the verse file, filtered and written as table files.
#include "cli/StudyReports.h"

#include <utility>

#include "core/study/ChapterTable.h"
#include "core/study/Concordance.h"
#include "core/study/ConventionNames.h"
#include "core/study/DivisorSweep.h"
#include "core/study/FilterWithChance.h"
#include "core/study/Listings.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "tables/TableFormat.h"

namespace nuvrek::cli {
namespace {

// Written to stdout as the rows are written; nothing is left to return.
std::string written(const StudyTable& table, const ReportContext& context)
{
    const Options& options = context.options;
    tables::writeTable(table, options.format, options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256,
                       everySetting(options.convention), context.writeOut);
    return {};
}

Totals totalsOf(const Options& options)
{
    return options.totals ? Totals::with : Totals::without;
}

// The verse text, with first on stderr the convention it is counted under
// when it is not the default.
Text loadVerseText(const ReportContext& context)
{
    const Convention& convention = context.options.convention;
    if (!convention.isDefault())
        context.note("convention: " + conventionChoices(convention));
    return context.loadVerses();
}

// Its lines.
TextLines loadVerseLines(const ReportContext& context)
{
    TextLines verses;
    verses.takeText(loadVerseText(context));
    return verses;
}

// The rows kept; under "multiple of", the sentences on chance said on
// stderr, the shuffles done first.
std::vector<std::int32_t> keptRows(FilteredRows filtered, const ReportContext& context)
{
    if (filtered.chance) {
        const ChanceAnswers answers = allAnswers(*filtered.chance, context.options.shuffles);
        for (const std::string& sentence : chanceSentences(*filtered.chance, answers))
            context.note(sentence);
    }
    return std::move(filtered.rows);
}

// The pieces of the verse text only when a chance is asked: they cost a
// second reading of every word.
TextPieces piecesIfAsked(const VerseTable& table, const Options& options)
{
    return options.filter.multipleOf ? textPieces(table, options.convention) : TextPieces{};
}

}  // namespace

std::string verseTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const VerseTable table = buildVerseTable(loadVerseLines(context), nullptr, options.convention);
    const TextPieces pieces = piecesIfAsked(table, options);
    VerseSelection selected = selectVerses(table, selection);
    if (options.by == VerseTableRows::perChapter) {
        const std::vector<ChapterRow> chapters = chapterRows(table, selected);
        std::vector<std::int32_t> rows =
            keptRows(filterChapterRows(chapters, selected.withTokens, pieces, options.filter), context);
        const ChapterListing listing(chapters, selected.withTokens, std::move(rows), totalsOf(options));
        return written(listing, context);
    }
    // The listing reads the selection's tokens, never its rows: they are handed on.
    std::vector<std::int32_t> rows =
        keptRows(filterVerseRows(table, pieces, std::move(selected.rows), options.filter), context);
    const VerseListing listing(table, selected, std::move(rows), totalsOf(options));
    return written(listing, context);
}

std::string wordTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const WordForm form = options.plain ? WordForm::plain : WordForm::asWritten;

    // Only a chance needs the verse table, for the pieces of the text: the
    // words alone are read straight from the text, which no index is made of.
    StudyTables tables;
    if (options.filter.multipleOf)
        tables = buildStudyTables(loadVerseLines(context), form, options.convention);
    else
        tables.words = buildWordTable(loadVerseText(context), form, options.convention);
    const WordTable& table = tables.words;
    const TextPieces pieces = piecesIfAsked(tables.verses, options);
    std::vector<std::int32_t> rows =
        keptRows(filterWordRows(table, form, pieces, selectWords(table, selection, form), options.filter), context);
    const WordListing listing(table, std::move(rows), totalsOf(options));
    return written(listing, context);
}

std::string divisorSweepReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const WordForm form = options.plain ? WordForm::plain : WordForm::asWritten;
    const StudyTables tables = buildStudyTables(loadVerseLines(context), form, options.convention);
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
    return written(SweepListing(std::move(family)), context);
}

std::string concordanceReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    Concordance concordance = buildConcordance(loadVerseLines(context), selection, options.context);
    if (options.sort != ConcordanceSort::line)  // the rows are built in line order
        sortConcordance(concordance, options.sort);
    return written(ConcordanceListing(concordance), context);
}

}  // namespace nuvrek::cli
