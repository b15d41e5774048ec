// The verse table and the word table run as nuvrek-report runs them, in the process (no start): the native side of
// the page's figures (web/bench/bench.mjs runs the same command lines in WebAssembly and compares).
//
// The verse file is NUVREK_BENCH_VERSES when set, so that both sides read the
// same bytes; otherwise the generated corpus of the real text's size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Corpus.h"
#include "TemporaryFile.h"
#include "cli/ReportRunner.h"

namespace {

std::string versesPath()
{
    if (const char* path = std::getenv("NUVREK_BENCH_VERSES"))
        return path;
    static const nuvrek::bench::TemporaryFile file{nuvrek::bench::generateCorpus()};
    return file.path();
}

void BM_commandRun(benchmark::State& state, const char* report)
{
    const std::vector<std::string> arguments = {report, "--verses", versesPath()};
    for (auto _ : state) {
        const nuvrek::cli::CapturedRun run = nuvrek::cli::runCaptured(arguments, {});
        if (run.status != 0)
            state.SkipWithError(run.err.c_str());
        benchmark::DoNotOptimize(run.out.data());
    }
}
BENCHMARK_CAPTURE(BM_commandRun, verseTable, "verse-table")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_commandRun, wordTable, "word-table")->Unit(benchmark::kMillisecond);

}  // namespace
