// Tests of nuvrek-report as a command: usage errors, help, UTF-8, stdout failures and one-line messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "RunProcess.h"

namespace {

// The built program is run with `input` on stdin, nothing by default.
ProcessResult report(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return runProcess(NUVREK_REPORT, arguments, input);
}

}  // namespace

TEST(ReportCommand, UsageErrorsExitWith2AndWriteNothingToStdout)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    // Each case must be found as a usage error, with exit status 2 and nothing written to stdout.
    const Case cases[] = {
        {"no report", {}},
        {"unknown report", {"sum"}},
        {"unknown option", {"nuvrek", "--colour"}},
        {"option without value", {"nuvrek", "--divisor"}},
        {"value on a flag", {"verse-table", "--totals=1"}},
        {"value on plain", {"word-table", "--plain=yes"}},
        {"two reports", {"nuvrek", "letters"}},
        // Found only once the report knows which options it reads.
        {"value not a number", {"verse-table", "--value", "12x"}},
        {"divisor not UTF-8", {"divide", "--utf8", "--divisor", "\xFF"}},
        {"format unknown", {"word-table", "--format", "xls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = report(c.arguments, "x");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The error, then the hint: the same two lines whoever found the error.
        const std::string hint = "\nTry 'nuvrek-report --help'.\n";
        EXPECT_TRUE(result.err.starts_with("nuvrek-report: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with(hint)) << result.err;
        // There must be exactly two lines, the error and the hint. A message holding a line break
        // of its own fails here.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
    }
}

// The shell runs with stdin redirected from the root folder. `exec` replaces the shell, so the
// status and stderr are the report's own, and `$0` is the program path given after the script.
TEST(ReportCommand, AStdinThatCannotBeReadIsAnErrorNotAnEmptySelection)
{
    // A folder opens as stdin but every read of it fails.
    const auto result = runProcess("/bin/sh", {"-c", "exec \"$0\" word-count < /", NUVREK_REPORT}, "");
    // The status is 1, not 2: an unreadable stdin is a failure of the run, not a usage error.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "nuvrek-report: stdin: Is a directory\n");
}

TEST(ReportCommand, HelpPrintsTheUsage)
{
    const auto result = report({"--help"});
    EXPECT_EQ(result.status, 0);
    // `rfind(…, 0) == 0` checks that the output starts with the usage line.
    EXPECT_EQ(result.out.rfind("Usage: nuvrek-report REPORT [--verses FILE] [--divisor TEXT] [--utf8]\n", 0), 0u);
}

TEST(ReportCommand, HelpListsTheStudyTablesAndTheirOptions)
{
    const std::string help = report({"--help"}).out;
    // Each entry starts with a line break and two spaces, so a name counts only where it begins an
    // indented line of the help.
    for (const char* line :
         {"\n  verse-table ",  "\n  word-table ",     "\n  --value N ",       "\n  --multiple-of D ",
          "\n  --by chapter ", "\n  --plain ",        "\n  --totals ",        "\n  --format F ",
          "\n  --shuffles S ", "\n  divisor-sweep ",  "\n  --table T ",       "\n  --divisors A-B ",
          "\n  --values V ",   "\n  --hamza H ",      "\n  --teh-marbuta T ", "\n  --alef-maksura A ",
          "\n  --shadda S ",   "\n  sweep ",          "\n  --vary C,C,... ",  "\n  letter-table ",
          "\n  compare ",      "\n  --by units FILE "}) {
        SCOPED_TRACE(line);
        EXPECT_NE(help.find(line), std::string::npos);
    }
}

TEST(ReportCommand, EveryByteIsAValidSelection)
{
    std::string all;
    // All 256 byte values go in, NUL included.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const auto result = report({"nuvrek"}, all);
    EXPECT_EQ(result.status, 0);
    // The echoed selection keeps its NUL; its lone CR and LF become CR LF as in a pane.
    EXPECT_EQ(result.out.rfind(std::string("Selected Text = \0", 17), 0), 0u);
    EXPECT_NE(result.out.find("\r\nNuvrek = 6411 = "), std::string::npos);
}

TEST(ReportCommand, EmptyStdinIsTheEmptySelection)
{
    const auto result = report({"nuvrek"});
    EXPECT_EQ(result.status, 0);
    // Empty stdin gives both lines, with nothing after "Selected Text =" or after the sum's last
    // "=".
    EXPECT_EQ(result.out, "Selected Text = \r\nNuvrek = 0 = \r\n");
}

TEST(ReportCommand, Utf8InAndOut)
{
    // Under --utf8 the input and the echoed selection are UTF-8. The sum lists fatha as 0 and beh
    // as 2.
    const auto result = report({"nuvrek", "--utf8"}, "\xD8\xA8\xD9\x8E");  // beh, fatha
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "Selected Text = \xD8\xA8\xD9\x8E\r\nNuvrek = 2 = \xD9\x8E:0 + \xD8\xA8:2\r\n");
}

TEST(ReportCommand, Utf8ThatCannotBeConvertedIsAUsageError)
{
    struct Case {
        const char* name;
        std::string input;
        std::string named;
    };
    // Bytes are counted from 1, as is the character in the last case, where "a" is character 1.
    const Case cases[] = {
        {"invalid byte", "ab\xFF", "0xFF at byte 3"},
        {"overlong form", "\xC0\xAF", "0xC0 at byte 1"},
        {"no Windows-1256 form", "a\xE4\xB8\x80", "U+4E00 at character 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = report({"nuvrek", "--utf8"}, c.input);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

TEST(ReportCommand, AnOptionsValueMayFollowAnEqualsSign)
{
    // The "=" form and the two-argument form must give the same output.
    EXPECT_EQ(report({"divide", "--divisor=7"}, "100").out, report({"divide", "--divisor", "7"}, "100").out);
    EXPECT_EQ(report({"divide", "--divisor=7"}, "100").status, 0);
    // An empty value is a value.
    EXPECT_EQ(report({"divide", "--divisor="}, "100").status, 1);

    const std::string folder = ::testing::TempDir();
    {
        // The verse file has two CR LF lines, and only the first holds "ab".
        std::FILE* file = std::fopen((folder + "/verses-eq.txt").c_str(), "wb");
        std::fputs("ab cd\r\nxy\r\n", file);
        std::fclose(file);
    }
    const auto result = report({"word-count", "--verses=" + folder + "/verses-eq.txt"}, "ab");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "Verses which have the word = ab\r\nab cd\r\nTotal Verses = 1\r\nFrequency of Word = ab\r\nab:1\r\n");

    // A flag takes no value, not even after "=", and that is a usage error.
    const auto flag = report({"nuvrek", "--utf8=yes"}, "x");
    EXPECT_EQ(flag.status, 2);
    EXPECT_EQ(flag.err.rfind("nuvrek-report: option --utf8 takes no value\n", 0), 0u) << flag.err;
}

TEST(ReportCommand, VersionPrintsTheProgramsNameAndVersion)
{
    const auto result = report({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "nuvrek-report 0.2.0\n");
    EXPECT_EQ(result.err, "");
}

TEST(ReportCommand, AWriteErrorOnStdoutIsAFailure)
{
    // Both a report and the help write to stdout, so each is checked.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"nuvrek"}, std::vector<std::string>{"--help"}}) {
        SCOPED_TRACE(arguments.front());
        // Every write to /dev/full fails with "No space left on device", and the program must end
        // with status 1 and that message.
        const auto result = runProcess(NUVREK_REPORT, arguments, "abc", withStdoutFile("/dev/full"));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "nuvrek-report: write error: No space left on device\n");
    }
}

TEST(ReportCommand, AConcordanceWrittenAsItIsMadeStopsAtTheFirstFailedWrite)
{
    // 200 MB of rows, far past any buffer: the report ends where stdout fails,
    // with the one line of the write error.
    const std::string file = ::testing::TempDir() + "/alef-lines.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // There are 50 lines of 4096 copies of the byte searched for, and each copy is a row of
        // the concordance.
        for (int line = 0; line < 50; ++line)
            out << std::string(4096, '\xC7') << "\r\n";
    }
    // Both sort orders are run, since each may make its rows in its own way.
    for (const char* sort : {"line", "before"}) {
        SCOPED_TRACE(sort);
        const auto result = runProcess(NUVREK_REPORT, {"concordance", "--verses", file, "--sort", sort}, "\xC7",
                                       withStdoutFile("/dev/full"));
        EXPECT_EQ(result.status, 1);
        // Which text it is, then the write error, and nothing of the rows.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2);
        EXPECT_TRUE(result.err.ends_with("\nnuvrek-report: write error: No space left on device\n")) << result.err;
    }
    // The file is removed only after both sort orders have run.
    std::remove(file.c_str());
}

TEST(ReportCommand, EveryMessageIsOneLineOfStderr)
{
    // An item in quotes may hold a line break; the message quoting it shows
    // each break as \n.
    const auto pelvun = report({"pelvun"}, "12 'a\r\nb' 34");
    EXPECT_EQ(pelvun.status, 1);
    EXPECT_EQ(pelvun.err, "''a\\nb'' is not a valid integer value\n");

    // Here a lone LF and a lone CR are each shown as \n.
    const auto divide = report({"divide", "--divisor", "1\n9\r2"}, "100");
    EXPECT_EQ(divide.status, 1);
    EXPECT_EQ(divide.out, "");
    EXPECT_EQ(divide.err, "'1\\n9\\n2' is not a valid integer value\n");

    // An LF in an unknown report's name is shown as \n, so the hint is still the second line.
    const auto usage = report({"sum\nof"}, "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, "nuvrek-report: unknown report sum\\nof\nTry 'nuvrek-report --help'.\n");
}

TEST(ReportCommand, AVerseFileIsNamedAsItWasGiven)
{
    // Under --utf8 too: the name is the command line's, never converted.
    const std::string name = "\xD9\x86\xD8\xB5.txt";  // نص.txt
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        std::vector<std::string> arguments = {"word-count", "--verses", name};
        if (utf8)
            arguments.push_back("--utf8");
        // The run happens in the temporary folder, where no file of that name exists, so the open
        // fails. With or without --utf8, the message shows the name's bytes as they were given.
        const auto result = runProcess(NUVREK_REPORT, arguments, "ab", inFolder(::testing::TempDir()));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "Cannot open file " + name + "\n");
    }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC marks AddressSanitizer with __SANITIZE_ADDRESS__, and Clang answers through __has_feature.
#define NUVREK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUVREK_UNDER_ASAN 1
#endif
#endif

TEST(ReportCommand, RunningOutOfMemoryLeavesThePaneAsItStoodAndOneLine)
{
#ifdef NUVREK_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#else
    // The least address space the program starts in, to 4 MB.
    std::size_t base = 0;
    // The limits run from 8 MiB to 1 GiB in 4 MiB steps. The first limit under which --version
    // succeeds becomes `base`, and the loop stops there.
    for (std::size_t limit = 8 << 20; limit <= (1024u << 20) && base == 0; limit += 4 << 20)
        if (runProcess(NUVREK_REPORT, {"--version"}, "", withMemoryLimit(limit)).status == 0)
            base = limit;
    ASSERT_NE(base, 0u);

    // 16 MB of words: the selection fits in 80 MB more, the counting of its
    // words and the report do not.
    std::string selection;
    // Each word is three fixed bytes and two that step through 26 values, so there are 676
    // different words. Every twelfth word ends a line with CR LF, and the rest are followed by a
    // space.
    for (std::uint32_t i = 0; selection.size() < (16u << 20); ++i) {
        selection += "\xC8\xD3\xE3";
        selection += static_cast<char>('\xC1' + i % 26);
        selection += static_cast<char>('\xC1' + i / 26 % 26);
        selection += i % 12 == 11 ? "\r\n" : " ";
    }
    // The same selection must succeed with no limit, so a failure below comes from the limit
    // alone.
    const auto full = report({"word-frequency"}, selection);
    ASSERT_EQ(full.status, 0);
    // The limit is the least start plus 80 MiB.
    const auto limited = runProcess(NUVREK_REPORT, {"word-frequency"}, selection, withMemoryLimit(base + (80u << 20)));
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "Out of memory\n");
    // The pane as it stood is what the report had written of its lines.
    EXPECT_EQ(full.out.rfind(limited.out, 0), 0u) << "stdout is not the pane as it stood";
#endif
}

TEST(ReportCommand, AValuesFileOfTheDefaultValuesChangesNoFigure)
{
    // The default table written out is read by the general counting, not
    // the default's own: every table and chance sentence must still agree,
    // stderr only gaining its first line naming the file.
    const std::string folder = std::string(NUVREK_GOLDEN_DIR) + "/verse_table_values_file_default";
    const std::string values = folder + "/values.csv";
    const std::vector<std::vector<std::string>> commands = {
        {"verse-table", "--totals"},
        {"verse-table", "--by", "chapter", "--totals", "--multiple-of", "2", "--shuffles", "50"},
        {"verse-table", "--multiple-of", "3", "--shuffles", "50"},
        {"word-table", "--multiple-of", "2", "--totals", "--shuffles", "50"},
        {"divisor-sweep", "--table", "verse", "--divisors", "2-30", "--shuffles", "50"},
        {"sweep", "--table", "chapter", "--vary", "hamza,shadda", "--multiple-of", "3"},
    };
    // `arguments` is copied for each command so that what is appended here does not carry over to
    // the next.
    for (std::vector<std::string> arguments : commands) {
        SCOPED_TRACE(arguments.front() + " " + arguments[1]);
        // Both runs read the same verse file. Only the second also gets --values.
        arguments.push_back("--verses=" + folder + "/arabic.txt");
        const auto standard = report(arguments);
        arguments.push_back("--values=" + values);
        const auto written = report(arguments);
        EXPECT_EQ(standard.status, 0);
        EXPECT_EQ(written.status, 0);
        EXPECT_EQ(written.out, standard.out);
        // Besides the line naming the values file, stderr must be the same as without it.
        EXPECT_EQ(written.err, "convention: values " + values + "\n" + standard.err);
    }
}

TEST(ReportCommand, ASweepVariesTheReadingOfAFileReadAsUtf8Only)
{
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    const auto lineCount = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    const std::string figures = "rows\twords\tletters\tcounted\tvalue";

    const std::string utf8 = "--verses=" + std::string(NUVREK_GOLDEN_DIR) + "/verse_table_utf8/arabic.txt";
    const auto swept = report({"sweep", "--table", "verse", utf8});
    ASSERT_EQ(swept.status, 0) << swept.err;
    EXPECT_EQ(firstLine(swept.out),
              "values\thamza\tteh-marbuta\talef-maksura\tshadda\tsuperscript-alef\tlook-alikes\t" + figures);
    // This file is read as UTF-8, so the sweep also has the columns superscript-alef and
    // look-alikes.
    EXPECT_EQ(lineCount(swept.out), 1 + 3 * 64);

    const std::string windows1256 =
        "--verses=" + std::string(NUVREK_GOLDEN_DIR) + "/verse_table_values_file_default/arabic.txt";
    const auto plain = report({"sweep", "--table", "verse", windows1256});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // For a Windows-1256 file these two columns are missing unless they are named.
    EXPECT_EQ(firstLine(plain.out), "values\thamza\tteh-marbuta\talef-maksura\tshadda\t" + figures);
    EXPECT_EQ(lineCount(plain.out), 1 + 3 * 16);
    // Named, the reading choices are swept there too, and change nothing.
    const auto named = report({"sweep", "--table", "verse", "--vary", "superscript-alef,look-alikes", windows1256});
    ASSERT_EQ(named.status, 0) << named.err;
    std::vector<std::string> rows;
    // After the heading, each row's figures begin after its second tab and end at its LF. The loop
    // stops when `at` reaches the end after the final LF.
    for (std::size_t at = named.out.find('\n') + 1; at < named.out.size(); at = named.out.find('\n', at) + 1) {
        const std::size_t figuresAt = named.out.find('\t', named.out.find('\t', at) + 1) + 1;
        rows.push_back(named.out.substr(figuresAt, named.out.find('\n', at) - figuresAt));
    }
    ASSERT_EQ(rows.size(), 4u);
    // All rows must carry the same figures: in this file the reading choices move nothing.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), rows[0]), 4);
    // No "moved most" line may appear on stderr, since nothing moved.
    EXPECT_EQ(named.err.find("moved most"), std::string::npos) << named.err;
}

TEST(ReportCommand, AJsonObjectTableGivesItsConventionBackToTheNextRun)
{
    // The rows written under a convention, with the convention beside them:
    // the file read as --convention counts the same rows again.
    const std::string folder = std::string(NUVREK_GOLDEN_DIR) + "/verse_table_convention_file";
    // The first run sets its convention through the options --values and --shadda.
    const std::vector<std::string> arguments = {"verse-table",   "--verses=" + folder + "/arabic.txt",
                                                "--format",      "json-object",
                                                "--values",      "ordinal",
                                                "--shadda",      "double",
                                                "--multiple-of", "3",
                                                "--shuffles",    "20"};
    const auto first = report(arguments);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string saved = ::testing::TempDir() + "nuvrek-table.json";
    std::ofstream(saved, std::ios::binary) << first.out;
    // The second run takes its convention from the saved output instead, with the same multiple
    // and shuffles.
    const auto again = report({"verse-table", "--verses=" + folder + "/arabic.txt", "--format", "json-object",
                               "--convention", saved, "--multiple-of", "3", "--shuffles", "20"});
    EXPECT_EQ(again.status, 0);
    // Both stdout and stderr must be the same as in the first run.
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.err, first.err);

    // A convention file that cannot be read is a usage error: status 2, nothing on stdout, and the
    // hint line.
    const auto missing = report({"verse-table", "--convention", saved + ".none"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "nuvrek-report: cannot read convention file " + saved + ".none\nTry 'nuvrek-report --help'.\n");
    std::remove(saved.c_str());
}
