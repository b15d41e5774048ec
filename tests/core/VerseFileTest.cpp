// Tests of the verse file's bytes and the loader's rules on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/errors.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"

namespace {

class VerseFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path()
                  / ("nuvrek-verse-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                     + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& bytes)
    {
        const auto path = folder_ / "arabic.txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder_;
};

}  // namespace

// The loader's rules on bytes; codec::readVerseFile (tests/codec) reads a
// file and applies them. Both forms of verseTextFromBytes give the same text.
TEST(VerseText, EveryKindOfBreakBecomesCrLf)
{
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", "a\r\nb\r\n"},          {"lone lf", "a\nb", "a\r\nb"},
        {"lone cr", "a\rb\r", "a\r\nb\r\n"},           {"lf then cr is two breaks", "a\n\rb", "a\r\n\r\nb"},
        {"mixed", "a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd"}, {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::verseTextFromBytes(std::string_view(c.file)), c.text);
        EXPECT_EQ(nuvrek::verseTextFromBytes(std::string(c.file)), c.text);
    }
}

TEST(VerseText, AZeroByteEndsTheText)
{
    const std::string file("ab\r\ncd\0ef\r\ngh", 13);
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::string_view(file)), "ab\r\ncd");
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::string(file)), "ab\r\ncd");
}

TEST(VerseText, EveryOtherByteIsKept)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::string_view(all)), all);
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::string(all)), all);
}

TEST(VerseText, LineCountIsTheSameWithOrWithoutAFinalBreak)
{
    EXPECT_EQ(nuvrek::TextLines(nuvrek::verseTextFromBytes(std::string("a\nb\nc"))).count(), 3);
    EXPECT_EQ(nuvrek::TextLines(nuvrek::verseTextFromBytes(std::string("a\nb\nc\n"))).count(), 3);
}

TEST_F(VerseFileTest, AMissingFileOrAFolderCannotBeOpened)
{
    for (const std::string& name : {(folder_ / "missing.txt").string(), folder_.string()}) {
        SCOPED_TRACE(name);
        try {
            nuvrek::readVerseFileBytes(name);
            FAIL() << "no error";
        } catch (const nuvrek::EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + name);
        }
    }
}

// An empty view may carry no data pointer; reading it must not touch one.
TEST(VerseText, AnEmptyViewWithoutDataIsTheEmptyText)
{
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::string_view()), "");
}

// The file is read once, up to its first zero byte; the rules apply
// afterwards, to any bytes.
TEST_F(VerseFileTest, RawBytesAreReadAsTheyAreAndTheRulesApplyOnceAfterwards)
{
    const std::string file("a\nb\rc\0d\r\n", 9);
    nuvrek::VerseFileBytes read = nuvrek::readVerseFile(write(file));
    EXPECT_EQ(read.bytes, "a\nb\rc");
    EXPECT_EQ(read.fileSize, file.size());
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::move(read.bytes)), "a\r\nb\r\nc");
    EXPECT_EQ(nuvrek::verseTextFromBytes(std::string("a\r\nb\0c", 6)), "a\r\nb");
}

// Nothing after the first zero byte is ever used, so none of it is read or
// held: a file of gigabytes of zeros costs what its text does, and a stream
// of zeros ends. Its size is still the file's.
TEST_F(VerseFileTest, ReadingStopsAtTheFirstZeroByte)
{
    constexpr std::uint64_t gigabytes = std::uint64_t{4} << 30;
    const std::string text(3 << 20, 'a');  // past the first slice read
    struct Case {
        const char* name;
        std::string head;  // the file's bytes before a sparse run of zeros
        std::string bytes;
    };
    const Case cases[] = {
        {"zeros only", "", ""},
        {"a line then zeros", "ab\r\n", "ab\r\n"},
        {"megabytes then zeros", text, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(c.head);
        std::filesystem::resize_file(path, gigabytes);
        const nuvrek::VerseFileBytes read = nuvrek::readVerseFile(path);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.fileSize, gigabytes);
        EXPECT_LT(read.bytes.capacity(), 2 * c.bytes.size() + (std::size_t{2} << 20));
    }
    const nuvrek::VerseFileBytes zeros = nuvrek::readVerseFile("/dev/zero");
    EXPECT_EQ(zeros.bytes, "");
    EXPECT_EQ(zeros.fileSize, 1u);
}
