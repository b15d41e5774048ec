#include <gtest/gtest.h>

#include "RunProcess.h"

namespace {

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
    const Case cases[] = {
        {"no report", {}},
        {"unknown report", {"sum"}},
        {"unknown option", {"nuvrek", "--colour"}},
        {"option without value", {"nuvrek", "--divisor"}},
        {"two reports", {"nuvrek", "letters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = report(c.arguments, "x");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
}

TEST(ReportCommand, HelpPrintsTheUsage)
{
    const auto result = report({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("Usage: nuvrek-report REPORT [--verses FILE] [--divisor TEXT] [--utf8]\n", 0), 0u);
}

TEST(ReportCommand, HelpListsTheStudyTablesAndTheirOptions)
{
    const std::string help = report({"--help"}).out;
    for (const char* line : {"\n  verse-table ", "\n  word-table ", "\n  --value N ", "\n  --multiple-of D ",
                             "\n  --by chapter ", "\n  --plain ", "\n  --totals ", "\n  --format F "}) {
        SCOPED_TRACE(line);
        EXPECT_NE(help.find(line), std::string::npos);
    }
}

TEST(ReportCommand, EveryByteIsAValidSelection)
{
    std::string all;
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
    EXPECT_EQ(result.out, "Selected Text = \r\nNuvrek = 0 = \r\n");
}

TEST(ReportCommand, Utf8InAndOut)
{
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
