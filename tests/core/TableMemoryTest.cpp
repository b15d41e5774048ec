// Running out of memory while a hash table grows, at every allocation in turn: each ends as std::bad_alloc, the tables whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/ValueSet.h"
#include "core/study/ChapterTable.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/TextHash.h"
#include "core/text/TextLines.h"
#include "core/words/SequenceCounts.h"
#include "core/words/WordCount.h"

// Every allocation of this program goes through here: counted, and the one
// numbered `failAt` (from 1) fails, while a run is watched.
namespace {

bool watching = false;
std::size_t allocations = 0;
std::size_t failAt = 0;
// Whether the allocation that failed was one that may fail without an
// exception (a sort's scratch buffer, which it then does without).
bool failedMayFail = false;

void* allocate(std::size_t bytes, bool mayFail = false)
{
    if (watching && ++allocations == failAt) {
        failedMayFail = mayFail;
        return nullptr;
    }
    return std::malloc(bytes == 0 ? 1 : bytes);
}

}  // namespace

void* operator new(std::size_t bytes)
{
    if (void* block = allocate(bytes))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes)
{
    return operator new(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return allocate(bytes, true);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return allocate(bytes, true);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

// The allocations `work` makes when none fails.
std::size_t allocationsOf(const std::function<void()>& work)
{
    allocations = 0;
    failAt = 0;
    watching = true;
    work();
    watching = false;
    return allocations;
}

// Runs `work` with allocation `n` failing: whether std::bad_alloc came out,
// or the work went on without what it could do without.
bool failsCleanlyAt(const std::function<void()>& work, std::size_t n)
{
    allocations = 0;
    failAt = n;
    failedMayFail = false;
    watching = true;
    bool threw = false;
    try {
        work();
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    watching = false;
    return threw || failedMayFail;
}

// Distinct words of five letters, ten a line: every table keyed by them
// grows through a dozen capacities.
std::string distinctWords(int count)
{
    std::string text;
    for (int w = 0; w < count; ++w) {
        int n = w;
        for (int k = 0; k < 5; ++k) {
            text += static_cast<char>(0xC8 + n % 20);
            n /= 20;
        }
        text += (w + 1) % 10 == 0 ? "\r\n" : " ";
    }
    return text;
}

// Each of these grows a table to thousands of keys from nothing; with the
// text's words as keys, as views or as owned texts, or numbered by
// spelling. A failing allocation in the middle of a growth left the
// library's table half grown, and its destruction read past its block and
// freed the wrong one (heap-buffer-overflow under AddressSanitizer).
struct Growing {
    const char* name;
    std::function<void()> work;
};

std::vector<Growing> growingTables(const std::string& text, const nuvrek::TextLines& verses)
{
    const std::string_view all = text;
    return {
        {"a map of views",
         [all] {
             nuvrek::TextViewMap<std::uint32_t> map;
             for (std::size_t at = 0; at + 5 <= all.size(); at += 6)
                 map.try_emplace(all.substr(at, 5), static_cast<std::uint32_t>(at));
         }},
        {"a map of owned texts, each longer than a short string",
         [all] {
             nuvrek::TextMap<std::int32_t> map;
             for (std::size_t at = 0; at + 24 <= all.size(); at += 6)
                 map.try_emplace(std::string(all.substr(at, 24)), 1);
         }},
        {"a set of numbers",
         [] {
             std::vector<std::int32_t> values(3000);
             for (std::size_t i = 0; i < values.size(); ++i)
                 values[i] = static_cast<std::int32_t>(i * 7919);
             const nuvrek::ValueSet set(values);
         }},
        {"a copy of a map",
         [all] {
             nuvrek::TextViewMap<std::uint32_t> map;
             map.reserve(100);
             for (std::size_t at = 0; at + 5 <= all.size() && map.size() < 3000; at += 6)
                 map.emplace(all.substr(at, 5), 0);
             const nuvrek::TextViewMap<std::uint32_t> copy(map);
         }},
        {"word count",
         [&verses] {
             nuvrek::TextLines report;
             // A letter that a fifth of the words hold.
             nuvrek::words("\xC8", verses, report);
         }},
        {"word frequency", [all] { nuvrek::countSequences(all); }},
        {"the word table", [&verses] { nuvrek::buildStudyTables(verses, nuvrek::WordForm::asWritten); }},
        {"the chapter table",
         [&verses] {
             const nuvrek::VerseTable table = nuvrek::buildVerseTable(verses);
             nuvrek::chapterRows(table, nuvrek::selectVerses(table, ""));
         }},
    };
}

}  // namespace

TEST(TableMemory, RunningOutAtAnyAllocationOfAGrowingTableIsBadAlloc)
{
    const std::string text = distinctWords(3000);
    std::string chapters;
    for (int c = 1; c <= 2000; ++c)
        chapters += std::to_string(c) + ":1 " + text.substr(static_cast<std::size_t>(c) * 6, 5) + "\r\n";
    const nuvrek::TextLines verses(text);
    const nuvrek::TextLines chapterVerses(chapters);
    std::vector<Growing> cases = growingTables(text, verses);
    // The chapter table's table is keyed by chapters: one per line here.
    cases.back().work = [&chapterVerses] {
        const nuvrek::VerseTable table = nuvrek::buildVerseTable(chapterVerses);
        nuvrek::chapterRows(table, nuvrek::selectVerses(table, ""));
    };
    for (const Growing& growing : cases) {
        SCOPED_TRACE(growing.name);
        const std::size_t count = allocationsOf(growing.work);
        EXPECT_GT(count, 1u);
        for (std::size_t n = 1; n <= count; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(count));
            ASSERT_TRUE(failsCleanlyAt(growing.work, n));
        }
    }
}
