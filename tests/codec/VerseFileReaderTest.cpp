// Tests of reading a verse file in either encoding, the loader's rules applied once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Arabic.h"
#include "Utf8Text.h"
#include "codec/Sha256.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseEncoding.h"
#include "codec/VerseFileReader.h"
#include "core/errors.h"
#include "core/text/VerseFile.h"

namespace {

using nuvrek::codec::CharacterChange;
using nuvrek::codec::VerseEncoding;
using nuvrek::codec::versesFromBytes;

// Every byte that Windows-1256 gives an Arabic character: letters, marks and
// punctuation, Persian and Urdu letters included.
std::vector<char> arabicBytes()
{
    // Bytes below 0x80 are skipped. Each higher byte is kept when the code point it stands for
    // lies in one of the Arabic blocks.
    std::vector<char> bytes;
    for (int b = 0x80; b < 256; ++b)
        if (nuvrek::codec::isInArabicBlocks(nuvrek::codec::codePointOfWindows1256Byte(static_cast<unsigned char>(b))))
            bytes.push_back(static_cast<char>(b));
    return bytes;
}

// A Windows-1256 verse text of random words: "s:v " then words, CR LF after
// each verse.
std::string generatedWindows1256Text(unsigned seed)
{
    // Built once and shared by every seed.
    static const std::vector<char> letters = arabicBytes();
    // The fixed seed makes each text the same on every run, so the seed in SCOPED_TRACE is enough
    // to reproduce a failure.
    std::mt19937 random(seed);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string text;
    // 5 to 40 verses, each of 3 to 15 words of 2 to 9 letters. The chapter is always 1.
    const int verses = between(5, 40);
    for (int v = 1; v <= verses; ++v) {
        text += "1:" + std::to_string(v);
        for (int w = between(3, 15); w > 0; --w) {
            text += ' ';
            for (int l = between(2, 9); l > 0; --l)
                text += letters[static_cast<std::size_t>(between(0, static_cast<int>(letters.size()) - 1))];
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

// Windows-1256 input must give exactly what verseTextFromBytes gives on the raw bytes. bytesRead
// is the input's size even past a zero byte, and bytesLoaded is the loaded text's size.
TEST(VerseFileReader, Windows1256BytesGetTheLoadersRulesAndNothingElse)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::uint64_t lines;
    };
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // A final line without a break still counts. "breaks of every kind" has five breaks and ends
    // on one, so 5 lines. The bytes 1 to 255 hold one LF and one CR, apart from each other, then
    // more text, so 3 lines. The text stops at the zero byte, after one line.
    const Case cases[] = {
        {"empty", "", 0},
        {"breaks of every kind", "1:1 " + arabic::bism + "\n1:2\r1:3\r\n\n\r", 5},
        {"zero byte", std::string("\xC8\xD3\xE3\r\n\0\xD9\x84", 8), 1},
        {"every byte", everyByte, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = versesFromBytes(c.bytes);
        EXPECT_EQ(loaded.text, nuvrek::verseTextFromBytes(std::string_view(c.bytes)));
        EXPECT_EQ(loaded.summary.encoding, VerseEncoding::Windows1256);
        EXPECT_TRUE(loaded.summary.changes.empty());
        EXPECT_EQ(loaded.summary.lines, c.lines);
        EXPECT_EQ(loaded.summary.bytesRead, c.bytes.size());
        EXPECT_EQ(loaded.summary.bytesLoaded, loaded.text.size());
    }
}

// No Windows-1256 text may change its figures: a real one is never valid UTF-8
// beyond a few bytes, so it is never converted.
TEST(VerseFileReader, TheSampleAndGeneratedWindows1256TextsStayAsTheyAre)
{
    // The sample file must be detected as Windows-1256, loaded exactly as the loader's rules load
    // its bytes, and hold ten lines.
    const auto sample = nuvrek::codec::readVerseFile(NUVREK_SAMPLE_VERSES);
    EXPECT_EQ(sample.summary.encoding, VerseEncoding::Windows1256);
    EXPECT_EQ(sample.text, nuvrek::verseTextFromBytes(nuvrek::readVerseFileBytes(NUVREK_SAMPLE_VERSES)));
    EXPECT_EQ(sample.summary.lines, 10u);

    // The generated texts use only CR LF and contain no zero byte, so the loader's rules leave
    // them as they are and the loaded text must equal the input. ASSERT_EQ ends the whole test at
    // the first seed detected as UTF-8.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const std::string text = generatedWindows1256Text(seed);
        const auto loaded = versesFromBytes(text);
        ASSERT_EQ(loaded.summary.encoding, VerseEncoding::Windows1256);
        EXPECT_EQ(loaded.text, text);
    }
}

// Line breaks are made CR LF after the conversion, and the lines are counted on the converted
// text. In the zero-byte case, only the wasla before the zero byte is reported; the superscript
// alef after it is not.
TEST(VerseFileReader, Utf8IsConvertedThenGetsTheLoadersRulesOnce)
{
    using namespace arabic;
    struct Case {
        const char* name;
        std::string bytes;
        bool declaredUtf8;
        std::string text;
        std::uint64_t lines;
        std::vector<CharacterChange> changes;
    };
    // In the declared case, é has a Windows-1256 byte, so it converts to E9 with no change
    // reported.
    const Case cases[] = {
        {"breaks of every kind after the mark",
         "\xEF\xBB\xBF"
         "a\nb\rc\r\n\n\r",
         false,
         "a\r\nb\r\nc\r\n\r\n\r\n",
         5,
         {}},
        // What follows the zero byte is not text: neither counted nor read.
        {"nothing counted after a zero byte",
         utf8(U"\u0671\u0644\n") + std::string(1, '\0') + utf8(U"\u0670\n"),
         false,
         alef + lam + "\r\n",
         1,
         {{U"\u0671", alef, 1}}},
        {"letters on three lines",
         utf8(U"\u0628\u0633\u0645\n\u0627\u0644\u0644\u0647\n\u0647\u0670"),
         false,
         bism + "\r\n" + allah + "\r\n" + heh,
         3,
         {{U"\u0670", "", 1}}},
        {"declared: valid utf-8 without arabic", utf8(U"caf\u00E9\n"), true, "caf\xE9\r\n", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = versesFromBytes(c.bytes, c.declaredUtf8);
        EXPECT_EQ(loaded.summary.encoding, VerseEncoding::Utf8);
        EXPECT_EQ(loaded.text, c.text);
        EXPECT_EQ(loaded.summary.lines, c.lines);
        EXPECT_EQ(loaded.summary.changes, c.changes);
        EXPECT_EQ(loaded.summary.bytesRead, c.bytes.size());
        EXPECT_EQ(loaded.summary.bytesLoaded, c.text.size());
    }
}

TEST(VerseFileReader, ReadsTheFileAndNamesItWhenItCannot)
{
    // The folder name carries googletest's random seed, so runs with different seeds do not share
    // files.
    const auto folder = std::filesystem::temp_directory_path()
                        / ("nuvrek-reader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "arabic.txt").string();
    // The file starts with a byte-order mark and holds the lam-alef ligature. The mark is dropped
    // and the ligature becomes lam then alef.
    std::ofstream(path, std::ios::binary) << utf8(U"\uFEFF\uFEFB\r\n");
    const auto loaded = nuvrek::codec::readVerseFile(path);
    EXPECT_EQ(loaded.text, arabic::lam + arabic::alef + "\r\n");
    EXPECT_TRUE(loaded.summary.byteOrderMark);

    const std::string missing = (folder / "missing.txt").string();
    // A missing file and a folder must both raise EFOpenError, with a message that names the path.
    // If nothing is thrown, ADD_FAILURE records it; any other exception escapes and fails the
    // test.
    for (const std::string& name : {missing, folder.string()}) {
        SCOPED_TRACE(name);
        try {
            nuvrek::codec::readVerseFile(name);
            ADD_FAILURE() << "no error";
        } catch (const nuvrek::EFOpenError& error) {
            EXPECT_EQ(error.message(), "Cannot open file " + name);
        }
    }
    std::filesystem::remove_all(folder);
}

// What the window's verse pane gets from a file: the file read whole and the
// loader's rules applied.
TEST(VerseFileReader, AFileGetsTheLoadersRules)
{
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    // Bytes 1 to 255 without CR and LF. No line rule applies to them, so they must be loaded as
    // they are.
    std::string everyOtherByte;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            everyOtherByte += static_cast<char>(b);
    // LF then CR counts as two breaks, unlike CR then LF. The zero-byte case is 13 bytes long, and
    // the text stops at "ab\r\ncd".
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"lone lf", "a\nb", "a\r\nb"},
        {"lone cr", "a\rb\r", "a\r\nb\r\n"},
        {"lf then cr is two breaks", "a\n\rb", "a\r\n\r\nb"},
        {"mixed", "a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd"},
        {"empty", "", ""},
        {"a zero byte ends the text", std::string("ab\r\ncd\0ef\r\ngh", 13), "ab\r\ncd"},
        {"every other byte is kept", everyOtherByte, everyOtherByte},
    };
    const auto folder = std::filesystem::temp_directory_path()
                        / ("nuvrek-reader-rules-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "arabic.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case. The temporary stream closes at the end of the
        // statement, so the bytes are on disk before they are read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
        const auto loaded = nuvrek::codec::readVerseFile(path);
        EXPECT_EQ(loaded.text, c.text);
        // The file's size, though nothing after a zero byte is read.
        EXPECT_EQ(loaded.summary.bytesRead, c.file.size());
        // Its fingerprint is of all of its bytes; the counted text's of the text.
        const auto fingerprinted = nuvrek::codec::readFingerprintedVerseFile(path);
        EXPECT_EQ(fingerprinted.verses.text, c.text);
        EXPECT_EQ(fingerprinted.verses.summary.bytesRead, c.file.size());
        EXPECT_EQ(fingerprinted.fingerprints.file, nuvrek::codec::sha256Hex(c.file));
        EXPECT_EQ(fingerprinted.fingerprints.counted, nuvrek::codec::sha256Hex(c.text));
    }
    std::filesystem::remove_all(folder);
}
