// nuvrek-report's command line: its options read and checked, its usage errors, --help and --version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/Concordance.h"
#include "core/study/Convention.h"
#include "core/study/ConventionSweep.h"
#include "core/study/ValueFilter.h"
#include "tables/TableFormat.h"

namespace nuvrek::cli {

// A fault in how the command was called: the message goes to stderr and the
// exit status is 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How verse-table, letter-table and compare lay their rows out: --by verse
// (the default), --by chapter gives one a chapter, --by units FILE one a
// unit of the units file.
enum class VerseTableRows { perLine, perChapter, perUnit };

// The table divisor-sweep tests and sweep counts: --table verse, word or chapter.
enum class SweptTable { verses, words, chapters };

// The divisors divisor-sweep tests, from `first` to `last`.
struct DivisorRange {
    std::int64_t first = 2;
    std::int64_t last = 100;
};

// The most divisors one sweep tests.
inline constexpr std::int64_t mostSweptDivisors = 100000;
// The most shuffles a chance is checked with.
inline constexpr std::int64_t mostShuffles = 1000000;

// The options as the reports read them, typed and checked.
struct Options {
    std::string report;
    std::string versesFile = "arabic.txt";
    // The divisor field's text for divide; once checked for it, in the code
    // page's bytes (converted from UTF-8 under --utf8).
    std::string divisor = "19";
    bool utf8 = false;
    bool help = false;
    bool version = false;
    // The study tables' options: --value and --multiple-of (at least 1).
    ValueFilter filter;
    VerseTableRows by = VerseTableRows::perLine;
    // Under --by units: the units file.
    std::string unitsFile;
    tables::TableFormat format = tables::TableFormat::tsv;
    bool totals = false;
    bool plain = false;
    // The concordance's options.
    std::size_t context = defaultConcordanceContext;
    ConcordanceSort sort = ConcordanceSort::line;
    // The chance of a count: the shuffles of the permutation checks.
    int shuffles = 1000;
    // divisor-sweep's options.
    std::optional<SweptTable> sweptTable;
    DivisorRange divisors;
    // sweep's --vary: the choices varied, in its order; empty for the default.
    std::vector<SweptChoice> vary;
    // How the study tables count, and how a UTF-8 verse file is read for
    // them: --convention and the options of each choice.
    Convention convention;
    // compare's options: the second verse file (--against) and --all.
    std::string againstFile;
    bool all = false;
};

// The options only some reports read. Each is checked only for a report
// that reads it, and only once the selection has been read: a report has
// always taken any text in an option it ignores, and its errors in them
// come after those of the command line and of stdin, without the hint.
struct ReportOptions {
    bool divisor = false;      // --divisor, converted under --utf8
    bool valueFilter = false;  // --value, --multiple-of
    bool format = false;       // --format
    bool by = false;           // --by verse or chapter
    bool byUnits = false;      // --by units FILE too
    bool concordance = false;  // --context, --sort
    bool shuffles = false;     // --shuffles
    bool sweep = false;        // --table, --divisors
    bool vary = false;         // --table, --vary
    // --convention, --values, --hamza, --teh-marbuta, --alef-maksura,
    // --shadda, --superscript-alef, --look-alikes
    bool convention = false;
};

// The command line as read: the options every report reads in `options`
// (the others at their defaults there), and the text of each option of
// ReportOptions as given, the last one given winning.
struct CommandLine {
    Options options;
    std::optional<std::string> value;
    std::optional<std::string> multipleOf;
    std::optional<std::string> by;
    // The file after --by units.
    std::optional<std::string> unitsFile;
    std::optional<std::string> format;
    std::optional<std::string> context;
    std::optional<std::string> sort;
    std::optional<std::string> shuffles;
    std::optional<std::string> table;
    std::optional<std::string> divisors;
    std::optional<std::string> vary;
    std::optional<std::string> values;
    std::optional<std::string> hamza;
    std::optional<std::string> tehMarbuta;
    std::optional<std::string> alefMaksura;
    std::optional<std::string> shadda;
    std::optional<std::string> superscriptAlef;
    std::optional<std::string> lookAlikes;
    std::optional<std::string> conventionFile;
};

// Reads the arguments after the program name. Raises UsageError for an
// unknown option, a missing value, or a missing or second report name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// `line`'s options with those `reads` names checked and typed. Raises
// UsageError for the first that is not well formed, in the order --divisor,
// --value, --multiple-of, --format, --by, --context, --sort, --shuffles,
// --table, --divisors, --vary, --convention, --values, --hamza,
// --teh-marbuta, --alef-maksura, --shadda, --superscript-alef, --look-alikes.
Options checkedOptions(const CommandLine& line, const ReportOptions& reads);

// UTF-8 from the command line's input turned into Windows-1256 bytes; what
// cannot be converted is a UsageError naming `source`.
std::string utf8ToWindows1256(std::string_view utf8, std::string_view source);

// The text printed by --help.
std::string usageText();

// The line printed by --version: "nuvrek-report 0.2.0".
std::string versionText();

}  // namespace nuvrek::cli
