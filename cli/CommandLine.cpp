#include "cli/CommandLine.h"

#include <algorithm>

#include "cli/Reports.h"
#include "codec/Utf8Edge.h"
#include "core/text/WholeNumber.h"

namespace nuvrek::cli {

std::string usageText()
{
    std::string text =
        "Usage: nuvrek-report REPORT [--verses FILE] [--divisor TEXT] [--utf8]\n"
        "       nuvrek-report verse-table|word-table [--verses FILE] [--value N]\n"
        "                     [--multiple-of D] [--by chapter] [--plain] [--totals]\n"
        "                     [--format tsv|csv|json] [--utf8]\n"
        "       nuvrek-report concordance [--verses FILE] [--context N]\n"
        "                     [--sort line|before|after] [--format tsv|csv|json] [--utf8]\n"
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
        "  --verses FILE   the verse file for word-count, verse-file, concordance and\n"
        "                  the tables (default arabic.txt)\n"
        "  --divisor TEXT  the divisor field's text for divide (default 19)\n"
        "  --utf8          read stdin as UTF-8 and write UTF-8, converting from and\n"
        "                  to Windows-1256, and read a verse file that is valid\n"
        "                  UTF-8 as UTF-8 even when it holds no Arabic letter\n"
        "  --help          print this text\n"
        "  --version       print the program's name and version\n"
        "\n"
        "verse-table and word-table write a table of every verse or every word of the\n"
        "verse file instead; a selection, when stdin is not empty, keeps the verses\n"
        "or words that contain it:\n"
        "  --value N        keep the rows whose value is N\n"
        "  --multiple-of D  keep the rows whose value is a multiple of D (D >= 1)\n"
        "  --by chapter     verse-table: one row per chapter of the references\n"
        "  --plain          word-table: words without vowel marks and tatweel\n"
        "  --totals         add a last row \"total\" with the sums\n"
        "  --format F       tsv (default; Windows-1256, UTF-8 under --utf8), csv or\n"
        "                   json (both UTF-8)\n"
        "\n"
        "Under --multiple-of, stderr says how the count compares with chance: the\n"
        "binomial tail for values spread evenly, and 1000 seeded draws of as many\n"
        "rows from the whole table.\n"
        "\n"
        "concordance writes one row per occurrence of the selection in a verse's text:\n"
        "line, reference, before, match (the whole words holding it), after.\n"
        "  --context N      the words before and after the match (default 5)\n"
        "  --sort S         line (default), before (the words before the match read\n"
        "                   from the nearest outward) or after; ties in line order\n"
        "  --format F       as for the tables\n"
        "\n"
        "Example, the chapters of the sample verse file and their sums:\n"
        "  nuvrek-report verse-table --verses sample/arabic.txt --by chapter --totals \\\n"
        "      --format csv </dev/null\n"
        "  chapter,verses,words,letters,counted,value\n"
        "  1,7,39,184,169,12190\n"
        "  2,3,17,71,71,3241\n"
        "  total,10,56,255,240,15431\n"
        "\n"
        "A verse file that starts with the UTF-8 byte-order mark, or is valid UTF-8\n"
        "holding Arabic letters, is read as UTF-8: each character becomes its\n"
        "Windows-1256 byte, and stderr says how many could not; verse-file lists them.\n"
        "\n"
        "An option's value may also follow an equals sign: --divisor=19.\n"
        "\n"
        "Exit status: 0 done, 1 an error of the report, memory running out or stdout\n"
        "failing (pane text as it stood on stdout, the message on stderr), 2 a usage\n"
        "error.\n";
    return text;
}

std::string versionText()
{
    return "nuvrek-report " NUVREK_VERSION "\n";
}

std::string utf8ToWindows1256(std::string_view utf8, std::string_view source)
{
    try {
        return codec::utf8ToWindows1256(utf8, source);
    } catch (const codec::ConversionError& error) {
        throw UsageError(error.what());
    }
}

namespace {

std::int64_t wholeNumber(const std::string& text, std::string_view option)
{
    if (const auto number = parseWholeNumber(text))
        return *number;
    throw UsageError("option " + std::string(option) + " needs a whole number, got " + text);
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    Options& options = line.options;
    bool haveReport = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--name=value" is "--name value", as getopt_long takes it.
        const std::size_t equals = arguments[i].rfind("--", 0) == 0 ? arguments[i].find('=') : std::string::npos;
        const std::string argument = arguments[i].substr(0, equals);
        const bool attached = equals != std::string::npos;
        auto value = [&]() -> std::string {
            if (attached)
                return arguments[i].substr(equals + 1);
            if (i + 1 >= arguments.size())
                throw UsageError("option " + argument + " needs a value");
            return arguments[++i];
        };
        auto flag = [&] {
            if (attached)
                throw UsageError("option " + argument + " takes no value");
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            options.help = flag();
        } else if (argument == "--version") {
            options.version = flag();
        } else if (argument == "--utf8") {
            options.utf8 = flag();
        } else if (argument == "--verses") {
            options.versesFile = value();
        } else if (argument == "--divisor") {
            options.divisor = value();
        } else if (argument == "--value") {
            line.value = value();
        } else if (argument == "--multiple-of") {
            line.multipleOf = value();
        } else if (argument == "--by") {
            line.by = value();
        } else if (argument == "--format") {
            line.format = value();
        } else if (argument == "--context") {
            line.context = value();
        } else if (argument == "--sort") {
            line.sort = value();
        } else if (argument == "--totals") {
            options.totals = flag();
        } else if (argument == "--plain") {
            options.plain = flag();
        } else if (argument.size() > 1 && argument[0] == '-' && argument != "-") {
            throw UsageError("unknown option " + argument);
        } else if (haveReport) {
            throw UsageError("one report only, got " + options.report + " and " + argument);
        } else {
            options.report = argument;
            haveReport = true;
        }
    }
    if (!haveReport && !options.help && !options.version)
        throw UsageError("no report named");
    return line;
}

Options checkedOptions(const CommandLine& line, const ReportOptions& reads)
{
    Options options = line.options;
    // The divisor field holds code-page bytes like the number pane, so under --utf8 it is converted too.
    if (reads.divisor && options.utf8)
        options.divisor = utf8ToWindows1256(options.divisor, "--divisor");
    if (reads.valueFilter) {
        if (line.value)
            options.filter.value = wholeNumber(*line.value, "--value");
        if (line.multipleOf) {
            const std::int64_t divisor = wholeNumber(*line.multipleOf, "--multiple-of");
            if (divisor < 1)
                throw UsageError("option --multiple-of needs a number of at least 1, got " + *line.multipleOf);
            options.filter.multipleOf = divisor;
        }
    }
    if (reads.format && line.format) {
        const auto format = tables::tableFormatNamed(*line.format);
        if (!format)
            throw UsageError("option --format takes tsv, csv or json, got " + *line.format);
        options.format = *format;
    }
    if (reads.by && line.by) {
        if (*line.by != "chapter")
            throw UsageError("option --by takes chapter, got " + *line.by);
        options.by = VerseTableRows::perChapter;
    }
    if (reads.concordance) {
        if (line.context) {
            const std::int64_t number = wholeNumber(*line.context, "--context");
            if (number < 0)
                throw UsageError("option --context needs a number of at least 0, got " + *line.context);
            options.context = static_cast<std::size_t>(number);
        }
        if (line.sort) {
            const auto order = concordanceSortNamed(*line.sort);
            if (!order)
                throw UsageError("option --sort takes line, before or after, got " + *line.sort);
            options.sort = *order;
        }
    }
    return options;
}

}  // namespace nuvrek::cli
