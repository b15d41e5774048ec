#include "cli/ReportRunner.h"

#include "cli/CommandLine.h"
#include "cli/Reports.h"
#include "codec/Utf8Edge.h"
#include "core/errors.h"

namespace nuvrek::cli {
namespace {

std::string readAll(std::FILE* in)
{
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    return bytes;
}

void writeAll(std::FILE* out, const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
}

void writeLine(std::FILE* err, const std::string& message)
{
    writeAll(err, message + "\n");
}

}  // namespace

int runReportCommand(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Options options;
    const ReportEntry* report = nullptr;
    std::string input;
    try {
        options = parseCommandLine(arguments);
        if (options.help) {
            writeAll(out, usageText());
            return 0;
        }
        report = findReport(options.report);
        if (!report)
            throw UsageError("unknown report " + options.report);
        if (report->readsSelection)
            input = readAll(in);
        if (options.utf8)
            input = utf8ToWindows1256(input, "stdin");
    } catch (const UsageError& error) {
        writeLine(err, std::string("nuvrek-report: ") + error.what());
        writeLine(err, "Try 'nuvrek-report --help'.");
        return 2;
    }

    auto toOutput = [&](const std::string& bytes) { return options.utf8 ? codec::windows1256ToUtf8(bytes) : bytes; };
    // The file's bytes are read once, converted when they are UTF-8, and put
    // through the loader's rules once.
    auto readVerseFile = [&] { return codec::readVerseFile(options.versesFile, options.utf8); };
    auto loadVerses = [&] {
        codec::LoadedVerses verses = readVerseFile();
        const std::string notice = codec::verseFileNotice(options.versesFile, verses.summary, options.utf8);
        if (!notice.empty())
            writeLine(err, notice);
        return std::move(verses.text);
    };
    const ReportContext context{options, loadVerses, readVerseFile};
    TextLines pane;
    try {
        report->run(input, context, pane);
    } catch (const UsageError& error) {
        writeLine(err, std::string("nuvrek-report: ") + error.what());
        return 2;
    } catch (const EFOpenError& error) {
        // The verse file is read before the report writes anything.
        writeLine(err, toOutput(error.message()));
        return 1;
    } catch (const NuvrekError& error) {
        writeAll(out, toOutput(pane.bytes()));
        writeLine(err, toOutput(error.message()));
        return 1;
    }
    writeAll(out, toOutput(pane.bytes()));
    return 0;
}

}  // namespace nuvrek::cli
