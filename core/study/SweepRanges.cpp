// Each figure's range over a convention sweep and the choice whose change alone moves it most.
#include "core/study/SweepRanges.h"

#include <cmath>
#include <cstdint>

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

// The range of one figure, read by `valueOf(row)` (empty where not worked out).
template <typename ValueOf>
FigureRange rangeOf(const ConventionSweep& sweep, SweptFigure figure, ValueOf&& valueOf)
{
    FigureRange range;
    range.figure = figure;
    range.combinations = sweep.rows.size();
    bool any = false;
    for (std::size_t c = 0; c < sweep.rows.size(); ++c) {
        const auto value = valueOf(c);
        if (!value)
            continue;
        ++range.workedOut;
        if (!any || *value < *valueOf(range.lowest))
            range.lowest = c;
        if (!any || *value > *valueOf(range.highest))
            range.highest = c;
        any = true;
    }

    // Combination c's setting of choice i is (c / stride_i) % settings_i,
    // the last choice's stride 1; the combinations that differ in choice i
    // alone are those of one group, c - setting × stride_i the same.
    std::size_t stride = 1;
    using Change = decltype(change(*valueOf(0), *valueOf(0)));
    std::optional<Change> most;
    for (std::size_t i = sweep.vary.size(); i-- > 0;) {
        const std::size_t settings = sweep.settingNames[i].size();
        Change move{};
        for (std::size_t base = 0; base < sweep.rows.size(); ++base) {
            if ((base / stride) % settings != 0)
                continue;
            std::optional<std::size_t> low;
            std::optional<std::size_t> high;
            for (std::size_t k = 0; k < settings; ++k) {
                const std::size_t c = base + k * stride;
                const auto value = valueOf(c);
                if (!value)
                    continue;
                if (!low || *value < *valueOf(*low))
                    low = c;
                if (!high || *value > *valueOf(*high))
                    high = c;
            }
            if (low)
                move = std::max(move, change(*valueOf(*high), *valueOf(*low)));
        }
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

std::vector<std::string> figureRangeLines(const ConventionSweep& sweep)
{
    std::vector<std::string> lines;
    for (const FigureRange& range : figureRanges(sweep)) {
        std::string line(sweptFigureName(range.figure));
        line += ": ";
        const std::string notWorkedOut = "not worked out under ";
        if (range.workedOut == 0) {
            lines.push_back(line + notWorkedOut + "any combination");
            continue;
        }
        const std::string lowest = figureText(sweep.rows[range.lowest].figures, range.figure);
        const std::string highest = figureText(sweep.rows[range.highest].figures, range.figure);
        const bool every = range.workedOut == range.combinations;
        if (range.movedMostBy) {
            const std::string choice(sweptChoiceName(sweep.vary[*range.movedMostBy]));
            // Ends the same to the digits written moved less than those show.
            if (lowest == highest)
                line += lowest + " (moved most by " + choice + ", by less than the digits shown)";
            else
                line += lowest + " to " + highest + " (moved most by " + choice + ")";
        } else if (range.lowest == range.highest) {
            // The first of the smallest is the first of the largest: every one is the same.
            line += lowest + (every ? " under every combination" : " wherever worked out");
        } else {
            line += lowest + " to " + highest + " (moved by no one choice alone where worked out)";
        }
        if (!every)
            line += "; " + notWorkedOut + std::to_string(range.combinations - range.workedOut) + " of "
                    + std::to_string(range.combinations);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace nuvrek
