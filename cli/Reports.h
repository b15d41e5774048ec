// The reports nuvrek-report knows, by name, and what each one reads besides the selection.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "codec/VerseFileReader.h"
#include "core/text/TextLines.h"

namespace nuvrek::cli {

// What a report reads besides the selection. The verse file is loaded only
// when a report asks for it: `loadVerses` gives its text and says on stderr
// how it was read; `loadCountedVerses` also says which text it is, by its
// fingerprints, as every study table does; `versesAndSummary` gives the text,
// the summary of reading it and its fingerprints. Each says on stderr when a
// line is longer than a pane line.
struct ReportContext {
    const Options& options;
    std::function<Text()> loadVerses;
    std::function<codec::FingerprintedVerses()> loadCountedVerses;
    std::function<codec::FingerprintedVerses()> versesAndSummary;
    // Writes one line on stderr, beside the report: what a table report adds
    // to its rows.
    std::function<void(std::string_view)> note;
    // The same for a sentence on chance, which a study record also keeps.
    std::function<void(std::string_view)> chance;
    // The verse file read under `rules` instead of the options' own,
    // silently: what a sweep of the reading choices reads once a reading.
    std::function<codec::LoadedVerses(const ReadingRules& rules)> versesUnder;
    // Says on stderr how the text of `versesAndSummary` was read and which
    // text it is, as `loadCountedVerses` does, for a report that must read
    // it before it can say what comes first.
    std::function<void(const codec::FingerprintedVerses&)> tellCounted;
    // A second verse file, read and told on stderr as loadCountedVerses
    // reads and tells the first: what compare sets beside it.
    std::function<codec::FingerprintedVerses(const std::string& fileName)> loadOtherCountedVerses;
    // Writes bytes of stdout as a table report makes them, so that a table
    // of gigabytes is never held whole.
    std::function<void(std::string_view)> writeOut;
};

// Runs one report into `pane`, which stands for the window's output pane.
using Report = std::function<void(std::string_view input, const ReportContext& context, TextLines& pane)>;

// Runs a report whose output is a table file rather than a pane: writes
// stdout's bytes through the context's writeOut, or returns them, already in
// the output's encoding.
using TableReport = std::function<std::string(std::string_view input, const ReportContext& context)>;

// Takes stdout's bytes as a report makes them, already in the output's encoding.
using OutputSink = std::function<void(std::string_view bytes)>;

// Runs a table report that writes its rows as it makes them, for a table
// that may be far larger than its input.
using StreamedReport = std::function<void(std::string_view input, const ReportContext& context, const OutputSink& out)>;

// One row of the command line's report table: `run` for a pane report,
// `table` for a table report, `streamed` for one written as it is made.
struct ReportEntry {
    std::string_view name;
    // One line for --help.
    std::string_view summary;
    Report run;
    TableReport table = nullptr;
    // A report that reads no selection does not wait for stdin.
    bool readsSelection = true;
    // The options it reads beyond those every report reads.
    ReportOptions options = {};
    StreamedReport streamed = nullptr;
};

// Every report the command line knows, in the order --help lists them.
const std::vector<ReportEntry>& reportTable();

// The report of that name, or nullptr.
const ReportEntry* findReport(std::string_view name);

}  // namespace nuvrek::cli
