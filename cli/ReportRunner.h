// Running nuvrek-report once: stdin in, the pane's text out, messages and an exit status.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace nuvrek::cli {

// Runs the command line: reads stdin whole, runs the report, writes the pane
// text to `out` and messages to `err`. Returns the exit status: 0 done, 1 an
// error of the report, 2 a usage error.
int runReportCommand(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace nuvrek::cli
