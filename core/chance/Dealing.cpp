// The permutation check: a text's pieces dealt out again among its rows, seeded, and the dealings counted.
#include "core/chance/Dealing.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/chance/BoundedRandom.h"
#include "core/chance/DivisibleBy.h"

namespace nuvrek::chance {

namespace {

// Cancellation is asked for at least this often, in dealings, and sooner
// once this much work (pieces and rows, about a millisecond's) is done.
constexpr int dealingsBetweenAsks = 8;
constexpr std::int64_t workBetweenAsks = std::int64_t{1} << 18;

// The pool's distinct values, ascending, each with its count: the order the
// pieces are laid out in before the first shuffle, so that every way of
// counting (by residues of one divisor, by whole values) deals the same
// pieces to the same rows.
struct Layout {
    std::vector<ValueCount> values;
    std::uint32_t poolSize = 0;
    std::int64_t dealt = 0;
    std::int64_t mostPieces = 0;
};

Layout layOut(const Dealing& dealing)
{
    Layout layout;
    std::uint64_t poolSize = 0;
    for (const ValueCount& piece : dealing.pool) {
        if (piece.value < 0 || piece.count < 0)
            throw std::invalid_argument("a dealing's pieces have a value and a count of at least 0");
        if (piece.count == 0)
            continue;
        poolSize += static_cast<std::uint64_t>(piece.count);
        // The shuffle's draws are 32-bit: four billion pieces are beyond
        // any text this program holds in memory anyway.
        if (poolSize > std::numeric_limits<std::uint32_t>::max())
            throw std::invalid_argument("a dealing's pool holds at most 2^32 - 1 pieces");
        layout.values.push_back(piece);
    }
    std::sort(layout.values.begin(), layout.values.end(),
              [](const ValueCount& a, const ValueCount& b) { return a.value < b.value; });
    std::vector<ValueCount> merged;
    for (const ValueCount& piece : layout.values) {
        if (!merged.empty() && merged.back().value == piece.value)
            merged.back().count += piece.count;
        else
            merged.push_back(piece);
    }
    layout.values = std::move(merged);
    layout.poolSize = static_cast<std::uint32_t>(poolSize);
    for (const std::int64_t pieces : dealing.pieces) {
        if (pieces < 0 || pieces > static_cast<std::int64_t>(poolSize) - layout.dealt)
            throw std::invalid_argument("a dealing's rows get at least 0 pieces and at most the pool's");
        layout.dealt += pieces;
        layout.mostPieces = std::max(layout.mostPieces, pieces);
    }
    return layout;
}

// The pool expanded, one cell a piece, each cell `cellOf(value, index)` of
// its piece's value and the value's index in the layout.
template <typename Cell, typename CellOf>
std::vector<Cell> expand(const Layout& layout, CellOf cellOf)
{
    std::vector<Cell> cells;
    cells.reserve(layout.poolSize);
    for (std::size_t i = 0; i < layout.values.size(); ++i)
        cells.insert(cells.end(), static_cast<std::size_t>(layout.values[i].count), cellOf(layout.values[i].value, i));
    return cells;
}

// Deals `cells` out `shuffles` times. Each dealing is a partial
// Fisher-Yates shuffle from the end: the cell drawn for a place at the end
// is the next piece dealt, so only the pieces the rows take are drawn, and
// each row's sum (`add(sum, cell)`) is made in the same pass. Each dealing
// starts from the order the last one left, which is as random as any.
// `endRow(row, sum)` takes each row's sum, `endDealing()` each dealing's
// end. False when `keepGoing` said no.
template <typename Cell, typename Add, typename EndRow, typename EndDealing>
bool dealRepeatedly(std::vector<Cell>& cells, std::span<const std::int64_t> pieces, int shuffles, std::uint64_t seed,
                    const std::function<bool(int)>& keepGoing, Add add, EndRow endRow, EndDealing endDealing)
{
    BoundedRandom random(seed);
    Cell* const cell = cells.data();
    const auto poolSize = static_cast<std::uint32_t>(cells.size());
    std::int64_t work = 0;
    for (int done = 0; done < shuffles;) {
        std::uint32_t left = poolSize;
        for (std::size_t row = 0; row < pieces.size(); ++row) {
            std::uint64_t sum = 0;
            for (std::int64_t i = 0; i < pieces[row]; ++i) {
                const std::uint32_t drawn = random.below(left);
                --left;
                const Cell piece = cell[drawn];
                cell[drawn] = cell[left];
                cell[left] = piece;
                sum = add(sum, piece);
            }
            endRow(row, sum);
        }
        endDealing();
        ++done;
        work += static_cast<std::int64_t>(poolSize - left) + static_cast<std::int64_t>(pieces.size()) + 1;
        if (keepGoing && done < shuffles && (done % dealingsBetweenAsks == 0 || work >= workBetweenAsks)) {
            work = 0;
            if (!keepGoing(done))
                return false;
        }
    }
    return true;
}

// Each piece by its residue, the rows' sums of residues tested against the
// divisor: the smallest cells that hold the residues keep the pool in the
// nearest cache.
template <typename Cell>
std::optional<std::int64_t> dealResidues(const Dealing& dealing, const Layout& layout, std::int64_t divisor,
                                         std::int64_t k, int shuffles, std::uint64_t seed,
                                         const std::function<bool(int)>& keepGoing)
{
    const auto d = static_cast<std::uint64_t>(divisor);
    std::vector<Cell> cells = expand<Cell>(layout, [d](std::int64_t value, std::size_t) {
        return static_cast<Cell>(static_cast<std::uint64_t>(value) % d);
    });
    std::int64_t multiples = 0;
    std::int64_t atLeast = 0;
    const DivisibleBy test(d);
    auto endRow = [&multiples, test](std::size_t, std::uint64_t sum) { multiples += test.divides(sum) ? 1 : 0; };
    auto endDealing = [&multiples, &atLeast, k] {
        if (multiples >= k)
            ++atLeast;
        multiples = 0;
    };
    bool finished = false;
    if constexpr (sizeof(Cell) < sizeof(std::uint64_t)) {
        // Fewer than 2^32 residues each below 2^32: the plain sum fits.
        finished = dealRepeatedly(
            cells, dealing.pieces, shuffles, seed, keepGoing, [](std::uint64_t sum, Cell piece) { return sum + piece; },
            endRow, endDealing);
    } else {
        // Residues up to 2^63 would overflow: the sum is kept below d.
        finished = dealRepeatedly(
            cells, dealing.pieces, shuffles, seed, keepGoing,
            [d](std::uint64_t sum, Cell piece) { return sum >= d - piece ? sum - (d - piece) : sum + piece; }, endRow,
            endDealing);
    }
    if (!finished)
        return std::nullopt;
    return atLeast;
}

// The answer without dealing, when k settles it: every dealing has at
// least 0 multiples, none has more multiples than rows.
std::optional<std::int64_t> settledByK(std::int64_t k, std::size_t rows, int shuffles)
{
    if (shuffles <= 0)
        return 0;
    if (k <= 0)
        return shuffles;
    if (k > static_cast<std::int64_t>(rows))
        return 0;
    return std::nullopt;
}

// Each piece by its value's index in the layout, the rows' whole sums
// tested against every divisor. The index is the smallest cell that tells
// the values apart.
template <typename Cell>
std::vector<std::int64_t> dealValues(const Dealing& dealing, const Layout& layout,
                                     std::span<const std::int64_t> divisors, std::span<const std::int64_t> ks,
                                     int shuffles, std::uint64_t seed)
{
    std::vector<std::uint64_t> values;
    values.reserve(layout.values.size());
    for (const ValueCount& piece : layout.values)
        values.push_back(static_cast<std::uint64_t>(piece.value));
    std::vector<Cell> cells =
        expand<Cell>(layout, [](std::int64_t, std::size_t index) { return static_cast<Cell>(index); });

    std::vector<std::int64_t> atLeast(divisors.size());
    // The divisors k leaves open, with their tests.
    std::vector<std::size_t> open;
    std::vector<DivisibleBy> tests;
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        if (const auto settled = settledByK(ks[i], dealing.pieces.size(), shuffles)) {
            atLeast[i] = *settled;
        } else {
            open.push_back(i);
            tests.emplace_back(static_cast<std::uint64_t>(divisors[i]));
        }
    }
    if (open.empty())
        return atLeast;

    std::vector<std::uint64_t> sums(dealing.pieces.size());
    const std::uint64_t* const value = values.data();
    dealRepeatedly(
        cells, dealing.pieces, shuffles, seed, {},
        [value](std::uint64_t sum, Cell piece) { return sum + value[piece]; },
        [&sums](std::size_t row, std::uint64_t sum) { sums[row] = sum; },
        [&] {
            for (std::size_t t = 0; t < open.size(); ++t) {
                const DivisibleBy test = tests[t];
                std::int64_t multiples = 0;
                for (const std::uint64_t sum : sums)
                    multiples += test.divides(sum) ? 1 : 0;
                if (multiples >= ks[open[t]])
                    ++atLeast[open[t]];
            }
        });
    return atLeast;
}

}  // namespace

std::optional<std::int64_t> dealingsAtLeast(const Dealing& dealing, std::int64_t divisor, std::int64_t k, int shuffles,
                                            std::uint64_t seed, const std::function<bool(int)>& keepGoing)
{
    if (divisor < 1)
        throw std::invalid_argument("a divisor is at least 1");
    const Layout layout = layOut(dealing);
    if (const auto settled = settledByK(k, dealing.pieces.size(), shuffles))
        return settled;
    if (divisor <= 256)
        return dealResidues<std::uint8_t>(dealing, layout, divisor, k, shuffles, seed, keepGoing);
    if (divisor <= 65536)
        return dealResidues<std::uint16_t>(dealing, layout, divisor, k, shuffles, seed, keepGoing);
    if (divisor <= std::int64_t{1} << 32)
        return dealResidues<std::uint32_t>(dealing, layout, divisor, k, shuffles, seed, keepGoing);
    return dealResidues<std::uint64_t>(dealing, layout, divisor, k, shuffles, seed, keepGoing);
}

std::vector<std::int64_t> dealingsAtLeastEach(const Dealing& dealing, std::span<const std::int64_t> divisors,
                                              std::span<const std::int64_t> ks, int shuffles, std::uint64_t seed)
{
    if (divisors.size() != ks.size())
        throw std::invalid_argument("each divisor has its k");
    if (std::any_of(divisors.begin(), divisors.end(), [](std::int64_t d) { return d < 1; }))
        throw std::invalid_argument("a divisor is at least 1");
    const Layout layout = layOut(dealing);
    const std::int64_t largestValue = layout.values.empty() ? 0 : layout.values.back().value;
    // A row's whole sum must fit in 64 bits; when it might not, each divisor
    // is dealt for alone, which deals the same pieces.
    if (largestValue > 0
        && static_cast<std::uint64_t>(layout.mostPieces)
               > std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint64_t>(largestValue)) {
        std::vector<std::int64_t> atLeast;
        atLeast.reserve(divisors.size());
        for (std::size_t i = 0; i < divisors.size(); ++i)
            atLeast.push_back(*dealingsAtLeast(dealing, divisors[i], ks[i], shuffles, seed));
        return atLeast;
    }
    if (layout.values.size() <= 256)
        return dealValues<std::uint8_t>(dealing, layout, divisors, ks, shuffles, seed);
    if (layout.values.size() <= 65536)
        return dealValues<std::uint16_t>(dealing, layout, divisors, ks, shuffles, seed);
    return dealValues<std::uint32_t>(dealing, layout, divisors, ks, shuffles, seed);
}

double permutationP(std::int64_t atLeast, int shuffles)
{
    return (static_cast<double>(atLeast) + 1) / (static_cast<double>(shuffles) + 1);
}

}  // namespace nuvrek::chance
