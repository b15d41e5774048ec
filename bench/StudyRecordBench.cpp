// Benchmarks of the fingerprints of a verse text of the real size, and of what a study record adds to its report's run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Corpus.h"
#include "TemporaryFile.h"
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

std::vector<std::string> verseTableQuestion(const nuvrek::bench::TemporaryFile& file)
{
    return {"verse-table", "--verses", file.path(), "--multiple-of", "19", "--shuffles", "0"};
}

// The report alone, its output kept; the record's run less this one is what
// a record costs.
void BM_verseTableRun(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(nuvrek::bench::generateCorpus());
    const std::vector<std::string> arguments = verseTableQuestion(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::cli::runCaptured(arguments, "\xC7"));
}
BENCHMARK(BM_verseTableRun)->Unit(benchmark::kMillisecond);

void BM_verseTableRecord(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(nuvrek::bench::generateCorpus());
    const std::vector<std::string> arguments = verseTableQuestion(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::cli::recordCommand(arguments, "\xC7"));
}
BENCHMARK(BM_verseTableRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
