// The verse file is only ever read: one that cannot be read gives the same
// error as a missing one, and reading it leaves its bytes and time alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "RunProcess.h"

namespace fs = std::filesystem;

namespace {

class VerseFileAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path()
                  / ("nuvrek-access-" + std::to_string(getpid()) + "-"
                     + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                     | fs::perms::others_read | fs::perms::others_exec);
        // A copy inside the folder, so that an unprivileged user can run it
        // wherever the build lies.
        report_ = folder_ / "nuvrek-report";
        fs::copy_file(NUVREK_REPORT, report_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs word-count in the folder; as root, as the unprivileged user
    // "nobody", for whom file permissions count.
    ProcessResult wordCount()
    {
        if (geteuid() != 0)
            return runProcess(report_.string(), {"word-count"}, "x", folder_.string());
        return runProcess("/usr/bin/setpriv",
                          {"--reuid=65534", "--regid=65534", "--clear-groups", report_.string(), "word-count"}, "x",
                          folder_.string());
    }

    fs::path folder_;
    fs::path report_;
};

}  // namespace

TEST_F(VerseFileAccess, AFileThatCannotBeReadIsLikeAMissingOne)
{
    struct Case {
        const char* name;
        void (*make)(const fs::path& verseFile);
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}},
        {"no read permission",
         [](const fs::path& verseFile) {
             std::ofstream(verseFile) << "ab\r\n";
             fs::permissions(verseFile, fs::perms::none);
         }},
        {"a folder", [](const fs::path& verseFile) { fs::create_directory(verseFile); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path verseFile = folder_ / "arabic.txt";
        fs::remove_all(verseFile);
        c.make(verseFile);
        const auto result = wordCount();
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "Cannot open file arabic.txt\n");
    }
}

TEST_F(VerseFileAccess, ReadingTheFileChangesNeitherItsBytesNorItsTime)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> arguments;
    };
    // A UTF-8 file is converted in memory, never on disk.
    const std::string utf8 =
        "\xEF\xBB\xBF"
        "1:1 \xD9\xB1\xD9\x84\xD9\x84\xD9\x87\xD9\xB0\n";
    const Case cases[] = {
        {"windows-1256, word-count", "1:1 ab\r\n1:2 xab\n", {"word-count"}},
        {"utf-8, word-count", utf8, {"word-count"}},
        {"utf-8, verse-file", utf8, {"verse-file"}},
        {"utf-8, word-count under --utf8", utf8, {"word-count", "--utf8"}},
    };
    const fs::path verseFile = folder_ / "arabic.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(verseFile, std::ios::binary) << c.bytes;
        const auto before = fs::last_write_time(verseFile);
        const auto result = runProcess(report_.string(), c.arguments, "ab", folder_.string());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(readFileBytes(verseFile), c.bytes);
        EXPECT_EQ(fs::last_write_time(verseFile), before);
    }
}
