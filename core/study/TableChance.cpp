// The chance questions of a filtered table: the text's pieces, the answers, and the sentences that tell them.
#include "core/study/TableChance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/chance/DrawnRows.h"
#include "core/chance/IndependentRows.h"
#include "core/chance/LettersAtRandom.h"
#include "core/chance/ProbabilityText.h"
#include "core/letters/LetterValue.h"
#include "core/study/TextFigures.h"
#include "core/study/VerseLetters.h"
#include "core/words/SplitWords.h"

namespace nuvrek {
namespace {

// Equal values run together, each with how many times it came.
std::vector<chance::ValueCount> countedValues(std::vector<std::int64_t> values)
{
    // Sorting brings equal values together so that one pass can count the runs. For example, {5,
    // 3, 5} becomes {3 once, 5 twice}.
    std::sort(values.begin(), values.end());
    std::vector<chance::ValueCount> counted;
    for (const std::int64_t value : values) {
        if (counted.empty() || counted.back().value != value)
            counted.push_back({value, 0});
        ++counted.back().count;
    }
    return counted;
}

std::string number(std::int64_t n)
{
    return std::to_string(n);
}

std::string shufflesLine(const ChanceQuestion& question, int shuffles, std::int64_t atLeast, const char* what)
{
    // permutationP turns atLeast out of shuffles into a p, and probabilityText is handed its
    // logarithm, as for the other chances.
    return number(shuffles) + " shuffles of this text's " + what + ": " + number(atLeast) + " gave at least "
           + number(question.multiples)
           + " multiples; p = " + chance::probabilityText(std::log(chance::permutationP(atLeast, shuffles)));
}

}  // namespace

TextPieces textPieces(const VerseTable& table, const Convention& convention)
{
    TextPieces pieces;
    std::vector<std::int64_t> wordValues;
    // Under the default convention the letter counts come from letterCountsOf over every row and
    // the word values from Nuvrek. Otherwise each row is tallied under the convention, which also
    // counts doubled letters, and each word takes the convention's value.
    if (convention.isDefault()) {
        // every lists each row index from 0 to n - 1, so that letterCountsOf covers the whole
        // table.
        std::vector<std::int32_t> every(table.rows.size());
        for (std::size_t i = 0; i < every.size(); ++i)
            every[i] = static_cast<std::int32_t>(i);
        pieces.letters = letterCountsOf(table, every);
        for (const VerseRow& row : table.rows)
            forEachWord(spaceSeparators(), row.text(),
                        [&](std::string_view word) { wordValues.push_back(Nuvrek(word)); });
    } else {
        pieces.values = convention.letterValues();
        for (const VerseRow& row : table.rows) {
            tallyLetters(row.text(), convention, pieces.letters, pieces.doubled);
            forEachWord(spaceSeparators(), row.text(),
                        [&](std::string_view word) { wordValues.push_back(textFigures(word, convention).value); });
        }
    }
    // The word values are kept with their multiplicities, as the pieces the word shuffles deal.
    pieces.words = countedValues(std::move(wordValues));
    return pieces;
}

std::vector<chance::ValueCount> letterPool(const TextPieces& pieces, bool withTatweel)
{
    std::vector<std::int64_t> values;
    std::vector<chance::ValueCount> byLetter;
    for (int i = 0; i < countedLetterCount; ++i) {
        if (!withTatweel && i == tatweelIndex)
            continue;
        const auto letter = static_cast<std::size_t>(i);
        // Without tatweel, its slot is skipped and each letter's doubled count is taken off its
        // count; with tatweel, the letters count as tallied.
        const std::int64_t doubled = withTatweel ? 0 : pieces.doubled[letter];
        byLetter.push_back({pieces.values[letter], pieces.letters[letter] - doubled});
    }
    // Sorting by value lets letters that share a value merge into one pool entry, and letters with
    // a count of 0 are dropped. For example, two letters of value 1 counted 3 and 4 give the
    // single entry {1, 7}.
    std::sort(byLetter.begin(), byLetter.end(),
              [](const chance::ValueCount& a, const chance::ValueCount& b) { return a.value < b.value; });
    std::vector<chance::ValueCount> pool;
    for (const chance::ValueCount& letter : byLetter) {
        if (letter.count == 0)
            continue;
        if (pool.empty() || pool.back().value != letter.value)
            pool.push_back({letter.value, 0});
        pool.back().count += letter.count;
    }
    return pool;
}

std::vector<chance::ValueCount> rowLengths(const std::vector<std::int64_t>& rowLetters)
{
    // Rows with the same number of letters form one group with their count.
    return countedValues(rowLetters);
}

void answerLettersNull(const ChanceQuestion& question, std::span<const chance::ValueCount> lengths,
                       ChanceAnswers& answers)
{
    if (question.rows == 0 || question.letterPool.empty()) {
        // No row, or rows without a counted letter (a text that has none):
        // each such row is worth 0, a multiple of any divisor.
        answers.expected = static_cast<double>(question.rows);
        // At least `multiples` zero-valued rows out of `rows` is certain (log 0), unless more
        // multiples are asked for than there are rows; then it is impossible (log of 0, which is
        // minus infinity).
        answers.logLetters = question.multiples > question.rows ? -std::numeric_limits<double>::infinity() : 0.0;
        return;
    }
    std::vector<std::int64_t> distinct;
    distinct.reserve(lengths.size());
    for (const chance::ValueCount& length : lengths)
        distinct.push_back(length.value);
    // Each distinct row length is asked once. The i-th chance returned belongs to lengths[i] and
    // is paired below with how many rows have that length.
    const auto chances = chance::multipleChances(question.letterPool, question.divisor, distinct);
    // Without chances the divisor was not worked out, so both answers are cleared. chanceSentences
    // then reports it as above largestResidueDivisor.
    if (!chances) {
        answers.expected.reset();
        answers.logLetters.reset();
        return;
    }
    std::vector<chance::RowGroup> groups;
    groups.reserve(lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
        groups.push_back({(*chances)[i], lengths[i].count});
    answers.expected = chance::expectedMultiples(groups);
    // The expected count and the log chance of at least `multiples` come from the same groups, so
    // they are set or cleared together.
    answers.logLetters = chance::logChanceAtLeast(groups, question.multiples);
}

ChanceAnswers answersAtOnce(const ChanceQuestion& question)
{
    ChanceAnswers answers;
    answerLettersNull(question, rowLengths(question.rowLetters), answers);
    // The drawn chance is asked only when filters narrowed the table: the kept rows are taken as
    // drawn from the whole table's rows and multiples.
    if (question.narrowed)
        answers.logDrawn =
            chance::logDrawnAtLeast(question.multiples, question.rows, question.tableMultiples, question.tableRows);
    return answers;
}

std::optional<std::int64_t> letterShuffles(const ChanceQuestion& question, int shuffles,
                                           const std::function<bool(int)>& keepGoing)
{
    // The pool's letters are dealt into rows of the question's lengths, with chance::shuffleSeed
    // as the seed.
    const chance::Dealing letters{question.letterPool, question.rowLetters};
    return chance::dealingsAtLeast(letters, question.divisor, question.multiples, shuffles, chance::shuffleSeed,
                                   keepGoing);
}

std::optional<std::int64_t> wordShuffles(const ChanceQuestion& question, int shuffles,
                                         const std::function<bool(int)>& keepGoing)
{
    // Without word pieces there is nothing to shuffle, and the answer stays empty.
    if (!question.words)
        return std::nullopt;
    return chance::dealingsAtLeast(*question.words, question.divisor, question.multiples, shuffles, chance::shuffleSeed,
                                   keepGoing);
}

ChanceAnswers allAnswers(const ChanceQuestion& question, int shuffles)
{
    ChanceAnswers answers = answersAtOnce(question);
    // Shuffles run only for a positive count, which is stored so that the sentences can quote it.
    if (shuffles > 0) {
        answers.shuffles = shuffles;
        answers.letterShuffles = letterShuffles(question, shuffles);
        answers.wordShuffles = wordShuffles(question, shuffles);
    }
    return answers;
}

std::vector<std::string> chanceSentences(const ChanceQuestion& question, const ChanceAnswers& answers)
{
    std::vector<std::string> lines;
    std::string letters = number(question.multiples) + " of " + number(question.rows) + " rows are multiples of "
                          + number(question.divisor) + "; with this text's letters at random: ";
    // A missing expected count or chance means the divisor was not worked out.
    if (answers.expected && answers.logLetters)
        letters += "expected " + chance::fixedText(*answers.expected, 2) + ", P(at least " + number(question.multiples)
                   + ") = " + chance::probabilityText(*answers.logLetters);
    else
        letters +=
            "not worked out for a divisor above " + number(chance::largestResidueDivisor) + " that a row can reach";
    lines.push_back(std::move(letters));
    // Each further answer adds its sentence only when it was worked out, in the order letters,
    // words, drawn.
    if (answers.letterShuffles)
        lines.push_back(shufflesLine(question, answers.shuffles, *answers.letterShuffles, "letters"));
    if (answers.wordShuffles)
        lines.push_back(shufflesLine(question, answers.shuffles, *answers.wordShuffles, "words among its verses"));
    if (answers.logDrawn)
        lines.push_back("the filters keep " + number(question.rows) + " of " + number(question.tableRows) + " rows, "
                        + number(question.tableMultiples) + " of the " + number(question.tableRows)
                        + " are multiples: P(at least " + number(question.multiples) + " of " + number(question.rows)
                        + ") = " + chance::probabilityText(*answers.logDrawn));
    return lines;
}

}  // namespace nuvrek
