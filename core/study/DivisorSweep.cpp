// Every divisor of a range tested on one table's rows, the family adjusted, and the sweep as a table.
#include "core/study/DivisorSweep.h"

#include <cmath>

#include "core/chance/Adjusted.h"
#include "core/chance/Dealing.h"
#include "core/chance/ProbabilityText.h"

namespace nuvrek {
namespace {

// The first three names are read straight from a SweptDivisor in cell; the last five are read from
// texts_ at column - 3, so their order must match the order the constructor fills each texts_ row:
// expected, p, p_shuffled, holm, bh.
constexpr std::array<std::string_view, 8> sweepColumnOrder = {"divisor", "rows",       "multiples", "expected",
                                                              "p",       "p_shuffled", "holm",      "bh"};

// An empty string stands for a figure that is not there, and cell turns an empty text into an
// empty cell.
std::string probabilityOrEmpty(const std::optional<double>& logP)
{
    return logP ? chance::probabilityText(*logP) : std::string();
}

// The family's adjusted p's, for the divisors whose p is worked out.
void adjust(std::vector<SweptDivisor>& family)
{
    // Only divisors with a worked-out logP join the adjusted family, and `at` keeps each one's
    // place in `family`. For example, with logP's {a, none, b}, the family is {a, b} and at is {0,
    // 2}, so holm[1] goes to family[2]. Divisors without a logP keep empty logHolm and
    // logBenjaminiHochberg.
    std::vector<double> logP;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < family.size(); ++i) {
        if (family[i].logP) {
            logP.push_back(*family[i].logP);
            at.push_back(i);
        }
    }
    // Both adjustments take and give natural-log p's, and the loop below reads one adjusted value
    // per input, in input order.
    const std::vector<double> holm = chance::logHolmAdjusted(logP);
    const std::vector<double> bh = chance::logBenjaminiHochbergAdjusted(logP);
    for (std::size_t j = 0; j < at.size(); ++j) {
        family[at[j]].logHolm = holm[j];
        family[at[j]].logBenjaminiHochberg = bh[j];
    }
}

}  // namespace

std::vector<SweptDivisor> sweepDivisors(const ChanceQuestion& rows, std::span<const std::int64_t> rowValues,
                                        std::span<const std::int64_t> divisors, int shuffles)
{
    std::vector<SweptDivisor> family;
    family.reserve(divisors.size());
    // What the letters null reads of the rows, asked again for each divisor.
    ChanceQuestion question;
    question.rows = rows.rows;
    question.letterPool = rows.letterPool;
    // The row lengths do not depend on the divisor, so they are worked out once and reused for
    // every answer.
    const std::vector<chance::ValueCount> lengths = rowLengths(rows.rowLetters);
    std::vector<std::int64_t> ks;
    ks.reserve(divisors.size());
    for (const std::int64_t divisor : divisors) {
        question.divisor = divisor;
        // The count must be reset for each divisor. For example, row values {6, 9, 10} with
        // divisor 3 give multiples = 2.
        question.multiples = 0;
        for (const std::int64_t value : rowValues)
            question.multiples += value % divisor == 0 ? 1 : 0;
        ChanceAnswers answers;
        answerLettersNull(question, lengths, answers);
        // The adjusted p's and logShuffled start empty; the shuffle step and adjust fill them in
        // later.
        family.push_back(
            {divisor, question.rows, question.multiples, answers.expected, answers.logLetters, {}, {}, {}});
        ks.push_back(question.multiples);
    }
    // One run of dealings serves the whole family: ks[i] is divisor i's observed count, and
    // atLeast[i] is how many dealings reached at least that many multiples of divisors[i]. The p
    // is stored as a log, like every other p here; with no shuffles, logShuffled stays empty.
    if (shuffles > 0) {
        const chance::Dealing letters{rows.letterPool, rows.rowLetters};
        const std::vector<std::int64_t> atLeast = chance::dealingsAtLeastEach(letters, divisors, ks, shuffles);
        for (std::size_t i = 0; i < family.size(); ++i)
            family[i].logShuffled = std::log(chance::permutationP(atLeast[i], shuffles));
    }
    // The adjustment uses only the letters-null logP, not the shuffled p.
    adjust(family);
    return family;
}

std::string smallestAdjustedLine(std::span<const SweptDivisor> family)
{
    // Adjusted p's tie often; of tied ones, the divisor whose own p is smallest.
    const auto smaller = [](const SweptDivisor& a, double adjustedA, const SweptDivisor* b, double adjustedB) {
        // A candidate wins when there is no best yet, when its adjusted p is strictly smaller, or
        // when it ties and its own p is smaller. Dereferencing logP is sound because adjust sets
        // adjusted p's only where logP is present.
        return !b || adjustedA < adjustedB || (adjustedA == adjustedB && *a.logP < *b->logP);
    };
    const SweptDivisor* holm = nullptr;
    const SweptDivisor* bh = nullptr;
    for (const SweptDivisor& tested : family) {
        // Skipped divisors never become a best, so when b is null the 0 passed as its adjusted p
        // is never read, because !b short-circuits.
        if (!tested.logHolm || !tested.logBenjaminiHochberg)
            continue;
        if (smaller(tested, *tested.logHolm, holm, holm ? *holm->logHolm : 0))
            holm = &tested;
        if (smaller(tested, *tested.logBenjaminiHochberg, bh, bh ? *bh->logBenjaminiHochberg : 0))
            bh = &tested;
    }
    // The count includes divisors with no worked-out p.
    std::string line = std::to_string(family.size()) + " divisors tested";
    // Holm and BH are set for the same divisors, so both bests are null together or set together.
    if (!holm || !bh)
        return line + "; no p worked out";
    return line + "; smallest adjusted p: Holm p = " + chance::probabilityText(*holm->logHolm) + " at D = "
           + std::to_string(holm->divisor) + ", BH p = " + chance::probabilityText(*bh->logBenjaminiHochberg)
           + " at D = " + std::to_string(bh->divisor);
}

SweepListing::SweepListing(std::vector<SweptDivisor> family) : family_(std::move(family))
{
    // Each figure is formatted once here, so cell can return string_views into texts_ that stay
    // valid as long as the listing does.
    texts_.reserve(family_.size());
    for (const SweptDivisor& tested : family_)
        texts_.push_back({tested.expected ? chance::fixedText(*tested.expected, 2) : std::string(),
                          probabilityOrEmpty(tested.logP), probabilityOrEmpty(tested.logShuffled),
                          probabilityOrEmpty(tested.logHolm), probabilityOrEmpty(tested.logBenjaminiHochberg)});
}

std::span<const std::string_view> SweepListing::columns() const
{
    return sweepColumnOrder;
}

Cell SweepListing::cell(std::size_t row, std::size_t column) const
{
    const SweptDivisor& tested = family_[row];
    switch (column) {
        case 0:
            return Cell::of(tested.divisor);
        case 1:
            return Cell::of(tested.rows);
        case 2:
            return Cell::of(tested.multiples);
        default: {
            const std::string& text = texts_[row][column - 3];
            // For example, column 5 (p_shuffled) reads texts_[row][2]; an empty text becomes an
            // empty cell.
            return text.empty() ? Cell::empty() : Cell::of(std::string_view(text));
        }
    }
}

}  // namespace nuvrek
