// The cells of the verse, chapter and word listings, and their totals rows.
#include "core/study/Listings.h"

namespace nuvrek {
namespace {

constexpr std::string_view totalName = "total";

// Text is always the last column, with or without tokens, and cell relies on this to find it.
constexpr std::array<std::string_view, 8> verseColumnsWithTokens = {"line",    "reference", "words",  "letters",
                                                                    "counted", "value",     "tokens", "text"};
constexpr std::array<std::string_view, 7> verseColumns = {"line",    "reference", "words", "letters",
                                                          "counted", "value",     "text"};
// The tokens column comes last, so columns() can drop it by trimming the end; the constructor
// replaces column 0 with the heading.
constexpr std::array<std::string_view, 7> chapterColumnsWithTokens = {"chapter", "verses", "words", "letters",
                                                                      "counted", "value",  "tokens"};
constexpr std::array<std::string_view, 6> wordColumns = {"word", "count", "verses", "letters", "counted", "value"};

// The figures shared by every kind of row, from the column `letters` on.
std::int64_t figure(const TextFigures& figures, std::size_t index)
{
    // Every listing has letters at column 3, so callers pass column - 3: 0 is letters, 1 is
    // counted, and any other index is value.
    switch (index) {
        case 0:
            return figures.letters;
        case 1:
            return figures.counted;
        default:
            return figures.value;
    }
}

std::size_t rowsWithTotals(std::size_t rows, bool totals)
{
    return rows + (totals ? 1 : 0);
}

}  // namespace

VerseListing::VerseListing(const VerseTable& table, const VerseSelection& selection, std::vector<std::int32_t> rows,
                           Totals totals)
    : table_(table), selection_(selection), rows_(std::move(rows)), totals_(totals == Totals::with)
{
    // sums_ holds words at 0, then letters, counted and value at 1 to 3, then tokens at 4. The
    // totals cell reads sums_[column - 2], so column 6 (tokens) reads sums_[4].
    for (const std::int32_t i : rows_) {
        const VerseRow& verse = table_.rows[static_cast<std::size_t>(i)];
        sums_[0] += verse.words;
        for (std::size_t k = 0; k < 3; ++k)
            sums_[1 + k] += figure(verse.figures, k);
        if (selection_.withTokens)
            sums_[4] += selection_.tokens[static_cast<std::size_t>(i)];
    }
}

const VerseRow& VerseListing::rowAt(std::size_t index) const
{
    // A row is copied only when its index changes; the returned reference is to kept_ and holds
    // that row until another index is read.
    if (index != keptIndex_) {
        kept_ = table_.rows[index];
        keptIndex_ = index;
    }
    return kept_;
}

std::span<const std::string_view> VerseListing::columns() const
{
    if (selection_.withTokens)
        return verseColumnsWithTokens;
    return verseColumns;
}

std::size_t VerseListing::rowCount() const
{
    return rowsWithTotals(rows_.size(), totals_);
}

Cell VerseListing::cell(std::size_t row, std::size_t column) const
{
    // Text is checked before the switch because without tokens it is column 6, which would
    // otherwise fall into the tokens case.
    const bool isText = column == columns().size() - 1;
    if (row == rows_.size()) {
        if (column == 0)
            return Cell::of(totalName);
        // In the totals row, reference and text have no sum, so they are left empty.
        if (column == 1 || isText)
            return Cell::empty();
        return Cell::of(sums_[column - 2]);
    }
    const auto index = static_cast<std::size_t>(rows_[row]);
    const VerseRow& verse = rowAt(index);
    if (isText)
        return Cell::of(verse.text());
    switch (column) {
        case 0:
            return Cell::of(static_cast<std::int64_t>(index) + 1);
        case 1:
            return verse.reference.empty() ? Cell::empty() : Cell::of(std::string_view(verse.reference));
        case 2:
            return Cell::of(verse.words);
        case 6:
            return Cell::of(selection_.tokens[index]);
        default:
            return Cell::of(figure(verse.figures, column - 3));
    }
}

ChapterListing::ChapterListing(const std::vector<ChapterRow>& chapters, bool withTokens, std::vector<std::int32_t> rows,
                               Totals totals, std::string_view heading)
    : chapters_(chapters)
    , withTokens_(withTokens)
    , rows_(std::move(rows))
    , totals_(totals == Totals::with)
    , columns_(chapterColumnsWithTokens)
{
    // columns_ is a copy of the array, which lets the caller's heading name the first column.
    columns_[0] = heading;
    // sums_ holds verses at 0, words at 1, letters, counted and value at 2 to 4, and tokens at 5,
    // so the totals cell's column c reads sums_[c - 1].
    for (const std::int32_t i : rows_) {
        const ChapterRow& chapter = chapters_[static_cast<std::size_t>(i)];
        sums_[0] += chapter.verses;
        sums_[1] += chapter.words;
        for (std::size_t k = 0; k < 3; ++k)
            sums_[2 + k] += figure(chapter.figures, k);
        sums_[5] += chapter.tokens;
    }
}

std::span<const std::string_view> ChapterListing::columns() const
{
    const std::span<const std::string_view> all = columns_;
    // Without tokens, the last column, tokens, is left off.
    return withTokens_ ? all : all.first(all.size() - 1);
}

std::size_t ChapterListing::rowCount() const
{
    return rowsWithTotals(rows_.size(), totals_);
}

Cell ChapterListing::cell(std::size_t row, std::size_t column) const
{
    if (row == rows_.size())
        return column == 0 ? Cell::of(totalName) : Cell::of(sums_[column - 1]);
    const ChapterRow& chapter = chapters_[static_cast<std::size_t>(rows_[row])];
    switch (column) {
        case 0:
            return Cell::of(std::string_view(chapter.chapter));
        case 1:
            return Cell::of(chapter.verses);
        case 2:
            return Cell::of(chapter.words);
        case 6:
            return Cell::of(chapter.tokens);
        default:
            return Cell::of(figure(chapter.figures, column - 3));
    }
}

WordListing::WordListing(const WordTable& table, std::vector<std::int32_t> rows, Totals totals,
                         std::optional<std::int64_t> versesHoldingRows)
    : table_(table), rows_(std::move(rows)), totals_(totals == Totals::with)
{
    // Unlike the other listings, sums are worked out only when a totals row is shown.
    if (!totals_)
        return;
    for (const std::int32_t i : rows_) {
        const WordRow& word = table_.rows[static_cast<std::size_t>(i)];
        sums_[0] += word.count;
        for (std::size_t k = 0; k < 3; ++k)
            sums_[2 + k] += word.count * figure(word.figures, k);
    }
    // The verses total is not a sum of each word's verses: it is versesHoldingRows when given, and
    // otherwise versesHoldingAny over the listed rows.
    sums_[1] = versesHoldingRows ? *versesHoldingRows : versesHoldingAny(table_, rows_);
}

std::span<const std::string_view> WordListing::columns() const
{
    return wordColumns;
}

std::size_t WordListing::rowCount() const
{
    return rowsWithTotals(rows_.size(), totals_);
}

Cell WordListing::cell(std::size_t row, std::size_t column) const
{
    // The totals row reads sums_[column - 1]: count at 0, verses at 1, and letters, counted and
    // value at 2 to 4.
    if (row == rows_.size())
        return column == 0 ? Cell::of(totalName) : Cell::of(sums_[column - 1]);
    const WordRow& word = table_.rows[static_cast<std::size_t>(rows_[row])];
    switch (column) {
        case 0:
            return Cell::of(std::string_view(word.word));
        case 1:
            return Cell::of(word.count);
        case 2:
            return Cell::of(word.verses);
        default:
            // Columns 3 to 5 are a single word's letters, counted and value; they are not
            // multiplied by its count as the totals are.
            return Cell::of(figure(word.figures, column - 3));
    }
}

}  // namespace nuvrek
