// Tests of study records: every report recorded and verified, what verify says when the text, the convention or the record changed, and the sample's fingerprint.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunProcess.h"

namespace fs = std::filesystem;

namespace {

// The sample lives at a path fixed at build time. Each fixture test copies it into its own folder,
// so tests that rewrite arabic.txt leave the shared sample as it was.
const std::string sampleFile = std::string(NUVREK_SAMPLE_DIR) + "/arabic.txt";
// sha256sum sample/arabic.txt
const std::string sampleSha256 = "f0c4e613d4481e14c27b5cba7d2dbd0d03ae4a0ce73e174922dcf8757475855c";

// Reads the whole file in binary mode, so CR LF breaks come back byte for byte. A file that cannot
// be opened gives an empty string, because the iterator range is then empty.
std::string fileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Binary mode keeps line breaks exactly as given. The temporary stream closes at the end of the
// statement, so the bytes are on disk before the next process runs.
void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own working folder holding a copy of the sample. The report runs with that
// folder as its working directory, so relative names such as arabic.txt and record.json resolve
// inside it.
class StudyRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current test's name keeps folders of different tests in one run apart.
        folder_ = fs::temp_directory_path()
                  / ("nuvrek-record-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                     + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        fs::copy_file(sampleFile, folder_ / "arabic.txt");
    }
    // Removes the folder and all it holds, including record.json and any rewritten verse file.
    void TearDown() override { fs::remove_all(folder_); }

    ProcessResult run(const std::vector<std::string>& arguments, const std::string& input = {}) const
    {
        // The input goes to the report on standard input.
        return runProcess(NUVREK_REPORT, arguments, input, folder_.string());
    }

    // Records `arguments` on `selection` into record.json.
    void record(std::vector<std::string> arguments, const std::string& selection = {}) const
    {
        // Puts the "record" subcommand in front, so callers pass only the report's own arguments.
        arguments.insert(arguments.begin(), "record");
        const ProcessResult made = run(arguments, selection);
        // On a nonzero status the helper stops before writing record.json, and the report's error
        // text is shown.
        ASSERT_EQ(made.status, 0) << made.err;
        // The record is whatever the process printed. Each call overwrites the previous
        // record.json.
        writeFile(folder_ / "record.json", made.out);
    }

    ProcessResult verify() const { return run({"verify", "record.json"}); }

    fs::path folder_;
};

}  // namespace

// Each report recorded on the unchanged sample must verify as "same\n", with nothing on standard
// error and status 0.
TEST_F(StudyRecord, EveryReportRecordedIsVerifiedTheSame)
{
    const std::string alef = "\xC7";
    // Each entry pairs the report's arguments with the selection fed on standard input; an empty
    // selection means no input.
    const std::vector<std::pair<std::vector<std::string>, std::string>> questions = {
        {{"nuvrek"}, alef + "\xE1\xE1\xE5"},
        {{"letters"}, alef + "\xE1\xE1\xE5"},
        {{"word-count"}, alef},
        {{"word-frequency"}, "\xC8\xD3\xE3 \xC7\xE1\xE1\xE5 \xC8\xD3\xE3 \xC7\xE1\xE1\xE5"},
        {{"divide", "--divisor", "7"}, "123456789"},
        {{"pelvun"}, "12 34"},
        {{"verse-table", "--multiple-of", "7", "--shuffles", "30", "--totals"}, {}},
        {{"verse-table", "--by", "chapter", "--format", "json-object", "--hamza", "seat"}, alef},
        {{"word-table", "--plain", "--format", "csv", "--values", "maghribi"}, {}},
        {{"divisor-sweep", "--table", "verse", "--divisors", "2-9", "--shuffles", "20"}, {}},
        {{"concordance", "--context", "2"}, alef},
        {{"verse-file"}, {}},
        {{"verse-table", "--utf8", "--format", "csv"}, "\xD8\xA7"},
        {{"letter-table", "--by", "chapter", "--hamza", "seat", "--totals"}, alef},
        {{"compare", "--against", "arabic.txt", "--all", "--format", "json"}, {}},
    };
    for (const auto& [arguments, selection] : questions) {
        // The trace shows the first two arguments, which tells apart the several verse-table and
        // other entries.
        SCOPED_TRACE(arguments.front() + " " + (arguments.size() > 1 ? arguments[1] : ""));
        record(arguments, selection);
        const ProcessResult checked = verify();
        EXPECT_EQ(checked.out, "same\n");
        EXPECT_EQ(checked.err, "");
        EXPECT_EQ(checked.status, 0);
    }
}

TEST_F(StudyRecord, ARecordHoldsTheQuestionTheTextAndTheAnswer)
{
    std::vector<std::string> arguments = {"record",     "verse-table", "--multiple-of", "10",
                                          "--shuffles", "20",          "--output",      "table.tsv"};
    // Called directly because the arguments already begin with "record"; the record helper would
    // prepend it a second time.
    const ProcessResult made = runProcess(NUVREK_REPORT, arguments, "\xC7", folder_.string());
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string output = fileText(folder_ / "table.tsv");
    const ProcessResult plain = run({"verse-table", "--multiple-of", "10", "--shuffles", "20"}, "\xC7");
    // The table written to the file must equal what the plain run prints, so recording leaves the
    // answer unchanged.
    EXPECT_EQ(output, plain.out);
    EXPECT_EQ(made.err, plain.err);  // the report's messages pass through

    const nlohmann::json json = nlohmann::json::parse(made.out);
    EXPECT_EQ(json["record"], "nuvrek study record");
    EXPECT_EQ(json["format"], 1);
    EXPECT_EQ(json["report"], "verse-table");
    EXPECT_EQ(json["arguments"], nlohmann::json({"verse-table", "--multiple-of", "10", "--shuffles", "20"}));
    EXPECT_EQ(json["convention"]["hamza"], "own");
    EXPECT_EQ(json["selection"], nlohmann::json({{"encoding", "windows-1256"}, {"text", "\xD8\xA7"}}));
    EXPECT_EQ(json["verse_file"]["name"], "arabic.txt");
    EXPECT_EQ(json["verse_file"]["sha256"], sampleSha256);
    // The recorded byte count is the size of the output file.
    EXPECT_EQ(json["output"]["bytes"], output.size());
    EXPECT_EQ(json["output"]["excerpt"][0], "line\treference\twords\tletters\tcounted\tvalue\ttokens\ttext");
    ASSERT_EQ(json["chance"].size(), 4u);
    // The first chance entry must appear in the plain run's standard error.
    EXPECT_EQ(plain.err.find(json["chance"][0].get<std::string>()) != std::string::npos, true);
    const std::string date = json["date"];
    // Only the length and the trailing Z are checked; 20 characters is the length of a UTC time
    // written to the second as YYYY-MM-DDTHH:MM:SSZ.
    EXPECT_EQ(date.size(), 20u);
    EXPECT_EQ(date.back(), 'Z');
    // The record must not hold the test folder's path, since only relative names were given.
    EXPECT_EQ(made.out.find(folder_.string()), std::string::npos);  // no path the user did not give
}

TEST_F(StudyRecord, VerifySaysWhatDiffers)
{
    // Records against the untouched sample, so the record holds its digest and its output.
    record({"verse-table", "--totals"});
    std::string text = fileText(folder_ / "arabic.txt");
    // One CR LF written as LF: another file, the same counted text.
    const std::size_t firstBreak = text.find("\r\n");
    ASSERT_NE(firstBreak, std::string::npos);
    // Keeps the LF of the first break and drops its CR; for example "a\r\nb" becomes "a\nb".
    writeFile(folder_ / "arabic.txt", text.substr(0, firstBreak) + text.substr(firstBreak + 1));
    ProcessResult checked = verify();
    EXPECT_EQ(checked.status, 1);
    // rfind at position 0 returning 0 means the output starts with this text.
    EXPECT_EQ(checked.out.rfind("the verse file differs: sha256 ", 0), 0u) << checked.out;
    EXPECT_NE(checked.out.find(" instead of " + sampleSha256 + "; the output is the same\n"), std::string::npos)
        << checked.out;

    // One letter of the third verse changed: its row and the totals differ.
    const std::size_t third = text.find("\r\n", text.find("\r\n") + 2) + 2;
    text[third + 10] = '\xC8';
    // Written from the unchanged text, so the first break has its CR again and only the changed
    // letter differs.
    writeFile(folder_ / "arabic.txt", text);
    checked = verify();
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.out.find("; the output differs: 12 lines as before, first differing line 4\n"), std::string::npos)
        << checked.out;

    // The record's own file again, named to verify.
    writeFile(folder_ / "original.txt", fileText(sampleFile));
    // --verses makes verify read the named file instead of arabic.txt.
    checked = run({"verify", "record.json", "--verses", "original.txt"});
    EXPECT_EQ(checked.out, "same\n");
}

TEST_F(StudyRecord, VerifySaysWhenTheConventionFileChanged)
{
    // The convention file is read when recording, so the record holds hamza seat.
    writeFile(folder_ / "study.json", R"({"hamza": "seat"})");
    record({"verse-table", "--by", "chapter", "--convention", "study.json", "--values", "ordinal"});
    EXPECT_EQ(verify().out, "same\n");
    // Changing the file after recording must make verify name the convention difference first,
    // then the output difference.
    writeFile(folder_ / "study.json", R"({"hamza": "own"})");
    const ProcessResult checked = verify();
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out.rfind("the convention differs: hamza own instead of seat; the output differs: ", 0), 0u)
        << checked.out;
}

TEST_F(StudyRecord, ARecordThatIsNoneIsAUsageError)
{
    record({"verse-table"});
    const std::string good = fileText(folder_ / "record.json");
    // ordered_json keeps the keys in their read order, so each dumped variant differs from the
    // good record only by its edit.
    nlohmann::ordered_json withoutOutput = nlohmann::ordered_json::parse(good);
    withoutOutput.erase("output");
    nlohmann::ordered_json later = nlohmann::ordered_json::parse(good);
    later["format"] = 2;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {good.substr(0, good.size() / 2), "not JSON at byte "},
        {withoutOutput.dump(), "no \"output\""},
        {later.dump(), "of format 2, and this program reads format 1"},
        {"{\"format\": 1}", "no \"record\": \"nuvrek study record\""},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        writeFile(folder_ / "bad.json", text);
        const ProcessResult checked = run({"verify", "bad.json"});
        // Every malformed record gives status 2, an empty standard output, and a message that
        // starts with the program and file names.
        EXPECT_EQ(checked.status, 2);
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(checked.err.rfind("nuvrek-report: bad.json: not a study record: " + message, 0), 0u) << checked.err;
    }
    // A field this program does not know is no fault.
    nlohmann::ordered_json extra = nlohmann::ordered_json::parse(good);
    extra["reviewer"] = "someone";
    writeFile(folder_ / "extra.json", extra.dump());
    // An extra key is ignored, so the record still verifies as the same.
    EXPECT_EQ(run({"verify", "extra.json"}).out, "same\n");
}

// Runs without the fixture, on the sample itself, named with --verses.
TEST(StudyRecordFingerprint, TheSampleVerseFilesFingerprintIsWhatSha256sumPrints)
{
    const ProcessResult report = runProcess(NUVREK_REPORT, {"verse-file", "--verses", sampleFile}, {});
    ASSERT_EQ(report.status, 0);
    // The reported file digest must equal what sha256sum prints for the sample.
    EXPECT_NE(report.out.find("\r\nfile sha256 " + sampleSha256 + "\r\n"), std::string::npos) << report.out;
    // The sample is Windows-1256 with CR LF breaks: the counted text is its bytes.
    EXPECT_NE(report.out.find("\r\ncounted sha256 " + sampleSha256 + "\r\n"), std::string::npos);
}
