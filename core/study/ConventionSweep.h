// One table's filtered rows counted under every combination of some counting choices: the totals under each.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/ConventionNames.h"
#include "core/study/TableChance.h"
#include "core/study/ValueFilter.h"
#include "core/study/WordTable.h"
#include "core/text/ReadingRules.h"
#include "core/text/Text.h"

namespace nuvrek {

// The counting choices a sweep can vary, in the order a default sweep
// varies them; `plain` is the word table's form.
enum class SweptChoice { values, hamza, tehMarbuta, alefMaksura, shadda, superscriptAlef, lookAlikes, plain };

// Every choice, in that order.
std::span<const SweptChoice> everySweptChoice();

// The convention's choice a swept choice is; none for the plain form,
// which is the word table's and no convention's.
std::optional<Choice> conventionChoice(SweptChoice choice);

// The choice as its option is spelled: "values", "hamza", "teh-marbuta",
// "alef-maksura", "shadda", "superscript-alef", "look-alikes", "plain".
std::string_view sweptChoiceName(SweptChoice choice);
std::optional<SweptChoice> sweptChoiceNamed(std::string_view name);

// Whether the choice is made where a verse file is read, so that only a
// file read as UTF-8 can show it.
bool isReadingChoice(SweptChoice choice);

// What a sweep counts: the table, its filters, the choices varied and the
// settings of the others.
struct SweepRequest {
    ChanceTable table = ChanceTable::verses;
    // Each at most once; `plain` for the word table only. The first changes
    // slowest down the sweep's rows.
    std::vector<SweptChoice> vary;
    // The settings of the choices not varied. A varied choice takes every
    // setting instead, its own here ignored but for a values table
    // (ValueSystem::table), which is swept beside the three value systems.
    ConventionChoices fixed;
    // The word table's form when `plain` is not varied.
    WordForm form = WordForm::asWritten;
    // The selection (Windows-1256 bytes), kept as the tables keep it.
    std::string selection;
    // `value` keeps the rows of that value, under each combination;
    // `multipleOf` narrows nothing: it counts the kept rows' multiples and
    // asks the letters null of them.
    ValueFilter filter;
};

// The figures of one combination: the totals row of its table over the
// rows the selection and `value` keep (rows; words, for the word table the
// occurrences; letters, counted, value, the word table's over every
// occurrence), and under `multipleOf` the multiples among those rows and
// the letters null's expected count and p (natural log), empty where that
// chance is not worked out.
struct SweepFigures {
    std::int64_t rows = 0;
    std::int64_t words = 0;
    std::int64_t letters = 0;
    std::int64_t counted = 0;
    std::int64_t value = 0;
    std::optional<std::int64_t> multiples;
    std::optional<double> expected;
    std::optional<double> logP;

    bool operator==(const SweepFigures&) const = default;
};

// One combination: the setting of each varied choice, by its index among
// the choice's settings (sweepSettingNames), in the order of `vary`; the
// choices it counts under; and its figures.
struct SweptConvention {
    std::vector<int> settings;
    ConventionChoices choices;
    WordForm form = WordForm::asWritten;
    SweepFigures figures;
};

struct ConventionSweep {
    std::vector<SweptChoice> vary;
    // Of each varied choice, its settings' names as its option spells them
    // ("own", "seat"; a values table by its name), in Windows-1256 bytes.
    std::vector<std::vector<std::string>> settingNames;
    // Whether `multipleOf` was asked, so that the figures hold its three.
    bool withChance = false;
    // Every combination, the last varied choice changing fastest.
    std::vector<SweptConvention> rows;
};

// The verse text read under a reading's rules.
using ReadVerses = std::function<Text(const ReadingRules& rules)>;

// The settings of `choice` in a sweep of `request`: "default", "maghribi",
// "ordinal" and a values table's name when the fixed values are one; two
// for every other choice, its default first.
std::vector<std::string> sweepSettingNames(SweptChoice choice, const SweepRequest& request);

// The request's table under every combination of its varied choices. Each
// distinct reading's text is asked of `readVerses` once and counted once:
// the letters of each row by counted letter, and those a shadda doubles.
// Every combination's figures are then sums over those counts, so a
// combination costs time in the rows' distinct letters, not their bytes,
// plus the chance when asked (one letters null each). Memory: one reading's
// tables at a time, with at most 37 counts a row. Raises
// std::invalid_argument for a choice varied twice, or `plain` outside the
// word table.
ConventionSweep sweepConventions(const SweepRequest& request, const ReadVerses& readVerses);

}  // namespace nuvrek
