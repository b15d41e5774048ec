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
#include "tables/TableStream.h"

namespace nuvrek::cli {
namespace {

tables::TsvText tsvTextOf(const Options& options)
{
    return options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256;
}

std::string written(const StudyTable& table, const Options& options)
{
    return tables::writeTable(table, options.format, tsvTextOf(options), everySetting(options.convention));
}

Totals totalsOf(const Options& options)
{
    return options.totals ? Totals::with : Totals::without;
}

// The verse lines, with first on stderr the convention they are counted
// under when it is not the default.
TextLines loadVerseLines(const ReportContext& context)
{
    const Convention& convention = context.options.convention;
    if (!convention.isDefault())
        context.note("convention: " + conventionChoices(convention));
    TextLines verses;
    verses.takeText(context.loadVerses());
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
    const VerseSelection selected = selectVerses(table, selection);
    if (options.by == VerseTableRows::perChapter) {
        const std::vector<ChapterRow> chapters = chapterRows(table, selected);
        std::vector<std::int32_t> rows =
            keptRows(filterChapterRows(chapters, selected.withTokens, pieces, options.filter), context);
        const ChapterListing listing(chapters, selected.withTokens, std::move(rows), totalsOf(options));
        return written(listing, options);
    }
    std::vector<std::int32_t> rows = keptRows(filterVerseRows(table, pieces, selected.rows, options.filter), context);
    const VerseListing listing(table, selected, std::move(rows), totalsOf(options));
    return written(listing, options);
}

std::string wordTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const WordForm form = options.plain ? WordForm::plain : WordForm::asWritten;

    const StudyTables tables = buildStudyTables(loadVerseLines(context), form, options.convention);
    const WordTable& table = tables.words;
    const TextPieces pieces = piecesIfAsked(tables.verses, options);
    std::vector<std::int32_t> rows =
        keptRows(filterWordRows(table, form, pieces, selectWords(table, selection, form), options.filter), context);
    const WordListing listing(table, std::move(rows), totalsOf(options));
    return written(listing, options);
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
    return written(SweepListing(std::move(family)), options);
}

void concordanceReport(std::string_view selection, const ReportContext& context, const OutputSink& out)
{
    const Options& options = context.options;
    const TextLines verses = loadVerseLines(context);
    const auto convention = everySetting(options.convention);
    tables::TableStream table(tables::TableWriter(options.format, tsvTextOf(options), concordanceColumns(), convention),
                              out);
    ConcordanceCuts cuts;
    if (options.sort == ConcordanceSort::line) {
        // Each row is written as it is made: only the verses are held.
        forEachConcordanceRow(verses, selection, options.context,
                              [&](const ConcordanceRow& row, const ConcordanceRowWords&) {
                                  table.row(row.cells());
                                  cuts.count(row);
                              });
    } else {
        // Held compactly, with the words of the one side they are sorted by.
        const bool before = options.sort == ConcordanceSort::before;
        Concordance concordance = buildConcordance(verses, selection, options.context, {before, !before});
        sortConcordance(concordance, options.sort);
        for (std::size_t i = 0; i < concordance.size(); ++i)
            table.row(concordance.row(i).cells());
        cuts = concordance.cuts();
    }
    table.finish();
    if (const std::string notice = concordanceCutNotice(cuts); !notice.empty())
        context.note(notice);
}

}  // namespace nuvrek::cli
