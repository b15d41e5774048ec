// Benchmarks of the start-up: the window shown, the verse file loaded into its pane, its lines read.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>

#include "WindowBench.h"
#include "codec/VerseFileReader.h"
#include "core/text/TextLines.h"
#include "ui/CodePage.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::bench::ensureApplication;
using nuvrek::bench::failOnError;
using nuvrek::bench::VerseFolder;
using nuvrek::bench::waitUntilShown;

// A verse file of the real text's size: 6,236 verses, about 700 KB.
constexpr nuvrek::bench::CorpusShape realSize{.words = 88000};

void setCounters(benchmark::State& state, const nuvrek::Text& text)
{
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["lines"] = static_cast<double>(nuvrek::TextLines(text).count());
}

// Start-up from the windows' creation, with the verse file loaded, to the main
// window shown and painted.
void BM_StartUpToWindowShown(benchmark::State& state)
{
    ensureApplication();
    const VerseFolder folder(realSize);
    for (auto _ : state) {
        nuvrek::ui::Windows windows = nuvrek::ui::createWindows(failOnError());
        windows.Form1->show();
        waitUntilShown(*windows.Form1);
        state.PauseTiming();
        if (windows.Form1->Memo1->lines().count() != 6236)
            std::abort();
        windows = {};
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    setCounters(state, folder.text());
}
BENCHMARK(BM_StartUpToWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reading the file and putting its text into the verse pane in one batch, as
// the window does: through the codec's reader, which tells a UTF-8 file.
void BM_LoadVerseFileIntoPane(benchmark::State& state)
{
    ensureApplication();
    const VerseFolder folder(realSize);
    nuvrek::ui::Pane pane(nuvrek::ui::Charset::arabic, nullptr);
    for (auto _ : state) {
        pane.lines().clear();
        pane.lines().setText(nuvrek::codec::readVerseFile("arabic.txt").text);
    }
    setCounters(state, folder.text());
}
BENCHMARK(BM_LoadVerseFileIntoPane)->Unit(benchmark::kMillisecond);

// Every line of the loaded verse pane read as bytes, as the verse search does.
void BM_ReadEveryLineOfTheVersePane(benchmark::State& state)
{
    ensureApplication();
    const VerseFolder folder(realSize);
    nuvrek::ui::Pane pane(nuvrek::ui::Charset::arabic, nullptr);
    pane.lines().setText(folder.text());
    for (auto _ : state) {
        std::size_t bytes = 0;
        const std::int32_t count = pane.lines().count();
        for (std::int32_t i = 0; i < count; ++i)
            bytes += pane.lines().line(i).size();
        benchmark::DoNotOptimize(bytes);
    }
    setCounters(state, folder.text());
}
BENCHMARK(BM_ReadEveryLineOfTheVersePane)->Unit(benchmark::kMillisecond);

}  // namespace
