#include "Reports.h"

#include <array>
#include <utility>
#include <vector>

#include "Utf8Edge.h"
#include "letters/LetterStats.h"
#include "letters/LetterValue.h"
#include "numbers/Divide.h"
#include "numbers/MirrorSeries.h"
#include "words/WordFrequency.h"
#include "words/Words.h"

namespace nuvrek::cli {
namespace {

constexpr std::array<std::string_view, 6> knownReports = {
    "nuvrek", "letters", "word-count", "word-frequency", "divide", "pelvun",
};

const std::vector<std::pair<std::string_view, Report>>& builtReports()
{
    static const std::vector<std::pair<std::string_view, Report>> reports = {
        {"nuvrek", [](std::string_view input, const ReportContext&, TextLines& pane) { Nuvrekyaz(input, pane); }},
        {"letters", [](std::string_view input, const ReportContext&, TextLines& pane) { Letters(input, pane); }},
        {"word-count", [](std::string_view input, const ReportContext& context, TextLines& pane) { words(input, TextLines(context.loadVerses()), pane); }},
        {"divide", [](std::string_view input, const ReportContext& context, TextLines& pane) {
             // The divisor field holds code-page bytes like the number pane, so under --utf8 it is converted too.
             const Options& options = context.options;
             Divide(options.utf8 ? utf8ToWindows1256(options.divisor, "--divisor") : options.divisor, input, pane);
         }},
        {"pelvun", [](std::string_view input, const ReportContext&, TextLines& pane) { PelvunSeries(input, pane); }},
        {"word-frequency", [](std::string_view input, const ReportContext&, TextLines& pane) { wordfreq(input, pane); }},
    };
    return reports;
}

}  // namespace

bool isKnownReport(std::string_view name)
{
    for (const auto known : knownReports)
        if (known == name)
            return true;
    return false;
}

const Report* findReport(std::string_view name)
{
    for (const auto& [reportName, report] : builtReports())
        if (reportName == name)
            return &report;
    return nullptr;
}

}  // namespace nuvrek::cli
