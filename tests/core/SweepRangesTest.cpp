// Tests of a sweep's figure ranges: the range, the choice that moves a figure most, and the lines that tell them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/study/SweepRanges.h"

using nuvrek::ConventionSweep;
using nuvrek::SweepFigures;
using nuvrek::SweptChoice;

namespace {

// A sweep of values (three settings) by hamza (two), the last changing
// fastest: rows default/own, default/seat, maghribi/own, maghribi/seat,
// ordinal/own, ordinal/seat, with the figures given in that order.
ConventionSweep valuesByHamza(const std::vector<SweepFigures>& figures, bool withChance = false)
{
    ConventionSweep sweep;
    sweep.vary = {SweptChoice::values, SweptChoice::hamza};
    sweep.settingNames = {{"default", "maghribi", "ordinal"}, {"own", "seat"}};
    sweep.withChance = withChance;
    for (std::size_t c = 0; c < figures.size(); ++c) {
        nuvrek::SweptConvention row;
        row.settings = {static_cast<int>(c / 2), static_cast<int>(c % 2)};
        row.figures = figures[c];
        sweep.rows.push_back(row);
    }
    return sweep;
}

SweepFigures withValue(std::int64_t value, std::int64_t rows = 10)
{
    SweepFigures figures;
    figures.rows = rows;
    figures.words = 56;
    figures.letters = 255;
    figures.counted = 240;
    figures.value = value;
    return figures;
}

SweepFigures withP(double p, std::optional<double> expected = 2.5)
{
    SweepFigures figures = withValue(0);
    figures.multiples = 3;
    figures.expected = expected;
    if (p >= 0)
        figures.logP = std::log(p);
    return figures;
}

}  // namespace

TEST(SweepRanges, TheChoiceThatMovesAFigureMostIsTheOneWhoseChangeAloneMovesItFarthest)
{
    // values alone moves the value by up to 15 (10 to 25 under seat),
    // hamza alone by up to 5 (20 to 25 under maghribi), though the range
    // is 10 to 25 either way. Rows move with hamza only, by 2 and by 3.
    const ConventionSweep sweep = valuesByHamza(
        {withValue(10, 4), withValue(10, 6), withValue(20, 4), withValue(25, 7), withValue(10, 4), withValue(10, 6)});
    const std::vector<nuvrek::FigureRange> ranges = nuvrek::figureRanges(sweep);
    ASSERT_EQ(ranges.size(), 5u);
    EXPECT_EQ(ranges[0].movedMostBy, 1u);
    EXPECT_EQ(ranges[4].movedMostBy, 0u);
    EXPECT_EQ(ranges[4].lowest, 0u);
    EXPECT_EQ(ranges[4].highest, 3u);
    EXPECT_EQ(ranges[2].movedMostBy, std::nullopt);
    EXPECT_EQ(nuvrek::figureRangeLines(sweep),
              (std::vector<std::string>{"rows: 4 to 7 (moved most by hamza)", "words: 56 under every combination",
                                        "letters: 255 under every combination", "counted: 240 under every combination",
                                        "value: 10 to 25 (moved most by values)"}));
}

TEST(SweepRanges, ATieGoesToTheFirstChoiceAndCountsKeepTheirSignsAndThousands)
{
    // Each choice alone moves the value by 3,000,000,000 at most.
    const ConventionSweep sweep = valuesByHamza({withValue(-2000000000), withValue(1000000000), withValue(1000000000),
                                                 withValue(1000000000), withValue(1000000000), withValue(1000000000)});
    EXPECT_EQ(nuvrek::figureRangeLines(sweep).back(), "value: -2,000,000,000 to 1,000,000,000 (moved most by values)");
    // The extremes of 64 bits are as far apart as they are.
    const ConventionSweep widest =
        valuesByHamza({withValue(std::numeric_limits<std::int64_t>::min()), withValue(0), withValue(0), withValue(0),
                       withValue(0), withValue(std::numeric_limits<std::int64_t>::max())});
    EXPECT_EQ(nuvrek::figureRangeLines(widest).back(),
              "value: -9,223,372,036,854,775,808 to 9,223,372,036,854,775,807 (moved most by values)");
}

TEST(SweepRanges, PIsComparedByItsFactorAndNotWorkedOutWhereTheChanceIsNot)
{
    // hamza changes p the most (0.9 to 0.1 under maghribi), values by the
    // largest factor (0.5 to 0.01 under seat, fifty times).
    const ConventionSweep sweep =
        valuesByHamza({withP(0.9), withP(0.5), withP(0.9), withP(0.1), withP(0.3), withP(0.01)}, true);
    const std::vector<std::string> lines = nuvrek::figureRangeLines(sweep);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], "multiples: 3 under every combination");
    EXPECT_EQ(lines[6], "expected: 2.50 under every combination");
    EXPECT_EQ(lines[7], "p: 0.0100 to 0.900 (moved most by values)");

    // A move that the written digits cannot show is told as one.
    const ConventionSweep slight = valuesByHamza({withP(0.5, 0.526), withP(0.5, 0.526), withP(0.5, 0.5261),
                                                  withP(0.5, 0.526), withP(0.5, 0.526), withP(0.5, 0.526)},
                                                 true);
    EXPECT_EQ(nuvrek::figureRangeLines(slight)[6],
              "expected: 0.53 (moved most by values, by less than the digits shown)");

    // A p of 0 is farther from any other than any two others are.
    const ConventionSweep zero =
        valuesByHamza({withP(0.001), withP(0.9), withP(0), withP(0.001), withP(0.001), withP(0.9)}, true);
    EXPECT_EQ(nuvrek::figureRangeLines(zero)[7], "p: 0 to 0.900 (moved most by values)");

    // Where the chance is not worked out it is neither in the range nor in
    // a move: here only hamza moves it between two worked out.
    const ConventionSweep some = valuesByHamza({withP(-1, std::nullopt), withP(-1, std::nullopt), withP(0.2, 1.25),
                                                withP(0.01, 2.0), withP(-1, std::nullopt), withP(-1, std::nullopt)},
                                               true);
    const std::vector<std::string> someLines = nuvrek::figureRangeLines(some);
    EXPECT_EQ(someLines[6], "expected: 1.25 to 2.00 (moved most by hamza); not worked out under 4 of 6");
    EXPECT_EQ(someLines[7], "p: 0.0100 to 0.200 (moved most by hamza); not worked out under 4 of 6");
    // Two worked out that differ in both choices: neither moves it alone.
    const ConventionSweep apart =
        valuesByHamza({withP(0.01), withP(-1), withP(-1), withP(0.2), withP(-1), withP(-1)}, true);
    EXPECT_EQ(nuvrek::figureRangeLines(apart)[7],
              "p: 0.0100 to 0.200 (moved by no one choice alone where worked out); not worked out under 4 of 6");
    const ConventionSweep steady =
        valuesByHamza({withP(0.5), withP(-1), withP(0.5), withP(0.5), withP(0.5), withP(0.5)}, true);
    EXPECT_EQ(nuvrek::figureRangeLines(steady)[7], "p: 0.500 wherever worked out; not worked out under 1 of 6");
    const ConventionSweep none =
        valuesByHamza({withP(-1), withP(-1), withP(-1), withP(-1), withP(-1), withP(-1)}, true);
    EXPECT_EQ(nuvrek::figureRangeLines(none)[7], "p: not worked out under any combination");
}
