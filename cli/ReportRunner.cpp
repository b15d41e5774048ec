// One run of nuvrek-report: stdin read whole, the report run, its output and messages written once.
#include "cli/ReportRunner.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

#include "cli/CommandLine.h"
#include "cli/Reports.h"
#include "cli/StudyRecordCommands.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseEncoding.h"
#include "codec/VerseFileSummaryLines.h"
#include "core/errors.h"
#include "core/text/LongLines.h"
#include "core/text/Text.h"

namespace nuvrek::cli {
namespace {

// Stdin could not be read (a folder, a device that fails): the report has
// nothing sure to run on. "nuvrek-report: stdin: Is a directory".
class StdinError : public std::runtime_error {
public:
    explicit StdinError(int error) : std::runtime_error(std::string("nuvrek-report: stdin: ") + std::strerror(error)) {}
};

std::string readAll(std::FILE* in)
{
    // Read straight into the text; a file's size is known beforehand, so its
    // bytes are read once and held once.
    std::string bytes;
    errno = 0;
    struct stat info {};
    if (fstat(fileno(in), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    bytes.resize(std::max<std::size_t>(bytes.capacity(), 1 << 16));
    for (;;) {
        used += std::fread(bytes.data() + used, 1, bytes.size() - used, in);
        if (used < bytes.size())
            break;
        bytes.resize(2 * bytes.size());
    }
    // fread stops alike at the end and at an error: only the stream tells
    // them apart.
    if (std::ferror(in))
        throw StdinError(errno != 0 ? errno : EIO);
    bytes.resize(used);
    return bytes;
}

// The hint that follows every usage error, on its own line.
constexpr std::string_view helpHint = "Try 'nuvrek-report --help'.";

// stdout, whose first failure is kept to be reported once at the end, as
// coreutils do: a report that could not be written has not been done.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file) {}

    void write(std::string_view bytes)
    {
        if (error_ == 0 && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            error_ = errno != 0 ? errno : EIO;
    }

    // The pane's bytes, under --utf8 converted a slice at a time: a
    // Windows-1256 byte is one character, so any cut is a boundary, and the
    // converted text is never held whole beside the pane.
    void writeText(std::string_view bytes, bool utf8)
    {
        if (!utf8) {
            write(bytes);
            return;
        }
        constexpr std::size_t slice = 1 << 20;
        for (std::size_t at = 0; at < bytes.size(); at += slice)
            write(codec::windows1256ToUtf8(bytes.substr(at, slice)));
    }

    bool failed() const { return error_ != 0; }

    // Flushes; 0 when every byte went out, else the error number.
    int finish()
    {
        if (error_ == 0 && (std::fflush(file_) != 0 || std::ferror(file_)))
            error_ = errno != 0 ? errno : EIO;
        return error_;
    }

private:
    std::FILE* file_;
    int error_ = 0;
};

// One message, one line of stderr: each line break inside it (a quoted item
// can hold one) is written as the two characters \n. Nothing is allocated,
// so the message of a failed allocation goes out too.
void writeMessage(std::FILE* err, std::string_view message)
{
    std::size_t lineStart = 0;
    for (;;) {
        const LineBreak lineBreak = nextLineBreak(message, lineStart);
        std::fwrite(message.data() + lineStart, 1, lineBreak.end - lineStart, err);
        if (!lineBreak.found())
            break;
        std::fputs("\\n", err);
        lineStart = lineBreak.next;
    }
    std::fputc('\n', err);
    std::fflush(err);
}

// "arabic.txt: file sha256 ..., counted sha256 ...": which text a study
// table counted.
std::string fingerprintLine(const std::string& fileName, const codec::VerseFingerprints& fingerprints)
{
    return fileName + ": file sha256 " + fingerprints.file + ", counted sha256 " + fingerprints.counted;
}

void writeUsageError(std::FILE* err, const UsageError& error)
{
    std::fputs("nuvrek-report: ", err);
    writeMessage(err, error.what());
    writeMessage(err, helpHint);
}

// Thrown through a streamed report once stdout has failed: the rest of its
// rows would go nowhere.
struct StdoutFailed {};

// A report to run: which, with its options checked, and its selection.
struct Command {
    const ReportEntry* report = nullptr;
    Options options;
    std::string input;
};

// Reads the command line and stdin into `command`; the exit status when
// nothing is left to run (help, version, a usage error), else nothing.
std::optional<int> readCommand(const std::vector<std::string>& arguments, const std::function<std::string()>& readInput,
                               Output& out, std::FILE* err, Command& command)
{
    CommandLine line;
    const ReportEntry*& report = command.report;
    std::string& input = command.input;
    try {
        line = parseCommandLine(arguments);
        if (line.options.help) {
            out.write(usageText());
            return 0;
        }
        if (line.options.version) {
            out.write(versionText());
            return 0;
        }
        report = findReport(line.options.report);
        if (!report)
            throw UsageError("unknown report " + line.options.report);
        if (report->readsSelection)
            input = readInput();
        // A byte-order mark starts a UTF-8 text and is none of it, as at
        // the start of a verse file.
        if (line.options.utf8 && input.starts_with(codec::utf8ByteOrderMark))
            input.erase(0, codec::utf8ByteOrderMark.size());
        if (line.options.utf8)
            input = utf8ToWindows1256(input, "stdin");
    } catch (const UsageError& error) {
        writeUsageError(err, error);
        return 2;
    } catch (const StdinError& error) {
        writeMessage(err, error.what());
        return 1;
    }
    // The options only this report reads, checked as the report's own
    // usage: their errors come after those above.
    try {
        command.options = checkedOptions(line, report->options);
    } catch (const UsageError& error) {
        writeUsageError(err, error);
        return 2;
    }
    return std::nullopt;
}

// Runs the report and writes what it wrote; the exit status. What a study
// record keeps beside the output goes into `facts`.
int runReport(const Command& command, Output& out, std::FILE* err, RunFacts& facts)
{
    const ReportEntry* report = command.report;
    const Options& options = command.options;
    const std::string& input = command.input;
    auto toOutput = [&](const std::string& bytes) { return options.utf8 ? codec::windows1256ToUtf8(bytes) : bytes; };
    // The file's bytes are read once, converted when they are UTF-8, and put
    // through the loader's rules once.
    const ReadingRules reading = options.convention.choices().reading;
    auto versesAndSummary = [&] {
        codec::FingerprintedVerses read = codec::readFingerprintedVerseFile(options.versesFile, options.utf8, reading);
        facts.fingerprints = read.fingerprints;
        return read;
    };
    // How a file was read, and whether it has a line that Word Count would cut.
    auto tellHowRead = [&](const std::string& fileName, const codec::LoadedVerses& verses) {
        const std::string notice = codec::verseFileNotice(fileName, verses.summary, options.utf8);
        if (!notice.empty())
            writeMessage(err, notice);
        if (const std::string longLines = longLineNotice(verses.text); !longLines.empty())
            writeMessage(err, fileName + ": " + longLines);
    };
    auto loadVerses = [&] {
        codec::LoadedVerses verses = codec::readVerseFile(options.versesFile, options.utf8, reading);
        tellHowRead(options.versesFile, verses);
        return std::move(verses.text);
    };
    auto tellCounted = [&](const codec::FingerprintedVerses& read) {
        tellHowRead(options.versesFile, read.verses);
        writeMessage(err, fingerprintLine(options.versesFile, read.fingerprints));
    };
    auto loadCountedVerses = [&] {
        codec::FingerprintedVerses read = versesAndSummary();
        tellCounted(read);
        return read;
    };
    auto versesUnder = [&](const ReadingRules& rules) {
        return codec::readVerseFile(options.versesFile, options.utf8, rules);
    };
    // The record keeps the first file's fingerprints; the second is told on stderr.
    auto loadOtherCountedVerses = [&](const std::string& fileName) {
        codec::FingerprintedVerses read = codec::readFingerprintedVerseFile(fileName, options.utf8, reading);
        tellHowRead(fileName, read.verses);
        writeMessage(err, fingerprintLine(fileName, read.fingerprints));
        return read;
    };
    const ReportContext context{options,
                                loadVerses,
                                loadCountedVerses,
                                versesAndSummary,
                                [&](std::string_view message) { writeMessage(err, message); },
                                [&](std::string_view sentence) {
                                    writeMessage(err, sentence);
                                    facts.chance.emplace_back(sentence);
                                },
                                versesUnder,
                                tellCounted,
                                loadOtherCountedVerses,
                                [&](std::string_view bytes) {
                                    out.write(bytes);
                                    if (out.failed())
                                        throw StdoutFailed{};
                                }};
    TextLines pane;
    // Whatever stops the report, the pane goes out as it stood and the
    // message after it, on one line.
    auto stopped = [&](std::string_view message) {
        out.writeText(pane.bytes(), options.utf8);
        writeMessage(err, message);
        return 1;
    };
    std::string table;
    try {
        if (report->table) {
            table = report->table(input, context);
        } else if (report->streamed) {
            report->streamed(input, context, [&](std::string_view bytes) {
                out.write(bytes);
                if (out.failed())
                    throw StdoutFailed{};
            });
        } else {
            report->run(input, context, pane);
        }
    } catch (const StdoutFailed&) {
        return 1;  // said once the output is finished
    } catch (const UsageError& error) {
        writeUsageError(err, error);
        return 2;
    } catch (const EFOpenError& error) {
        // The verse file is read before the report writes anything, and its
        // name is written as it was given, in the code of the command line.
        writeMessage(err, error.message());
        return 1;
    } catch (const NuvrekError& error) {
        return stopped(toOutput(error.message()));
    } catch (const std::bad_alloc&) {
        return stopped("Out of memory");
    } catch (const std::exception& error) {
        return stopped(error.what());
    }
    if (report->table)
        out.write(table);  // in its own encoding already
    else if (!report->streamed)
        out.writeText(pane.bytes(), options.utf8);
    return 0;
}

int run(const std::vector<std::string>& arguments, const std::function<std::string()>& readInput, Output& out,
        std::FILE* err, RunFacts& facts, std::optional<Options>* checked = nullptr)
{
    Command command;
    if (const std::optional<int> status = readCommand(arguments, readInput, out, err, command))
        return *status;
    if (checked)
        *checked = command.options;
    return runReport(command, out, err, facts);
}

// A stream held in memory, for a run whose output is kept.
class MemoryStream {
public:
    MemoryStream() : file_(open_memstream(&buffer_, &size_))
    {
        if (file_ == nullptr)
            throw std::bad_alloc();
    }
    ~MemoryStream()
    {
        if (file_ != nullptr)
            std::fclose(file_);
        std::free(buffer_);  // NOLINT(cppcoreguidelines-no-malloc): open_memstream's own buffer
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* file() const { return file_; }
    std::string bytes()
    {
        std::fflush(file_);
        return {buffer_, size_};
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

}  // namespace

int runReportCommand(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Output output(out);
    int status;
    // Memory can also run out outside the report: reading stdin, converting it.
    try {
        const std::string_view command = arguments.empty() ? std::string_view() : arguments.front();
        if (command == "record" || command == "verify") {
            const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
            const CommandOutcome outcome = command == "record" ? recordCommand(rest, readAll(in)) : verifyCommand(rest);
            output.write(outcome.out);
            std::fwrite(outcome.err.data(), 1, outcome.err.size(), err);
            status = outcome.status;
        } else {
            RunFacts facts;
            status = run(
                arguments, [in] { return readAll(in); }, output, err, facts);
        }
    } catch (const std::bad_alloc&) {
        writeMessage(err, "Out of memory");
        status = 1;
    } catch (const std::exception& error) {
        writeMessage(err, error.what());
        status = 1;
    }
    if (const int error = output.finish(); error != 0) {
        std::fputs("nuvrek-report: write error: ", err);
        writeMessage(err, std::strerror(error));
        return 1;
    }
    return status;
}

CapturedRun runCaptured(const std::vector<std::string>& arguments, const std::string& selection)
{
    MemoryStream out;
    MemoryStream err;
    CapturedRun run;
    {
        Output output(out.file());
        run.status = cli::run(
            arguments, [&] { return selection; }, output, err.file(), run.facts, &run.options);
        if (const int error = output.finish(); error != 0)
            throw std::runtime_error(std::string("write error: ") + std::strerror(error));
    }
    run.out = out.bytes();
    run.err = err.bytes();
    return run;
}

}  // namespace nuvrek::cli
