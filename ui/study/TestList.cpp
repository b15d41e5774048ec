// The list of chance tests: one entry a settled question, and the letters null's p adjusted over them.
#include "ui/study/TestList.h"

#include <functional>
#include <span>
#include <utility>

#include "core/chance/Adjusted.h"

namespace nuvrek::ui {
namespace {

using Adjustment = std::function<std::vector<double>(std::span<const double>)>;

// The tests without a p are no part of the family.
std::vector<std::optional<double>> adjusted(const std::vector<ChanceTest>& tests, const Adjustment& adjust)
{
    // Gathers the log p of each test that has one, in the tests' order, as the only family the
    // adjustment sees.
    std::vector<double> logP;
    for (const ChanceTest& test : tests)
        if (test.asked->answers.logLetters)
            logP.push_back(*test.asked->answers.logLetters);
    // The second loop takes one adjusted value per log p, in the same order, so the adjustment
    // must return exactly one per entry.
    const std::vector<double> logAdjusted = adjust(logP);
    std::vector<std::optional<double>> byTest(tests.size());
    // next steps through logAdjusted only on tests with a p: for tests with, without and with a p,
    // the first and third get values 0 and 1, the second stays empty.
    std::size_t next = 0;
    for (std::size_t i = 0; i < tests.size(); ++i)
        if (tests[i].asked->answers.logLetters)
            byTest[i] = logAdjusted[next++];
    return byTest;
}

}  // namespace

bool TestList::add(TestFilters filters, std::shared_ptr<AskedQuestion> asked)
{
    // Only a repeat of the newest test's filters is refused; an older test with the same filters
    // does not stop the add.
    if (!tests_.empty() && tests_.back().filters == filters)
        return false;
    tests_.push_back({std::move(filters), std::move(asked)});
    return true;
}

void TestList::clear()
{
    tests_.clear();
    // add never resets this, so it stays set after the first clear.
    cleared_ = true;
}

std::optional<std::size_t> TestList::find(const TestFilters& filters) const
{
    // Counts down from the newest, so of several tests with equal filters the latest is found.
    for (std::size_t i = tests_.size(); i-- > 0;)
        if (tests_[i].filters == filters)
            return i;
    return std::nullopt;
}

std::vector<std::optional<double>> TestList::logHolm() const
{
    return adjusted(tests_, [](std::span<const double> logP) { return chance::logHolmAdjusted(logP); });
}

std::vector<std::optional<double>> TestList::logBenjaminiHochberg() const
{
    return adjusted(tests_, [](std::span<const double> logP) { return chance::logBenjaminiHochbergAdjusted(logP); });
}

}  // namespace nuvrek::ui
