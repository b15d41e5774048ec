// Reading nuvrek-report's arguments into options, and checking those that only some reports read.
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cli/Reports.h"
#include "codec/Utf8Edge.h"
#include "core/study/ConventionNames.h"
#include "core/text/WholeNumber.h"
#include "tables/ConventionFile.h"
#include "tables/ValuesFile.h"

namespace nuvrek::cli {

// Builds the help text from fixed prose around a list of reports taken from reportTable, so a
// report added to that table shows up here without editing the prose.
std::string usageText()
{
    std::string text =
        "Usage: nuvrek-report REPORT [--verses FILE] [--divisor TEXT] [--utf8]\n"
        "       nuvrek-report verse-table|word-table [--verses FILE] [--value N]\n"
        "                     [--multiple-of D] [--shuffles S] [--by chapter] [--plain]\n"
        "                     [--by units FILE] [--totals] [--format F] [--utf8]\n"
        "       nuvrek-report letter-table [--verses FILE] [--by chapter|units FILE]\n"
        "                     [--value N] [--multiple-of D] [--totals] [--format F]\n"
        "                     [--utf8]\n"
        "       nuvrek-report compare --verses A --against B [--by verse|chapter] [--all]\n"
        "                     [--format tsv|csv|json] [--utf8]\n"
        "       nuvrek-report divisor-sweep --table verse|word|chapter [--verses FILE]\n"
        "                     [--value N] [--plain] [--divisors 2-100] [--shuffles S]\n"
        "                     [--format tsv|csv|json] [--utf8]\n"
        "       (the tables, compare, divisor-sweep and verse-file also take\n"
        "        [--convention FILE] [--values V] [--hamza H] [--teh-marbuta T]\n"
        "        [--alef-maksura A] [--shadda S] [--superscript-alef S]\n"
        "        [--look-alikes L])\n"
        "       nuvrek-report concordance [--verses FILE] [--context N]\n"
        "                     [--sort line|before|after] [--format tsv|csv|json] [--utf8]\n"
        "       nuvrek-report sweep --table verse|word|chapter [--vary C,C,...]\n"
        "                     [--verses FILE] [--value N] [--multiple-of D] [--plain]\n"
        "                     [--format tsv|csv|json] [--utf8] (and the choices' options)\n"
        "       nuvrek-report record REPORT [its options] [--output FILE]\n"
        "       nuvrek-report verify RECORD [--verses FILE]\n"
        "\n"
        "Runs one report of the window on the bytes of stdin (the selection; for\n"
        "divide and pelvun the number pane's text) and writes the pane's whole text\n"
        "to stdout, CR LF between lines.\n"
        "\n"
        "Reports:\n";
    // The name column is as wide as the longest report name. For names "divide" (6) and
    // "verse-table" (11), widest is 11, "divide" is followed by 7 spaces and every summary starts
    // at column 15.
    std::size_t widest = 0;
    for (const ReportEntry& entry : reportTable())
        widest = std::max(widest, entry.name.size());
    for (const ReportEntry& entry : reportTable()) {
        text += "  ";
        text += entry.name;
        // widest + 2 - size cannot go below 2, because widest was taken over the same entries.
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
        "  --by units FILE  verse-table, letter-table: one row per unit of FILE, a UTF-8\n"
        "                   CSV of unit,first rows (a unit's name and the reference of\n"
        "                   its first verse, in text order)\n"
        "  --plain          word-table: words without vowel marks and tatweel\n"
        "  --totals         add a last row \"total\" with the sums\n"
        "  --format F       tsv (default; Windows-1256, UTF-8 under --utf8), csv,\n"
        "                   json (UTF-8, the array of rows) or json-object (UTF-8,\n"
        "                   {\"convention\": {...}, \"rows\": [...]})\n"
        "\n"
        "Under --multiple-of, stderr says how the count of multiples compares with\n"
        "chance, one line each: against the text's own letters drawn at random (each\n"
        "row keeping its number of letters); against S seeded shuffles of the text's\n"
        "letters, and for verses and chapters of its words among the verses; and,\n"
        "when the selection or --value keeps part of the table, against drawing that\n"
        "many rows from the whole table.\n"
        "  --shuffles S     the shuffles of each permutation check (default 1000;\n"
        "                   0 for none)\n"
        "\n"
        "How the tables, their chance and divisor-sweep count the letters; stderr\n"
        "first names every choice that is not the default:\n"
        "  --values V        default, maghribi (sad 60, dad 90, seen 300, sheen 1000,\n"
        "                    zah 800, ghain 900), ordinal (the 28 letters 1 to 28), or\n"
        "                    a UTF-8 file of letter,value rows (a letter it leaves out\n"
        "                    is worth 0)\n"
        "  --hamza H         own (default), or seat: alef with madda or hamza counted\n"
        "                    as alef, waw with hamza as waw, yeh with hamza as yeh\n"
        "  --teh-marbuta T   teh (default), or heh: counted and valued as heh\n"
        "  --alef-maksura A  own (default), or yeh: counted as yeh\n"
        "  --shadda S        mark (default), or double: the letter before a shadda\n"
        "                    counts twice\n"
        "  --superscript-alef S  drop (default), or alef: in a UTF-8 verse file,\n"
        "                    the superscript alef is read as an alef\n"
        "  --look-alikes L   keep (default), or arabic: in a UTF-8 verse file, Farsi\n"
        "                    yeh and keheh are read as yeh and kaf\n"
        "  --convention FILE  a JSON object of these choices ({\"hamza\": \"seat\"});\n"
        "                    the options above override it; verse-file lists every\n"
        "                    choice\n"
        "\n"
        "letter-table writes one row per verse (line, reference), chapter or unit, a\n"
        "column per counted letter named by the letter (only those the convention\n"
        "keeps apart), then letters and counted; a selection and --value and\n"
        "--multiple-of keep rows as for verse-table.\n"
        "\n"
        "compare pairs the verses of --verses A and --against B, by reference when\n"
        "both have references, else by line (by chapter under --by chapter), and\n"
        "writes each pair that differs in a figure (--all: every pair) and each\n"
        "verse of one file only: words, letters, counted and value in A, in B and B\n"
        "- A, then both texts. stderr names both files' fingerprints, how many pairs\n"
        "differ, and each character whose count differs, with its count in each.\n"
        "\n"
        "divisor-sweep makes that first test for every divisor of a range, one row\n"
        "each (divisor, rows, multiples, expected, p, p_shuffled, holm, bh): the p's\n"
        "adjusted for the number of divisors tested (Holm, Benjamini-Hochberg); stderr\n"
        "names the smallest adjusted p.\n"
        "  --table T        verse, word or chapter\n"
        "  --divisors A-B   the divisors from A to B (default 2-100)\n"
        "\n"
        "sweep counts a table (--table, its selection, --value and --plain as for\n"
        "the tables) under every combination of counting choices, one row each: the\n"
        "choices' settings, then the totals of the rows kept (rows, words, letters,\n"
        "counted, value) and, under --multiple-of, the multiples among them with the\n"
        "first test's expected and p. stderr gives each figure's range and the choice\n"
        "that alone moves it most. The options of the choices not varied set them.\n"
        "  --vary C,C,...   the choices: values (default, maghribi, ordinal and a\n"
        "                   --values FILE), hamza, teh-marbuta, alef-maksura, shadda,\n"
        "                   superscript-alef, look-alikes, plain (word table); by\n"
        "                   default all but plain, superscript-alef and\n"
        "                   look-alikes only for a verse file read as UTF-8\n"
        "\n"
        "concordance writes one row per occurrence of the selection in a verse's text:\n"
        "line, reference, before, match (the whole words holding it), after.\n"
        "  --context N      the words before and after the match (default 5)\n"
        "  --sort S         line (default), before (the words before the match read\n"
        "                   from the nearest outward) or after; ties in line order\n"
        "  --format F       as for the tables\n"
        "\n"
        "record runs a report as usual and writes its study record to stdout instead\n"
        "of its output (which --output FILE keeps): the program, the report and its\n"
        "options as given, the convention, the selection, the verse file's name and\n"
        "fingerprints, the output's SHA-256, size and first lines, the sentences on\n"
        "chance and the date, as JSON. verify asks a record's question again, of the\n"
        "verse file it names or of --verses FILE, and prints \"same\" (exit 0) or what\n"
        "differs (exit 1); a file that is no study record is a usage error.\n"
        "Every study table says on stderr which text it counted: the verse file's\n"
        "SHA-256 (what sha256sum prints) and that of the text counted, the\n"
        "Windows-1256 bytes after the UTF-8 reading and the line rules.\n"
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
    // The version is joined to the literals by string literal concatenation, so NUVREK_VERSION
    // must expand to a string literal at build time or this line does not compile.
    return "nuvrek-report " NUVREK_VERSION "\n";
}

// Wraps the codec's strict conversion so that bytes given on the command line that do not convert
// end as a UsageError rather than as a report error; `source` is passed through to name where the
// text came from, such as "--divisor".
std::string utf8ToWindows1256(std::string_view utf8, std::string_view source)
{
    try {
        return codec::utf8ToWindows1256(utf8, source);
    } catch (const codec::ConversionError& error) {
        throw UsageError(error.what());
    }
}

namespace {

// Turns an option's text into a number or throws a UsageError naming the option and the text it
// got, for any text parseWholeNumber rejects.
std::int64_t wholeNumber(const std::string& text, std::string_view option)
{
    if (const auto number = parseWholeNumber(text))
        return *number;
    throw UsageError("option " + std::string(option) + " needs a whole number, got " + text);
}

// The options, by kind: a flag sets a field of Options; a text is taken as
// it stands; a checked option's text waits for checkedOptions, which only
// the reports that read it see.
struct FlagOption {
    std::string_view name;
    // Pointer to the bool in Options that the flag sets; flags only ever set true, and giving one
    // twice changes nothing.
    bool Options::*field;
};
// "-h" is the one short name; it is matched whole, so "-h=1" is no flag and falls through to
// "unknown option".
constexpr std::array flagOptions = {
    FlagOption{"--help", &Options::help},       FlagOption{"-h", &Options::help},
    FlagOption{"--version", &Options::version}, FlagOption{"--utf8", &Options::utf8},
    FlagOption{"--totals", &Options::totals},   FlagOption{"--plain", &Options::plain},
    FlagOption{"--all", &Options::all},
};

struct TextOption {
    std::string_view name;
    std::string Options::*field;
};
// Stored as given and never checked here; only --divisor is touched later, converted under --utf8
// by checkedOptions when the report reads it.
constexpr std::array textOptions = {
    TextOption{"--verses", &Options::versesFile},
    TextOption{"--divisor", &Options::divisor},
    TextOption{"--against", &Options::againstFile},
};

struct CheckedOption {
    std::string_view name;
    std::optional<std::string> CommandLine::*field;
};
// Kept as raw text in CommandLine, so a report that does not read one of these accepts it and
// ignores it, even with a bad value. Giving an option twice keeps the last value, as each one
// overwrites the field.
constexpr std::array checkedLaterOptions = {
    CheckedOption{"--value", &CommandLine::value},
    CheckedOption{"--multiple-of", &CommandLine::multipleOf},
    CheckedOption{"--by", &CommandLine::by},
    CheckedOption{"--format", &CommandLine::format},
    CheckedOption{"--context", &CommandLine::context},
    CheckedOption{"--sort", &CommandLine::sort},
    CheckedOption{"--shuffles", &CommandLine::shuffles},
    CheckedOption{"--table", &CommandLine::table},
    CheckedOption{"--divisors", &CommandLine::divisors},
    CheckedOption{"--vary", &CommandLine::vary},
    CheckedOption{"--values", &CommandLine::values},
    CheckedOption{"--hamza", &CommandLine::hamza},
    CheckedOption{"--teh-marbuta", &CommandLine::tehMarbuta},
    CheckedOption{"--alef-maksura", &CommandLine::alefMaksura},
    CheckedOption{"--shadda", &CommandLine::shadda},
    CheckedOption{"--superscript-alef", &CommandLine::superscriptAlef},
    CheckedOption{"--look-alikes", &CommandLine::lookAlikes},
    CheckedOption{"--convention", &CommandLine::conventionFile},
};

// Linear search by exact name; returns a pointer into the static table or nullptr, which
// takeOption uses to try the next table.
template <typename Table>
const typename Table::value_type* optionNamed(const Table& table, std::string_view name)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& option) { return option.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// One argument of the command line, "--name=value" split as getopt_long
// splits it; `next` is the argument after it, taken as the value of an
// option written without "=".
class Argument {
public:
    // `at` is the caller's loop index itself, so taking a value or a following argument moves the
    // parse loop past them. The object must not outlive that loop step.
    Argument(const std::vector<std::string>& arguments, std::size_t& at) : arguments_(arguments), at_(at)
    {
        const std::string& whole = arguments[at];
        // Only an argument starting with "--" is split, at its first '=': "--divisor=a=b" gives
        // value "a=b", while "-h=x" stays one name.
        const std::size_t equals = whole.rfind("--", 0) == 0 ? whole.find('=') : std::string::npos;
        name_ = whole.substr(0, equals);
        // "--verses=" leaves an empty attached value, which counts as given, unlike no '=' at all.
        if (equals != std::string::npos)
            attached_ = whole.substr(equals + 1);
    }

    const std::string& name() const { return name_; }

    // The attached value wins; otherwise the next argument is taken whatever it looks like, so
    // "--divisor -5" gives "-5" and "--verses --utf8" takes "--utf8" as the file.
    std::string value()
    {
        if (attached_)
            return *attached_;
        if (at_ + 1 >= arguments_.size())
            throw UsageError("option " + name_ + " needs a value");
        return arguments_[++at_];
    }

    // The argument after the value, which some values take: "--by units FILE".
    std::string following(std::string_view what)
    {
        if (at_ + 1 >= arguments_.size())
            throw UsageError("option " + name_ + " " + std::string(what));
        return arguments_[++at_];
    }

    // Returns true or throws; any '=' makes it fail, including "--utf8=" with nothing after it.
    bool flag() const
    {
        if (attached_)
            throw UsageError("option " + name_ + " takes no value");
        return true;
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t& at_;
    std::string name_;
    // Empty when no '=' was in the argument; an engaged empty string means "--name=".
    std::optional<std::string> attached_;
};

// Takes `argument` when it is an option; false when it is none.
bool takeOption(Argument& argument, CommandLine& line)
{
    // The three tables are tried in turn; their names are distinct, so at most one matches.
    if (const FlagOption* option = optionNamed(flagOptions, argument.name())) {
        line.options.*option->field = argument.flag();
    } else if (const TextOption* text = optionNamed(textOptions, argument.name())) {
        line.options.*text->field = argument.value();
    } else if (const CheckedOption* checked = optionNamed(checkedLaterOptions, argument.name())) {
        line.*checked->field = argument.value();
        // `by` was just assigned, so dereferencing it is sound; only "units" pulls a second
        // argument. unitsFile is set each time "units" is given, so it is present whenever by
        // holds "units".
        if (checked->field == &CommandLine::by && *line.by == "units")
            line.unitsFile = argument.following("units needs a units file");
    } else {
        // Not an option: parseCommandLine decides between an unknown option and the report's name.
        return false;
    }
    return true;
}

// Both parts are optional and may be given together; --value takes any whole number, negatives
// included, while --multiple-of must be at least 1, so 0 is rejected here.
ValueFilter checkedValueFilter(const CommandLine& line)
{
    ValueFilter filter;
    if (line.value)
        filter.value = wholeNumber(*line.value, "--value");
    if (line.multipleOf) {
        const std::int64_t divisor = wholeNumber(*line.multipleOf, "--multiple-of");
        if (divisor < 1)
            throw UsageError("option --multiple-of needs a number of at least 1, got " + *line.multipleOf);
        filter.multipleOf = divisor;
    }
    return filter;
}

tables::TableFormat checkedFormat(const std::string& name)
{
    // tableFormatNamed yields nothing for an unknown name, which becomes a usage error listing the
    // four accepted names.
    const auto format = tables::tableFormatNamed(name);
    if (!format)
        throw UsageError("option --format takes tsv, csv, json or json-object, got " + name);
    return *format;
}

// `units` comes from the report's byUnits, so "units" is refused by reports that do not read a
// units file, and the message then lists only verse and chapter.
VerseTableRows checkedRows(const std::string& by, bool units)
{
    if (by == "verse")
        return VerseTableRows::perLine;
    if (by == "chapter")
        return VerseTableRows::perChapter;
    if (units && by == "units")
        return VerseTableRows::perUnit;
    throw UsageError("option --by takes " + std::string(units ? "verse, chapter or units FILE" : "verse or chapter")
                     + ", got " + by);
}

std::size_t checkedContext(const std::string& text)
{
    const std::int64_t number = wholeNumber(text, "--context");
    // A negative count is rejected before the cast, where it would wrap to a huge size_t.
    if (number < 0)
        throw UsageError("option --context needs a number of at least 0, got " + text);
    return static_cast<std::size_t>(number);
}

ConcordanceSort checkedSort(const std::string& name)
{
    const auto order = concordanceSortNamed(name);
    if (!order)
        throw UsageError("option --sort takes line, before or after, got " + name);
    return *order;
}

int checkedShuffles(const std::string& text)
{
    const std::int64_t number = wholeNumber(text, "--shuffles");
    // The accepted range is 0 to mostShuffles inclusive; 0 turns the permutation check off.
    if (number < 0 || number > mostShuffles)
        throw UsageError("option --shuffles needs a number from 0 to " + std::to_string(mostShuffles) + ", got "
                         + text);
    return static_cast<int>(number);
}

// Exact, case-sensitive names; anything else is a usage error.
SweptTable checkedTable(const std::string& name)
{
    if (name == "verse")
        return SweptTable::verses;
    if (name == "word")
        return SweptTable::words;
    if (name == "chapter")
        return SweptTable::chapters;
    throw UsageError("option --table takes verse, word or chapter, got " + name);
}

// "A-B", or one divisor "A": 1 <= A <= B, at most mostSweptDivisors of them.
DivisorRange checkedDivisors(const std::string& text)
{
    // The search for '-' starts at index 1, so a leading minus is read as a sign: "-5" finds no
    // dash and fails the FIRST >= 1 test. "3-7" gives first 3, last 7, five divisors, accepted
    // when 7 - 3 is below mostSweptDivisors; "5" alone gives the range 5-5.
    const std::size_t dash = text.find('-', 1);
    const auto first = parseWholeNumber(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : parseWholeNumber(text.substr(dash + 1));
    // last - first >= mostSweptDivisors means more than mostSweptDivisors divisors, since the
    // range holds last - first + 1 of them.
    if (!first || !last || *first < 1 || *last < *first || *last - *first >= mostSweptDivisors)
        throw UsageError("option --divisors takes FIRST-LAST, 1 <= FIRST <= LAST, at most "
                         + std::to_string(mostSweptDivisors) + " divisors, got " + text);
    return {*first, *last};
}

// The choices named, a comma between, each once; `plain` for the word
// table only.
std::vector<SweptChoice> checkedVary(const std::string& text, SweptTable table)
{
    // Splits at commas. For "hamza,shadda", the first piece is "hamza" (comma at 5); the next
    // starts at 6, find returns npos, min turns it into 12, and "shadda" ends the loop.
    std::vector<SweptChoice> vary;
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto choice = sweptChoiceNamed(std::string_view(text).substr(start, comma - start));
        if (!choice)
            throw UsageError(
                "option --vary takes values, hamza, teh-marbuta, alef-maksura, shadda, superscript-alef, "
                "look-alikes or plain, a comma between, got "
                + text);
        // Linear scan of the choices taken so far; the list stays short, and a repeat is named in
        // the error.
        if (std::find(vary.begin(), vary.end(), *choice) != vary.end())
            throw UsageError("option --vary names " + std::string(sweptChoiceName(*choice)) + " twice, got " + text);
        // `table` must already be checked, which checkedOptions does before calling this.
        if (*choice == SweptChoice::plain && table != SweptTable::words)
            throw UsageError("option --vary takes plain with --table word only, got " + text);
        vary.push_back(*choice);
        if (comma == text.size())
            return vary;
        start = comma + 1;
    }
}

void setValues(ConventionChoices& choices, const std::string& values)
{
    // A built-in setting name is tried first; only text that is not one of those is opened as a
    // values file.
    if (setChoice(choices, Choice::values, values))
        return;
    try {
        choices.valueTable = tables::readValuesFile(values);
    } catch (const tables::ValuesFileUnreadable&) {
        throw UsageError("option --values takes default, maghribi, ordinal or a values file, got " + values);
    } catch (const tables::ValuesFileError& error) {
        throw UsageError(error.what());
    }
    // The system switches to the file's table only after a successful read, so a failed read
    // leaves the choices as they were.
    choices.values = ValueSystem::table;
    // The name is kept as given on the command line.
    choices.valueTableName = values;
}

// The convention file's choices, if one is given, each option given
// overriding the file's setting of its choice.
Convention checkedConvention(const CommandLine& line)
{
    // Starts from the default choices, replaced whole by the convention file when one is given; a
    // bad file becomes a usage error.
    ConventionChoices choices;
    if (line.conventionFile) {
        try {
            choices = tables::readConventionFile(*line.conventionFile);
        } catch (const tables::ConventionFileError& error) {
            throw UsageError(error.what());
        }
    }
    // --values is applied apart from the other choices because its text may be a file path, not
    // just a setting name.
    if (line.values)
        setValues(choices, *line.values);
    // Pointers to the optionals, so the loop sees which options were given without copying them;
    // applying them after the file is what lets each option override the file's setting.
    const std::array<std::pair<Choice, const std::optional<std::string>*>, 6> rules = {{
        {Choice::hamza, &line.hamza},
        {Choice::tehMarbuta, &line.tehMarbuta},
        {Choice::alefMaksura, &line.alefMaksura},
        {Choice::shadda, &line.shadda},
        {Choice::superscriptAlef, &line.superscriptAlef},
        {Choice::lookAlikes, &line.lookAlikes},
    }};
    for (const auto& [choice, text] : rules)
        if (*text && !setChoice(choices, choice, **text))
            throw UsageError("option --" + std::string(choiceName(choice)) + " takes " + settingsText(choice) + ", got "
                             + **text);
    return Convention(std::move(choices));
}

}  // namespace

// One pass over the arguments: options may come before or after the report, and Argument may
// advance `i` past a value it consumes.
CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    Options& options = line.options;
    bool haveReport = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        Argument argument(arguments, i);
        if (takeOption(argument, line))
            continue;
        const std::string& name = argument.name();
        // A lone "-" passes this test and becomes the report name; any other text starting with
        // '-' that no table knows is an unknown option.
        if (name.size() > 1 && name[0] == '-' && name != "-")
            throw UsageError("unknown option " + name);
        // The first argument that is not an option names the report, and a second such argument is
        // a usage error naming both.
        if (haveReport)
            throw UsageError("one report only, got " + options.report + " and " + name);
        options.report = name;
        haveReport = true;
    }
    // --help and --version stand without a report; otherwise a report is required.
    if (!haveReport && !options.help && !options.version)
        throw UsageError("no report named");
    return line;
}

// Checks only the options that the report's `reads` flags cover; the rest stay as raw text and are
// ignored, so a report is never refused for an option it does not use.
Options checkedOptions(const CommandLine& line, const ReportOptions& reads)
{
    Options options = line.options;
    // The divisor field holds code-page bytes like the number pane, so under --utf8 it is converted too.
    if (reads.divisor && options.utf8)
        options.divisor = utf8ToWindows1256(options.divisor, "--divisor");
    if (reads.valueFilter)
        options.filter = checkedValueFilter(line);
    if (reads.format && line.format)
        options.format = checkedFormat(*line.format);
    if (reads.by && line.by) {
        // Units are allowed only when the report reads them; unitsFile is present here because
        // takeOption filled it whenever --by was "units".
        options.by = checkedRows(*line.by, reads.byUnits);
        if (options.by == VerseTableRows::perUnit)
            options.unitsFile = *line.unitsFile;
    }
    if (reads.concordance && line.context)
        options.context = checkedContext(*line.context);
    if (reads.concordance && line.sort)
        options.sort = checkedSort(*line.sort);
    if (reads.shuffles && line.shuffles)
        options.shuffles = checkedShuffles(*line.shuffles);
    // Both sweep reports need the table, and it is checked before --vary because checkedVary
    // dereferences options.sweptTable.
    if (reads.sweep || reads.vary) {
        if (!line.table)
            throw UsageError(options.report + " needs --table verse, word or chapter");
        options.sweptTable = checkedTable(*line.table);
    }
    if (reads.sweep && line.divisors)
        options.divisors = checkedDivisors(*line.divisors);
    if (reads.vary && line.vary)
        options.vary = checkedVary(*line.vary, *options.sweptTable);
    // Read only for reports that use a convention, so a convention file's errors are raised only
    // there.
    if (reads.convention)
        options.convention = checkedConvention(line);
    return options;
}

}  // namespace nuvrek::cli
