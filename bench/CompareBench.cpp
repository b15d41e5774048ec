// Benchmarks of comparing two verse texts of the real size, one with vowel marks and one without, in the core and as a whole command.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Corpus.h"
#include "cli/ReportRunner.h"
#include "core/study/Comparison.h"
#include "core/study/ComparisonListing.h"
#include "core/text/TextLines.h"
#include "tables/TsvWriter.h"

namespace {

// The corpus (the real text's size) with a fatha after every second Arabic
// letter: a third larger, and a pair of editions whose every verse differs.
std::string withMarks(const std::string& plain)
{
    std::string marked;
    marked.reserve(plain.size() * 3 / 2);
    int letters = 0;
    for (const char c : plain) {
        marked += c;
        if (static_cast<unsigned char>(c) >= 0xC1 && ++letters % 2 == 0)
            marked += '\xF3';
    }
    return marked;
}

const std::string& plainText()
{
    static const std::string text = nuvrek::bench::generateCorpus();
    return text;
}

const std::string& markedText()
{
    static const std::string text = withMarks(plainText());
    return text;
}

// What compare does after reading both files: both verse tables, the
// pairing, the character account's counts and the TSV of every pair.
void BM_compare(benchmark::State& state)
{
    const nuvrek::TextLines a(markedText()), b(plainText());
    for (auto _ : state) {
        const nuvrek::VerseTable inA = nuvrek::buildVerseTable(a), inB = nuvrek::buildVerseTable(b);
        const nuvrek::Comparison comparison = nuvrek::compareVerses(inA, inB);
        benchmark::DoNotOptimize(nuvrek::textByteCounts(inA));
        benchmark::DoNotOptimize(nuvrek::textByteCounts(inB));
        const nuvrek::VerseComparisonListing listing(comparison, inA, inB, nuvrek::ComparedRows::differing);
        benchmark::DoNotOptimize(nuvrek::tables::writeTsv(listing, nuvrek::tables::TsvText::windows1256));
    }
    state.counters["bytes_a"] = static_cast<double>(markedText().size());
    state.counters["bytes_b"] = static_cast<double>(plainText().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (markedText().size() + plainText().size())));
}
BENCHMARK(BM_compare)->Unit(benchmark::kMillisecond);

// A file in the temporary folder, for whole runs.
class TextFile {
public:
    TextFile(const std::string& name, const std::string& text)
        : path_((std::filesystem::temp_directory_path() / name).string())
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TextFile() { std::filesystem::remove(path_); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// nuvrek-report compare as a whole: both files read and fingerprinted,
// paired, every pair written and the characters accounted for.
void BM_compareCommand(benchmark::State& state)
{
    const TextFile a("nuvrek-compare-bench-a.txt", markedText()), b("nuvrek-compare-bench-b.txt", plainText());
    const std::vector<std::string> arguments = {"compare", "--verses", a.path(), "--against", b.path()};
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::cli::runCaptured(arguments, {}));
}
BENCHMARK(BM_compareCommand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
