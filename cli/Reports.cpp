#include "Reports.h"

#include <array>
#include <utility>
#include <vector>

#include "letters/LetterValue.h"
#include "words/WordFrequency.h"

namespace nuvrek::cli {
namespace {

constexpr std::array<std::string_view, 6> knownReports = {
    "nuvrek", "letters", "word-count", "word-frequency", "divide", "pelvun",
};

const std::vector<std::pair<std::string_view, Report>>& builtReports()
{
    static const std::vector<std::pair<std::string_view, Report>> reports = {
        {"nuvrek", [](std::string_view input, const ReportContext&, TextLines& pane) { Nuvrekyaz(input, pane); }},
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
