// The verse table, word table and concordance of the verse file, filtered and written as table files.
#include "cli/StudyReports.h"

#include <numeric>
#include <utility>

#include "core/study/ChapterTable.h"
#include "core/study/Concordance.h"
#include "core/study/FilterWithChance.h"
#include "core/study/Listings.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "tables/TableFormat.h"

namespace nuvrek::cli {
namespace {

std::string written(const StudyTable& table, const Options& options)
{
    return tables::writeTable(table, options.format,
                              options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256);
}

Totals totalsOf(const Options& options)
{
    return options.totals ? Totals::with : Totals::without;
}

TextLines loadVerseLines(const ReportContext& context)
{
    TextLines verses;
    verses.takeText(context.loadVerses());
    return verses;
}

std::vector<std::int32_t> allRows(std::size_t count)
{
    std::vector<std::int32_t> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// The rows kept, the sentences on chance said on stderr.
std::vector<std::int32_t> keptRows(FilteredRows filtered, const ReportContext& context)
{
    for (const std::string& sentence : filtered.chanceSentences)
        context.note(sentence);
    return std::move(filtered.rows);
}

}  // namespace

std::string verseTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const VerseTable table = buildVerseTable(loadVerseLines(context));
    const VerseSelection selected = selectVerses(table, selection);
    if (options.by == VerseTableRows::perChapter) {
        const std::vector<ChapterRow> chapters = chapterRows(table, selected);
        // A selection narrows each chapter's figures; the draws are made
        // from the chapters of every verse.
        std::vector<ChapterRow> everyVerse;
        if (options.filter.multipleOf && selected.withTokens)
            everyVerse = chapterRows(table, selectVerses(table, {}));
        const std::vector<ChapterRow>& whole = selected.withTokens ? everyVerse : chapters;
        std::vector<std::int32_t> rows = keptRows(
            filterWithChance(
                allRows(chapters.size()), options.filter,
                [&](std::int32_t i) { return chapters[static_cast<std::size_t>(i)].figures.value; }, whole.size(),
                [&](std::int32_t i) { return whole[static_cast<std::size_t>(i)].figures.value; }),
            context);
        const ChapterListing listing(chapters, selected.withTokens, std::move(rows), totalsOf(options));
        return written(listing, options);
    }
    auto valueOf = [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures.value; };
    std::vector<std::int32_t> rows =
        keptRows(filterWithChance(selected.rows, options.filter, valueOf, table.rows.size(), valueOf), context);
    const VerseListing listing(table, selected, std::move(rows), totalsOf(options));
    return written(listing, options);
}

std::string wordTableReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    const WordForm form = options.plain ? WordForm::plain : WordForm::asWritten;

    const WordTable table = buildStudyTables(loadVerseLines(context), form).words;
    auto valueOf = [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures.value; };
    std::vector<std::int32_t> rows = keptRows(
        filterWithChance(selectWords(table, selection, form), options.filter, valueOf, table.rows.size(), valueOf),
        context);
    const WordListing listing(table, std::move(rows), totalsOf(options));
    return written(listing, options);
}

std::string concordanceReport(std::string_view selection, const ReportContext& context)
{
    const Options& options = context.options;
    Concordance concordance = buildConcordance(loadVerseLines(context), selection, options.context);
    if (options.sort != ConcordanceSort::line)  // the rows are built in line order
        sortConcordance(concordance, options.sort);
    return written(ConcordanceListing(concordance), options);
}

}  // namespace nuvrek::cli
