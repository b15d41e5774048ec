// The chance that a row of random letters is a multiple of a divisor: a Fourier sum over the residues, which
// residues a row can reach, and an exact count of the residues where the Fourier sum is too coarse.
#include "core/chance/LettersAtRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace nuvrek::chance {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

// A Fourier value is trusted when it is this many times its error bound:
// the bound then holds its relative error under 1e-8.
constexpr double trustFactor = 1e8;

// The exact count of the residues costs divisor × distinct residues ×
// length multiply-adds in long double (about 2 ns each); it is run only
// under this budget, about a fifth of a second: lengths up to 3,500 for 28
// letter values by 1000, 188,000 by 19.
constexpr double exactCountBudget = 1e8;

// A reachable chance too small for a double is given as the smallest
// positive double, so that 0 always means that no row reaches the divisor.
double reachableChance(long double chance)
{
    const auto asDouble = static_cast<double>(std::min(chance, 1.0L));
    return std::max(asDouble, std::numeric_limits<double>::denorm_min());
}

// The letters' residues modulo the divisor, distinct and ascending, and the
// share of the letters that have each.
struct Residues {
    std::int64_t divisor = 1;
    std::vector<std::int64_t> residue;
    std::vector<double> share;
    std::vector<long double> exactShare;
};

Residues residuesOf(std::span<const ValueCount> letters, std::int64_t divisor, std::int64_t total)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> counts;
    counts.reserve(letters.size());
    for (const ValueCount& letter : letters)
        if (letter.count > 0)
            counts.emplace_back(letter.value % divisor, letter.count);
    std::sort(counts.begin(), counts.end());
    Residues residues;
    residues.divisor = divisor;
    for (const auto& [residue, count] : counts) {
        if (residues.residue.empty() || residues.residue.back() != residue) {
            residues.residue.push_back(residue);
            residues.exactShare.push_back(0);
        }
        residues.exactShare.back() += static_cast<long double>(count);
    }
    for (long double& share : residues.exactShare) {
        share /= static_cast<long double>(total);
        residues.share.push_back(static_cast<double>(share));
    }
    return residues;
}

// Which lengths can reach a multiple. Rows of n letters reach the residues
// n·r0 + (sums of at most n steps s − r0), r0 the smallest letter residue:
// the steps span a subgroup of multiples of g, and a breadth-first walk
// over it gives the fewest steps to each of its elements.
class Reach {
public:
    explicit Reach(const Residues& residues) : divisor_(residues.divisor), first_(residues.residue.front())
    {
        std::int64_t gcd = divisor_;
        for (const std::int64_t residue : residues.residue)
            gcd = std::gcd(gcd, residue - first_);
        step_ = gcd;
        const std::int64_t size = divisor_ / step_;
        fewestSteps_.assign(static_cast<std::size_t>(size), -1);
        std::vector<std::int64_t> moves;
        for (const std::int64_t residue : residues.residue)
            if (residue != first_)
                moves.push_back((residue - first_) / step_);
        std::vector<std::int64_t> queue{0};
        queue.reserve(static_cast<std::size_t>(size));
        fewestSteps_[0] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::int64_t at = queue[head];
            for (const std::int64_t move : moves) {
                std::int64_t next = at + move;
                if (next >= size)
                    next -= size;
                if (fewestSteps_[static_cast<std::size_t>(next)] < 0) {
                    fewestSteps_[static_cast<std::size_t>(next)] = fewestSteps_[static_cast<std::size_t>(at)] + 1;
                    queue.push_back(next);
                }
            }
        }
    }

    // Whether some row of `length` letters has a sum that is a multiple.
    bool reaches(std::int64_t length) const
    {
        const std::int64_t start = (length % divisor_) * first_ % divisor_;
        const std::int64_t missing = (divisor_ - start) % divisor_;
        if (missing % step_ != 0)
            return false;
        const std::int32_t steps = fewestSteps_[static_cast<std::size_t>(missing / step_)];
        return steps >= 0 && steps <= length;
    }

private:
    std::int64_t divisor_;
    std::int64_t first_;
    std::int64_t step_ = 1;
    std::vector<std::int32_t> fewestSteps_;
};

struct Complex {
    double re = 1;
    double im = 0;
};

Complex operator*(Complex a, Complex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex power(Complex base, std::int64_t exponent)
{
    Complex result;
    while (exponent > 0) {
        if ((exponent & 1) != 0)
            result = result * base;
        exponent >>= 1;
        if (exponent > 0)
            base = base * base;
    }
    return result;
}

// The Fourier sums of the chances, p(n) = (1/D) Σ_j φ(j)^n with φ the
// transform of the residues' shares, and a bound on each sum's rounding
// error. The terms j and D − j are conjugates, so only j ≤ D/2 are summed,
// their real parts twice. φ(j)^n follows φ(j)^(n') of the length before by
// a power of the gap, so the work is about D/2 × Σ (1 + 2 log2 gap).
struct FourierChances {
    std::vector<double> chance;
    std::vector<double> errorBound;
};

FourierChances fourierChances(const Residues& residues, std::span<const std::int64_t> lengths)
{
    const std::int64_t divisor = residues.divisor;
    const auto size = static_cast<std::size_t>(divisor);
    std::vector<Complex> unitRoot(size);
    for (std::size_t t = 0; t < size; ++t) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(t) / static_cast<double>(divisor);
        unitRoot[t] = {std::cos(angle), -std::sin(angle)};
    }
    const std::size_t count = lengths.size();
    std::vector<double> sum(count, 0.0);
    std::vector<double> magnitudes(count, 0.0);
    std::vector<double> propagated(count, 0.0);
    const auto residueCount = static_cast<double>(residues.residue.size());
    std::vector<std::int64_t> index(residues.residue.size(), 0);
    for (std::int64_t j = 1; 2 * j <= divisor; ++j) {
        Complex phi{0, 0};
        for (std::size_t s = 0; s < index.size(); ++s) {
            index[s] += residues.residue[s];
            if (index[s] >= divisor)
                index[s] -= divisor;
            const Complex root = unitRoot[static_cast<std::size_t>(index[s])];
            phi.re += residues.share[s] * root.re;
            phi.im += residues.share[s] * root.im;
        }
        const double phiMagnitude = std::sqrt(phi.re * phi.re + phi.im * phi.im);
        if (phiMagnitude == 0)
            continue;
        const double weight = 2 * j == divisor ? 1 : 2;
        Complex current;
        std::int64_t before = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t gap = lengths[i] - before;
            current = current * (gap == 1 ? phi : power(phi, gap));
            before = lengths[i];
            const double magnitude = std::sqrt(current.re * current.re + current.im * current.im);
            if (magnitude < 1e-300)
                break;
            sum[i] += weight * current.re;
            magnitudes[i] += weight * magnitude;
            // φ is off by about (residues + 2) ε absolutely, which the n-th
            // power carries as n |φ|^(n−1) of it; each product adds a
            // relative few ε, doubled by each squaring: n × 4 ε in all.
            const auto n = static_cast<double>(lengths[i]);
            propagated[i] += weight * n * epsilon * ((residueCount + 2) * magnitude / phiMagnitude + 4 * magnitude);
        }
    }
    FourierChances chances;
    const auto d = static_cast<double>(divisor);
    for (std::size_t i = 0; i < count; ++i) {
        chances.chance.push_back((1 + sum[i]) / d);
        // The D/2 additions each round by ε of the largest partial sum.
        const double summing = (d / 2 + 2) * epsilon * (1 + magnitudes[i]);
        chances.errorBound.push_back((propagated[i] + summing) / d);
    }
    return chances;
}

// The exact chances of the lengths up to `longest`, by counting each
// residue's share step by step: all terms are non-negative, so nothing
// cancels and the rounding stays within length × residues × the long
// double's ε.
std::vector<long double> exactChances(const Residues& residues, std::int64_t longest)
{
    const auto size = static_cast<std::size_t>(residues.divisor);
    // The chances of the residues twice over, so that residue t − r is at
    // t − r + D without a wrap.
    std::vector<long double> twice(2 * size, 0.0L);
    twice[0] = 1;
    twice[size] = 1;
    std::vector<std::size_t> back;
    for (const std::int64_t residue : residues.residue)
        back.push_back(size - static_cast<std::size_t>(residue));
    std::vector<long double> next(size);
    std::vector<long double> chances{1};
    chances.reserve(static_cast<std::size_t>(longest) + 1);
    for (std::int64_t n = 1; n <= longest; ++n) {
        // Four residues at a time, whose sums run side by side.
        std::size_t t = 0;
        for (; t + 4 <= size; t += 4) {
            long double sum[4] = {0, 0, 0, 0};
            for (std::size_t s = 0; s < back.size(); ++s) {
                const long double share = residues.exactShare[s];
                const long double* from = twice.data() + t + back[s];
                sum[0] += share * from[0];
                sum[1] += share * from[1];
                sum[2] += share * from[2];
                sum[3] += share * from[3];
            }
            std::copy(sum, sum + 4, next.begin() + static_cast<std::ptrdiff_t>(t));
        }
        for (; t < size; ++t) {
            long double sum = 0;
            for (std::size_t s = 0; s < back.size(); ++s)
                sum += residues.exactShare[s] * twice[t + back[s]];
            next[t] = sum;
        }
        std::copy(next.begin(), next.end(), twice.begin());
        std::copy(next.begin(), next.end(), twice.begin() + static_cast<std::ptrdiff_t>(size));
        chances.push_back(next[0]);
    }
    return chances;
}

void checkArguments(std::span<const ValueCount> letters, std::int64_t divisor, std::span<const std::int64_t> lengths)
{
    if (divisor < 1)
        throw std::invalid_argument("the divisor of the letters' chances is below 1");
    for (const ValueCount& letter : letters)
        if (letter.value < 0 || letter.count < 0)
            throw std::invalid_argument("a letter of the chances has a negative value or count");
    for (std::size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i] < 0 || (i > 0 && lengths[i] <= lengths[i - 1]))
            throw std::invalid_argument("the lengths of the letters' chances are not distinct, ascending and >= 0");
}

// The chances of the lengths whose rows reach the divisor, which is at
// most largestResidueDivisor.
void residueChances(const Residues& residues, std::span<const std::int64_t> lengths, std::span<double> chances)
{
    const Reach reach(residues);
    const FourierChances fourier = fourierChances(residues, lengths);
    const auto perStep = static_cast<double>(residues.divisor) * static_cast<double>(residues.residue.size());
    std::int64_t exactUpTo = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const bool trusted = fourier.chance[i] > trustFactor * fourier.errorBound[i];
        if (!trusted && reach.reaches(lengths[i]) && perStep * static_cast<double>(lengths[i]) <= exactCountBudget)
            exactUpTo = lengths[i];
    }
    const std::vector<long double> exact =
        exactUpTo > 1 ? exactChances(residues, exactUpTo) : std::vector<long double>{};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::int64_t n = lengths[i];
        if (!reach.reaches(n))
            chances[i] = 0;
        else if (n == 1)
            chances[i] = reachableChance(residues.residue.front() == 0 ? residues.exactShare.front() : 0.0L);
        else if (n <= exactUpTo)
            chances[i] = reachableChance(exact[static_cast<std::size_t>(n)]);
        else
            // Trusted, or beyond the exact count's budget: the Fourier value
            // is then the best at hand, within its error bound absolutely.
            chances[i] = reachableChance(std::max(static_cast<long double>(fourier.chance[i]), 0.0L));
    }
}

}  // namespace

std::optional<std::vector<double>> multipleChances(std::span<const ValueCount> letters, std::int64_t divisor,
                                                   std::span<const std::int64_t> lengths)
{
    checkArguments(letters, divisor, lengths);
    std::int64_t total = 0;
    std::int64_t zeros = 0;
    std::int64_t largestValue = 0;
    for (const ValueCount& letter : letters) {
        if (letter.count == 0)
            continue;
        if (__builtin_add_overflow(total, letter.count, &total))
            throw std::invalid_argument("the letters of the chances are too many to count");
        if (letter.value == 0)
            zeros += letter.count;
        largestValue = std::max(largestValue, letter.value);
    }
    if (total == 0)
        throw std::invalid_argument("no letter is counted for the letters' chances");
    std::vector<double> chances(lengths.size(), 1.0);
    if (divisor == 1)
        return chances;
    // A row of n letters whose largest sum n × the largest value is below
    // the divisor is a multiple only when every letter is 0.
    const long double zeroShare = static_cast<long double>(zeros) / static_cast<long double>(total);
    const auto belowDivisor = [&](std::int64_t length) {
        return largestValue == 0 || length <= (divisor - 1) / largestValue;
    };
    std::size_t reaching = 0;
    while (reaching < lengths.size() && belowDivisor(lengths[reaching])) {
        const std::int64_t n = lengths[reaching];
        chances[reaching] = zeros == 0 && n > 0 ? 0.0 : reachableChance(std::pow(zeroShare, n));
        ++reaching;
    }
    if (reaching == lengths.size())
        return chances;
    if (divisor > largestResidueDivisor)
        return std::nullopt;
    residueChances(residuesOf(letters, divisor, total), lengths.subspan(reaching),
                   std::span(chances).subspan(reaching));
    return chances;
}

}  // namespace nuvrek::chance
