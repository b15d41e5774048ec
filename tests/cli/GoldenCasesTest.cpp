// Each folder under golden/ is one case, run in that folder as its working
// directory (so a case may bring its own arabic.txt):
//   args             the arguments, one a line
//   stdin            the bytes fed to stdin (absent: nothing)
//   expected.out     the exact bytes of stdout
//   expected.err     the exact bytes of stderr (absent: not checked)
//   expected.status  the exit status (absent: 0)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "FileBytes.h"
#include "RunProcess.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(NUVREK_GOLDEN_DIR))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty())
            out.push_back(line);
    return out;
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(GoldenCase, OutputMatchesByteForByte)
{
    const fs::path folder = fs::path(NUVREK_GOLDEN_DIR) / GetParam();
    const auto result =
        runProcess(NUVREK_REPORT, lines(readFileBytes(folder / "args")),
                   fs::exists(folder / "stdin") ? readFileBytes(folder / "stdin") : std::string(), folder.string());
    EXPECT_EQ(result.out, readFileBytes(folder / "expected.out"));
    if (fs::exists(folder / "expected.err")) {
        EXPECT_EQ(result.err, readFileBytes(folder / "expected.err"));
    }
    const int status =
        fs::exists(folder / "expected.status") ? std::stoi(readFileBytes(folder / "expected.status")) : 0;
    EXPECT_EQ(result.status, status) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenCase, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& testCase) { return testCase.param; });
