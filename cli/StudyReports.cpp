#include "cli/StudyReports.h"

#include <charconv>
#include <numeric>

#include "core/study/ChapterTable.h"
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

// What both tables take from the command line, checked before the verse
// file is read.
struct TableOptions {
    ValueFilter filter;
    tables::TableFormat format;
    tables::TsvText tsvText;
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
    const auto format = tables::tableFormatNamed(options.format);
    if (!format)
        throw UsageError("option --format takes tsv, csv or json, got " + options.format);
    checked.format = *format;
    checked.tsvText = options.utf8 ? tables::TsvText::utf8 : tables::TsvText::windows1256;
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
        std::vector<std::int32_t> rows = allRows(chapters.size());
        filterByValue(rows, options.filter, [&](std::int32_t i) { return chapters[static_cast<std::size_t>(i)].figures.value; });
        const ChapterListing listing(chapters, selected.withTokens, std::move(rows), options.totals);
        return tables::writeTable(listing, options.format, options.tsvText);
    }
    std::vector<std::int32_t> rows = selected.rows;
    filterByValue(rows, options.filter, [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures.value; });
    const VerseListing listing(table, selected, std::move(rows), options.totals);
    return tables::writeTable(listing, options.format, options.tsvText);
}

std::string wordTableReport(std::string_view selection, const ReportContext& context)
{
    const TableOptions options = tableOptions(context.options);
    const WordForm form = context.options.plain ? WordForm::plain : WordForm::asWritten;

    const WordTable table = buildStudyTables(loadVerseLines(context), form).words;
    std::vector<std::int32_t> rows = selectWords(table, selection, form);
    filterByValue(rows, options.filter, [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures.value; });
    const WordListing listing(table, std::move(rows), options.totals);
    return tables::writeTable(listing, options.format, options.tsvText);
}

}  // namespace nuvrek::cli
