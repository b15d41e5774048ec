// Making a study record of one run, and running a record's question again to say whether the answer still stands.
#include "cli/StudyRecordCommands.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "cli/CommandLine.h"
#include "cli/ReportRunner.h"
#include "codec/Sha256.h"
#include "core/study/ConventionNames.h"
#include "tables/StudyRecord.h"

namespace nuvrek::cli {
namespace {

// The lines of a record's excerpt: enough to see what the output was.
constexpr std::size_t excerptSize = 20;
// A record is a few kilobytes; anything far larger is not one.
constexpr std::streamsize largestRecord = 16 << 20;

CommandOutcome usageError(const std::string& message)
{
    // Status 2 marks a usage error: stdout stays empty and the message goes to stderr behind the
    // program's name.
    return {2, {}, "nuvrek-report: " + message + "\n"};
}

// Now, or the time SOURCE_DATE_EPOCH gives, as reproducible builds set it.
std::string utcDate()
{
    std::time_t now = std::time(nullptr);
    // An empty variable is ignored. A set value is read as decimal seconds; strtoll gives 0 for
    // text that is not a number, which yields the epoch's start.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0')
        now = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // 32 bytes is ample for the 20 characters of "YYYY-MM-DDTHH:MM:SSZ" plus the terminating zero
    // while the year has four digits.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The arguments without `option FILE` (or `option=FILE`), and FILE.
std::vector<std::string> withoutOption(const std::vector<std::string>& arguments, const std::string& option,
                                       std::optional<std::string>& value)
{
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The value is taken from the next argument. If the option is the last argument, this test
        // fails and it falls through to `rest` as an ordinary argument. When the option is
        // repeated, the last value wins.
        if (argument == option && i + 1 < arguments.size()) {
            value = arguments[++i];
        } else if (argument.rfind(option + "=", 0) == 0) {
            value = argument.substr(option.size() + 1);
        } else {
            rest.push_back(argument);
        }
    }
    return rest;
}

std::vector<std::pair<std::string, std::string>> conventionOf(const Options& options)
{
    std::vector<std::pair<std::string, std::string>> convention;
    // Pairs of name and setting, in everySetting's order. A record stores them this way and verify
    // compares them by name.
    for (const ChoiceSetting& setting : everySetting(options.convention))
        convention.emplace_back(std::string(setting.choice), setting.setting);
    return convention;
}

tables::RecordedOutput recordedOutput(const std::string& out)
{
    // These four figures are all that verify compares: hash, byte count, line count, and the first
    // excerptSize lines.
    return {codec::sha256Hex(out), out.size(), tables::lineCount(out), tables::excerptLines(out, excerptSize)};
}

// "the output differs: 12 lines instead of 10, first differing line 3".
std::string outputDifference(const tables::RecordedOutput& was, const tables::RecordedOutput& is)
{
    // For example, 12 lines now against 10 recorded gives "the output differs: 12 lines instead of
    // 10".
    std::string text = "the output differs: " + std::to_string(is.lines) + " line" + (is.lines == 1 ? "" : "s");
    text += is.lines == was.lines ? " as before" : " instead of " + std::to_string(was.lines);
    // Only the excerpts can be compared line by line. If a 20-line record excerpt and a 5-line new
    // one agree on those 5 lines, the first differing line is given as 6.
    const std::size_t shown = std::min(was.excerpt.size(), is.excerpt.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (was.excerpt[i] != is.excerpt[i])
            return text + ", first differing line " + std::to_string(i + 1);
    if (was.excerpt.size() != is.excerpt.size())
        return text + ", first differing line " + std::to_string(shown + 1);
    // The excerpts agree, so the difference lies past them or in the bytes alone.
    return text + ", the first " + std::to_string(shown) + " lines the same";
}

std::string conventionDifference(const std::vector<std::pair<std::string, std::string>>& was,
                                 const std::vector<std::pair<std::string, std::string>>& is)
{
    // Walks the current convention and stops at the first difference. A choice missing from the
    // record shows as "nothing"; a recorded choice that no longer exists is not reported.
    for (const auto& now : is) {
        const auto found =
            std::find_if(was.begin(), was.end(), [&](const auto& recorded) { return recorded.first == now.first; });
        const std::string before = found == was.end() ? "nothing" : found->second;
        if (before != now.second) {
            std::string text = "the convention differs: ";
            text += now.first + " " + now.second + " instead of " + before;
            return text;
        }
    }
    // An empty result means the conventions agree, which verifyCommand tests for.
    return {};
}

std::string readRecordFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw tables::StudyRecordError("cannot read study record " + path);
    // The buffer is sized one byte past the limit, so a single read shows whether the file is too
    // large without reading more of it.
    std::string text(static_cast<std::size_t>(largestRecord) + 1, '\0');
    file.read(text.data(), largestRecord + 1);
    // Only bad() is an error: a short read sets eof and fail, which is the usual case for a file
    // under the limit.
    if (file.bad())
        throw tables::StudyRecordError("cannot read study record " + path);
    if (file.gcount() > largestRecord)
        throw tables::StudyRecordError(path + ": not a study record: larger than 16 mebibytes");
    // Cut back to the bytes actually read.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

}  // namespace

CommandOutcome recordCommand(const std::vector<std::string>& arguments, const std::string& selection)
{
    std::optional<std::string> outputFile;
    // --output is removed before the report sees its arguments, so it is neither recorded nor
    // repeated by verify.
    const std::vector<std::string> reportArguments = withoutOption(arguments, "--output", outputFile);
    if (reportArguments.empty())
        return usageError("record needs a report: record REPORT [its options] [--output FILE]");
    CapturedRun run = runCaptured(reportArguments, selection);
    // A failed run, or one whose options were not checked, leaves no record; its status and both
    // streams pass through unchanged.
    if (run.status != 0 || !run.options)
        return {run.status, std::move(run.out), std::move(run.err)};
    const Options& options = *run.options;

    tables::StudyRecord record;
    record.program = "nuvrek-report " NUVREK_VERSION;
    record.date = utcDate();
    record.report = options.report;
    record.arguments = reportArguments;
    record.convention = conventionOf(options);
    // The selection's bytes are stored in the record's own form, which depends on whether --utf8
    // was given.
    record.selection = tables::recordBytes(selection, options.utf8);
    // A verse file is recorded only when the run read one; verify compares fingerprints only in
    // that case.
    if (run.facts.fingerprints)
        record.verseFile = tables::RecordedVerseFile{options.versesFile, run.facts.fingerprints->file,
                                                     run.facts.fingerprints->counted};
    record.output = recordedOutput(run.out);
    record.chance = run.facts.chance;

    if (outputFile) {
        std::ofstream file(*outputFile, std::ios::binary);
        file << run.out;
        // Closing flushes the stream, so a failed write is caught by the check that follows and
        // not lost in the destructor.
        file.close();
        if (!file)
            return {1, {}, run.err + "nuvrek-report: cannot write " + *outputFile + ": " + std::strerror(errno) + "\n"};
    }
    // The record itself goes to stdout, and the report's messages go to stderr.
    return {0, tables::writeStudyRecord(record), std::move(run.err)};
}

CommandOutcome verifyCommand(const std::vector<std::string>& arguments)
{
    std::optional<std::string> versesFile;
    const std::vector<std::string> rest = withoutOption(arguments, "--verses", versesFile);
    if (rest.size() != 1)
        return usageError("verify takes one study record: verify RECORD [--verses FILE]");
    tables::StudyRecord record;
    std::string selection;
    try {
        // Both a file that cannot be read or parsed and selection bytes that cannot be restored
        // become usage errors with status 2.
        record = tables::parseStudyRecord(readRecordFile(rest.front()), rest.front());
        selection = tables::recordedBytes(record.selection);
    } catch (const tables::StudyRecordError& error) {
        return usageError(error.what());
    }
    std::vector<std::string> again = record.arguments;
    if (versesFile)
        again.push_back("--verses=" + *versesFile);
    const CapturedRun run = runCaptured(again, selection);
    if (run.status != 0 || !run.options) {
        // Only the first line of stderr is kept: find returns npos when there is no newline, and
        // substr then takes the whole text. This is status 1, not a usage error.
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        return {1, "the report failed: " + firstLine + "\n", {}};
    }

    std::vector<std::string> differences;
    if (record.verseFile && run.facts.fingerprints) {
        const codec::VerseFingerprints& now = *run.facts.fingerprints;
        // The file hash is checked first. The counted text is compared only when the file itself
        // matches, so one verse-file line is reported at most.
        if (now.file != record.verseFile->sha256)
            differences.push_back("the verse file differs: sha256 " + now.file + " instead of "
                                  + record.verseFile->sha256);
        else if (now.counted != record.verseFile->countedSha256)
            differences.push_back("the counted text differs: sha256 " + now.counted + " instead of "
                                  + record.verseFile->countedSha256);
    }
    if (std::string convention = conventionDifference(record.convention, conventionOf(*run.options));
        !convention.empty())
        differences.push_back(std::move(convention));
    const tables::RecordedOutput output = recordedOutput(run.out);
    // Equal hashes with a different byte count still count as a difference.
    if (output.sha256 != record.output.sha256 || output.bytes != record.output.bytes)
        differences.push_back(outputDifference(record.output, output));
    else if (!differences.empty())
        differences.emplace_back("the output is the same");
    if (differences.empty())
        return {0, "same\n", {}};
    std::string line;
    // Every difference is joined on one line with "; ", and the status is 1.
    for (const std::string& difference : differences)
        line += (line.empty() ? "" : "; ") + difference;
    return {1, line + "\n", {}};
}

}  // namespace nuvrek::cli
