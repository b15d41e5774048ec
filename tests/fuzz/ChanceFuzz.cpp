// Fuzzing the chance code: every tail a probability that falls as its count rises and equals the count made out plainly on small cases; the adjusted p-values, the probabilities' texts and the sentences that tell them.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ChanceExact.h"
#include "FuzzCheck.h"
#include "core/chance/Adjusted.h"
#include "core/chance/DrawnRows.h"
#include "core/chance/IndependentRows.h"
#include "core/chance/LettersAtRandom.h"
#include "core/chance/ProbabilityText.h"
#include "core/study/TableChance.h"

using namespace nuvrek;
using namespace nuvrek::chance;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// A table holds fewer rows than this (longer texts are refused), so the
// tails' work is bounded by it; the arguments beyond it are the ones
// answered without counting.
constexpr std::int64_t mostRows = std::int64_t{1} << 31;

// A chance: one of the edges the arithmetic must get right, or any.
double chanceFrom(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return std::numeric_limits<double>::denorm_min();
        case 3:
            return std::numeric_limits<double>::min();
        case 4:
            return std::nextafter(1.0, 0.0);
        case 5:
            return 1e-300;
        default:
            return in.ConsumeProbability<double>();
    }
}

// A count: near zero, anywhere within `most`, or an int64 limit.
std::int64_t countFrom(FuzzedDataProvider& in, std::int64_t most)
{
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return int64Max;
        case 1:
            return int64Min;
        case 2:
            return in.ConsumeIntegralInRange<std::int64_t>(-2, 2);
        case 3:
            return in.ConsumeIntegralInRange<std::int64_t>(0, most);
        default:
            return in.ConsumeIntegralInRange<std::int64_t>(0, std::min<std::int64_t>(most, 64));
    }
}

// A log p-value: -infinity, 0, a hair below 0, or any negative double.
double logPFrom(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return -infinity;
        case 1:
            return 0;
        case 2:
            return -std::numeric_limits<double>::denorm_min();
        case 3:
            return -in.ConsumeFloatingPointInRange(0.0, 50.0);
        case 4:
            return -in.ConsumeFloatingPointInRange(0.0, 1e13);
        default:
            return -std::abs(in.ConsumeFloatingPoint<double>());
    }
}

// Whether `call` refuses its arguments, as the functions promise for those
// outside their ranges.
template <typename Call>
bool refuses(Call call)
{
    try {
        call();
    } catch (const std::invalid_argument&) {
        return true;
    }
    return false;
}

bool sameLog(long double a, long double b, long double tolerance)
{
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::abs(a - b) <= tolerance * std::max(1.0L, std::abs(b));
}

// A probability's text read back: three significant figures, within half a
// unit of the last of the probability its log gives; "0" for -infinity.
void checkProbabilityText(double logP)
{
    const std::string text = probabilityText(logP);
    if (logP == -infinity) {
        FUZZ_CHECK(text == "0");
        return;
    }
    if (logP >= 0) {
        FUZZ_CHECK(text == "1.00");
        return;
    }
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    FUZZ_CHECK(mantissa.find_first_not_of("0123456789.") == std::string::npos);
    const std::size_t firstFigure = mantissa.find_first_not_of("0.");
    FUZZ_CHECK(firstFigure != std::string::npos);
    FUZZ_CHECK(std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(firstFigure), mantissa.end(),
                             [](char c) { return c != '.'; })
               == 3);
    long double logRead = std::log(std::strtold(mantissa.c_str(), nullptr));
    if (e != std::string::npos) {
        const std::string exponent = text.substr(e + 1);
        FUZZ_CHECK(exponent.size() >= 2 && (exponent[0] == '-' || exponent[0] == '+'));
        FUZZ_CHECK(exponent.find_first_not_of("0123456789", 1) == std::string::npos);
        logRead += std::strtold(exponent.c_str(), nullptr) * std::log(10.0L);
    }
    FUZZ_CHECK(std::abs(logRead - logP) <= 0.0051L + 1e-15L * std::abs(logP));
}

// Each row of `groups` independently a multiple with its group's chance.
void checkIndependentRows(FuzzedDataProvider& in)
{
    std::vector<RowGroup> groups(in.ConsumeIntegralInRange<std::size_t>(0, 4));
    std::vector<double> eachRow;
    bool valid = true;
    for (RowGroup& group : groups) {
        group.chance = in.ConsumeBool() ? chanceFrom(in) : in.ConsumeFloatingPoint<double>();
        // Rows of a chance of 0 or 1 are not counted, so they may be many.
        const bool certain = group.chance == 0 || group.chance == 1;
        group.rows = countFrom(in, certain ? int64Max : 300);
        valid = valid && group.chance >= 0 && group.chance <= 1 && group.rows >= 0;
        if (!certain && group.rows > 300)
            group.rows = 300;
    }
    std::int64_t certain = 0;
    std::int64_t possible = 0;
    bool smallEnough = true;
    for (const RowGroup& group : groups) {
        if (!valid)
            break;
        if (group.chance == 1)
            certain = group.rows > int64Max - certain ? int64Max : certain + group.rows;
        if (group.chance > 0)
            possible = group.rows > int64Max - possible ? int64Max : possible + group.rows;
        if (group.chance > 0 && group.chance < 1) {
            smallEnough = smallEnough && eachRow.size() + static_cast<std::size_t>(group.rows) <= 80;
            if (smallEnough)
                eachRow.insert(eachRow.end(), static_cast<std::size_t>(group.rows), group.chance);
        }
    }
    const std::int64_t k = countFrom(in, 400);
    if (!valid) {
        FUZZ_CHECK(refuses([&] { (void)logChanceAtLeast(groups, k); }));
        return;
    }
    const double logP = logChanceAtLeast(groups, k);
    FUZZ_CHECK(!std::isnan(logP) && logP <= 0);
    if (k <= 0 || k <= certain)
        FUZZ_CHECK(logP == 0);
    if (k > possible)
        FUZZ_CHECK(logP == -infinity);
    else
        FUZZ_CHECK(logP > -infinity);
    // The tail falls as k rises: each side within its relative 1e-6.
    if (k < int64Max) {
        const double next = logChanceAtLeast(groups, k + 1);
        FUZZ_CHECK(next <= logP + 2.1e-6);
    }
    if (smallEnough && certain < 100 && k > certain && k - certain <= 100) {
        const long double exact = fuzz::exactIndependentAtLeast(eachRow, k - certain);
        if (exact > 1e-4900L)
            FUZZ_CHECK(sameLog(logP, std::log(exact), 2.1e-6L));
    }
    checkProbabilityText(logP);
    const double expected = expectedMultiples(groups);
    FUZZ_CHECK(expected >= 0 && !std::isnan(expected));
}

// Rows drawn without replacement from a table.
void checkDrawnRows(FuzzedDataProvider& in)
{
    const bool small = in.ConsumeBool();
    const std::int64_t rows = small ? in.ConsumeIntegralInRange<std::int64_t>(0, 120) : countFrom(in, mostRows);
    const std::int64_t drawn = small ? in.ConsumeIntegralInRange<std::int64_t>(0, rows) : countFrom(in, mostRows);
    const std::int64_t multiples = small ? in.ConsumeIntegralInRange<std::int64_t>(0, rows) : countFrom(in, mostRows);
    const std::int64_t k = countFrom(in, mostRows);
    if (rows < 0 || drawn < 0 || multiples < 0 || drawn > rows || multiples > rows) {
        FUZZ_CHECK(refuses([&] { (void)logDrawnAtLeast(k, drawn, multiples, rows); }));
        return;
    }
    const std::int64_t fewest = std::max<std::int64_t>(0, drawn - (rows - multiples));
    const std::int64_t most = std::min(drawn, multiples);
    // Beyond a table's rows only what needs no counting is asked.
    if (rows >= mostRows && k > fewest && k <= most)
        return;
    const double logP = logDrawnAtLeast(k, drawn, multiples, rows);
    FUZZ_CHECK(!std::isnan(logP) && logP <= 0);
    // Its promise: about 1e-19 of lgamma(rows) in the log (4e-9 at 2^31 rows).
    const long double slack = 1e-18L * std::lgamma(static_cast<long double>(rows) + 1) + 1e-12L;
    if (k <= fewest)
        FUZZ_CHECK(logP == 0);
    else if (k > most)
        FUZZ_CHECK(logP == -infinity);
    else
        FUZZ_CHECK(logP > -infinity);
    if (k < int64Max) {
        const double next = logDrawnAtLeast(k + 1, drawn, multiples, rows);
        FUZZ_CHECK(next <= logP || next <= logP + slack);
    }
    // Drawing n of the table and counting the K multiples among them is
    // drawing K and counting the n.
    const double swapped = logDrawnAtLeast(k, multiples, drawn, rows);
    FUZZ_CHECK(swapped == logP || std::abs(swapped - logP) <= slack);
    if (small)
        FUZZ_CHECK(sameLog(logP, fuzz::exactLogDrawnAtLeast(k, drawn, multiples, rows), 1e-9L));
    checkProbabilityText(logP);
}

// Letters drawn at random with a text's frequencies.
void checkLettersAtRandom(FuzzedDataProvider& in)
{
    std::vector<ValueCount> letters(in.ConsumeIntegralInRange<std::size_t>(1, 6));
    for (ValueCount& letter : letters) {
        letter.value = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(0, 1000) : countFrom(in, int64Max);
        letter.count = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(0, 50) : countFrom(in, int64Max);
    }
    const int sizeKind = in.ConsumeIntegralInRange(0, 2);
    const std::int64_t divisor = sizeKind == 0   ? in.ConsumeIntegralInRange<std::int64_t>(1, 40)
                                 : sizeKind == 1 ? in.ConsumeIntegralInRange<std::int64_t>(1, 4096)
                                                 : countFrom(in, int64Max);
    // Rows long enough for the Fourier sum past the exact count's budget
    // only now and then: each costs tenths of a second here.
    const std::int64_t longest = sizeKind == 0 ? 40 : in.ConsumeIntegralInRange(0, 7) == 0 ? 5000 : 300;
    std::vector<std::int64_t> lengths(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (std::int64_t& length : lengths)
        length = in.ConsumeIntegralInRange<std::int64_t>(0, longest);
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());

    bool valid = divisor >= 1;
    __int128 total = 0;
    for (const ValueCount& letter : letters) {
        valid = valid && letter.value >= 0 && letter.count >= 0;
        total += letter.count;
    }
    // The weights of a pool past int64 in all are refused too: leave them out.
    if (total > int64Max || (valid && total == 0)) {
        try {
            (void)multipleChances(letters, divisor, lengths);
        } catch (const std::invalid_argument&) {
        }
        return;
    }
    if (!valid) {
        FUZZ_CHECK(refuses([&] { (void)multipleChances(letters, divisor, lengths); }));
        return;
    }
    std::optional<std::vector<double>> chances;
    try {
        chances = multipleChances(letters, divisor, lengths);
    } catch (const std::invalid_argument&) {
        // Too many letters to count (the doubles' weights): the one refusal left.
        return;
    }
    __int128 largestValue = 0;
    for (const ValueCount& letter : letters)
        if (letter.count > 0)
            largestValue = std::max<__int128>(largestValue, letter.value);
    const bool reachable = !lengths.empty() && largestValue * lengths.back() >= divisor;
    if (divisor > largestResidueDivisor && reachable) {
        FUZZ_CHECK(!chances);
        return;
    }
    FUZZ_CHECK(chances && chances->size() == lengths.size());

    // The residues and their frequencies, for the plain count.
    std::vector<std::int64_t> residues;
    std::vector<long double> weights;
    long double zeroWeight = 0;
    for (const ValueCount& letter : letters) {
        if (letter.count == 0)
            continue;
        residues.push_back(letter.value % divisor);
        weights.push_back(static_cast<long double>(letter.count) / static_cast<long double>(total));
        if (letter.value % divisor == 0)
            zeroWeight += weights.back();
    }
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const double chance = (*chances)[i];
        FUZZ_CHECK(chance >= 0 && chance <= 1);
        if (lengths[i] == 0 || divisor == 1)
            FUZZ_CHECK(chance == 1);
        long double exact = -1;
        if (!reachable) {
            // No sum reaches the divisor: only letters worth 0 make a
            // multiple, a chance that may pass even long double's range.
            const long double logExact =
                lengths[i] == 0 ? 0 : static_cast<long double>(lengths[i]) * std::log(zeroWeight);
            if (logExact < std::log(std::numeric_limits<double>::denorm_min()) - 1 && zeroWeight > 0) {
                FUZZ_CHECK(chance == std::numeric_limits<double>::denorm_min());
                continue;
            }
            exact = std::exp(logExact);
        } else if (sizeKind == 0) {
            exact = fuzz::exactMultipleChance(residues, weights, divisor, lengths[i]);
        }
        if (exact < 0)
            continue;
        if (exact == 0) {
            FUZZ_CHECK(chance == 0);
            continue;
        }
        FUZZ_CHECK(chance > 0);
        if (exact < std::numeric_limits<double>::denorm_min()) {
            FUZZ_CHECK(chance == std::numeric_limits<double>::denorm_min());
            continue;
        }
        const long double rounding =
            static_cast<long double>(lengths[i]) * static_cast<long double>(residues.size() + 6) * 2.2e-16L;
        // A chance below the smallest normal double has fewer figures.
        const long double subnormal = 2 * static_cast<long double>(std::numeric_limits<double>::denorm_min());
        FUZZ_CHECK(std::abs(chance - exact) <= 1e-6L * exact + rounding + subnormal);
    }
}

// Holm's and Benjamini and Hochberg's adjustments of a family of p-values.
void checkAdjusted(FuzzedDataProvider& in)
{
    std::vector<double> logP(in.ConsumeIntegralInRange<std::size_t>(0, 40));
    bool hasNaN = false;
    for (double& p : logP) {
        p = in.ConsumeIntegralInRange(0, 30) == 0 ? std::nan("") : logPFrom(in);
        hasNaN = hasNaN || std::isnan(p);
    }
    if (hasNaN) {
        FUZZ_CHECK(refuses([&] { (void)logHolmAdjusted(logP); }));
        FUZZ_CHECK(refuses([&] { (void)logBenjaminiHochbergAdjusted(logP); }));
        return;
    }
    const std::vector<double> holm = logHolmAdjusted(logP);
    const std::vector<double> bh = logBenjaminiHochbergAdjusted(logP);
    FUZZ_CHECK(holm.size() == logP.size() && bh.size() == logP.size());
    // Logs of p-values are added to logs of counts: a few ulps of either.
    const auto slack = [](double logValue) { return 1e-12 * std::max(1.0, std::abs(logValue)); };
    for (std::size_t i = 0; i < logP.size(); ++i) {
        FUZZ_CHECK(holm[i] <= 0 && bh[i] <= 0 && !std::isnan(holm[i]) && !std::isnan(bh[i]));
        // Adjusting never makes a p smaller, and Holm's never below
        // Benjamini and Hochberg's: (m - i + 1) p(i) >= m p(i) / i.
        FUZZ_CHECK(bh[i] >= logP[i] - slack(logP[i]));
        FUZZ_CHECK(holm[i] >= bh[i] - slack(bh[i]));
        // No adjusted p above m times the p.
        if (logP[i] > -infinity)
            FUZZ_CHECK(holm[i] <= logP[i] + std::log(static_cast<double>(logP.size())) + slack(logP[i]));
        for (std::size_t j = 0; j < logP.size(); ++j) {
            if (logP[i] <= logP[j]) {
                FUZZ_CHECK(holm[i] <= holm[j]);
                FUZZ_CHECK(bh[i] <= bh[j]);
            }
        }
        checkProbabilityText(holm[i]);
    }
    if (logP.size() == 1)
        FUZZ_CHECK(holm[0] == std::min(0.0, logP[0]) && bh[0] == holm[0]);
}

// The number after "= " up to the end or to `stop`, as a probability's text.
void checkProbabilityField(std::string_view line, std::string_view after, char stop)
{
    const std::size_t at = line.find(after);
    FUZZ_CHECK(at != std::string_view::npos);
    std::string_view field = line.substr(at + after.size());
    field = field.substr(0, field.find(stop));
    FUZZ_CHECK(!field.empty() && field.find_first_not_of("0123456789.e-+") == std::string_view::npos);
    if (field == "0")
        return;
    // At most 1, however it is written.
    const std::size_t e = field.find('e');
    const long double mantissa = std::strtold(std::string(field.substr(0, e)).c_str(), nullptr);
    FUZZ_CHECK(mantissa > 0 && (e != std::string_view::npos ? field[e + 1] == '-' : mantissa <= 1));
}

// A table's chance question as the program asks it, and the sentences of its answers.
void checkSentences(FuzzedDataProvider& in)
{
    ChanceQuestion question;
    question.table = static_cast<ChanceTable>(in.ConsumeIntegralInRange(0, 2));
    question.divisor = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(1, 100)
                                        : in.ConsumeIntegralInRange<std::int64_t>(1, int64Max);
    question.rows = in.ConsumeIntegralInRange<std::int64_t>(0, 40);
    question.multiples = in.ConsumeIntegralInRange<std::int64_t>(0, question.rows);
    for (std::int64_t row = 0; row < question.rows; ++row)
        question.rowLetters.push_back(in.ConsumeIntegralInRange<std::int64_t>(0, 30));
    std::int64_t poolPieces = 0;
    for (int value = in.ConsumeIntegralInRange(0, 5), letters = in.ConsumeIntegralInRange(0, 6); letters > 0;
         --letters) {
        value += in.ConsumeIntegralInRange(1, 500);
        question.letterPool.push_back({value, in.ConsumeIntegralInRange<std::int64_t>(1, 1000)});
        poolPieces += question.letterPool.back().count;
    }
    if (poolPieces < std::accumulate(question.rowLetters.begin(), question.rowLetters.end(), std::int64_t{0}))
        question.letterPool.clear();
    question.narrowed = in.ConsumeBool();
    if (question.narrowed) {
        const std::int64_t otherRows = in.ConsumeIntegralInRange<std::int64_t>(0, 1000);
        question.tableRows = question.rows + otherRows;
        question.tableMultiples = question.multiples + in.ConsumeIntegralInRange<std::int64_t>(0, otherRows);
    }
    const int shuffles = in.ConsumeIntegralInRange(0, 4);
    const ChanceAnswers answers = allAnswers(question, question.letterPool.empty() ? 0 : shuffles);
    const std::vector<std::string> lines = chanceSentences(question, answers);
    FUZZ_CHECK(!lines.empty());
    for (const std::string& line : lines)
        for (const char c : line)
            FUZZ_CHECK(c >= 0x20 && c < 0x7f);
    if (answers.logLetters) {
        checkProbabilityField(lines[0], ") = ", '\0');
        // "expected e" with e at most the rows.
        const std::size_t at = lines[0].find("expected ");
        FUZZ_CHECK(at != std::string::npos);
        FUZZ_CHECK(std::strtold(lines[0].c_str() + at + 9, nullptr)
                   <= static_cast<long double>(question.rows) + 0.005L);
    }
    if (answers.logDrawn)
        checkProbabilityField(lines.back(), ") = ", '\0');
    for (const std::string& line : lines)
        if (line.find(" shuffles of ") != std::string::npos)
            checkProbabilityField(line, "; p = ", '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            checkIndependentRows(in);
            break;
        case 1:
            checkDrawnRows(in);
            break;
        case 2:
            checkLettersAtRandom(in);
            break;
        case 3:
            checkAdjusted(in);
            break;
        case 4:
            checkProbabilityText(in.ConsumeBool() ? logPFrom(in) : in.ConsumeFloatingPoint<double>());
            break;
        default:
            checkSentences(in);
            break;
    }
    return 0;
}
