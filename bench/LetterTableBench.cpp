// Benchmarks of the letter table on a verse text of the real size: by chapter and by verse, in the core and as a whole command.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Corpus.h"
#include "cli/ReportRunner.h"
#include "core/study/LetterListing.h"
#include "core/study/LetterRows.h"
#include "core/study/VerseGroups.h"
#include "core/text/TextLines.h"
#include "tables/TsvWriter.h"

namespace {

const nuvrek::TextLines& corpus()
{
    static const nuvrek::TextLines lines(nuvrek::bench::generateCorpus());
    return lines;
}

std::vector<std::int32_t> firstRows(std::size_t count)
{
    std::vector<std::int32_t> rows(count);
    for (std::size_t i = 0; i < count; ++i)
        rows[i] = static_cast<std::int32_t>(i);
    return rows;
}

// What letter-table does after reading the file: the verse table, its
// chapters, the letters of every chapter and the TSV of them.
void BM_letterTableByChapter(benchmark::State& state)
{
    const nuvrek::Convention& convention = nuvrek::defaultConvention();
    for (auto _ : state) {
        const nuvrek::VerseTable table = nuvrek::buildVerseTable(corpus(), nullptr, convention);
        const nuvrek::RowGroups chapters = nuvrek::chapterGroups(table);
        const std::vector<std::int32_t> rows = firstRows(table.rows.size());
        const nuvrek::LetterRows letters = nuvrek::lettersByGroup(table, rows, chapters, convention);
        const nuvrek::LetterListing listing(table, &chapters, letters, firstRows(letters.size()), nuvrek::Totals::with);
        benchmark::DoNotOptimize(nuvrek::tables::writeTsv(listing, nuvrek::tables::TsvText::windows1256));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus().bytes().size()));
}
BENCHMARK(BM_letterTableByChapter)->Unit(benchmark::kMillisecond);

// The same by verse: 6,236 rows of 37 counts written.
void BM_letterTableByVerse(benchmark::State& state)
{
    const nuvrek::Convention& convention = nuvrek::defaultConvention();
    for (auto _ : state) {
        const nuvrek::VerseTable table = nuvrek::buildVerseTable(corpus(), nullptr, convention);
        const std::vector<std::int32_t> rows = firstRows(table.rows.size());
        const nuvrek::LetterRows letters = nuvrek::lettersByVerse(table, rows, convention);
        const nuvrek::LetterListing listing(table, nullptr, letters, rows, nuvrek::Totals::with);
        benchmark::DoNotOptimize(nuvrek::tables::writeTsv(listing, nuvrek::tables::TsvText::windows1256));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus().bytes().size()));
}
BENCHMARK(BM_letterTableByVerse)->Unit(benchmark::kMillisecond);

// A verse file of the corpus on disk, for whole runs.
class CorpusFile {
public:
    CorpusFile() : path_((std::filesystem::temp_directory_path() / "nuvrek-letter-table-bench.txt").string())
    {
        std::ofstream(path_, std::ios::binary) << nuvrek::bench::generateCorpus();
    }
    ~CorpusFile() { std::filesystem::remove(path_); }
    CorpusFile(const CorpusFile&) = delete;
    CorpusFile& operator=(const CorpusFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// nuvrek-report letter-table --by chapter as a whole: the file read and
// fingerprinted, the table built and written.
void BM_letterTableByChapterCommand(benchmark::State& state)
{
    const CorpusFile file;
    const std::vector<std::string> arguments = {"letter-table", "--verses", file.path(), "--by", "chapter", "--totals"};
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::cli::runCaptured(arguments, {}));
}
BENCHMARK(BM_letterTableByChapterCommand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
