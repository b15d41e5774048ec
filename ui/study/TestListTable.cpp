// The tests list's rows: the question, its answers and their adjusted p, as cells.
#include "ui/study/TestListTable.h"

#include <cmath>

#include "core/chance/Dealing.h"
#include "core/chance/ProbabilityText.h"
#include "ui/CodePage.h"

namespace nuvrek::ui {
namespace {

// One name per Column value in the same order, since cell reads a row's numbers and texts by that
// same index; the extra last entry, "convention", is counted in by columns() only once some test
// has a named convention.
constexpr std::array<std::string_view, TestListTable::columnCount + 1> columnNames = {
    "n",    "table", "contains",          "value",           "divisor", "multiples", "rows", "expected", "p",
    "Holm", "BH",    "p letter shuffles", "p word shuffles", "p drawn", "convention"};

// A name for each ChanceTable value; a value the switch does not list gets an empty text, which
// cell shows as an empty cell.
std::string_view tableName(ChanceTable table)
{
    switch (table) {
        case ChanceTable::verses:
            return "verses";
        case ChanceTable::words:
            return "words";
        case ChanceTable::chapters:
            return "chapters";
    }
    return {};
}

// Two decimals when the answers have an expected count; otherwise an empty text, so the cell is
// empty.
std::string expectedText(const std::optional<double>& expected)
{
    return expected ? chance::fixedText(*expected, 2) : std::string();
}

}  // namespace

std::string pText(const std::optional<double>& logP)
{
    return logP ? chance::probabilityText(*logP) : std::string();
}

// Nothing when the count is not yet known or no shuffles were run. Otherwise, with 4 of 99
// shuffles at least as far, (4 + 1) / (99 + 1) = 0.05, whose logarithm is about -3.0.
std::optional<double> logShuffleP(const std::optional<std::int64_t>& atLeast, int shuffles)
{
    if (!atLeast || shuffles <= 0)
        return std::nullopt;
    return std::log(chance::permutationP(*atLeast, shuffles));
}

TestListTable::TestListTable(const TestList& list)
{
    // Read below by the same index as tests(), so each holds one entry a test.
    const std::vector<std::optional<double>> holms = list.logHolm();
    const std::vector<std::optional<double>> bhs = list.logBenjaminiHochberg();
    const std::vector<ChanceTest>& tests = list.tests();
    rows_.resize(tests.size());
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const ChanceTest& test = tests[i];
        const ChanceQuestion& question = *test.asked->question;
        const ChanceAnswers& answers = test.asked->answers;
        Row& row = rows_[i];
        // Numbered from 1: the first test made shows n 1.
        row.numbers[number] = static_cast<std::int64_t>(i + 1);
        row.texts[table] = tableName(question.table);
        row.texts[contains] = test.filters.contains;
        // Taken from the filters as the user settled them; a test made without a value leaves the
        // optional unset, and so the cell empty.
        row.numbers[value] = test.filters.value;
        row.numbers[divisor] = question.divisor;
        row.numbers[multiples] = question.multiples;
        row.numbers[rows] = question.rows;
        row.texts[expected] = expectedText(answers.expected);
        row.texts[pLetters] = pText(answers.logLetters);
        row.texts[holm] = pText(holms[i]);
        row.texts[benjaminiHochberg] = pText(bhs[i]);
        row.texts[pLetterShuffles] = pText(logShuffleP(answers.letterShuffles, answers.shuffles));
        row.texts[pWordShuffles] = pText(logShuffleP(answers.wordShuffles, answers.shuffles));
        row.texts[pDrawn] = pText(answers.logDrawn);
        // Named in UTF-8, a values file's name included; a cell holds the
        // code page's bytes.
        row.texts[convention] = encodeText(QString::fromStdString(test.filters.convention), Charset::arabic);
        // Once any test has a named convention, the flag stays set for the whole table, and every
        // row shows the extra column, empty for default ones.
        withConvention_ = withConvention_ || !test.filters.convention.empty();
    }
}

std::span<const std::string_view> TestListTable::columns() const
{
    return std::span(columnNames).first(withConvention_ ? columnCount + 1 : columnCount);
}

Cell TestListTable::cell(std::size_t row, std::size_t column) const
{
    const Row& shown = rows_[row];
    // A set number wins, zero included; then a non-empty text; else the cell is empty. A built row
    // fills each column either as a number or as a text.
    if (shown.numbers[column])
        return Cell::of(*shown.numbers[column]);
    if (!shown.texts[column].empty())
        return Cell::of(std::string_view(shown.texts[column]));
    return Cell::empty();
}

}  // namespace nuvrek::ui
