// Each figure's range over a convention sweep and the choice whose change alone moves it most.
#include "core/study/SweepRanges.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "core/chance/ProbabilityText.h"
#include "core/text/Thousands.h"

namespace nuvrek {
namespace {

std::optional<std::int64_t> countOf(const SweepFigures& figures, SweptFigure figure)
{
    switch (figure) {
        case SweptFigure::rows:
            return figures.rows;
        case SweptFigure::words:
            return figures.words;
        case SweptFigure::letters:
            return figures.letters;
        case SweptFigure::counted:
            return figures.counted;
        case SweptFigure::value:
            return figures.value;
        case SweptFigure::multiples:
            return figures.multiples;
        case SweptFigure::expected:
        case SweptFigure::p:
            break;
    }
    return std::nullopt;
}

std::optional<double> realOf(const SweepFigures& figures, SweptFigure figure)
{
    return figure == SweptFigure::expected ? figures.expected : figures.logP;
}

// How far apart two figures are: exact for counts, whatever their sign; a
// double's infinities (a p of 0) are as far from any other as can be.
std::uint64_t change(std::int64_t a, std::int64_t b)
{
    return a > b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                 : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

double change(double a, double b)
{
    return a == b ? 0.0 : std::fabs(a - b);
}

// The first of the smallest and of the largest of `values(c)` (empty
// where not worked out) over the combinations `at(0)`, `at(1)`, ... `at(n - 1)`.
template <typename ValueOf, typename At>
std::optional<std::pair<std::size_t, std::size_t>> extremes(std::size_t n, ValueOf&& valueOf, At&& at)
{
    std::optional<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t c = at(k);
        const auto value = valueOf(c);
        if (!value)
            continue;
        if (!found) {
            found.emplace(c, c);
            continue;
        }
        if (*value < *valueOf(found->first))
            found->first = c;
        if (*value > *valueOf(found->second))
            found->second = c;
    }
    return found;
}

// How far choice `i` alone moves the figure: combination c's setting of it
// is (c / stride) % settings, so the combinations that differ in it alone
// are those of one group, c - setting × stride the same.
template <typename ValueOf>
auto moveOf(const ConventionSweep& sweep, std::size_t stride, std::size_t settings, ValueOf&& valueOf)
{
    using Change = decltype(change(*valueOf(0), *valueOf(0)));
    Change move{};
    for (std::size_t base = 0; base < sweep.rows.size(); ++base) {
        if ((base / stride) % settings != 0)
            continue;
        const auto group = extremes(settings, valueOf, [&](std::size_t k) { return base + k * stride; });
        if (group)
            move = std::max(move, change(*valueOf(group->second), *valueOf(group->first)));
    }
    return move;
}

// The range of one figure, read by `valueOf(row)` (empty where not worked out).
template <typename ValueOf>
FigureRange rangeOf(const ConventionSweep& sweep, SweptFigure figure, ValueOf&& valueOf)
{
    FigureRange range;
    range.figure = figure;
    range.combinations = sweep.rows.size();
    for (std::size_t c = 0; c < sweep.rows.size(); ++c)
        range.workedOut += valueOf(c) ? 1 : 0;
    if (const auto whole = extremes(sweep.rows.size(), valueOf, [](std::size_t c) { return c; }))
        std::tie(range.lowest, range.highest) = *whole;

    using Change = decltype(change(*valueOf(0), *valueOf(0)));
    std::optional<Change> most;
    std::size_t stride = 1;
    for (std::size_t i = sweep.vary.size(); i-- > 0;) {
        const std::size_t settings = sweep.settingNames[i].size();
        const Change move = moveOf(sweep, stride, settings, valueOf);
        // Going from the last choice to the first, a tie goes to the earlier.
        if (move > Change{} && (!most || move >= *most)) {
            most = move;
            range.movedMostBy = i;
        }
        stride *= settings;
    }
    return range;
}

std::string countText(std::int64_t count)
{
    if (count >= 0)
        return withThousands(static_cast<std::uint64_t>(count));
    std::string text = "-";
    text += withThousands(0 - static_cast<std::uint64_t>(count));
    return text;
}

std::string figureText(const SweepFigures& figures, SweptFigure figure)
{
    switch (figure) {
        case SweptFigure::expected:
            return chance::fixedText(*figures.expected, 2);
        case SweptFigure::p:
            return chance::probabilityText(*figures.logP);
        default:
            return countText(*countOf(figures, figure));
    }
}

}  // namespace

std::vector<SweptFigure> sweptFigures(const ConventionSweep& sweep)
{
    std::vector<SweptFigure> figures = {SweptFigure::rows, SweptFigure::words, SweptFigure::letters,
                                        SweptFigure::counted, SweptFigure::value};
    if (sweep.withChance)
        figures.insert(figures.end(), {SweptFigure::multiples, SweptFigure::expected, SweptFigure::p});
    return figures;
}

std::string_view sweptFigureName(SweptFigure figure)
{
    switch (figure) {
        case SweptFigure::rows:
            return "rows";
        case SweptFigure::words:
            return "words";
        case SweptFigure::letters:
            return "letters";
        case SweptFigure::counted:
            return "counted";
        case SweptFigure::value:
            return "value";
        case SweptFigure::multiples:
            return "multiples";
        case SweptFigure::expected:
            return "expected";
        case SweptFigure::p:
            return "p";
    }
    return "";
}

std::vector<FigureRange> figureRanges(const ConventionSweep& sweep)
{
    std::vector<FigureRange> ranges;
    for (const SweptFigure figure : sweptFigures(sweep)) {
        if (figure == SweptFigure::expected || figure == SweptFigure::p)
            ranges.push_back(
                rangeOf(sweep, figure, [&](std::size_t c) { return realOf(sweep.rows[c].figures, figure); }));
        else
            ranges.push_back(
                rangeOf(sweep, figure, [&](std::size_t c) { return countOf(sweep.rows[c].figures, figure); }));
    }
    return ranges;
}

namespace {

// "a to b (moved most by c)" and its kin, after the figure's name.
void appendRange(std::string& line, const ConventionSweep& sweep, const FigureRange& range)
{
    const std::string lowest = figureText(sweep.rows[range.lowest].figures, range.figure);
    const std::string highest = figureText(sweep.rows[range.highest].figures, range.figure);
    line += lowest;
    if (range.movedMostBy) {
        // Ends the same to the digits written moved less than those show.
        if (lowest != highest) {
            line += " to ";
            line += highest;
        }
        line += " (moved most by ";
        line += sweptChoiceName(sweep.vary[*range.movedMostBy]);
        line += lowest == highest ? ", by less than the digits shown)" : ")";
    } else if (range.lowest == range.highest) {
        // The first of the smallest is the first of the largest: every one is the same.
        line += range.workedOut == range.combinations ? " under every combination" : " wherever worked out";
    } else {
        line += " to ";
        line += highest;
        line += " (moved by no one choice alone where worked out)";
    }
}

}  // namespace

std::vector<std::string> figureRangeLines(const ConventionSweep& sweep)
{
    std::vector<std::string> lines;
    for (const FigureRange& range : figureRanges(sweep)) {
        std::string line(sweptFigureName(range.figure));
        line += ": ";
        if (range.workedOut == 0) {
            line += "not worked out under any combination";
        } else {
            appendRange(line, sweep, range);
            if (range.workedOut < range.combinations) {
                line += "; not worked out under ";
                line += std::to_string(range.combinations - range.workedOut);
                line += " of ";
                line += std::to_string(range.combinations);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace nuvrek
