// Benchmarks of the fingerprints of a verse text of the real size, and of what a study record adds to its report's run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Corpus.h"
#include "cli/ReportRunner.h"
#include "cli/StudyRecordCommands.h"
#include "codec/Sha256.h"

namespace {

// The real text's size in bytes, vowel marks included.
constexpr std::size_t realTextBytes = 682727;

// Both fingerprints of a text of the real size: the file's bytes and the
// counted text, here the same size.
void BM_fingerprintsOfTheRealSize(benchmark::State& state)
{
    const std::string text = nuvrek::bench::verseLikeBytes(realTextBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nuvrek::codec::sha256Hex(text));
        benchmark::DoNotOptimize(nuvrek::codec::sha256Hex(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * text.size()));
}
BENCHMARK(BM_fingerprintsOfTheRealSize)->Unit(benchmark::kMillisecond);

// A verse file of the corpus on disk, for whole runs.
class CorpusFile {
public:
    CorpusFile() : path_((std::filesystem::temp_directory_path() / "nuvrek-record-bench.txt").string())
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

const std::vector<std::string>& verseTableQuestion(const CorpusFile& file)
{
    static const std::vector<std::string> arguments = {"verse-table", "--verses",   file.path(), "--multiple-of",
                                                       "19",          "--shuffles", "0"};
    return arguments;
}

// The report alone, its output kept; the record's run less this one is what
// a record costs.
void BM_verseTableRun(benchmark::State& state)
{
    const CorpusFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::cli::runCaptured(verseTableQuestion(file), "\xC7"));
}
BENCHMARK(BM_verseTableRun)->Unit(benchmark::kMillisecond);

void BM_verseTableRecord(benchmark::State& state)
{
    const CorpusFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::cli::recordCommand(verseTableQuestion(file), "\xC7"));
}
BENCHMARK(BM_verseTableRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
