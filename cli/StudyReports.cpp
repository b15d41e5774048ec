#include "cli/StudyReports.h"

#include <charconv>
#include <numeric>

#include "core/study/Chance.h"
#include "core/study/ChapterTable.h"
#include "core/study/Concordance.h"
#include "core/study/Listings.h"
#include "core/study/ValueFilter.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "tables/TableFormat.h"

namespace nuvrek::cli {
namespace {

std::int64_t wholeNumber(const std::string& text, std::string_view option)
{
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end)
        throw UsageError("option " + std::string(option) + " needs a whole number, got " + text);
    return number;
}

// How a table is written, checked before the verse file is read.
struct TableWriting {
    tables::TableFormat format;
    tables::TsvText tsvText;

    std::string write(const StudyTable& table) const { return tables::writeTable(table, format, tsvText); }
};

TableWriting tableWriting(const Options& options)
{
    const auto format = tables::tableFormatNamed(options.format);
    if (!format)
        throw UsageError("option --format takes tsv, csv or json, got " + options.format);
    return {*format, options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256};
}

// What both tables take from the command line, checked before the verse
// file is read.
struct TableOptions {
    ValueFilter filter;
    TableWriting writing;
    Totals totals;
};

TableOptions tableOptions(const Options& options)
{
    TableOptions checked;
    if (options.value)
        checked.filter.value = wholeNumber(*options.value, "--value");
    if (options.multipleOf) {
        checked.filter.multipleOf = wholeNumber(*options.multipleOf, "--multiple-of");
        if (*checked.filter.multipleOf < 1)
            throw UsageError("option --multiple-of needs a number of at least 1, got " + *options.multipleOf);
    }
    checked.writing = tableWriting(options);
    checked.totals = options.totals ? Totals::with : Totals::without;
    return checked;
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

// Keeps the rows `filter` keeps. When it keeps multiples, says on stderr
// how many of the rows the other filters keep are multiples, beside what
// chance gives: evenly spread values, and draws from the whole table, whose
// values `wholeValueOf` gives for its `wholeRows` rows.
template <typename ValueOf, typename WholeValueOf>
void filterRows(std::vector<std::int32_t>& rows, const ValueFilter& filter, ValueOf&& valueOf, std::size_t wholeRows,
                WholeValueOf&& wholeValueOf, const ReportContext& context)
{
    if (const auto counts = filterCountingChance(rows, filter, valueOf, wholeRows, wholeValueOf)) {
        context.note(chanceLine(*counts));
        context.note(drawsLine(*counts));
    }
}

}  // namespace

std::string verseTableReport(std::string_view selection, const ReportContext& context)
{
    const TableOptions options = tableOptions(context.options);
    const bool byChapter = context.options.by.has_value();
    if (byChapter && *context.options.by != "chapter")
        throw UsageError("option --by takes chapter, got " + *context.options.by);

    const VerseTable table = buildVerseTable(loadVerseLines(context));
    const VerseSelection selected = selectVerses(table, selection);
    if (byChapter) {
        const std::vector<ChapterRow> chapters = chapterRows(table, selected);
        // A selection narrows each chapter's figures; the draws are made
        // from the chapters of every verse.
        std::vector<ChapterRow> everyVerse;
        if (options.filter.multipleOf && selected.withTokens)
            everyVerse = chapterRows(table, selectVerses(table, {}));
        const std::vector<ChapterRow>& whole = selected.withTokens ? everyVerse : chapters;
        std::vector<std::int32_t> rows = allRows(chapters.size());
        filterRows(
            rows, options.filter, [&](std::int32_t i) { return chapters[static_cast<std::size_t>(i)].figures.value; },
            whole.size(), [&](std::int32_t i) { return whole[static_cast<std::size_t>(i)].figures.value; }, context);
        const ChapterListing listing(chapters, selected.withTokens, std::move(rows), options.totals);
        return options.writing.write(listing);
    }
    std::vector<std::int32_t> rows = selected.rows;
    auto valueOf = [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures.value; };
    filterRows(rows, options.filter, valueOf, table.rows.size(), valueOf, context);
    const VerseListing listing(table, selected, std::move(rows), options.totals);
    return options.writing.write(listing);
}

std::string wordTableReport(std::string_view selection, const ReportContext& context)
{
    const TableOptions options = tableOptions(context.options);
    const WordForm form = context.options.plain ? WordForm::plain : WordForm::asWritten;

    const WordTable table = buildStudyTables(loadVerseLines(context), form).words;
    std::vector<std::int32_t> rows = selectWords(table, selection, form);
    auto valueOf = [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures.value; };
    filterRows(rows, options.filter, valueOf, table.rows.size(), valueOf, context);
    const WordListing listing(table, std::move(rows), options.totals);
    return options.writing.write(listing);
}

std::string concordanceReport(std::string_view selection, const ReportContext& context)
{
    const Options& given = context.options;
    const TableWriting writing = tableWriting(given);
    std::size_t wordsAround = defaultConcordanceContext;
    if (given.context) {
        const std::int64_t number = wholeNumber(*given.context, "--context");
        if (number < 0)
            throw UsageError("option --context needs a number of at least 0, got " + *given.context);
        wordsAround = static_cast<std::size_t>(number);
    }
    const auto order = concordanceSortNamed(given.sort);
    if (!order)
        throw UsageError("option --sort takes line, before or after, got " + given.sort);

    Concordance concordance = buildConcordance(loadVerseLines(context), selection, wordsAround);
    if (*order != ConcordanceSort::line)  // the rows are built in line order
        sortConcordance(concordance, *order);
    return writing.write(ConcordanceListing(concordance));
}

}  // namespace nuvrek::cli
