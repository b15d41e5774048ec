// Running nuvrek-report once: stdin in, the pane's text out, messages and an exit status.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "codec/VerseFileReader.h"

namespace nuvrek::cli {

// Runs the command line: reads stdin whole, runs the report, writes the pane
// text to `out` and messages to `err`. Returns the exit status: 0 done, 1 an
// error of the report, 2 a usage error.
int runReportCommand(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

// What a run says beside its output: which verse file it read (nothing when
// it read none) and its sentences on chance.
struct RunFacts {
    std::optional<codec::VerseFingerprints> fingerprints;
    std::vector<std::string> chance;
};

// A run whose stdout and stderr were kept rather than written.
struct CapturedRun {
    int status = 0;
    std::string out;
    std::string err;
    RunFacts facts;
    // The report's options as checked; nothing when the command line or the
    // options were not well formed.
    std::optional<Options> options;
};

// Runs the command line (a report and its options) on `selection` as
// stdin's bytes.
CapturedRun runCaptured(const std::vector<std::string>& arguments, const std::string& selection);

}  // namespace nuvrek::cli
