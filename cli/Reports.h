#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "text/TextLines.h"

namespace nuvrek::cli {

// What a report reads besides the selection. The verse file is loaded only
// when a report asks for it.
struct ReportContext {
    const Options& options;
    std::function<Text()> loadVerses;
};

// Runs one report into `pane`, which stands for the window's output pane.
using Report = std::function<void(std::string_view input, const ReportContext& context, TextLines& pane)>;

// Every report name the command line knows, built or not.
bool isKnownReport(std::string_view name);

// The report of that name, or nullptr when it is not built yet.
const Report* findReport(std::string_view name);

}  // namespace nuvrek::cli
