#include "cli/CommandLine.h"

#include <algorithm>

#include "cli/Reports.h"
#include "codec/Utf8Edge.h"

namespace nuvrek::cli {

std::string usageText()
{
    std::string text =
        "Usage: nuvrek-report REPORT [--verses FILE] [--divisor TEXT] [--utf8]\n"
        "\n"
        "Runs one report of the window on the bytes of stdin (the selection; for\n"
        "divide and pelvun the number pane's text) and writes the pane's whole text\n"
        "to stdout, CR LF between lines.\n"
        "\n"
        "Reports:\n";
    std::size_t widest = 0;
    for (const ReportEntry& entry : reportTable())
        widest = std::max(widest, entry.name.size());
    for (const ReportEntry& entry : reportTable()) {
        text += "  ";
        text += entry.name;
        text.append(widest + 2 - entry.name.size(), ' ');
        text += entry.summary;
        text += '\n';
    }
    text +=
        "\n"
        "  --verses FILE   the verse file for word-count and verse-file (default\n"
        "                  arabic.txt)\n"
        "  --divisor TEXT  the divisor field's text for divide (default 19)\n"
        "  --utf8          read stdin as UTF-8 and write UTF-8, converting from and\n"
        "                  to Windows-1256, and read a verse file that is valid\n"
        "                  UTF-8 as UTF-8 even when it holds no Arabic letter\n"
        "  --help          print this text\n"
        "\n"
        "A verse file that starts with the UTF-8 byte-order mark, or is valid UTF-8\n"
        "holding Arabic letters, is read as UTF-8: each character becomes its\n"
        "Windows-1256 byte, and stderr says how many could not; verse-file lists them.\n"
        "\n"
        "Exit status: 0 done, 1 an error of the report (pane text on stdout, the\n"
        "message on stderr), 2 a usage error.\n";
    return text;
}

std::string utf8ToWindows1256(std::string_view utf8, std::string_view source)
{
    try {
        return codec::utf8ToWindows1256(utf8, source);
    } catch (const codec::ConversionError& error) {
        throw UsageError(error.what());
    }
}

Options parseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    bool haveReport = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                throw UsageError("option " + argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--utf8") {
            options.utf8 = true;
        } else if (argument == "--verses") {
            options.versesFile = value();
        } else if (argument == "--divisor") {
            options.divisor = value();
        } else if (argument.size() > 1 && argument[0] == '-' && argument != "-") {
            throw UsageError("unknown option " + argument);
        } else if (haveReport) {
            throw UsageError("one report only, got " + options.report + " and " + argument);
        } else {
            options.report = argument;
            haveReport = true;
        }
    }
    if (!haveReport && !options.help)
        throw UsageError("no report named");
    return options;
}

}  // namespace nuvrek::cli
