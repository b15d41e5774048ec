// The chance tests made in the Study window: each once, in order, with their p adjusted for how many there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/TableChance.h"
#include "core/text/Text.h"
#include "ui/study/AskedQuestion.h"

namespace nuvrek::ui {

// What the user settled on when a test was made: the same filters on the
// same reading of the text under the same convention ask the same question.
struct TestFilters {
    ChanceTable table = ChanceTable::verses;
    // As typed: "contains" in Windows-1256 bytes.
    Text contains;
    std::optional<std::int64_t> value;
    std::int64_t divisor = 1;
    // Of the word table only.
    bool plainWords = false;
    // Of the verse table only: the spread bar the verses were narrowed to.
    std::optional<std::int32_t> bar;
    // Which reading of the verse pane the tables were built from.
    std::uint64_t reading = 0;
    // The convention's choices named, empty for the default, and its
    // values: two values files of one name are two conventions.
    std::string convention;
    LetterValues values = defaultConvention().letterValues();

    bool operator==(const TestFilters&) const = default;
};

struct ChanceTest {
    TestFilters filters;
    std::shared_ptr<AskedQuestion> asked;
};

// The family the adjusted p are taken over: every test since the window
// opened, or since the list was last cleared. Its size grows only by the
// user's hand, a test a settled question; a test keeps its question's
// pieces (a count a row, the text's words) only until its shuffles are done.
class TestList {
public:
    // Adds a test unless it asks what the last one asked; whether it did.
    bool add(TestFilters filters, std::shared_ptr<AskedQuestion> asked);
    void clear();
    bool wasCleared() const { return cleared_; }

    const std::vector<ChanceTest>& tests() const { return tests_; }
    // The last test asking what `filters` ask, by its place in the list.
    std::optional<std::size_t> find(const TestFilters& filters) const;

    // Each test's p against the text's letters at random adjusted over the
    // tests that have one, by its natural logarithm; nothing for a test
    // without (a divisor too large for its rows).
    std::vector<std::optional<double>> logHolm() const;
    std::vector<std::optional<double>> logBenjaminiHochberg() const;

private:
    std::vector<ChanceTest> tests_;
    bool cleared_ = false;
};

}  // namespace nuvrek::ui
